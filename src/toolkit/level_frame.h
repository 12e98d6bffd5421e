// What every level is built on: the set-up preamble, the top bar, the back key, the two popups, the Next
// flow, and the one drag that a finger can make at a time. A level states only what is its own.
//
// The vocabulary is public, so that the activities into which a large level is split can speak it too.
#pragma once

#include "engine/engine.h"
#include "engine/text.h"
#include "state/game_state.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

namespace bw {

enum class FrameFamily {
    FirstChapter,  ///< The back key opens the quit popup; a tap on the top bar ends the touch.
    Salon,         ///< No back key; a tap on the top bar goes on to the level; sounds ignore the switch.
    SecondChapter, ///< Like the first, but outside the level order, with endings of its own.
};

/// Marks the layer of a salon or second-chapter level.
inline constexpr int kLevelLayerTag = 1000;

struct FrameSetup {
    FrameFamily family = FrameFamily::FirstChapter;
    std::string_view screenName; ///< For analytics; empty reports none.
    int topBarZ = 8;             ///< The new-game button is always at 15.
    bool hasNext = true;
    bool moreGamesEndsTouch = false;
    bool miniGame = false; ///< Opens with an interstitial.
    int toolOffset = 120;
    int buttonOffset = 120;
};

/// Something held by the finger.
struct Drag {
    Node* carried = nullptr;          ///< Follows the finger, if given.
    Vec2 tipOffset{0, 0};             ///< From the finger to `TipProbe`.
    std::function<void(Vec2)> onMove; ///< After each move, with the finger's point.
    Callback onRelease;               ///< If the finger lifts before `endDrag`.
};

class LevelFrame : public Layer {
public:
    using Setup = FrameSetup;

    ~LevelFrame() override;

    // Picking up and carrying. Points are in the layer's space.

    /// If the level is not busy and the point is on the node in state `armed`, takes it: tap sound, no more
    /// hint, the next lower state, and busy. The node may stand in a tray or a popup.
    bool pick(Node* node, Vec2 point, int armed = OpArmed);
    /// Whether `pick` would take it.
    bool canPick(const Node* node, Vec2 point, int armed = OpArmed) const;
    /// Whether the point is on the node's box, wherever in the level that stands.
    bool touches(const Node* node, Vec2 point) const;
    /// The node's position in the layer's space.
    Vec2 placeOf(const Node* node) const;
    /// Starts a drag with the carried node under the finger.
    void carry(Drag drag);
    /// The drag has done its work: the rest of this touch is ignored.
    void endDrag() { drag_.reset(); }
    bool carrying() const { return drag_ != nullptr; }
    bool tipMeets(const Node* target) const { return TipProbe->meets(target); }
    Vec2 touchPoint() const { return touchPoint_; }
    /// Where the finger was before its latest move.
    Vec2 previousTouchPoint() const { return previousTouchPoint_; }

    // Praise and the level's end.

    /// The burst for a finished step. The layer always runs an action, so it never speaks.
    void burst(Vec2 position) { Gen.PlayCompPar(this, position, true); }
    /// A second later: praise, fanfare and confetti.
    void PlayLevelComplete();
    /// A second later the Next button slides in, and then pulses.
    void NextButtonCome();
    /// Both of these together.
    void celebrate();
    /// Moves one display slot on, and fades to the loading screen.
    static void GoToNextLevel();

    void OpenQuitPopup();
    void OpenLevelPopup();

    /// While set, the level's own things ignore touches. The top bar never does.
    bool busy = true;
    /// The level's one long sound. A level that needs a second declares another LoopSound.
    LoopSound loopSound;

    Sprite* UI_Level = nullptr;
    Sprite* UI_MoreGames = nullptr;
    Sprite* UI_Next = nullptr; ///< Null in a level without one.
    Sprite* NewGameIcon = nullptr;
    /// Unseen boxes on the working tip of the carried tool and on its target. Null in the salon.
    Sprite* TipProbe = nullptr;
    Sprite* DropZone = nullptr;

    void onSetUpDone() override;
    void onCovered() override { popupComing_ = false; }
    void onBackKey() override;
    TouchReply onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;

protected:
    explicit LevelFrame(const FrameSetup& setup);

    /// For what lies over the top bar. Answering true ends the touch.
    virtual bool touchAboveTopBar(Vec2 /*point*/) { return false; }
    virtual void touchBegan(Vec2 /*point*/) {}
    /// Both come after the drag, if there is one, has had its turn.
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}
    /// The Next button was tapped.
    virtual void onNext();

private:
    void CreateTopBar();
    void createHitBoxes();
    /// Answers whether the touch is finished.
    bool TopBarTouch(Vec2 point);
    void tapLevelMenu();
    void tapNewGame();
    void pauseForPopup();
    void openPopup(std::string_view className);
    void track(const Touch& touch);

    FrameSetup setup_;
    /// Runs the frame's own waits, so that nothing a level does to its sprites can stop them.
    Node* timekeeper_ = add<Node>();
    std::shared_ptr<const Drag> drag_;
    Vec2 touchPoint_{};
    Vec2 previousTouchPoint_{};
    bool popupComing_ = false; ///< The audio is paused for a popup that is not up yet.
};

/// The stage declared after this one.
template <class Stage>
constexpr Stage following(Stage stage)
{
    return static_cast<Stage>(static_cast<int>(stage) + 1);
}

/// A level that plays as a row of stages, each armed a moment after the one before is done.
template <class Stage, std::derived_from<LevelFrame> Frame = LevelFrame>
class Staged : public Frame {
public:
    /// Makes `next` the stage and arms it after the delay, in place of any arming that still waits.
    void armAfter(Seconds delay, Stage next)
    {
        stage = next;
        this->scheduleOnce("AllTouchSet", delay, [this] {
            this->busy = false;
            AllTouchSet();
        });
    }

    /// After a drag that missed: the same stage again.
    void rearm() { armAfter(0.7, stage); }

    Stage stage{};

protected:
    explicit Staged(const typename Frame::Setup& setup) : Frame(setup) {}

    /// Arms the current stage's tool or target, and shows its hint.
    virtual void AllTouchSet() = 0;
};

} // namespace bw
