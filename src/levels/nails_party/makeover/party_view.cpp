/*
 * Runs the visits in the order of the array: the constructor begins the first, the salon's
 * callback walks in each later dog, and after the last visit the scene changes instead.
 */
#include "levels/nails_party/makeover/party_view.h"

#include "state/scene_directory.h"

namespace bw {

PartyView::PartyView() : SalonLevel({.screenName = "Party", .hintZ = 20, .hasNext = false})
{
    visits[stage]->begin(0.5);
    Dog_Idel_Sound();
}

void PartyView::touchBegan(Vec2 point)
{
    if (!busy)
        visits[stage]->touchBegan(point);
}

void PartyView::CharacterCome()
{
    if (stage + 1 == visits.size())
        return ChangeScene();
    party::Visit* next = visits[++stage];
    salon.walkIn(next->dog);
    // Two seconds, because walkIn needs 0.5 + 1.0 to seat the dog.
    next->begin(2.0);
}

void PartyView::ChangeScene()
{
    engine().scenes.replace(CreateScene("PartyDecoration"));
}

} // namespace bw
