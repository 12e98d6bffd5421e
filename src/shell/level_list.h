// The ten level thumbnails in a scroll view, in the host's order. Four screens have one.
#pragma once

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "state/game_state.h"

namespace bw {

class LevelList {
public:
    /// A grid, filled row by row from the top left.
    struct Layout {
        ScrollView::Axis axis = ScrollView::Axis::Vertical;
        Vec2 centre{};
        Size view;
        Size content;
        int columns = 1;
        Vec2 firstSlot{}; ///< In the content.
        Vec2 pitch{};
        float thumbScale = 1;
    };

    /// The strip along the bottom of the loading screen and the quit popup.
    static constexpr Layout LevelStrip{.axis = ScrollView::Axis::Horizontal,
                                       .centre = {384, 20},
                                       .view = {768, 310},
                                       .content = {2500, 310},
                                       .columns = kListedLevels,
                                       .firstSlot = {125, 155},
                                       .pitch = {250, 0},
                                       .thumbScale = 0.83};

    /// A tap chooses the level and disables the list. `chosen` follows at once, `dispatch` 0.5 s later.
    LevelList(Node* layer, const Layout& layout, Callback dispatch, std::function<void(Button&)> chosen = {});

    /// Makes the scroll thumb follow the list: down from `top` by `perPercent`, and inside the two limits.
    void driveScrollThumb(Node* thumb, float top, float perPercent, float highest, float lowest) const;
    Button* LevelThumb(int level) const { return thumbs_.at(level - 1); }

    ScrollView* view;

private:
    Button* addThumb(int level, const Layout& layout);
    void LevelTap(Button& thumb);

    Callback dispatch_;
    std::function<void(Button&)> chosen_;
    std::vector<Button*> thumbs_;
};

/// Counts a play of the level, which takes its New badge away.
int countPlay(int level);

/// Puts the level `LEVEL_NO` in the place of all scenes. Answers false if it is not a listed one.
bool openChosenLevel();

} // namespace bw
