/*
 * Draws the washing machine on a single layer, so that sliding or shaking that layer moves every
 * part together. The door and the lid are each a pair of sprites, open and closed, of which one is
 * visible at a time. A wash runs sound, shaking and clock side by side, and one timer ends the
 * sound and the shaking before it calls back.
 */
#include "levels/bath_hair/bath/washing_machine.h"

namespace bw::bath {

WashingMachine::WashingMachine(BathFrame& frame) : machineLayer(frame.add<Layer>()), frame_(frame), clock_(&frame, 945)
{
    Gen.GetSprite(machineLayer, "machine_01bathn.png", {388, 486});
    Gen.GetSprite(machineLayer, "machine_anibathn.png", {408.184, 395.313});
    doorClosed = Gen.GetSprite(machineLayer, "Door_closebathn.png", {389.41, 468.971});
    doorOpen = Gen.GetSprite(machineLayer, "Door_openbathn.png", {389.41, 467.388}, {.visible = false});
    lidClosed = Gen.GetSprite(machineLayer, "top_door_closebathn.png", {214.111, 736.267});
    lidOpen = Gen.GetSprite(machineLayer, "top_door_openbathn.png", {214.111, 736.267}, {.visible = false});
    onButton = Gen.GetSprite(machineLayer, "onbathn.png", {438.287, 745.983});
    Gen.GetSprite(machineLayer, "fan_buttonbathn.png", {346.738, 747.317});
    // Parts are placed in screen coordinates for a layer at {0, 0}; the layer then waits 1000 to
    // the left until `comeIn`.
    leave();
}

void WashingMachine::comeIn() const
{
    machineLayer->run(springTo({0, 0}));
}

void WashingMachine::leave() const
{
    machineLayer->setPosition({-1000, 0});
}

void WashingMachine::setDoorOpen(bool open, Seconds burstDelay) const
{
    doorOpen->setVisible(open);
    doorClosed->setVisible(!open);
    // The closed door marks the spot for the burst either way, as hiding it does not move it.
    frame_.hints->Particle("newParticles_1.plist", doorClosed->position(), burstDelay);
}

void WashingMachine::setLidOpen(bool open) const
{
    lidOpen->setVisible(open);
    lidClosed->setVisible(!open);
    frame_.hints->Particle("newParticles_4.plist", lidClosed->position(), 1.0);
}

void WashingMachine::wash(Callback onDone)
{
    machineSound_.start("washing-machine.mp3");
    // Repeats without end, so the timer below has to stop it.
    machineLayer->run(forever(rotateTo(0.1, -0.3), rotateTo(0.2, 2)));
    clock_.play();
    clock_.clockLayer->run(pulse(0.3, 0.95, 1));
    frame_.hints->Particle("end_part.plist", kCentre, ClockOverlay::kWait);
    frame_.scheduleAfter(ClockOverlay::kWait, [this, onDone = std::move(onDone)] {
        machineLayer->stopActions();
        machineSound_.stop();
        // Called last, so the next step finds the machine still and silent.
        onDone();
    });
}

} // namespace bw::bath
