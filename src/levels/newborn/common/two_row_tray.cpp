/*
 * Lines up numbered icons in two rows, the second 500 lower, and moves whole rows by giving each
 * icon the same action.
 */
#include "levels/newborn/common/two_row_tray.h"

#include "engine/text.h"

namespace bw {
namespace {

constexpr float kRowY = -60;
constexpr Vec2 kDown{0, -500};

Action sink()
{
    return sequence(wait(0.2), slideOut(kDown));
}

} // namespace

TwoRowTray::TwoRowTray(Node* layer, std::string_view images, std::span<const float> columns, int opacity)
{
    for (int number = 1; const float x : columns)
        icons_.push_back(Gen.GetSprite(layer, numbered(images, number++), {x, kRowY}, {.opacity = opacity}));
    for (Sprite* icon : secondRow())
        icon->setPosition(icon->position() + kDown);
}

void TwoRowTray::swapRows()
{
    for (Sprite* icon : firstRow())
        icon->run(sink());
    // The wait covers the first row's sinking, 0.2 s and then a 0.5 s slide, so the second rises
    // once it is gone.
    for (Sprite* icon : secondRow())
        icon->run(wait(0.7), slideIn(-kDown));
}

void TwoRowTray::leave(Callback gone)
{
    // The last icon is left out to carry `gone`, which must run once. There must be more than four
    // columns, or the second row has no last icon.
    for (Sprite* icon : secondRow().first(secondRow().size() - 1))
        icon->run(sink());
    icons_.back()->run(sink(), std::move(gone));
}

} // namespace bw
