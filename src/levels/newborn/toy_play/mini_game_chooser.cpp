/*
 * Opens a popup with two pictures and replaces the scene with the game that is tapped. The
 * sprites' opacity steers the order: the button works until open marks it used, and the pictures
 * work from the end of the popup's entry until launch.
 */
#include "levels/newborn/toy_play/mini_game_chooser.h"

#include "state/scene_directory.h"
#include "toolkit/clouds.h"

namespace bw::toy_play {

MiniGameChooser::MiniGameChooser(LevelFrame& level)
    : level_(level), button_(Gen.GetSprite(&level, "KVD_120621_MiniGameBtn.png", {60, game.BtnPosI5 + 830})),
      backdrop_(Gen.GetSprite(&level, "BlackBg.png", kCentre, {.opacity = 0})), popup_(level.add<Layer>())
{
    button_->run(pulse(0.25, 0.95, 1.0));
    popup_->setScale(0);
    addChoice("MiniGame1", {207, 520}, {188, 692});
    addChoice("MiniGame2", {587, 520}, {568, 692});
}

void MiniGameChooser::addChoice(std::string_view scene, Vec2 pictureAt, Vec2 captionAt)
{
    // Taken before the choice is stored, so the first call gets picture and caption 1 and the
    // second gets 2. The order of the calls therefore matters.
    const int number = static_cast<int>(choices_.size()) + 1;
    Sprite* picture = Gen.GetSprite(popup_, numbered("KVD_120621_MiniLvl_Btn%d.png", number), pictureAt);
    picture->run(unevenPulse(0.25, 0.5));
    Gen.GetSprite(popup_, numbered("KVD_120621_MiniLvl_Text%d.png", number), captionAt);
    // Only a view of the scene's name is kept, so the caller's text must outlive the chooser, as a
    // literal does.
    choices_.push_back({picture, scene});
}

void MiniGameChooser::open()
{
    button_->setOpacity(OpUsed);
    button_->run(PressBounce());
    backdrop_->run(fadeIn(0.5));
    popup_->run(uiSound("ZoomIn2.mp3"), popIn(), [this] { setChoices(OpArmed); });
}

void MiniGameChooser::chooseAt(Vec2 point)
{
    for (const Choice& choice : choices_)
        if (choice.picture->opacity() == OpArmed && level_.touches(choice.picture, point))
            launch(choice.scene);
}

void MiniGameChooser::setChoices(OpacityState state)
{
    for (const Choice& choice : choices_)
        choice.picture->setOpacity(state);
}

void MiniGameChooser::launch(std::string_view scene)
{
    // Also ends the search in chooseAt: no later picture is still armed, so one tap launches one
    // game.
    setChoices(OpUsed);
    level_.loopSound.stop();
    // Must come before the background music starts, or it would silence that too.
    engine().audio.stopAll();
    StartBackgroundMusic();
    engine().audio.setVolume(game.soundID, static_cast<float>(game.MUSIC));
    game.RSCENE_NO = 1;
    engine().scenes.replace(CreateScene(scene), 0.5);
}

} // namespace bw::toy_play
