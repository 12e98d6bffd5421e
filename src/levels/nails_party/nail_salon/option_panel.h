// The panel under the enlarged nail. It shows four categories, or the items of the one that is open.
#pragma once

#include "levels/nails_party/nail_salon/salon.h"

namespace bw::nails {

/// Numbered as in the names of their pictures.
enum class Category { Colour = 1, Pattern, FirstSticker, SecondSticker };

class OptionPanel {
public:
    OptionPanel(Salon& salon, Node* popup);

    /// The categories rise one after another.
    void comeIn();
    /// Back below the screen, with only the colours unlocked.
    void reset();
    void unlock(Category category) { buttonOf(category).light(); }

    std::optional<Category> tappedCategory(Vec2 point) const;
    void Open_Dec_Option(Category category);
    bool tappedClose(Vec2 point) const { return tapped(Option_Close, point); }
    void Close_Dec_Option();

    // The open category's items, which count from 1.

    Category category() const { return Dec_Category; }
    std::optional<int> tappedItem(Vec2 point) const;
    Vec2 spotOf(int item) const;
    /// It wobbles, and takes no tap, until another is marked.
    void mark(int item);

private:
    const IconButton& buttonOf(Category category) const { return categories_[static_cast<int>(category) - 1]; }
    bool tapped(const Node* node, Vec2 point) const;
    int Option_Count() const { return Dec_Category == Category::Colour ? 6 : 5; }
    void removeItems();

    Salon& salon_;
    std::vector<IconButton> categories_;
    std::array<Sprite*, 6> Option_Item{};
    Sprite* Option_Close = nullptr;
    Category Dec_Category = Category::Colour;
};

} // namespace bw::nails
