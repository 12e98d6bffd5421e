/*
 * Builds the walk sub-scene that `RSCENE_NO` selects, or neither for another number, then forwards
 * arming to it by stage and touches by which of the two exists.
 */
#include "levels/chapter2/walk/rview7.h"

namespace bw {

RView7::RView7() : Staged(7)
{
    if (game.RSCENE_NO == walk::kRoom)
        room.emplace(*this);
    else if (game.RSCENE_NO == walk::kPark)
        park.emplace(*this);
}

void RView7::AllTouchSet()
{
    switch (stage) {
    case walk::Stage::AskForObject:
        return room->askForObject();
    case walk::Stage::OfferStick:
        return park->offerStick();
    }
}

void RView7::touchBegan(Vec2 point)
{
    if (room)
        room->touchBegan(point);
    else if (park)
        park->touchBegan(point);
}

} // namespace bw
