/*
 * Checks the wardrobe of RView6: which garments are worn, which are locked, and what the video
 * popup and its reward do. Worn garments are read from the puppy's slots and locks from the
 * visible badges, while the recorder's log tells of videos, sounds and stored keys. Tests report
 * the video's outcome themselves, so a reward can come late, twice or after the level has gone.
 * The last test needs no fixture, since it starts a harness for each puppy.
 */
#include "levels/chapter2/wardrobe_steps.h"
#include "state/game_state.h"
#include "state/scene_directory.h"
#include "toolkit/sounds.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace bw::wardrobe {
namespace {

using testing::ElementsAre;

// Eight of the ten badges in each category show until a reward hides them.
constexpr std::array kAllLocked{8, 8, 8, 8};

class Wardrobe : public testing::Test {
protected:
    Wardrobe() { child.wait(0.8); }

    std::vector<std::string> worn() const
    {
        const Skeleton& puppy = child.skeleton(kPuppy);
        std::vector<std::string> slots;
        // An underscore as second character picks out garment slots such as "D_2" or "S_10". The
        // result keeps the skeleton's own order, so "B_1" comes before "S_0" whatever was put on
        // first.
        for (const auto& slot : puppy.data().slots)
            if (slot.name[1] == '_' && puppy.slotAlpha(slot.name) > 0)
                slots.push_back(slot.name);
        return slots;
    }

    /// How many badges each category shows.
    std::array<int, 4> locked() const
    {
        std::array<int, 4> counts{};
        const std::vector<Sprite*> badges = harness.sprites("videoadbtn.png");
        // Badges come in category order, ten to each: badge 23 gives 23 / 10 = 2, the third
        // category. An index past the fourth category would throw.
        for (std::size_t badge = 0; badge < badges.size(); ++badge)
            counts.at(badge / 10) += badges[badge]->visible() ? 1 : 0;
        return counts;
    }

    int videosAskedFor() const { return harness.recorder.count("host", "RewardVideoAD"); }
    const Sprite& popup() const { return *harness.sprites("WVidAdPopupL.png").at(0); }
    // Taps at once, without scrolling or waiting, so it can also hit places that are covered or
    // not ready yet.
    void tapNow(std::string_view image) { harness.tap(child.middleOf(harness.sprites(image).at(0))); }

    void askForVideo(int category)
    {
        openCategory(child, category);
        tapItem(child, category, 3);
        answer(child, kYes);
    }

    void report(RewardEvent event)
    {
        harness.reward(event);
        child.wait(0.1);
    }

    void finish()
    {
        openCategory(child, 4);
        tapItem(child, 4, 1);
        child.pressNext();
        child.waitForScene("NewLevelScreen");
    }

    // Builds a new level while the settings and the recorder's log live on, which is how tests
    // tell a lasting change from one that ends with the visit.
    void comeBack()
    {
        engine().scenes.replace(CreateScene("RView6"), 0.5);
        child.waitForScene("RView6");
        child.wait(0.8);
    }

