/*
 * Swaps the panel between its category buttons and the items of one category, parking one set at
 * scale zero while the other pops up. Dec_Category decides how many items there are, where they
 * stand and which pictures they wear. Running actions double as a lock: a button that is still
 * rising, bouncing or wobbling takes no tap.
 */
#include "levels/nails_party/nail_salon/option_panel.h"

namespace bw::nails {
namespace {

constexpr Vec2 kCategorySpots[] = {{190, 170}, {320, 170}, {455, 170}, {580, 170}};
constexpr Vec2 kColourSpots[] = {{158, 171}, {246, 171}, {338, 171}, {430, 171}, {522, 171}, {614, 171}};
constexpr Vec2 kItemSpots[] = {{182, 169.64}, {282, 169.64}, {382, 169.64}, {482, 169.64}, {582, 169.64}};
constexpr Vec2 kCloseSpot{650, 263};

Action pop()
{
    return bounce(1.05);
}

void popUpAt(Node* node, Vec2 spot)
{
    node->setScale(0);
    node->setPosition(spot);
    node->run(pop());
}

// The actions stop first, or a running wobble would scale the node up again.
void putAway(Node* node)
{
    node->stopActions();
    node->setScale(0);
    node->setPosition(kParked);
}

} // namespace

OptionPanel::OptionPanel(Salon& salon, Node* popup) : salon_(salon)
{
    Gen.GetSprite(popup, "NA_Dec_Panal.png", {384, 175});
    for (const std::string& icon : numberedRange("NA_Dec_Thumb_Item_%d.png", 1, 4))
        categories_.emplace_back(popup, icon, kParked);
    for (Sprite*& item : Option_Item)
        item = Gen.GetSprite(popup, "NA_Dec_Option_Item_1_1.png");
    Option_Close = Gen.GetSprite(popup, "NA_Close.png", kCloseSpot);
    reset();
}

// Starts from where reset() left the buttons. The waits are 0.3, 0.6, 0.9 and 1.2 seconds, so the
// last button arrives after 1.5.
void OptionPanel::comeIn()
{
    for (int index = 0; index < std::ssize(categories_); ++index)
        categories_[index].back->run(wait(0.3 * (index + 1)),
                                     withSound(kSwooshSound, moveTo(0.3, kCategorySpots[index])));
}

void OptionPanel::reset()
{
    for (int index = 0; index < std::ssize(categories_); ++index) {
        settle(categories_[index].back);
        categories_[index].back->setPosition(kCategorySpots[index] - Vec2{0, 1500});
        categories_[index].dim();
    }
    // Must follow the loop, which dims all four.
    unlock(Category::Colour);
    removeItems();
    Option_Close->setScale(0);
}

std::optional<Category> OptionPanel::tappedCategory(Vec2 point) const
{
    for (int index = 0; index < std::ssize(categories_); ++index)
        if (categories_[index].lit() && tapped(categories_[index].back, point))
            return static_cast<Category>(index + 1);
    return std::nullopt;
}

void OptionPanel::Open_Dec_Option(Category category)
{
    // Set before the loop, because Option_Count() and spotOf() read it. Colour has six items and
    // the others five, whose sixth button stays parked.
    Dec_Category = category;
    Option_Close->setPosition(kCloseSpot);
    Option_Close->run(pop());
    for (const IconButton& button : categories_)
        putAway(button.back);
    for (int item = 1; item <= Option_Count(); ++item) {
        Sprite* button = Option_Item[item - 1];
        button->setTexture(numbered("NA_Dec_Option_Item_%d_%d.png", static_cast<int>(category), item));
        popUpAt(button, spotOf(item));
    }
    PlaySalonSound(kSwooshSound);
}

void OptionPanel::Close_Dec_Option()
{
    Option_Close->run(pop(), place(kParked));
    for (int index = 0; index < std::ssize(categories_); ++index)
        popUpAt(categories_[index].back, kCategorySpots[index]);
    removeItems();
    PlaySalonSound(kSwooshSound);
}

std::optional<int> OptionPanel::tappedItem(Vec2 point) const
{
    for (int item = 1; item <= Option_Count(); ++item)
        if (tapped(Option_Item[item - 1], point))
            return item;
    return std::nullopt;
}

Vec2 OptionPanel::spotOf(int item) const
{
    return Dec_Category == Category::Colour ? kColourSpots[item - 1] : kItemSpots[item - 1];
}

// The endless wobble keeps the item's count of running actions above zero, which tapped() refuses.
// Settling all the buttons first frees the one marked before.
void OptionPanel::mark(int item)
{
    for (Sprite* button : Option_Item)
        settle(button);
    Option_Item[item - 1]->run(wobble());
}

bool OptionPanel::tapped(const Node* node, Vec2 point) const
{
    return node->runningActions() == 0 && salon_.tapped(node, point);
}

void OptionPanel::removeItems()
{
    for (Sprite* button : Option_Item)
        putAway(button);
}

} // namespace bw::nails
