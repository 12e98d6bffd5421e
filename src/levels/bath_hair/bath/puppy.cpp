/*
 * Builds the puppy skeleton and changes its dress, mood and place; both idle loops play on the one
 * track, so a new mood replaces the old loop.
 */
#include "levels/bath_hair/bath/puppy.h"

#include "toolkit/salon_level.h"

namespace bw::bath {

Skeleton* addPuppy(Node* parent, Vec2 position, float scale)
{
    auto* puppy = parent->add<Skeleton>(numbered("NA_dog_%d", game.which_puppy));
    puppy->setPosition(position);
    puppy->setScale(scale);
    puppy->setTimeScale(0.5);
    puppy->loop("Normal_idle", kPuppyTrack);
    return puppy;
}

void undress(Skeleton* puppy)
{
    puppy->setSlotsAlpha("Cloth_%d", 1, 3, 0);
}

void puppyposechange(Skeleton* puppy, Mood mood)
{
    puppy->loop(mood == Mood::Happy ? "Idle_happy" : "Normal_idle", kPuppyTrack);
    Dog_Idel_Sound();
}

void leap(Skeleton* from, Skeleton* to)
{
    // `to` must already stand at the landing spot, because its position is the jump's target.
    from->run(withSound("jump_once.mp3", jumpTo(1.0, to->position(), 100)), hide(), [to] { to->show(); });
}

} // namespace bw::bath
