// Tidying up: the child drops six pieces of litter into the bin, in any order.
#pragma once

#include "levels/newborn/bedroom/room.h"
#include "levels/newborn/bedroom/stage.h"

namespace bw::bedroom {

class LitterBin {
public:
    /// `onFull` runs as the bin leaves with the last piece.
    LitterBin(Level& level, const Room& room, Callback onFull);

    void comeIn();
    void arm();
    /// Starts a drag, if the finger picks a piece.
    void touch(Vec2 point);

private:
    void carry(Sprite* piece, int number);
    void dropIn();
    void pieceBinned();

    Level& level_;
    const Room& room_;
    Callback onFull_;
    Sprite* bin_;
    Sprite* carried_;
    std::size_t binned_ = 0;
};

} // namespace bw::bedroom
