/*
 * Brings in the bin and has the child drag the litter to its opening piece by piece. A piece's
 * visibility is its state: it is hidden while `carried_` stands in for it, stays hidden once
 * binned, and shows again if let go early. pieceBinned counts the drops and either arms the next
 * or sends the bin away.
 */
#include "levels/newborn/bedroom/litter_bin.h"

#include <algorithm>

namespace bw::bedroom {
namespace {

constexpr Vec2 kOpening{113, 178};

} // namespace

LitterBin::LitterBin(Level& level, const Room& room, Callback onFull)
    : level_(level), room_(room), onFull_(std::move(onFull)),
      bin_(Gen.GetSprite(&level, "KVD_120621_V1UTool1.png", {-385, 93})), carried_(Gen.GetSprite(&level))
{
    Gen.GetCentredSprite(bin_, "KVD_120621_V1UTool1Up.png");
}

void LitterBin::comeIn()
{
    bin_->run(slideIn(kWayIn));
}

void LitterBin::arm()
{
    // The drop zone belongs to the level, so it is put in place each time this step is armed.
    level_.DropZone->setPosition(kOpening);
    for (Sprite* piece : room_.litter)
        if (piece->visible())
            piece->setOpacity(OpArmed);
    if (const auto* first = std::ranges::find_if(room_.litter, &Node::visible); first != room_.litter.end())
        Gen.SetMoveInstruction(&level_, (*first)->position(), kOpening);
}

void LitterBin::touch(Vec2 point)
{
    for (std::size_t index = 0; index < room_.litter.size(); ++index)
        if (level_.pick(room_.litter[index], point))
            carry(room_.litter[index], static_cast<int>(index) + 1);
}

void LitterBin::carry(Sprite* piece, int number)
{
    piece->hide();
    carried_->setImage(numbered("KVD_120621_V1DustItemU%d.png", number));
    // dropIn shrinks this shared sprite to nothing; without the reset the next piece would be
    // carried unseen.
    carried_->setScale(1);
    const auto moved = [this](Vec2) {
        if (level_.tipMeets(level_.DropZone))
            dropIn();
    };
    const auto letGoEarly = [this, piece] {
        carried_->run(FlyHome(piece->position()), [piece] { piece->show(); });
        level_.rearm();
    };
    level_.carry({.carried = carried_, .onMove = moved, .onRelease = letGoEarly});
}

void LitterBin::dropIn()
{
    level_.endDrag();
    PlayLevelSound("ZoomOut3.mp3");
    carried_->run(together(moveTo(0.5, {114, 209}), rotateBy(0.5, 360), jumpBy(0.5, {0, 0}, 50), scaleTo(0.5, 0)),
                  [this] { pieceBinned(); });
}

void LitterBin::pieceBinned()
{
    level_.burst(kOpening);
    // The fifth piece gives 5 < 6 and arms the step again; the sixth ends it.
    if (++binned_ < room_.litter.size()) {
        level_.armAfter(0.4, Stage::BinLitter);
        return;
    }
    bin_->run(slideOut(-kWayIn));
    onFull_();
}

} // namespace bw::bedroom
