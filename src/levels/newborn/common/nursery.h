// The newborn's room. The child decorates it in one level and finds it again in another, since each choice is
// kept for the rest of the run.
#pragma once

#include "toolkit/generator.h"

namespace bw {

/// What can be chosen, in the order in which it is offered.
enum class Decor { Wall, WallPattern, Floor, Bed, Pillow, Curtain, Mat, CribToy, ChairToy };

class Nursery {
public:
    /// The wall pattern, the curtain and the two toys, which a room can do without.
    enum class Trimmings { Hidden, Shown };

    /// Builds the room as far as the mat. The level then adds a bed, and hangs the toy over it.
    Nursery(Node* layer, Trimmings trimmings);

    void addCrib();
    void hangCribToy(Vec2 hook);
    /// For ever. A toy that already swings keeps its pace.
    void swingCribToy();

    /// Chooses the next variant, and shows it.
    void change(Decor decor);

private:
    /// A sprite that shows a choice.
    struct Piece {
        Decor decor{};
        std::string_view images;
        Sprite* sprite = nullptr;
        TexturePtr next; ///< Made ahead, so that it is decoded before it is chosen.
    };

    Sprite* addPiece(Node* parent, Decor decor, std::string_view images, Vec2 position, const Look& look = {});
    void addRockingHorse();

    Node* layer_;
    Trimmings trimmings_;
    std::vector<Piece> pieces_;
    Sprite* cribToy_ = nullptr;
};

} // namespace bw
