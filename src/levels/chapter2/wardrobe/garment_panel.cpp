/*
 * Builds a sliding panel of thumbnail buttons and keeps its state in the panel sprite: the
 * position tells whether it is open, the opacity whether a tap on a thumbnail counts. Opening arms
 * it only after the slide, and a lock is nothing more than a visible badge.
 */
#include "levels/chapter2/wardrobe/garment_panel.h"

#include "engine/button.h"
#include "engine/text.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

namespace bw::wardrobe {
namespace {

constexpr Vec2 kClosedAt{-500, 584};
constexpr Vec2 kOpenAt{119, 584};
constexpr Size kWindow{191, 597};
constexpr Size kRow{145, 123};

} // namespace

GarmentPanel::GarmentPanel(Node* layer, std::string_view thumbnails, const std::function<void(int)>& onChoice)
    : panel_(Gen.GetSprite(layer, "WQF_250520_V6_Panel.png", kClosedAt)),
      list_(panel_->add<ScrollView>(ScrollView::Axis::Vertical, kWindow, Size{kRow.width, kRow.height * kItems}))
{
    list_->setPosition({34, 48});
    for (int item = 1; item <= kItems; ++item) {
        // The callback holds the sprite and not this object, which may be moved after it is built.
        auto* button =
            list_->content()->add<Button>(numbered(thumbnails, item), [panel = panel_, onChoice, item](Button&) {
                if (panel->opacity() == OpArmed)
                    onChoice(item);
            });
        // Rows are measured from the bottom: item 1 gets the factor 9.5 and so y 1168.5, item 10
        // gets 0.5 and y 61.5.
        button->setPosition(kRow.extent() * Vec2{0.5, kItems - item + 0.5});
        videoBadges_[item - 1] =
            Gen.GetCentredSprite(button, "videoadbtn.png", {.scale = 0.5, .visible = item > kFreeItems});
    }
}

bool GarmentPanel::isOpen() const
{
    return panel_->position() == kOpenAt;
}

void GarmentPanel::open()
{
    list_->jumpTo(ScrollView::End::Finish);
    // The wait is as long as the panel's slide, so the list rolls only once it is in view.
    list_->run(wait(0.5), [list = list_] { list->scrollTo(ScrollView::End::Start, 0.5); });
    panel_->run(uiSound("entry_sfx.mp3"), moveTo(0.5, kOpenAt, backOut), wait(0.2), become(OpArmed));
}

void GarmentPanel::close()
{
    panel_->run(uiSound("exit_sfx.mp3"), moveTo(0.25, kClosedAt, backIn));
}

void GarmentPanel::freeze()
{
    list_->setEnabled(false);
    panel_->setOpacity(OpUsed);
}

void GarmentPanel::wake()
{
    list_->setEnabled(true);
    panel_->setOpacity(OpArmed);
}

void GarmentPanel::unlock()
{
    for (Sprite* badge : videoBadges_)
        badge->hide();
}

} // namespace bw::wardrobe