    Harness harness{{.scene = "RView6"}};
    Player child{harness, Manner::Careful};
};

TEST_F(Wardrobe, AGarmentReplacesOnlyItsOwnKind)
{
    EXPECT_THAT(worn(), ElementsAre("D_0", "S_0"));
    openCategory(child, 1);
    tapItem(child, 1, 1);
    tapItem(child, 1, 2);
    openCategory(child, 3);
    tapItem(child, 3, 1);
    // A second tap on a garment already worn leaves it on.
    tapItem(child, 3, 1);
    EXPECT_THAT(worn(), ElementsAre("D_2", "B_1", "S_0"));
}

TEST_F(Wardrobe, ANewPanelIgnoresHastyTapsAndItsOwnButton)
{
    tapNow(buttonOf(2));
    child.wait(0.6);
    tapNow(buttonOf(1));
    // Item 4 of category 2 is locked, so an accepted tap would open the popup, and the check for
    // its button below would fail.
    tapNow("WQF_250520_V6_Thum24.png");
    child.wait(0.8);
    tapNow(buttonOf(2));
    child.wait(0.8);
    EXPECT_FALSE(child.sees(kYes));
    EXPECT_EQ(harness.recorder.count("sound", "entry_sfx.mp3"), 1);
    EXPECT_EQ(harness.recorder.count("sound", "exit_sfx.mp3"), 4);
}

TEST_F(Wardrobe, OnlyTheFirstFinishIsRecorded)
{
    // Any value but 0 will do, so that the 0 checked below must have been written by the level.
    game.LEVEL_NO = 3;
    finish();
    EXPECT_TRUE(engine().settings.getBool("Level5"));
    EXPECT_EQ(engine().settings.getInt("LEVELV"), 6);
    EXPECT_EQ(game.LEVEL_NO, 0);

    comeBack();
    finish();
    // The log covers both visits, so a count of one means that the second finish stored nothing.
    EXPECT_EQ(harness.recorder.count("store", "Level5"), 1);
    EXPECT_EQ(harness.recorder.count("store", "LEVELV"), 1);
}

TEST_F(Wardrobe, ARewardUnlocksTheOpenCategoryOnceAndForThisVisit)
{
    askForVideo(1);
    // The video was asked for in category 1, but the reward goes to the category open when it
    // arrives.
    openCategory(child, 2);
    report(RewardEvent::Earned);
    EXPECT_THAT(worn(), ElementsAre("D_0", "S_0"));
    tapItem(child, 2, 10);
    EXPECT_THAT(worn(), ElementsAre("D_0", "S_10"));

    openCategory(child, 3);
    // No video was asked for since the last reward, so this one must change nothing.
    report(RewardEvent::Earned);
    EXPECT_THAT(locked(), ElementsAre(8, 0, 8, 8));
    comeBack();
    EXPECT_EQ(locked(), kAllLocked);
}

TEST_F(Wardrobe, AFailedVideoUnlocksNothingAndCanBeAskedForAgain)
{
    askForVideo(1);
    report(RewardEvent::Loaded);
    report(RewardEvent::FailedToLoad);
    EXPECT_EQ(locked(), kAllLocked);
    tapItem(child, 1, 3);
    answer(child, kYes);
    EXPECT_EQ(videosAskedFor(), 2);
}

TEST_F(Wardrobe, ARewardThatComesAfterTheLevelIsGoneIsDropped)
{
    askForVideo(1);
    finish();
    report(RewardEvent::Earned);
    comeBack();
    EXPECT_EQ(locked(), kAllLocked);
}

TEST_F(Wardrobe, ARewardIsDroppedEvenIfTheNextSceneLeavesTheListenerAlone)
{
    askForVideo(1);
    // A weak pointer shows whether the level was destroyed without keeping it alive.
    const std::weak_ptr<Node> level = harness.layer().weak_from_this();
    engine().scenes.replace(makeScene<Layer>("Empty"), 0.5);
    child.waitForScene("Empty");
    child.wait(0.1);
    // Stops the test here if the level still lives, since the reward below would then prove
    // nothing.
    ASSERT_TRUE(level.expired());
    report(RewardEvent::Earned); // The address sanitizer is the judge.
}

TEST_F(Wardrobe, ThePopupKeepsAllTouchesAndNoAsksForNothing)
{
    openCategory(child, 1);
    tapItem(child, 1, 3);
    // These lie under the popup. Item 1 is free, so a tap that got through would show in what the
    // puppy wears.
    for (const char* image : {"UI_Level.png", "WQF_250520_V6_MBtn2.png", "WQF_250520_V6_Thum11.png"})
        tapNow(image);
    answer(child, kNo);
    report(RewardEvent::Earned);
    EXPECT_EQ(videosAskedFor(), 0);
    EXPECT_EQ(locked(), kAllLocked);
    EXPECT_THAT(worn(), ElementsAre("D_0", "S_0"));

    // After a refusal the free garments must still work.
    tapItem(child, 1, 1);
    EXPECT_THAT(worn(), ElementsAre("D_1", "S_0"));
}

TEST_F(Wardrobe, APopupAnsweredWhileItGrowsAsksForOneVideo)
{
    openCategory(child, 1);
    tapItem(child, 1, 3);
    // Catches the popup partway through growing; of the twenty taps only one may ask for a video.
    child.wait(0.4);
    for (int taps = 0; taps < 20; ++taps)
        tapNow(kYes);
    child.wait(0.2);
    EXPECT_EQ(videosAskedFor(), 1);
    EXPECT_EQ(popup().scale().x, 0);
    EXPECT_EQ(harness.sprites("BlackBg.png").at(0)->opacity(), 0);
}

TEST_F(Wardrobe, APopupOpenedWhileItShrinksCanStillBeAnswered)
{
    openCategory(child, 1);
    tapItem(child, 1, 3);
    child.tapOn(kNo);
    child.wait(0.3);
    // Another locked garment is tapped while the refused popup is still closing, and that new
    // offer must be answerable.
    tapItem(child, 1, 4);
    answer(child, kYes);
    EXPECT_EQ(videosAskedFor(), 1);
}

/// The wardrobe as another puppy finds it.
struct Puppy {
    int number;
    std::string_view skeleton; ///< Empty for one that has nothing to wear.
    std::string_view outfitsButton;
    std::string_view firstOutfit;
};

TEST(OtherPuppies, OnlyTheSecondFindsAWardrobeAndItHasItsOwnOutfits)
{
    for (const Puppy& puppy :
         {Puppy{2, "WQF_250520_p_2_dress_up", "WQF_250520_V6_MBtn11.png", "WQF_250520_V6_Thum51.png"},
          Puppy{3, "", "", ""}}) {
        SCOPED_TRACE(puppy.number);
        Harness harness{{.scene = "RView6"}};
        Player child{harness, Manner::Careful};
        game.CHARNO = puppy.number;
        // The harness has already built a wardrobe for the puppy it started with, so the scene is
        // built again once the number is changed.
        engine().scenes.replace(CreateScene("RView6"));
        child.waitForScene("RView6");
        // Goes past the bark at 3 s.
        child.wait(3.5);
        EXPECT_TRUE(harness.sprites("WQF_250520_V6_MBtn1.png").empty());
        const auto barks = std::ranges::count_if(harness.recorder.names("sound"), [](const std::string& sound) {
            return sound.starts_with("WQF_250520_Dog");
        });
        EXPECT_EQ(barks, 1); // At 3 s, with or without a puppy.

        if (puppy.skeleton.empty()) {
            EXPECT_TRUE(harness.sprites("WQF_250520_V6_Panel.png").empty());
            harness.tap({95, 114});
            EXPECT_EQ(harness.recorder.count("sound", kTapSound), 0);
        } else {
            child.tapOn(puppy.outfitsButton);
            child.wait(1.1);
            child.tapOn(puppy.firstOutfit);
            EXPECT_EQ(child.skeleton(puppy.skeleton).slotAlpha("D_1"), 1);
        }
        // Comparing with an empty list makes a failure print the names that were missing.
        EXPECT_EQ(harness.recorder.names("missing"), std::vector<std::string>{});
    }
}

} // namespace
} // namespace bw::wardrobe
