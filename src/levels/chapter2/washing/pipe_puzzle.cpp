/*
 * Runs the pipe popup. Opening arms the pipes after a delay, a tap turns one by 90 degrees, and
 * the end of the turn has the rotations checked: joined pipes fill the tank, close the popup and
 * lead on to the shower, others are armed again. The order of `kPipes` matters, because the rule
 * looks only at the first four.
 */
#include "levels/chapter2/washing/pipe_puzzle.h"

#include "levels/chapter2/washing/pipe_rule.h"

namespace bw::washing {
namespace {

// Replaces the armed opacity on the pipes once the puzzle is solved.
constexpr int OpSolved = 250;
constexpr Vec2 kTank{629, 67};

struct Pipe {
    std::string_view image;
    Vec2 position;
    float rotation;
};

// The size comes from `PipeRotations`, so a thirteenth pipe does not compile until that type grows
// too. The first four need 3, 2, 3 and 1 taps to reach 360, nine in all.
constexpr std::array<Pipe, std::tuple_size_v<PipeRotations>> kPipes{{
    // The way from the tap to the tank.
    {"WQF_250520_V2MG_Pipe5.png", {133, 750}, 90},
    {"WQF_250520_V2MG_Pipe2.png", {382, 749}, 180},
    {"WQF_250520_V2MG_Pipe5.png", {380, 250}, 90},
    {"WQF_250520_V2MG_Pipe2.png", {632, 249}, 270},
    // The decoys.
    {"WQF_250520_V2MG_Pipe4.png", {382, 998}, 180},
    {"WQF_250520_V2MG_Pipe2.png", {632, 998}, 90},
    {"WQF_250520_V2MG_Pipe6.png", {632, 749}, 90},
    {"WQF_250520_V2MG_Pipe6.png", {632, 500}, 270},
    {"WQF_250520_V2MG_Pipe7.png", {134, 498}, 180},
    {"WQF_250520_V2MG_Pipe6.png", {134, 250}, 270},
    {"WQF_250520_V2MG_Pipe3.png", {133, 0}, 90},
    {"WQF_250520_V2MG_Pipe8.png", {379, 0}, 360},
}};

} // namespace

PipePuzzle::PipePuzzle(Level& level, Callback onClosed)
    : level_(level), onClosed_(std::move(onClosed)), pipePopup(level.add<Layer>())
{
    pipePopup->setScale(0);
    Gen.GetSprite(pipePopup, "WQF_250520_V2MG_BG.png", kCentre);
    Gen.GetSprite(pipePopup, "WQF_250520_V2MG_BG1.png", {382, 512});
    Gen.GetSprite(pipePopup, "WQF_250520_V2MG_TankBck.png", kTank);
    for (const Pipe& pipe : kPipes)
        pipes.push_back(Gen.GetSprite(pipePopup, pipe.image, pipe.position, {.rotation = pipe.rotation}));

    Sprite* tankFront = Gen.GetSprite(pipePopup, "WQF_250520_V2MG_TankUp.png", kTank);
    tankJet = tankFront->add<Particles>("WQF_250520_V2_TankPar.plist");
    tankJet->setPosition({119, 165});
    // At z -1 the jet, like the water below, lies behind the tank's front but over its back, which
    // was added to the popup earlier.
    tankJet->setZ(-1);
    tankJet->hide();
    tankWater = Gen.GetCentredSprite(tankFront, "WQF_250520_V2MG_TankW1.png", {.z = -1, .visible = false});
}

void PipePuzzle::open()
{
    // The hint waits for the zoom, so that it points at the pipe's final place.
    pipePopup->run(PopupZoomIn(), wait(0.2), [this] { Gen.SetScaleInstruction(&level_, pipes.front()->position()); });
    level_.armAfter(0.7, Stage::TurnPipes);
}

void PipePuzzle::arm()
{
    for (Sprite* pipe : pipes)
        pipe->setOpacity(OpArmed);
}

void PipePuzzle::touch(Vec2 point)
{
    for (Sprite* pipe : pipes)
        if (level_.pick(pipe, point))
            pipe->run(rotateTo(0.3, pipe->rotation() + 90), [this] { pipeTurned(); });
}

void PipePuzzle::pipeTurned()
{
    PipeRotations rotations{};
    // Read only when the turn has ended, since the rule asks for exactly 360 and a pipe in motion
    // would not match.
    std::ranges::transform(pipes, rotations.begin(), &Node::rotation);
    if (pipesJoined(rotations))
        fillTank();
    else
        level_.armAfter(0.2, Stage::TurnPipes);
}

void PipePuzzle::fillTank()
{
    level_.burst(kCentre);
    tankJet->show();
    tankWater->show();
    tankWater->run(animate(0.25, numberedRange("WQF_250520_V2MG_TankW%d.png", 1, 4)), [this] { tankJet->hide(); });
    for (Sprite* pipe : pipes)
        pipe->setOpacity(OpSolved);
    pipePopup->run(wait(1.0), PopupZoomOut(), onClosed_);
    // Counted from the same moment as the wait of 1.0 above, which leaves 0.7 seconds for the
    // popup to go.
    level_.armAfter(1.7, Stage::Shower);
}

} // namespace bw::washing
