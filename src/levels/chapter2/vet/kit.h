// The vet's tools: the tray that offers them one at a time, and the few ways in which they are all used.
#pragma once

#include "levels/chapter2/vet/stage.h"
#include "toolkit/progress_panels.h"

#include <map>

namespace bw::vet {

inline constexpr std::string_view kDripSound = "WQF_250520_V2_EggSFX.mp3";
inline constexpr std::string_view kBandageSound = "WQF_250520_V5_BandageSFX.mp3";
inline constexpr std::string_view kWrapSound = "WQF_250520_V5_PatoSFX.mp3";

/// Slides in or out with the tray's sounds.
Action enter(Vec2 offset);
Action leave(Vec2 offset);
/// For a dropper: its bulb is pressed for that long.
Action squeeze(Seconds length);

/// One tap on a tool that rests on the puppy: it swings `across`, and comes `back` ready for the next.
struct Pass {
    Vec2 across{};
    Vec2 back{};
};

/// A tool is known by the stage that takes it from the tray. Where none is named, the current stage's is meant.
class Kit {
public:
    /// How long the tray takes to go down.
    static constexpr Seconds kLowering = 0.7;

    explicit Kit(Level& level);

    Sprite* icon(Stage stage) const { return tools_.at(stage).icon; }
    Sprite* icon() const { return icon(level_.stage); }
    Sprite* tool(Stage stage) const { return tools_.at(stage).carried; }
    Sprite* tool() const { return tool(level_.stage); }
    /// The tool's place in the raised tray.
    Vec2 home() const;

    // Carrying.

    /// Takes the tool in hand. Let go, it does `onRelease`, or else goes back.
    void carry(Callback onMove, Callback onRelease = {});
    /// Carries the tool until its tip, or any of it, reaches the drop zone. Then it does `landing`.
    void bringTip(const Action& landing);
    void bringWhole(const Action& landing);
    /// After a drag that missed.
    void letGo();

    // Steps of a tool's sequence.

    Action burst() const;
    /// Flies home and lies in the tray again.
    Action putBack() const;
    /// The same, and the tray fetches the next stage's tool.
    Action putAway();

    // Rubbing.

    void bringPanel(Seconds delay) const;
    /// One move that counted.
    void rub(double percent) const;
    void finishRubbing() const;
    /// One move of a swab over lotion. Answers whether that was the last.
    bool wipe(Sprite* lotion);

    // The tray.

    void TraySwap(Stage next);
    void raise(Seconds delay = 0, Easing easing = backOut) const;
    /// Out of sight, the tray takes the tool of `next`, if that has one.
    void lower(Stage next);

private:
    struct Tool {
        Sprite* icon = nullptr;
        Sprite* carried = nullptr;
        Vec2 tip{};
    };

    std::map<Stage, Tool> addTools() const;
    void bring(const Node* probe, const Action& landing);
    void offer(Stage stage);

    Level& level_;
    Sprite* toolTray_;
    std::map<Stage, Tool> tools_ = addTools();
    TopProgressPanel panel_;
};

} // namespace bw::vet
