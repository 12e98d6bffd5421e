// What slides in from the salon's left edge: the strip of tools, and the panels of colours and hairbands.
#pragma once

#include "engine/sprite.h"

#include <array>

namespace bw::hair {

inline constexpr int kColours = 6;
inline constexpr int kHairbands = 5;

/// Holds four tools for the wet work, and then three for the styling.
struct ToolStrip {
    explicit ToolStrip(Node* layer);

    void firstSetOut() const;
    void secondSetCome() const;
    /// Silent, since it leaves with the hairbands.
    void secondSetOut() const;

    Sprite* toolPanel;
    Sprite* sprayTool;
    Sprite* colourTool;
    Sprite* shampooTool;
    Sprite* showerTool;
    Sprite* dryerTool;
    Sprite* combTool;
    Sprite* hairbandTool;
};

/// Two pages of three colours, which count from 1.
class ColourPanel {
public:
    explicit ColourPanel(Node* layer);

    void ToolCome() const;
    void ToolOut() const;
    /// Turns the page if the point is on the arrow that shows.
    bool turnPageAt(Vec2 point) const;
    /// 0 if there is none.
    int colourAt(Vec2 point) const;
    Sprite* thumb(int colour) const { return colourThumbs.at(colour - 1); }

private:
    Sprite* back;
    std::array<Sprite*, kColours> colourThumbs{};
    Sprite* pageDownArrow;
    Sprite* pageUpArrow;
};

/// Five hairbands, which count from 1.
class HairbandPanel {
public:
    explicit HairbandPanel(Node* layer);

    void ToolCome() const;
    void ToolOut() const;
    /// 0 if there is none.
    int hairbandAt(Vec2 point) const;

private:
    Sprite* back;
    std::array<Sprite*, kHairbands> hairbandThumbs{};
};

} // namespace bw::hair
