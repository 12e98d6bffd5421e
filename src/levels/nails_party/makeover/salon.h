// What the four dogs' visits share: the room, the side bar, the pointing hands, and the dog in the chair.
#pragma once

#include "levels/nails_party/common/party_dogs.h"
#include "levels/nails_party/common/party_effects.h"
#include "toolkit/progress_panels.h"
#include "toolkit/salon_level.h"

namespace bw::party {

/// Where brushes and sprays wait, out of sight.
inline constexpr Vec2 kAside{2000, 2000};
/// Where the three thumbnails of a visit stand. A tool waits, hidden, at its own.
inline constexpr Vec2 kFirstThumb{683, 667};
inline constexpr Vec2 kSecondThumb{683, 481};
inline constexpr Vec2 kThirdThumb{682, 294};

/// A sound that rubbing keeps going: it is not played again until it has had its length.
struct RubSound {
    std::string_view file;
    Seconds length = 0;
};

class Salon {
public:
    /// `onChairFree` runs each time a dog has left.
    Salon(SalonLevel& level, Callback onChairFree);

    /// The first dog sits in the chair from the start, and the others wait out of sight.
    Skeleton* admit(Dog dog);
    void walkIn(Skeleton* dog);
    void walkOut();
    /// After the delay the dog in the chair barks, and is happy for a second.
    void ChangeAnimation(Seconds delay);

    void ProgressBarCome() const;
    void ProgressBarOut() const;
    void fillBar(double percent) const { side_.bar->gain(percent); }
    void fillBarToTheTop() const { side_.bar->setPercent(100); }
    float barPercent() const { return side_.bar->percent(); }

    void pointAt(int index, const Node* target, Seconds delay = 0) const;
    void hideHands() const;
    /// The burst and praise for a finished step.
    void sparkle(Vec2 position, Seconds delay) const;

    void keepSounding(const RubSound& sound);
    /// Ends the tool's sound, and lets the next rub start one at once.
    void hush();

    SalonLevel& level;
    /// An unseen box on the working end of the tool in hand.
    Sprite* probe;
    /// Serves both the face spa and the shave.
    Sprite* towelCarry = Gen.GetSprite(&level, "TQB_Towel_Use.png", kThirdThumb, {.z = 3, .visible = false});
    /// Whether the dog's happiness is worth a screenshot.
    bool photographsReactions = true;

private:
    void NormalAnimation();

    Callback onChairFree_;
    Sprite* background_; ///< Runs an action for as long as a rubbing sound plays.
    SideProgressBar side_;
    Skeleton* seated_ = nullptr;
};

/// One dog's time in the chair.
class Visit {
public:
    Visit(Salon& salon, Dog who) : dog(salon.admit(who)), salon(salon), level(salon.level) {}
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    virtual ~Visit() = default;

    /// Brings the first buttons after the delay, and then unlocks the level.
    virtual void begin(Seconds delay) = 0;
    virtual void touchBegan(Vec2 point) = 0;

    Skeleton* const dog;

protected:
    Salon& salon;
    SalonLevel& level;
};

} // namespace bw::party
