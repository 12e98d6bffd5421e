/*
 * Dresses the puppy by category: a button's tap reaches event, which turns it away while busy, and
 * wearNext swaps the garment on the skeleton. The map worn remembers between taps which garment of
 * a kind is on, and opens up the neckwear.
 */
#include "levels/newborn/dress_up/view6.h"

namespace bw {
namespace {

struct Garments {
    std::string_view slots;
    Vec2 burstAt{};
};

constexpr Garments kWardrobe[] = {
    {"D_%d", {474, 403}},   // Tops
    {"P_%d", {431, 252}},   // Bottoms
    {"Su_%d", {482, 617}},  // Glasses
    {"C_%d", {478, 733}},   // Hats
    {"Sho_%d", {441, 174}}, // Shoes
    {"S_%d", {474, 353}},   // Neckwear
};

constexpr int kDimmed = 150;

} // namespace

View6::View6()
    : LevelFrame({.screenName = "DressUp"}), categories(this, {43, 21}, "KVD_120621_V6Tool%d.png", std::size(kWardrobe),
                                                        [this](int number) { event(static_cast<Category>(number)); })
{
    categories.button(Neckwear)->setOpacity(kDimmed);
    randomanim.start();
    stayBusyFor(0.75);
}

void View6::event(Category category)
{
    // Neckwear goes over a top.
    if (busy || (category == Neckwear && !worn.contains(Tops)))
        return;
    // Must come before wearNext, which makes the first entry in worn.
    if (worn.empty())
        NextButtonCome();
    if (category == Tops)
        categories.button(Neckwear)->setOpacity(OpArmed);
    categories.button(category)->run(PressBounce());
    PlayUiSound(kButtonSound);
    wearNext(category);
    stayBusyFor(0.5);
}

void View6::wearNext(Category category)
{
    // Categories count from 1 and rows from 0, so the rows must keep the enum's order.
    const Garments& garments = kWardrobe[category - Tops];
    // A first tap finds 0 and gives 1; after 6 comes 6 % 6 + 1 = 1.
    worn[category] = worn[category] % kGarmentsOfAKind + 1;
    puppy->setSlotsAlpha(garments.slots, 1, kGarmentsOfAKind, 0);
    Gen.ShowSlot(puppy, numbered(garments.slots, worn[category]));
    burst(garments.burstAt);
}

void View6::stayBusyFor(Seconds length)
{
    busy = true;
    scheduleOnce("AllTouchSet", length, [this] { busy = false; });
}

} // namespace bw
