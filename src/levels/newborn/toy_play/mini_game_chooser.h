// The way from the garden to the two mini games: a button, and the choice that it opens. Once open, the choice
// cannot be closed.
#pragma once

#include "toolkit/level_frame.h"

namespace bw::toy_play {

class MiniGameChooser {
public:
    explicit MiniGameChooser(LevelFrame& level);

    bool buttonHit(Vec2 point) const { return hits(button_, point, OpReady); }
    void open();
    /// Leaves for the game whose picture is there, if the choice has finished opening.
    void chooseAt(Vec2 point);

private:
    struct Choice {
        Sprite* picture = nullptr;
        std::string_view scene;
    };

    void addChoice(std::string_view scene, Vec2 pictureAt, Vec2 captionAt);
    void setChoices(OpacityState state);
    void launch(std::string_view scene);

    LevelFrame& level_;
    Sprite* button_;
    Sprite* backdrop_;
    Layer* popup_;
    std::vector<Choice> choices_;
};

} // namespace bw::toy_play
