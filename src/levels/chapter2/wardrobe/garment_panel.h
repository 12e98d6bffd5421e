// One category of the wardrobe: a panel that slides in from the left with a list of ten things to wear.
#pragma once

#include "engine/scroll_view.h"
#include "engine/sprite.h"

#include <array>

namespace bw::wardrobe {

class GarmentPanel {
public:
    /// Items count from 1 at the top. All but the first two wear a video badge, and are locked while they do.
    static constexpr int kItems = 10;
    static constexpr int kFreeItems = 2;

    /// `thumbnails` is a printf pattern for the item's number, which `onChoice` is given.
    GarmentPanel(Node* layer, std::string_view thumbnails, const std::function<void(int)>& onChoice);

    bool isOpen() const;
    /// The list arrives at its last item and rolls back to its first, to show that there are more than fit.
    void open();
    void close();

    /// No scrolling and no choosing, until it is woken.
    void freeze();
    void wake();

    bool isLocked(int item) const { return videoBadges_.at(item - 1)->visible(); }
    void unlock();

private:
    Sprite* panel_;
    ScrollView* list_;
    std::array<Sprite*, kItems> videoBadges_{};
};

} // namespace bw::wardrobe
