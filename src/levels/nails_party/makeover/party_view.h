// The party makeover: four dogs take the salon's chair in turn, and then all go on to the party.
#pragma once

#include "levels/nails_party/makeover/eye_make_up.h"
#include "levels/nails_party/makeover/face_spa.h"
#include "levels/nails_party/makeover/hair_styling.h"
#include "levels/nails_party/makeover/shave.h"

namespace bw {

class PartyView final : public SalonLevel {
public:
    static ScenePtr createScene() { return makeScene<PartyView>("PartyView"); }

    PartyView();

private:
    void touchBegan(Vec2 point) override;
    void CharacterCome();
    static void ChangeScene();

    // In drawing order.
    party::Salon salon{*this, [this] { CharacterCome(); }};
    party::EyeMakeUp eyeMakeUp{salon};
    party::FaceSpa faceSpa{salon};
    party::Shave shave{salon};
    party::HairStyling hairStyling{salon};

    std::array<party::Visit*, 4> visits{&eyeMakeUp, &faceSpa, &shave, &hairStyling};
    std::size_t stage = 0; ///< Whose visit it is.
};

} // namespace bw
