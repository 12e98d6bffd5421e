// A visit to the clinic is a row of treatments: a tool from the tray brought to its spot, or a tap on one.
// A level gives the table; this arms each row, and handles the finger until the row's effect is due.
#pragma once

#include "levels/newborn/common/clinic_tray.h"

namespace bw {

enum class ToolUse {
    Aim,   ///< Acts once, when its tip meets the spot.
    Touch, ///< Acts once, when any part of it meets the spot.
    Rub,   ///< Acts at every move of its tip on the spot.
};

/// `Vet` is the class that carries the treatments out.
template <class Vet>
struct Treatment {
    void (Vet::*effect)() = nullptr;
    Vec2 target{};          ///< Where `DropZone` goes.
    Sprite* tool = nullptr; ///< Without one, the target is tapped.
    Vec2 tip{0, 0};
    ToolUse use = ToolUse::Aim;
    const Node* spot = nullptr;   ///< What the tool must meet and the hint leads to, if not `DropZone`.
    const Node* hintAt = nullptr; ///< Where the hint leads, if not to the spot.
    /// For a tap: the state in which `DropZone` waits for it, which tells apart the taps of a level.
    int tapState = OpArmed;
};

/// Carries the tool just picked from the tray. Let go too early, it flies back and the stage is armed again.
template <class Stage>
void carryFromTray(Staged<Stage>& level, ClinicTray& tray, Sprite* tool, Vec2 tip, Callback onMove)
{
    const auto letGoEarly = [&level, &tray, tool] {
        level.loopSound.stop();
        tool->run(tray.putBack());
        level.rearm();
    };
    level.carry({.carried = tool,
                 .tipOffset = tip,
                 .onMove = [onMove = std::move(onMove)](Vec2) { onMove(); },
                 .onRelease = letGoEarly});
}

template <class Vet, class Stage>
class TreatmentGuide {
public:
    TreatmentGuide(Vet& vet, Staged<Stage>& level, ClinicTray& tray) : vet_(vet), level_(level), tray_(tray) {}

    /// Arms the treatment's tool or target, and shows its hint.
    void arm(const Treatment<Vet>& treatment)
    {
        now_ = treatment;
        level_.DropZone->setPosition(now_.target);
        if (now_.tool) {
            tray_.arm((now_.hintAt ? now_.hintAt : spot())->position());
        } else {
            level_.DropZone->setOpacity(now_.tapState);
            Gen.SetScaleInstruction(&level_, now_.target);
        }
    }

    void touchBegan(Vec2 point)
    {
        if (tray_.pick(point))
            carryFromTray(level_, tray_, now_.tool, now_.tip, [this] { toolMoved(); });
        else if (!now_.tool && level_.pick(level_.DropZone, point, now_.tapState))
            (vet_.*now_.effect)();
    }

private:
    const Node* spot() const { return now_.spot ? now_.spot : level_.DropZone; }

    void toolMoved()
    {
        const Sprite* workingEnd = now_.use == ToolUse::Touch ? now_.tool : level_.TipProbe;
        if (!workingEnd->meets(spot()))
            return;
        if (now_.use != ToolUse::Rub)
            level_.endDrag();
        (vet_.*now_.effect)();
    }

    Vet& vet_;
    Staged<Stage>& level_;
    ClinicTray& tray_;
    Treatment<Vet> now_;
};

} // namespace bw
