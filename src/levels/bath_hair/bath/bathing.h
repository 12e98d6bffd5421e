// The third act: the puppy is brushed, rinsed, shampooed and rinsed again, has a paw scrubbed, jumps out of
// the tub, and is dried and combed.
#pragma once

#include "levels/bath_hair/bath/bubble_game.h"

namespace bw::bath {

class Bathing {
public:
    Bathing(BathFrame& frame, Skeleton* tubPuppy, Skeleton* floorPuppy, BathBar& sideBar, BubbleGame& bubbleGame);

    void start(Callback onDone);

private:
    using Sprites = std::vector<Sprite*>;

    struct Tool {
        /// What arrives and is tapped: the tool's button, or else the tool itself.
        Sprite* handle = nullptr;
        Sprite* sprite = nullptr;
        Particles* effect = nullptr;
        Vec2 away{};
        Vec2 home{};

        bool hasButton() const { return handle != sprite; }
    };

    enum class Job { Brush, Rinse, Sponge, RinseHead, ScrubPaw, Dry, Comb };

    /// A job that is done by rubbing.
    struct Rub {
        const Tool* tool = nullptr;
        DragHint hint;
        std::string_view sound;
        Vec2 probeOffset{};
        const Sprites* targets = nullptr;
        int opacityPerHit = 0;
        double barPerHit = 0;
        bool topsUpBar = false;
        std::string_view burst;
        Vec2 burstAt{};
        Callback next; ///< Once the tool has left.
    };

    void addLather();
    void addPaw();
    void addTools();
    Tool addTool(std::string_view buttonImage, std::string_view image);

    // Any tool.

    static void arrive(const Tool& tool);
    void offer(const Tool& tool, const DragHint& hint, Seconds lock, Seconds hintDelay, Callback onPick);
    static void takeOut(const Tool& tool);
    void letGo(const Tool& tool);
    void depart(const Tool& tool, Callback next);

    // Rubbing.

    Rub rubFor(Job job);
    void begin(Job job);
    void pickUp(Job job);
    void work(Job job, const Rub& rub);
    void finish(Job job, const Rub& rub);

    // What comes between the rubs.

    void bringShampoo();
    void pickShampoo();
    void pourShampoo();
    void thinkOfPaw();
    void openPaw();
    void closePaw();
    void jumpOut();

    BathFrame& frame_;
    Skeleton* tubPuppy_;
    Skeleton* floorPuppy_;
    BathBar& sideBar_;
    BubbleGame& bubbleGame_;
    Callback onDone_;

    Sprites combHair_;
    Sprites dryerHair_;
    Sprites lather_;
    Sprites headLather_;
    Sprite* shampooBlob_ = nullptr;
    Sprites shampooDrops_;
    Layer* pawLayer_ = nullptr;
    Sprites pawDirt_;
    Sprite* thinkCloud_ = nullptr;
    Tool pawSponge_;
    Tool brush_;
    Tool shampoo_;
    Tool sponge_;
    Tool dryer_;
    Tool comb_;
    Tool shower_;
    Sprite* probe_ = nullptr;
};

} // namespace bw::bath
