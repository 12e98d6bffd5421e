// Baking: the child puts four portions of dough on the tray, cuts them to shape, bakes them and fills the plate.
#pragma once

#include "levels/chapter2/feeding/kitchen.h"

#include <array>

namespace bw::feeding {

class Baking final : public Activity {
public:
    /// The tool button's icon shows the biscuits afterwards.
    Baking(Level& level, Sprite* icon);

    void open();
    void arm() override;
    void touch(Vec2 point) override;

private:
    static constexpr int kBiscuits = 4;

    struct Oven {
        explicit Oven(Node* popup);

        void openDoor() const;
        void shutDoor() const;

        Sprite* sprite;
        Sprite* biscuits;
        Sprite* glow;
        Sprite* door;
        Sprite* button;
        Sprite* lamp;
    };

    Action pourPortion();
    void portionLanded();
    void portionDone();

    Action cutPiece();
    void pieceDone();

    void armDoor(int state);
    void openOven();
    void carryTray();
    void bake();
    void takeTrayOut();

    void armBiscuits();
    void pickBiscuit(Vec2 point);
    void carryBiscuit(Sprite* onTray, Sprite* onPlate);
    void biscuitPlated(Sprite* onPlate);

    Level& level_;
    Sprite* icon_;
    int pieceCount_ = 0; ///< Portions poured, then pieces cut, then biscuits on the plate.

    // In drawing order.
    Node* ovenPopup_;
    Oven oven_;
    Sprite* tray_;
    Utensil doughBowl_;
    Sprite* doughBowlDough_;
    Utensil cutter_;
    Sprite* plate_;
    Sprite* carriedBiscuit_;

    // Each biscuit on the tray has its own place on the plate.
    std::array<Sprite*, kBiscuits> trayBiscuits_{};
    std::array<Sprite*, kBiscuits> plateBiscuits_{};
};

} // namespace bw::feeding
