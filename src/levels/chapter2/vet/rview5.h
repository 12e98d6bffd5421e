// At the vet's: the child examines the sad puppy, sees to its thorns and sores, and mends a leg and a paw.
#pragma once

#include "levels/chapter2/vet/examination.h"
#include "levels/chapter2/vet/first_aid.h"
#include "levels/chapter2/vet/leg.h"
#include "levels/chapter2/vet/paw.h"
#include "toolkit/idle_picker.h"

namespace bw {

class RView5 final : public vet::Level {
public:
    static ScenePtr createScene() { return makeScene<RView5>("RView5"); }

    RView5();

private:
    using Stage = vet::Stage;

    void AllTouchSet() override;
    /// Shows the stage's hint, and answers what it asks the child to touch.
    Node* pointOut();
    Node* pointOutTap(Node* node);
    void touchBegan(Vec2 point) override;
    void beginStage();
    void cheerUp();

    // In drawing order.
    vet::Room room{this};
    vet::Kit kit{*this};
    vet::Examination examination{*this, room, kit};
    vet::FirstAid firstAid{*this, room, kit};
    vet::Leg leg{*this, room, kit};
    vet::Paw paw{*this, room, kit, [this] { cheerUp(); }};

    IdlePicker idle{room.puppy,
                    {"Idle_eb_happy", "Idle_eb_normal", "Jump", "Laugh", "Look_around", "Look_dwon", "Random_2"},
                    PlayChapterBark};
    Node* armed = nullptr;
};

} // namespace bw
