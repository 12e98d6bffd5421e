/*
 * Steps a sandboxed engine and checks how skeletons switch animations and how particle systems
 * start and die out. The skeleton tests share a fixture that writes a tiny atlas and skeleton into
 * the file overlay, so the expected waits and box corners can be worked out from that text. The
 * particle test builds its own sandboxes.
 */
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "support/sandbox.h"

namespace bw {
namespace {

class Skeletons : public testing::Test, public Sandbox {
protected:
    Skeletons()
    {
        // Both overlay entries must be in place before the skeleton is added by name below.
        files.overlay["dog.atlas"] = "UI_Next.png\n2\n0 0 10 10 small\n0 0 40 40 large\n";
        files.overlay["dog.json"] = R"({
            "bones": [{"name": "root", "parent": null, "x": 0, "y": 0}, {"name": "paw", "parent": "root", "x": 100, "y": 0}],
            "attachments": {"small": {"x": 0, "y": 0}, "large": {"x": 0, "y": 0}},
            "slots": [{"name": "Jump", "bone": "paw", "attachment": "small"}],
            "animations": {"Idle": {"length": 1, "bones": {}, "slots": {}},
                           "Jump": {"length": 0.5, "bones": {"paw": {"y": [0, 80]}}, "slots": {"Jump": [[0.25, "large"]]}}}})";
        dog = layer().add<Skeleton>("dog");
    }

    int stepsUntilPlaying(std::string_view animation)
    {
        return stepsUntil([&] { return dog->animation() == animation; });
    }

    Skeleton* dog = nullptr;
};

TEST_F(Skeletons, AQueuedAnimationWaitsForTheEndOfTheLoop)
{
    struct Case {
        bool loops;
        int played;
        int waits;
    };
    // Idle lasts 60 steps, so after 70 the loop is 10 steps into its second round and 50 remain.
    // At an exact end, or long after a single play has finished, the switch takes one step.
    for (const Case before : {Case{true, 0, 60}, {true, 70, 50}, {true, 120, 1}, {false, 20, 40}, {false, 200, 1}}) {
        before.loops ? dog->loop("Idle") : dog->playOnce("Idle");
        steps(before.played);
        dog->queueLoop("Jump");
        EXPECT_EQ(stepsUntilPlaying("Jump"), before.waits) << before.played;
    }
    // At half speed the 0.5 second Jump takes 60 steps rather than 30.
    dog->setTimeScale(0.5);
    dog->loop("Jump");
    dog->queueLoop("Idle");
    EXPECT_EQ(stepsUntilPlaying("Idle"), 60);
}

TEST_F(Skeletons, SettingDropsTheQueueAndUndoesThePoseButNotASlotsAlpha)
{
    dog->setSlotAlpha("Jump", 0.25);
    dog->playOnce("Jump");
    steps(100);
    // Jump ended long ago but its last pose holds: paw at (100, 80) plus 40 for the large region
    // gives (140, 120). An untouched skeleton gives 100 + 10 and 0 + 10.
    EXPECT_TRUE(isNear(dog->localBox().high(), {140, 120}));
    EXPECT_TRUE(isNear(layer().add<Skeleton>("dog")->localBox().high(), {110, 10}));

    dog->queueLoop("Jump");
    dog->loop("Idle");
    // Idle would end within these 200 steps, so a Jump still queued would show. Idle has no keys
    // of its own, so the small region and the lowered paw come from the reset.
    steps(200);
    EXPECT_TRUE(isNear(dog->localBox().high(), {110, 10}));
    EXPECT_EQ(dog->slotAlpha("Jump"), 0.25);

    // A negative alpha is clamped to 0. Unknown names are recorded as missing and leave the
    // current animation running.
    dog->setSlotAlpha("Jump", -3);
    dog->setSlotAlpha("Hat", 1);
    dog->loop("Dance");
    EXPECT_EQ(dog->slotAlpha("Jump"), 0);
    EXPECT_EQ(dog->animation(), "Idle");
    EXPECT_EQ(recorder.names("missing"), (std::vector<std::string>{"dog/Hat", "dog/Dance"}));
}

TEST(ParticleSystems, BurstsEndSpraysGoOnAndNeitherTouchesTheGamesChance)
{
    // The first number drawn from a fresh sandbox; the box below must still draw the same one
    // after its particles have run.
    const int undisturbed = Sandbox().engine.randomInt(0, 1000000);
    Sandbox box;
    auto* burst = box.layer().add<Particles>("EventParticle1.plist");
    auto* spray = box.layer().add<Particles>("EventParticle1.plist");
    spray->setDuration(-1);
    box.steps(10);
    EXPECT_GT(burst->count(), 0U);
    box.steps(200);
    EXPECT_EQ(burst->count(), 0U);

    // Stopping ends emission only: particles already alive remain two steps later and are gone
    // after 200 more.
    spray->stop();
    burst->restart();
    box.steps(2);
    EXPECT_GT(spray->count(), 0U);
    EXPECT_GT(burst->count(), 0U);
    box.steps(200);
    EXPECT_EQ(spray->count(), 0U);
    EXPECT_EQ(box.engine.randomInt(0, 1000000), undisturbed);
}

} // namespace
} // namespace bw
