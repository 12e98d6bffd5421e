/*
 * Brings in the cake and runs one popup through two rounds, decorations and then flowers. Each
 * Done lands in `pressDone`, which counts the presses to tell the rounds apart. The choices are
 * put on the room's hidden sprites as they are made, and these are shown at the end.
 */
#include "levels/nails_party/party_room/cake.h"

#include "levels/nails_party/party_room/below_screen.h"

#include <utility>

namespace bw::party {
namespace {

constexpr Vec2 kOnTable{395, 97};
constexpr Look kTrimmingLook{.scale = 0.8, .z = 2, .visible = false};

constexpr DecoratingPopup::Layout kPopup{
    .frame = "TQB_Cake_BG_2.png",
    .subject = "TQB_Cake_in_Table.png",
    .subjectPlace = {379, 520},
    .trimmingPlace = {379, 520},
    .buttonsY = 180,
    .donePlace = {686, 53},
};

} // namespace

Cake::Cake(SalonLevel& level, Callback onDecorated)
    : level(level), onDecorated(std::move(onDecorated)),
      cake(Gen.GetSprite(&level, "TQB_Cake_in_Table.png", belowScreen(kOnTable.x), {.scale = 0.8, .z = 2})),
      cakeDecoration(Gen.GetSprite(&level, "TQB_decoration_1.png", kOnTable, kTrimmingLook)),
      cakeFlower(Gen.GetSprite(&level, "TQB_Flower_5.png", kOnTable, kTrimmingLook)),
      cakePopup(level, kPopup, [this] { pressDone(); })
{
}

void Cake::begin()
{
    cake->run(wait(0.5), withSound("Entry_SFX.mp3", moveTo(1.0, kOnTable, backOut)));
    level.hints->Arrow1Indi({395, 176}, {.delay = 1.5});
    level.touchmanage(1.5);
}

void Cake::touchBegan(Vec2 point)
{
    // Arming the cake lets it open the popup once. The same tap goes on to the popup, which
    // ignores it while it is not fully open.
    if (hits(cake, point, OpReady)) {
        cake->setOpacity(OpArmed);
        cakePopup.open();
        cakePopup.offer(decorations, 0.8, 0.2);
    }
    cakePopup.touchBegan(point);
}

void Cake::pressDone()
{
    if (++cakeDoneCount == 1) {
        PlaySalonSound(kPickSound);
        // Both rows stand at the same height, so the old buttons have to go before the flowers
        // come.
        decorations.buttons.vanish();
        cakePopup.offer(flowers, 0.2, 0.1);
        return;
    }
    // They already wear the chosen pictures.
    cakeDecoration->show();
    cakeFlower->show();
    cakePopup.close();
    level.scheduleAfter(0.8, onDecorated);
}

} // namespace bw::party
