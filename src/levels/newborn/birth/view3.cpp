/*
 * Builds the one sub-scene that the level's number asks for and hands the finger on to it. Without
 * a sub-scene, touches do nothing.
 */
#include "levels/newborn/birth/view3.h"

#include "levels/newborn/birth/drying.h"
#include "levels/newborn/birth/operation.h"
#include "levels/newborn/birth/search.h"

namespace bw {

View3::View3() : Staged({.topBarZ = 20}) {}

std::unique_ptr<birth::SubScene> View3::makeSubScene()
{
    switch (game.RSCENE_NO) {
    case birth::kOperation:
        return std::make_unique<birth::Operation>(*this, progress);
    case birth::kSearch:
        return std::make_unique<birth::Search>(*this);
    case birth::kDrying:
        return std::make_unique<birth::Drying>(*this, progress);
    default:
        return nullptr;
    }
}

void View3::touchBegan(Vec2 point)
{
    // Only the start of a touch is held back by `busy`; moves go through regardless.
    if (subScene && !busy)
        subScene->touchBegan(point);
}

void View3::touchMoved(Vec2 point)
{
    if (subScene)
        subScene->touchMoved(point);
}

} // namespace bw
