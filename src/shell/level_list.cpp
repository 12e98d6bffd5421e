/*
 * Lays out the level thumbnails in a scroll view and handles the choice of one. A tap records the
 * level in the shared game state, counts the play and disables the list; the owner's callback runs
 * 0.5 s later and can call openChosenLevel, which reads LEVEL_NO from that state.
 */
#include "shell/level_list.h"

#include "engine/engine.h"
#include "state/saved_keys.h"
#include "state/scene_directory.h"
#include "toolkit/generator.h"

namespace bw {

LevelList::LevelList(Node* layer, const Layout& layout, Callback dispatch, std::function<void(Button&)> chosen)
    : view(layer->add<ScrollView>(layout.axis, layout.view, layout.content)), dispatch_(std::move(dispatch)),
      chosen_(std::move(chosen))
{
    view->setAnchor({0.5, 0.5});
    view->setPosition(layout.centre);
    view->setBouncing(true);
    for (int level = 1; level <= kListedLevels; ++level)
        thumbs_.push_back(addThumb(level, layout));
}

Button* LevelList::addThumb(int level, const Layout& layout)
{
    // The callback keeps the address of this LevelList, which must therefore stay in place for as
    // long as the buttons can be tapped.
    auto* thumb = view->content()->add<Button>(numbered("ZE_LevelView_%d.png", level),
                                               [this](Button& tapped) { LevelTap(tapped); });
    // Positions count from 1. In three columns, position 5 gives place 4, which is column 1 of row
    // 1: one pitch right and one down from the first slot.
    const int place = game.RemoteLevelPos[level] - 1;
    thumb->setPosition(layout.firstSlot + layout.pitch * Vec2{place % layout.columns, -(place / layout.columns)});
    thumb->setScale(layout.thumbScale);
    thumb->setTag(level);

    game.LevelValue[level] = engine().settings.getInt(saved::levelPlays(level));
    Sprite* NewBadge = Gen.GetSprite(thumb, "NewTag_1.png", {70, 55}, {.visible = game.LevelValue[level] <= 0});
    NewBadge->run(forever(animate(0.2, {"NewTag_1.png", "NewTag_2.png", "NewTag_3.png"})));
    return thumb;
}

void LevelList::LevelTap(Button& thumb)
{
    const int level = thumb.tag();
    // CURRENTLEVEL is the level's place in the host's order, LEVEL_NO its own number.
    game.CURRENTLEVEL = game.RemoteLevelPos[level];
    game.LevelValue[level] = countPlay(level);
    game.LEVEL_NO = level;
    view->setEnabled(false);
    if (chosen_)
        chosen_(thumb);
    view->run(wait(0.5), dispatch_);
}

void LevelList::driveScrollThumb(Node* thumb, float top, float perPercent, float highest, float lowest) const
{
    view->setOnScroll([=, list = view] {
        const float y = top - perPercent * list->percent();
        // With the popup's 643, 3, 643 and 339, 50 percent gives 493; 0 percent gives 643, held at
        // 642; an overshoot to 110 would give 313, held at 340.
        thumb->setPosition({thumb->position().x, y <= lowest ? lowest + 1 : y >= highest ? highest - 1 : y});
    });
}

int countPlay(int level)
{
    Settings& settings = engine().settings;
    const int plays = settings.getInt(saved::levelPlays(level));
    // Stays at the largest int, since adding one there would overflow.
    const int counted = plays == std::numeric_limits<int>::max() ? plays : plays + 1;
    settings.set(saved::levelPlays(level), counted);
    return counted;
}

bool openChosenLevel()
{
    game.RSCENE_NO = 1;
    const ScenePtr level = CreateLevelScene(game.LEVEL_NO);
    if (level)
        engine().scenes.replace(level);
    return level != nullptr;
}

} // namespace bw
