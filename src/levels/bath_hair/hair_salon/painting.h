// The two painting games: a spray grows the hair wherever it goes, and a can of colour dyes it the same way.
#pragma once

#include "levels/bath_hair/hair_salon/salon.h"

#include <vector>

namespace bw::hair {

/// Unseen dots all over the hair, which tell how much of it a tool has been over.
class Checkpoints {
public:
    explicit Checkpoints(Node* layer);

    /// Marks the fresh dots under the probe, and answers whether there were any.
    bool mark(const Node* probe);
    void reset();
    bool any() const { return count > 0; }
    bool enough() const { return count >= 22; }

private:
    std::vector<Sprite*> hairDots;
    int count = 0;
};

class Painting {
public:
    explicit Painting(Salon& salon);

    void touchSpray(Vec2 point);
    void touchColourTool(Vec2 point);
    void touchColourPanel(Vec2 point);

private:
    /// Answers whether the tool is over the picture that it reveals.
    bool paint(StencilPainter& stencil, const Sprite* reveal);

    void spray();
    void finishSpraying();
    void dropSpray();

    void pickColour(int colour, Vec2 point);
    void sprayColour();
    void finishColouring();
    void dropColour();
    void applyColour();
    void restock();
    void closeColours();
    Sprite* bottle() const { return colourInUse.at(colourChoice - 1); }

    Salon& salon;
    Hair& hair = salon.hair;
    Checkpoints checkpoints{&salon};
    Sprite* sprayInUse = Gen.GetSprite(&salon, "HSHair_Grow_Spray_use.png", {74, 676}, {.visible = false});
    Particles* sprayJet = addStream(sprayInUse, "QW_2_graysprayParticle.plist", {12.399277, 192.992798});
    std::array<Sprite*, kColours> colourInUse{};
    Particles* colourMist = addStream(&salon, "QW_sprayParticle.plist", {69, 69});
    Sprite* colourDoneButton = addDoneButton(&salon);
    int colourChoice = 0; ///< In hand, and not necessarily on the hair.
};

} // namespace bw::hair
