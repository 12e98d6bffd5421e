// The nail salon's room with the puppy at its table, and the habits that all its activities share.
#pragma once

#include "toolkit/salon_level.h"

namespace bw::nails {

/// Where the salon's nodes wait, out of sight.
inline constexpr Vec2 kParked{10000, 10000};
inline constexpr std::array<Vec2, 2> kPawSpots{{{245.76, 346.96}, {574.46, 346.96}}};

/// The opacities of a button that can be tapped, and of one that cannot.
inline constexpr int kLit = 255;
inline constexpr int kDim = 150;

inline constexpr std::string_view kClickSound = "tapbutton.mp3";
inline constexpr std::string_view kSwooshSound = "Entry_SFX_1.mp3";
inline constexpr std::string_view kPutSound = "put_sfx.mp3";
inline constexpr std::string_view kPutBackSound = "general_tools_back_to_place.mp3";

/// A sound that is played again and again while a tool is rubbed.
struct RubSound {
    std::string_view file;
    Seconds length = 0;
};

inline constexpr RubSound kTowelRub{"Q8_towel_rub.mp3", 0.79};

class Salon : public SalonLevel {
public:
    /// A tap on one thing keeps the others deaf for a moment, or until a tool is let go.
    void throttle(Seconds length) { Bg->run(wait(length)); }
    /// Whether the point is on the node, and taps are not throttled.
    bool tapped(const Node* node, Vec2 point) const { return Bg->runningActions() == 0 && touches(node, point); }
    /// The click of a tap that was taken, and its throttle.
    void acceptTap(Seconds throttleFor);

    /// Plays the sound unless `gate` still runs an action, and then keeps the gate busy for as long as it lasts.
    /// The play before, which has a moment left, is not cut off. Answers whether it played.
    bool playRubSound(const RubSound& sound, Node* gate);
    /// What ends every drag that the finger ends.
    void letGo();

    void hideHints();
    /// Stars, a chime and praise.
    void sparkle(Vec2 position, Seconds delay = 0.1) { hints->Particle("Gen_Par.plist", position, delay); }
    /// A tool's dust or spray, hidden and stopped.
    static Particles* addToolParticles(Node* parent, std::string_view file, Vec2 position = kParked, int z = 19);

    void Play_Dog_Animation();

    /// Its running actions are the throttle.
    Sprite* Bg = Gen.GetSprite(this, "NA_Bg.png", kCentre);
    Node* Rub_Sound_Gate = add<Node>();

protected:
    Salon();

private:
    Skeleton* Puppy;
};

/// A button's back with its icon, which light and dim as one.
struct IconButton {
    IconButton(Node* parent, std::string_view iconFile, Vec2 position);

    void light() const { setOpacity(kLit); }
    void dim() const { setOpacity(kDim); }
    bool lit() const { return icon->opacity() == kLit; }

    Sprite* back;
    Sprite* icon;

private:
    void setOpacity(int opacity) const;
};

/// A shut popup, and the actions that open and shut it.
Layer* addPopup(Node* level);
Action popupOpening();
Action popupShutting(Seconds length = 0.3);

/// Swells and settles in 0.4 s: once, or for ever.
Action bounce(float scale = 1.1);
Action wobble();
/// Ends a wobble.
void settle(Node* node);

void startEmitting(Particles* particles);
void stopEmitting(Particles* particles);

/// Takes `amount` off the dirt's opacity, and logs what is left of it under its number. Answers whether that was
/// the last of it.
bool rubOff(Sprite* dirt, int amount, std::string_view logLine, int number);

} // namespace bw::nails
