// The back leg, close up: it is numbed and cleaned, its bone gets a plate, and it is stitched and bandaged.
#pragma once

#include "levels/chapter2/vet/kit.h"
#include "levels/chapter2/vet/room.h"

namespace bw::vet {

class Leg {
public:
    Leg(Level& level, const Room& room, Kit& kit);

    void inject();
    void drip();
    void swab();
    void markLine();
    void cutLine();
    void showBone();
    void fitPlate();
    void placeScrew();
    void driveScrew();
    void bringNeedle();
    void stitch();
    void bringRoll();
    void wrap();

private:
    ProgressBar* addLine(std::string_view image, Vec2 position) const;
    /// The tool lands, treats the leg, is praised and goes away.
    Action treat(Vec2 landing, const Action& treatment);
    /// The tool lands and stays, to be tapped.
    Action rest(Vec2 landing, std::string_view sound);
    void finishScrew();
    void close();

    Level& level_;
    const Room& room_;
    Kit& kit_;
    Sprite* injectionDot_;
    Sprite* legDrop_ = nullptr;
    Sprite* legDrop2_ = nullptr;
    ProgressBar* dropLine_ = nullptr;
    ProgressBar* cutLine_ = nullptr;
    Sprite* legInjury_ = nullptr;
    Sprite* legPlate_ = nullptr;
    std::vector<Sprite*> legScrews_;
    std::vector<Sprite*> stitches_;
    std::vector<Sprite*> legPatches_;
    std::size_t screwsDriven_ = 0;
    std::size_t stitchesMade_ = 0;
    std::size_t turnsMade_ = 0;
};

} // namespace bw::vet
