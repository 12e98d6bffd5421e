// The hair salon as all its activities share it: the puppy, its hair, the panels, and the habits of every step.
#pragma once

#include "levels/bath_hair/hair_salon/panels.h"
#include "toolkit/salon_level.h"
#include "toolkit/stencil_painter.h"

namespace bw::hair {

/// What the child is to do next. While a tool is in hand, the level is busy.
enum class Stage {
    Spray,
    OpenColours,
    Colour,
    Shampoo,
    FetchShower,
    Rinse,
    Dry,
    Curl,
    OpenHairbands,
    Hairband,
};

/// What the hand shows: a drag, or a tap if it goes nowhere.
struct Cue {
    Vec2 from{};
    std::optional<Vec2> to;
};

inline constexpr Cue kSprayCue{{75, 663}, Vec2{420, 704}};
inline constexpr Cue kColourToolCue{{71, 534}};
inline constexpr Cue kColourCue{{189, 612}, Vec2{514, 654}};
inline constexpr Cue kShampooCue{{71, 410}, Vec2{544, 683}};
inline constexpr Cue kShowerToolCue{{71, 289}};
inline constexpr Cue kShowerCue{{523, 877}, Vec2{494, 655}};
inline constexpr Cue kDryerCue{{69, 663}, Vec2{524, 697}};
inline constexpr Cue kHairbandToolCue{{71, 425}};

inline constexpr Vec2 kHair{433, 660};
inline constexpr std::string_view kToolSound = "button_touch123.mp3";

/// The hair in each of its states, in drawing order.
struct Hair {
    explicit Hair(Node* layer);

    /// Shows the whole hair in a colour, from 1.
    void dye(int newColour);
    void curl() const;

    StencilPainter sprayStencil;
    Sprite* sprayReveal;
    Sprite* grownHair;
    Sprite* colouredHair;
    Sprite* styleImage;
    StencilPainter colourStencil;
    Sprite* colourReveal;
    int colour = 0;
};

std::string colouredHairImage(int colour);

class Salon : public SalonLevel {
public:
    void OneWayHand(const Cue& cue);
    void hintAfter(Seconds delay, const Cue& cue);

    /// Whether the point is on the tool. If so, the hand goes, the sound plays and the level is busy.
    bool take(const Node* tool, Vec2 point, std::string_view sound = kToolSound);
    /// Shows a tool's carried picture where it rests, to follow the finger from the first move on.
    void hold(Node* inUse, Vec2 tipOffset, Callback onMove, Callback onRelease);
    /// Readies a tool's sound, to be resumed when the tool first does its work.
    void readySound(std::string_view file);
    /// The tool in hand flies home, and the level is free again.
    void putAway(Node* inUse);
    /// The same for a tool that was let go early.
    void letGo(Node* inUse);
    Action flyHome() const { return moveTo(0.5, home, backInOut); }

    /// The puppy barks, is photographed, and barks again after the pause.
    void PuppyReaction(Seconds pause);
    void sparkle(std::string_view file, Vec2 position, float scale);
    /// Chime, stars and a kind word.
    void praise(Vec2 position, float scale = 1);

    Stage stage = Stage::Spray;
    /// Where the tool in hand was picked up.
    Vec2 home{};

    // In drawing order.
    Sprite* background = Gen.GetSprite(this, "HSbg.png", kCentre);
    Skeleton* puppy = addPuppy();
    ColourPanel colourPanel{this};
    HairbandPanel hairbandPanel{this};
    ToolStrip tools{this};
    Hair hair{this};

protected:
    Salon();

private:
    Skeleton* addPuppy();
    void restPuppy() const;
    void PoseChange();
    static void random_sound();
};

/// A tool's endless spray, hidden until the tool works.
Particles* addStream(Node* parent, std::string_view file, Vec2 position, int z = 0);
/// Hidden until there is something to be done with.
Sprite* addDoneButton(Node* layer);

} // namespace bw::hair
