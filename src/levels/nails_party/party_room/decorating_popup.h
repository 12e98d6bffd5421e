// The popup in which the cap or the cake is trimmed: a tapped choice flies onto it, and Done accepts it.
#pragma once

#include "levels/nails_party/common/button_row.h"
#include "toolkit/salon_level.h"

namespace bw::party {

class DecoratingPopup {
public:
    struct Layout {
        std::string_view frame;
        std::string_view subject;
        Vec2 subjectPlace{};
        Vec2 trimmingPlace{};
        float buttonsY = 0;
        Vec2 donePlace{};
    };

    /// Five choices of one kind. The pictures are numbered by printf patterns.
    struct Trimming {
        Trimming(const DecoratingPopup& popup, std::string_view buttonImages, std::string_view images,
                 std::vector<Sprite*> inRoom);

        std::string_view images;
        Sprite* shown;
        ButtonRow buttons;
        std::vector<Sprite*> inRoom; ///< These take the chosen picture too.
    };

    /// `onDone` runs at each press of Done, which can be pressed once a choice on offer has been made.
    DecoratingPopup(SalonLevel& level, const Layout& layout, Callback onDone);

    void open();
    /// Brings a trimming's buttons after `delay`, and frees the level `settle` after the last.
    void offer(Trimming& trimming, Seconds delay, Seconds settle);
    /// Closes, and locks the level.
    void close();
    void touchBegan(Vec2 point);

private:
    void pick(Trimming& trimming, int mark, Vec2 finger);
    void putOn(const Trimming& trimming, const std::string& image);

    SalonLevel& level_;
    Layout layout_;
    Callback onDone_;
    Layer* layer_;
    Sprite* flying_ = nullptr;
    Sprite* doneButton_ = nullptr;
    Trimming* onOffer_ = nullptr;
};

} // namespace bw::party
