/*
 * Builds the home screen and answers its touches. The constructor places the signboard below the
 * screen and the puppy to its right, then slides both in; once the board has arrived, comeAlive
 * arms the buttons and starts their motion. A button's opacity is also its state: touchBegan asks
 * for OpArmed, and a press sets OpUsed until the button is armed again.
 */
#include "shell/home_screen.h"

#include "bridge/activity.h"
#include "toolkit/clouds.h"

namespace bw {
namespace {

// Only a MUSIC of 1 counts as on, as in toggleSound, so the image and the switch agree on any
// other value.
std::string_view soundSwitchImage()
{
    return game.MUSIC == 1 ? "KVD_120621_MSSound1.png" : "KVD_120621_MSSound2.png";
}

} // namespace

MainScreen::MainScreen()
{
    greetHost();
    Gen.GetSprite(this, "KVD_120621_MSBG.png", kCentre);
    addDriftingClouds(this, "KVD_120621_MSCloud.png");
    addBoard();
    Skeleton* puppy =
        Gen.GetSkeleton(this, "KVD_120621_MSMain", {1501, -8 - game.ToolPosI5}, "Random_1", {.scale = 0.9});
    channelButton = addChannelButton({86, 36}, 12);

    board->run(wait(0.5), slideIn({0, 900}), [this] { comeAlive(); });
    puppy->run(wait(0.5), slideIn({-900, 0}));
    RandomAnim.emplace(puppy, std::vector<std::string_view>{"Random_1", "Random_2"}).start();
}

void MainScreen::greetHost()
{
    Pluvex::removePluvexRewardListener();
    engine().host.reportScreen("MainScreen");
    Pluvex::hideBannerAds();
    addIconAd({681, 1011}, {681, 921});
    Pluvex::hideBannerAds();
    Pluvex::hideRectangleBanner();
    ReadLevelOrder();
}

void MainScreen::addBoard()
{
    board = Gen.GetSprite(this, "KVD_120621_MSBoard.png", {253, -835 - game.ToolPosI5}, {.anchor = {0.51, 0.02}});
    hanger = Gen.GetSprite(board, "KVD_120621_MSLine.png", {119, 582}, {.z = -1, .anchor = {0.57, 0.95}});
    soundButton = Gen.GetSprite(hanger, soundSwitchImage(), {42, 33});
    title = Gen.GetSprite(board, "KVD_120621_MSBoardName.png", {269, 511});
    cradle = Gen.GetSprite(board, "KVD_120621_MSBoardCradle.png", {419, 425});
    playButton = Gen.GetSprite(board, "KVD_120621_MSPlayBtn.png", {267, 267});
    // Without IsMoreGames the button is still made, hidden and parked, so comeAlive and touchBegan
    // can use the pointer unchecked.
    moreGamesButton = Gen.GetSprite(board, "KVD_120621_MSMoreBtn.png", game.IsMoreGames ? Vec2{275, 113} : ParkPos,
                                    {.visible = game.IsMoreGames});
}

void MainScreen::comeAlive()
{
    for (Sprite* button : {playButton, moreGamesButton, soundButton})
        button->setOpacity(OpArmed);
    PlayLevelSound("KVD_120619_MSTitle1SFX.mp3");
    title->run(wait(2.17), fadeTo(0.2, OpArmed));
    playButton->run(rock(0.5, {-5, 0, 5, 0}));
    moreGamesButton->run(rock(0.5, {5, 0, -5, 0}));
    soundButton->run(pulse(0.25, 0.95, 1.0));
    cradle->run(pulse(0.5, 0.95, 1.0));
    title->run(forever(scaleTo(0.5, 0.95), together(twirlBy(0.5, 360), jumpBy(0.5, {0, 0}, 50)), scaleTo(0.5, 1.0)));
    hanger->run(moveBy(0.5, {0, -200}), rock(0.25, {-5, 0, 5, 0}));
    board->run(rock(0.5, {0.5, -3, 0.5, 3}));
}

void MainScreen::touchBegan(Vec2 point)
{
    const auto tapped = [&](const Sprite* button) {
        // The point is converted into the space of the button's parent, since the board and the
        // hanger carry their buttons along as they move.
        return hits(button, button->parent()->convertFrom(this, point), OpArmed);
    };
    if (tapChannel(channelButton, point)) {
        engine().audio.play("chat.mp3");
    } else if (tapped(moreGamesButton)) {
        moreGamesButton->setOpacity(OpUsed);
        openMoreGames(moreGamesButton, become(OpArmed));
    } else if (tapped(playButton)) {
        play();
    } else if (tapped(soundButton)) {
        // The title can be tickled only while its endless dance is its one action. After comeAlive
        // the fade runs beside the dance until 2.17 + 0.2 = 2.37 s, and a tickle adds a sequence
        // of its own, so another tap does nothing until that has ended.
        toggleSound();
    } else if (title->runningActions() == 1 && tapped(title)) {
        tickleTitle();
    }
}

void MainScreen::play()
{
    Gen.PlayCompPar(this, playButton->position(), false);
    PlayUiSound(kTapSound);
    playButton->setOpacity(OpUsed);
    // The scene changes only after the bounce, so input is blocked now to keep a second tap from
    // starting the change again.
    engine().input.blockUntilNextScene();
    Pluvex::hideIconAd();
    playButton->run(PressBounce(), goToLevelList);
}

void MainScreen::toggleSound()
{
    PlayUiSound(kButtonSound);
    soundButton->setOpacity(OpUsed);
    soundButton->run(PressBounce(), become(OpArmed));
    // Flipped before the image and the volume are set, as both follow the new value: 1 becomes 0,
    // which is silence, and anything else becomes 1.
    game.MUSIC = game.MUSIC == 1 ? 0 : 1;
    soundButton->setImage(soundSwitchImage());
    engine().audio.setVolume(game.soundID, static_cast<float>(game.MUSIC));
}

void MainScreen::tickleTitle()
{
    Gen.PlayCompPar(this, title->position(), false);
    PlayUiSound(kTapSound);
    title->run(slideIn({-10, 0}), moveBy(0.3, {10, 0}, bounceOut), wait(1.0), fadeTo(0.2, OpArmed));
    title->setOpacity(OpUsed);
    PlayLevelSound("KVD_120619_MSTitle2SFX.mp3");
}

} // namespace bw
