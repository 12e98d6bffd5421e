/*
 * Gives a level its top bar, touch handling, drags, popups and the way to the next level. A touch
 * is offered to the top bar first and reaches the level's own touchBegan only if the bar does not
 * use it up; a drag begun with carry then follows the finger until release. Picking works through
 * opacity states and the `busy` flag, which pick sets and does not clear. Sound is paused ahead of
 * a popup, and popupComing_ remembers that for openPopup and the destructor.
 */
#include "toolkit/level_frame.h"

#include "bridge/pluvex.h"
#include "state/saved_keys.h"
#include "state/scene_directory.h"

#include <utility>

namespace bw {
namespace {

Action NextPulse()
{
    return forever(PressBounce());
}

} // namespace

LevelFrame::LevelFrame(const FrameSetup& setup)
    : loopSound(setup.family == FrameFamily::Salon ? LoopSound::Volume::Full : LoopSound::Volume::FollowsSwitch),
      setup_(setup)
{
    Pluvex::removePluvexRewardListener();
    if (setup.miniGame) {
        Pluvex::showInterstitialAds();
        Pluvex::showBannerAdsTop();
        Pluvex::hideIconAd();
    }
    // Comes before the bar is made, because it sets game.BtnPosI5, from which the bar takes its
    // height. The banner refresh in turn looks for the squeeze made here.
    ApplyI5Squeeze(this, setup.toolOffset, setup.buttonOffset);
    StartBannerRefresh(this);
    if (setup.family != FrameFamily::FirstChapter)
        setTag(kLevelLayerTag);
    if (!setup.screenName.empty())
        engine().host.reportScreen(std::string(setup.screenName));
    CreateTopBar();
    // Salon frames go without the boxes, which is why onTouchMoved checks TipProbe.
    if (setup.family != FrameFamily::Salon)
        createHitBoxes();
}

LevelFrame::~LevelFrame()
{
    // The popup never came, so nothing else would bring the sound back.
    if (popupComing_) {
        // The frame's own loop is stopped first, so that resuming the rest does not bring it back.
        loopSound.stop();
        engine().audio.resumeAll();
    }
}

void LevelFrame::CreateTopBar()
{
    // This gives 950 normally, and 1070 on a tall screen with an offset of 120.
    const int y = game.BtnPosI5 + 950;
    UI_Level = Gen.GetSprite(this, "UI_Level.png", {60, y}, {.z = setup_.topBarZ});
    UI_MoreGames = Gen.GetSprite(this, "UI_MoreGames.png", {700, y}, {.z = setup_.topBarZ});
    if (setup_.hasNext)
        UI_Next = Gen.GetSprite(this, "UI_Next.png", ParkPos, {.z = setup_.topBarZ});
    NewGameIcon = Gen.GetSprite(this, "NewGameIcon.png", {180, y}, {.z = 15});
    UI_MoreGames->run(AttentionLoop());
    NewGameIcon->run(AttentionLoop());
    // Parked and not left out, since TopBarTouch uses this button without a null check.
    if (setup_.family == FrameFamily::SecondChapter && !game.IsMoreGames)
        UI_MoreGames->setPosition(ParkPos);
}

void LevelFrame::createHitBoxes()
{
    const bool second = setup_.family == FrameFamily::SecondChapter;
    TipProbe = Gen.GetHitBox(this, ParkPos, second ? 0.3F : 1.0F);
    DropZone = Gen.GetHitBox(this, second ? Vec2{384, 375} : ParkPos, 3);
    if (second) {
        // 0 is none of the OpacityState values, so hits finds neither box in such a state until
        // one is set.
        TipProbe->setOpacity(0);
        DropZone->setOpacity(0);
    }
}

void LevelFrame::onSetUpDone()
{
    // Nodes that the level added later at the same depth would otherwise cover the bar. UI_Next is
    // null in a frame without a next level.
    for (Sprite* button : {UI_Level, UI_MoreGames, UI_Next, NewGameIcon})
        if (button)
            button->bringToFront();
}

TouchReply LevelFrame::onTouchBegan(const Touch& touch)
{
    track(touch);
    if (!touchAboveTopBar(touchPoint_) && !TopBarTouch(touchPoint_))
        touchBegan(touchPoint_);
    return setup_.family == FrameFamily::Salon ? TouchReply::Claim : TouchReply::Swallow;
}

void LevelFrame::onTouchMoved(const Touch& touch)
{
    track(touch);
    // A copy, since the drag may end itself.
    if (const std::shared_ptr<const Drag> drag = drag_) {
        // Tool and probe move before onMove runs, so that it can test them at their new place.
        if (drag->carried)
            drag->carried->setPosition(touchPoint_);
        if (TipProbe)
            TipProbe->setPosition(touchPoint_ + drag->tipOffset);
        if (drag->onMove)
            drag->onMove(touchPoint_);
    }
    touchMoved(touchPoint_);
}

void LevelFrame::onTouchEnded(const Touch& touch)
{
    track(touch);
    // Emptied before onRelease runs, so that a new drag started there with carry is kept.
    if (const std::shared_ptr<const Drag> drag = std::exchange(drag_, nullptr); drag && drag->onRelease)
        drag->onRelease();
    touchEnded(touchPoint_);
}

void LevelFrame::track(const Touch& touch)
{
    // Kept in the layer's own space, so the points still fit when the layer is squeezed.
    touchPoint_ = fromWorld(touch.location);
    previousTouchPoint_ = fromWorld(touch.previous);
}

bool LevelFrame::canPick(const Node* node, Vec2 point, int armed) const
{
    return !busy && node->opacity() == armed && touches(node, point);
}

bool LevelFrame::pick(Node* node, Vec2 point, int armed)
{
    if (!canPick(node, point, armed))
        return false;
    PlayUiSound(kTapSound);
    Gen.ClearInstruction(this);
    // One step down: OpArmed 254 becomes OpUsed 253, and OpRearmed 252 becomes OpReused 251. A
    // second pick with the same `armed` then fails.
    node->setOpacity(armed - 1);
    busy = true;
    return true;
}

bool LevelFrame::touches(const Node* node, Vec2 point) const
{
    // The point must be in the space of the node's parent, which need not be this layer. A node
    // without a parent must not be passed.
    return node->contains(node->parent()->convertFrom(this, point));
}

Vec2 LevelFrame::placeOf(const Node* node) const
{
    return convertFrom(node->parent(), node->position());
}

void LevelFrame::carry(Drag drag)
{
    // Brings the tool under the finger at once and not at the first movement. A drag still in
    // progress is dropped without its onRelease.
    if (drag.carried)
        drag.carried->setPosition(touchPoint_);
    drag_ = std::make_shared<const Drag>(std::move(drag));
}

// Tells whether the touch is used up. In a Salon frame the last three buttons act but still report
// false, so the level's touchBegan runs as well.
bool LevelFrame::TopBarTouch(Vec2 point)
{
    // Tested by place alone, so it answers again even in mid-bounce; the others must be at
    // OpReady.
    if (UI_MoreGames->contains(point)) {
        PlayUiSound(kButtonSound);
        UI_MoreGames->run(PressBounce());
        Pluvex::showMoreApps();
        return setup_.moreGamesEndsTouch;
    }
    if (hits(UI_Level, point, OpReady))
        tapLevelMenu();
    else if (hits(NewGameIcon, point, OpReady))
        tapNewGame();
    else if (UI_Next && hits(UI_Next, point, OpReady))
        onNext();
    else
        return false;
    return setup_.family != FrameFamily::Salon;
}

void LevelFrame::tapLevelMenu()
{
    pauseForPopup();
    press(UI_Level);
    // OpenQuitPopup finds popupComing_ already set and does not pause again. The button becomes
    // ready even if a scene change kept the popup from opening.
    timekeeper_->run(wait(0.2), [this] {
        OpenQuitPopup();
        UI_Level->setOpacity(OpReady);
    });
}

void LevelFrame::tapNewGame()
{
    press(NewGameIcon);
    // 0.7 s is the full length of PressBounce.
    timekeeper_->run(wait(0.7), [this] {
        NewGameIcon->setOpacity(OpReady);
        OpenLevelPopup();
    });
}

void LevelFrame::onBackKey()
{
    if (setup_.family != FrameFamily::Salon)
        OpenQuitPopup();
}

void LevelFrame::OpenQuitPopup()
{
    openPopup("Ad_Popup");
}

void LevelFrame::OpenLevelPopup()
{
    openPopup("PopupLevelScreen");
}

void LevelFrame::openPopup(std::string_view className)
{
    // Asked first, because merely making a popup rearranges the host's adverts.
    if (engine().scenes.changing())
        return;
    // The back key and the new-game button arrive here with the sound still on.
    if (!popupComing_)
        pauseForPopup();
    engine().scenes.push(CreateScene(className));
}

void LevelFrame::pauseForPopup()
{
    engine().audio.pauseAll();
    popupComing_ = true;
}

void LevelFrame::onNext()
{
    KeepOnlyMusic();
    press(UI_Next);
    GoToNextLevel();
}

// CURRENTLEVEL is a place in the running order, and RemoteLevelPos gives the place of each level,
// so the loop searches it backwards: if the new place is 4 and RemoteLevelPos[7] is 4, LEVEL_NO
// becomes 7. If no level has that place, LEVEL_NO keeps the value it had before the loop.
void LevelFrame::GoToNextLevel()
{
    if (++game.CURRENTLEVEL == kListedLevels + 1)
        game.LEVEL_NO = kListedLevels + 1;
    for (int level = 1; level <= kListedLevels; ++level) {
        if (game.RemoteLevelPos[level] == game.CURRENTLEVEL) {
            game.LEVEL_NO = level;
            break;
        }
    }
    engine().settings.set(saved::levelOpen(game.LEVEL_NO), true);
    engine().settings.flush();
    engine().scenes.replace(CreateScene("LoadingScreen"), 1.0);
}

void LevelFrame::PlayLevelComplete()
{
    timekeeper_->run(wait(1.0), [this] {
        if (game.MUSIC == 1)
            PlayUiSound(engine().randomInt(1, 2) == 1 ? "vac_snd_8.mp3" : "vac_snd_9.mp3");
        PlayUiSound("Level Complete particle.mp3");
        auto* confetti = add<Particles>("FullSComp.plist");
        confetti->setPosition(kCentre);
        confetti->setZ(500);
    });
}

// Needs a frame set up with hasNext, or UI_Next is null. The button waits 1 s, slides from x 1200
// to 700 and starts to pulse only on arrival, so that the slide and the bounce do not overlap.
void LevelFrame::NextButtonCome()
{
    UI_Next->run(wait(1.0), place({1200, game.BtnPosI5 + 840}), moveBy(0.5, {-500, 0}), [this] {
        UI_Next->setOpacity(OpReady);
        UI_Next->run(NextPulse());
    });
}

// Both wait 1 s from the same moment, so the confetti starts as the button slides in.
void LevelFrame::celebrate()
{
    PlayLevelComplete();
    NextButtonCome();
}

} // namespace bw
