// The toolkit that scenes build with: factories, the hint hand, bursts, slides and two stored counters.
// Everything it makes belongs to the parent that it is given.
#pragma once

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "toolkit/idioms.h"

namespace bw {

/// How a new node differs from the usual.
struct Look {
    float scale = 1;
    int z = 0;
    Vec2 anchor{0.5, 0.5};
    float rotation = 0;
    int opacity = 255;
    bool visible = true;
};

enum class Side { Left = 1, Right, Top, Bottom };

/// It has no state; scenes reach it as `Gen`.
class GeneratorClass2 {
public:
    static constexpr int kHintTag = 101;
    static constexpr int kParticleTag = 369;

    // Factories.

    /// Without a picture: something to carry tools with.
    static Sprite* GetSprite(Node* parent, Vec2 position = {0, 0}, const Look& look = {});
    static Sprite* GetSprite(Node* parent, std::string_view file, Vec2 position = ParkPos, const Look& look = {});
    /// A sprite in the middle of its parent.
    static Sprite* GetCentredSprite(Node* parent, std::string_view file, const Look& look = {});
    /// An unseen box to test hits against.
    static Sprite* GetHitBox(Node* parent, Vec2 position, float scale = 1);
    /// In the node's own space.
    static Vec2 GetCenter(const Node* node);
    /// Starts `animation` looping on the main track.
    static Skeleton* GetSkeleton(Node* parent, std::string_view name, Vec2 position, std::string_view animation,
                                 const Look& look = {});
    static Label* createLabel(Node* parent, std::string text, std::string_view fontFile, Vec2 position, float size,
                              Color color, int z);
    /// The pack's face stands in for every system font.
    static Label* createLabelSystem(Node* parent, std::string text, std::string_view fontName, Vec2 position,
                                    float size, Color color, int z);
    /// Empty bars that fill from the left and from the bottom, optionally over a back picture.
    static ProgressBar* GetHorizontalProgress(Node* parent, std::string_view file, Vec2 position, float scale = 1,
                                              std::string_view backFile = {});
    static ProgressBar* GetVerticalProgress(Node* parent, std::string_view file, Vec2 position, float scale = 1,
                                            std::string_view backFile = {});

    static void HideSlot(Skeleton* skeleton, std::string_view slot) { skeleton->setSlotAlpha(slot, 0); }
    static void ShowSlot(Skeleton* skeleton, std::string_view slot) { skeleton->setSlotAlpha(slot, 1); }
    /// Makes a sprite ready for ENTRY_EFFECT: large, clear and hidden.
    static Sprite* DefaultValue(Sprite* sprite);

    // The hint hand. A new hint does not remove an earlier one.

    /// Drag from here to there.
    static void SetMoveInstruction(Node* parent, Vec2 start, Vec2 end, Seconds delay = 0);
    /// Drag by way of a point.
    static void SetDoubleMoveInstruction(Node* parent, Vec2 start, Vec2 via, Vec2 end, Seconds delay = 0);
    /// Tap here.
    static void SetScaleInstruction(Node* parent, Vec2 position, Seconds delay = 0);
    static void SetJumpInstruction(Node* parent, Vec2 position, Seconds delay);
    static void ClearInstruction(Node* parent, int tag = kHintTag);
    static void hide_indication(Node* parent);
    static void show_indication(Node* parent);

    // Hints with a tag of the caller's. Only the arrow heeds its delay.

    static void SetMoveInstruction(Node* parent, Vec2 start, Vec2 end, int tag, Seconds delay);
    static void SetScaleInstruction(Node* parent, Vec2 position, int tag, Seconds delay);
    static void SetArrowInstruction(Node* parent, Vec2 position, int tag, Seconds delay);
    static void SetRoundInstruction(Node* parent, Vec2 position, int tag, Seconds delay);

    // Effects.

    /// The burst for a finished step. Its voice speaks only if the parent runs no action, and then keeps it
    /// busy for three seconds.
    static void PlayCompPar(Node* parent, Vec2 position, bool withVoice);
    static Particles* PlayParAny(Node* parent, std::string_view file, Vec2 position, bool relative, int z,
                                 Seconds duration, int rotation);
    static void PlayNOSound();
    static void ObjExitEffect(Node* node, Side side, Seconds moveTime, Seconds delay);
    static void ObjEntryEffect(Node* node, Vec2 target, Side side, Seconds moveTime, Seconds delay);
    static Sprite* ENTRY_EFFECT(Sprite* sprite, Seconds delay);

    // Stored counters. The setters add, except to a negative count, which they make 0.

    static int getTotalCoin();
    static void setTotalCoin(int amount);
    static int getBoosterValue(int index);
    static void setBoosterValue(int index, int amount);
};

inline constexpr GeneratorClass2 Gen;

} // namespace bw
