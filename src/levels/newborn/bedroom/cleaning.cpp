/*
 * Leads the child through five tools, each dragged over its own kind of dirt until no patch of it
 * remains. `current_` picks the tool from both `kTools` and `tools_`, which therefore share one
 * order. A drag runs from carryTool through toolMoved and rub; it ends in putBack, either early,
 * with the same tool armed again, or through toolDone, after which changeTools brings in the next.
 */
#include "levels/newborn/bedroom/cleaning.h"

#include <algorithm>
#include <span>

namespace bw::bedroom {
namespace {

struct RubTool {
    std::string_view image;
    std::string_view carriedImage;
    Vec2 grip{};
    Vec2 tipOffset{};
    // A pointer to a member, so that the table can be constant and name a list before any Room
    // exists.
    Room::Dirt Room::*dirt = nullptr;
    std::string_view sound;
    // Scaled to the number of patches, so that every tool moves the bar equally far in all: 2 x
    // 0.39 for dust, 5 x 0.156 for puddles, 3 x 0.26 for webs or smudges and 1 x 0.78 for grime
    // all make 0.78. Adding or removing a patch calls for a new value.
    double barPerMove = 0;
    std::span<const std::string_view> frames{}; ///< Shown round and round while it is carried.
    bool stillUntilRubbed = false;
};

constexpr std::string_view kDrySound = "KVD_120621_V1TowelRub.mp3";
constexpr std::string_view kWetSound = "KVD_120621_V1sauceapply.mp3";

constexpr std::string_view kSwishing[] = {"KVD_120621_V1UTool2A1.png", "KVD_120621_V1UTool2A2.png"};
constexpr std::string_view kFoaming[] = {"KVD_120621_V1UTool6A2.png", "KVD_120621_V1UTool6A3.png",
                                         "KVD_120621_V1UTool6A4.png", "KVD_120621_V1UTool6A5.png",
                                         "KVD_120621_V1UTool6A6.png"};

constexpr RubTool kBroom{
    .image = "KVD_120621_V1Tool2.png",
    .carriedImage = "KVD_120621_V1UTool2A1.png",
    .grip = {0.5, 0.77},
    .tipOffset = {0, -245},
    .dirt = &Room::dust,
    .sound = kDrySound,
    .barPerMove = 0.39,
    .frames = kSwishing,
};
constexpr RubTool kMop{
    .image = "KVD_120621_V1Tool3.png",
    .carriedImage = "KVD_120621_V1UTool3.png",
    .grip = {0.51, 0.93},
    .tipOffset = {0, -323},
    .dirt = &Room::puddles,
    .sound = kWetSound,
    .barPerMove = 0.156,
};
constexpr RubTool kWebBrush{
    .image = "KVD_120621_V1Tool4.png",
    .carriedImage = "KVD_120621_V1UTool4.png",
    .grip = {0.47, 0.14},
    .tipOffset = {5, 206},
    .dirt = &Room::webs,
    .sound = kDrySound,
    .barPerMove = 0.26,
};
constexpr RubTool kCloth{
    .image = "KVD_120621_V1Tool5.png",
    .carriedImage = "KVD_120621_V1UTool5.png",
    .grip = {0.5, 0.5},
    .tipOffset = {0, 0},
    .dirt = &Room::smudges,
    .sound = kDrySound,
    .barPerMove = 0.26,
};
constexpr RubTool kSponge{
    .image = "KVD_120621_V1Tool6.png",
    .carriedImage = "KVD_120621_V1UTool6A1.png",
    .grip = {0.61, 0.15},
    .tipOffset = {-29, 171},
    .dirt = &Room::grime,
    .sound = kWetSound,
    .barPerMove = 0.78,
    .frames = kFoaming,
    .stillUntilRubbed = true,
};
// changeTools moves on by one tool and one stage together, so this order has to match that of the
// cleaning stages.
constexpr RubTool kTools[] = {kBroom, kMop, kWebBrush, kCloth, kSponge};

constexpr int kFadePerMove = 2;
/// A patch this faint counts as gone.
constexpr int kFaint = 10;

bool remains(const Sprite* patch)
{
    // Patches are never taken out of their list; opacity 0 is what marks one as gone.
    return patch->opacity() > 0;
}

std::vector<Sprite*> addTools(Node* layer)
{
    std::vector<Sprite*> tools;
    for (const RubTool& tool : kTools)
        tools.push_back(Gen.GetSprite(layer, tool.image, {-375, 103}));
    return tools;
}

} // namespace

Cleaning::Cleaning(Level& level, const Room& room)
    : level_(level), room_(room), tools_(addTools(&level)), carried_(Gen.GetSprite(&level)), progress_(&level)
{
}

const Room::Dirt& Cleaning::dirt() const
{
    return room_.*kTools[current_].dirt;
}

void Cleaning::begin()
{
    progress_.comeIn();
    offered()->run(wait(0.25), slideIn(kWayIn));
    level_.armAfter(0.95, Stage::Sweep);
}

void Cleaning::arm()
{
    offered()->setOpacity(OpArmed);
    // After an early release the hint goes to the first patch still there, not to one already
    // rubbed away.
    if (const auto first = std::ranges::find_if(dirt(), remains); first != dirt().end())
        Gen.SetMoveInstruction(&level_, offered()->position(), (*first)->position());
}

void Cleaning::touch(Vec2 point)
{
    if (level_.pick(offered(), point))
        carryTool();
}

void Cleaning::carryTool()
{
    const RubTool& tool = kTools[current_];
    // Hidden but not moved, so its position still tells putBack where to fly.
    offered()->hide();
    // One sprite stands in for every tool, so picture and grip are set anew for each drag.
    carried_->setImage(tool.carriedImage);
    carried_->setAnchor(tool.grip);
    if (!tool.stillUntilRubbed)
        startFrames();
    const auto letGoEarly = [this] {
        putBack([] {});
        level_.rearm();
    };
    level_.carry({.carried = carried_,
                  .tipOffset = tool.tipOffset,
                  .onMove = [this](Vec2) { toolMoved(); },
                  .onRelease = letGoEarly});
}

void Cleaning::toolMoved()
{
    // A single move rubs every patch under the tip, and may finish more than one.
    for (Sprite* patch : dirt())
        if (remains(patch) && level_.tipMeets(patch))
            rub(patch);
    if (std::ranges::none_of(dirt(), remains))
        toolDone();
}

void Cleaning::rub(Sprite* patch)
{
    const RubTool& tool = kTools[current_];
    level_.loopSound.start(tool.sound);
    startFrames();
    progress_.bar->gain(tool.barPerMove);
    patch->setOpacity(patch->opacity() - kFadePerMove);
    // From an opacity of 255, 122 rubs leave 11 and the patch stays; the next leaves 9, and it is
    // cleared.
    if (patch->opacity() > kFaint)
        return;
    patch->setOpacity(0);
    // If another patch is still being rubbed, its next rub starts the sound again.
    level_.loopSound.stop();
    level_.burst(patch->position());
}

void Cleaning::startFrames()
{
    const auto frames = kTools[current_].frames;
    // rub calls this on every move; without the check for running actions, each call would add
    // another animation.
    if (!frames.empty() && carried_->runningActions() == 0)
        carried_->run(forever(animate(0.3, {frames.begin(), frames.end()})));
}

void Cleaning::putBack(Callback home)
{
    level_.loopSound.stop();
    // Ends the endless frame animation, which would otherwise go on during the flight and after
    // it.
    carried_->stopActions();
    const auto showTool = [this] { offered()->show(); };
    // `showTool` runs before `home`, while `current_` still names this tool; changeTools may then
    // move on.
    carried_->run(FlyHome(offered()->position()), showTool, std::move(home));
}

void Cleaning::toolDone()
{
    level_.endDrag();
    if (offered() == tools_.back())
        progress_.finish();
    else
        progress_.finishAndReturn();
    putBack([this] { changeTools(); });
}

void Cleaning::changeTools()
{
    offered()->run(wait(0.2), slideOut(-kWayIn));
    // Tested before the index grows, since there is no tool beyond the last.
    if (offered() == tools_.back()) {
        level_.armAfter(0.9, Stage::OpenDoor);
        return;
    }
    // From here offered() is the new tool, so the old one has to be sent out above.
    ++current_;
    offered()->run(wait(0.45), slideIn(kWayIn));
    level_.armAfter(1.1, following(level_.stage));
}

} // namespace bw::bedroom
