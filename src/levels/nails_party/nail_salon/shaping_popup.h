// The popup with one paw and its three nails. The child picks a shape and files each nail to it. After that the
// popup shows the nails as they are decorated, until its Done puts them on the puppy.
#pragma once

#include "levels/nails_party/nail_salon/salon.h"

#include <span>

namespace bw::nails {

class ShapingPopup {
public:
    static constexpr int kNails = 3;

    ShapingPopup(Salon& salon, Callback onFiled);

    void Open_Nail_Popup();
    /// While the nails are being shaped: a tap on a shape or the file.
    void touchBegan(Vec2 point);
    void removePanel();

    // Once they are filed. Nails count from 0.

    std::optional<int> tappedNail(Vec2 point) const;
    /// Puts a picture on that nail, here and on both of the puppy's paws.
    void showOnNail(int nail, const TexturePtr& picture);
    void showOnAllNails(const TexturePtr& picture);

    void lightDone();
    void dimDone();
    bool tappedDone(Vec2 point) const { return Final_Done->opacity() == kLit && salon_.touches(Final_Done, point); }
    /// Shows the nails on the puppy's paws, and shuts.
    void Close_Nail_Popup();

private:
    struct Nail {
        Vec2 spot{};
        Sprite* Sharpe_Dirt = nullptr; ///< The rough nail, which the file wears away.
        Sprite* Popup_Nail_Art = nullptr;
        std::array<Sprite*, 2> Paw_Nail_Art{};

        bool rough() const { return Sharpe_Dirt->opacity() > 0; }
    };

    Sprite* addCardAndPanel();
    bool tapped(const Sprite* thumb, Vec2 point) const;
    void pickShape(int shape);
    void takeFile();
    void fileNail();
    void polish(int nail);
    void letGoOfFile();
    void finishFiling();
    void hintAtFiling();
    const Nail* firstRoughNail() const;

    Salon& salon_;
    Callback onFiled_;

    Layer* Nail_Popup = addPopup(&salon_);
    Sprite* Popup_Panel = addCardAndPanel();
    std::array<Nail, kNails> nails_;
    std::array<Sprite*, 4> Popup_Thumb{}; ///< Three shapes and the file.
    Sprite* Final_Done = nullptr;
    Particles* Powder_Particle = Salon::addToolParticles(&salon_, "NA_Powder.plist");

    std::span<Sprite* const> shapes() const { return std::span(Popup_Thumb).first(3); }
    Sprite* file() const { return Popup_Thumb.back(); }
};

} // namespace bw::nails
