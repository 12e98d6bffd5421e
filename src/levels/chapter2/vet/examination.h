// Finding out what is wrong: the stethoscope, the thermometer and the X-ray.
#pragma once

#include "engine/drawing.h"
#include "levels/chapter2/vet/kit.h"
#include "levels/chapter2/vet/room.h"

namespace bw::vet {

class Examination {
public:
    Examination(Level& level, const Room& room, Kit& kit);

    void listen();
    /// `onDone` runs as the tray starts to fetch the next tool.
    void takeTemperature(const Action& onDone);
    void xray();

private:
    void addMonitor();
    void addThermometerFace();
    void addXrayScreen();
    void showHeartbeat();
    Action countDegrees();
    void moveXray();
    void lookAtLeg();

    Level& level_;
    const Room& room_;
    Kit& kit_;
    Sprite* stethBase_ = nullptr;
    ProgressBar* stethBar_ = nullptr;
    Label* thermoLabel_ = nullptr;
    int thermoValue_ = 0;
    Sprite* xrayUp_ = nullptr;
    std::shared_ptr<Drawing> xrayWindow_ = std::make_shared<Drawing>();
};

} // namespace bw::vet
