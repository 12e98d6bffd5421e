/*
 * Decorates the room piece by piece, tapping each icon a set number of times and confirming with
 * Done, and then presses Next.
 */
#include "harness/playthrough.h"

namespace bw {
namespace {

void play(Player& child)
{
    struct Choice {
        std::string_view what;
        int taps = 1;
    };
    // The order must be that in which the game offers the icons, because the names are only
    // captions and the hint alone decides what is tapped.
    constexpr Choice kChoices[] = {
        {"wall", 3},    {"wall pattern", 3}, {"floor", 2},    {"bed", 2},       {"pillow", 3},
        {"curtain", 2}, {"mat", 1},          {"crib toy", 2}, {"chair toy", 1},
    };
    for (const Choice& choice : kChoices) {
        const Vec2 icon = child.hint().from;
        for (int tap = 0; tap < choice.taps; ++tap) {
            child.tap(icon);
            child.wait(0.5);
        }
        child.watch(0.6, choice.what);
        child.tapOn("UI_Done.png");
    }
    child.pressNext();
}

const Playthrough kRoomDecoration{"View4", "LoadingScreen", play};

} // namespace
} // namespace bw
