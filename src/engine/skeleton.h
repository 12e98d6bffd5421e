// An animated character. Its position is the origin of its bones, usually between its feet.
#pragma once

#include "engine/node.h"
#include "engine/skeleton_data.h"

#include <deque>

namespace bw {

class Skeleton : public Node {
public:
    /// The track that a call means unless it names another. Higher tracks play over lower ones.
    static constexpr int kMainTrack = 1;

    explicit Skeleton(std::string_view name);

    /// These replace what the track plays and drop its queue. Played once, an animation holds its last pose.
    void loop(std::string_view animation, int track = kMainTrack);
    void playOnce(std::string_view animation, int track = kMainTrack);
    /// These start when the entry before them ends its current loop.
    void queueLoop(std::string_view animation, int track = kMainTrack);
    void queueOnce(std::string_view animation, int track = kMainTrack);
    void clearTracks();

    void setTimeScale(float scale) { timeScale_ = scale; }
    Seconds lengthOf(std::string_view animation) const;
    /// What the highest track plays; empty if none does.
    std::string_view animation() const;

    /// A slot's alpha is the game's alone: no animation changes it. Unknown slots are skipped.
    float slotAlpha(std::string_view slot) const;
    void setSlotAlpha(std::string_view slot, float alpha);
    /// The slots named by a printf pattern with each number from `first` to `last`.
    void setSlotsAlpha(std::string_view pattern, int first, int last, float alpha);
    /// Gives every slot its full alpha back.
    void resetSlots();

    const std::string& name() const { return name_; }
    const SkeletonData& data() const { return *data_; }

    /// The box of the current pose.
    Rect localBox() const override;
    std::string_view kind() const override { return "skeleton"; }
    void advance() override;

protected:
    void paint(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loops = false;
        Ticks time = 0;
        Ticks handOverAt = 0; ///< When the next entry takes over, if there is one.

        Ticks timeInLoop() const;
    };

    /// A picture of the current pose, placed in the skeleton's space.
    struct Piece {
        const SkeletonData::Attachment* attachment = nullptr;
        Transform transform{1};
        float alpha = 1;
    };

    void set(std::string_view animation, int track, bool loops);
    void queue(std::string_view animation, int track, bool loops);
    void beginBlend();
    const SkeletonData::Animation* findAnimation(std::string_view animation) const;
    std::optional<std::size_t> findSlot(std::string_view slot) const;
    void reportLacking(std::string_view what, std::string_view name) const;
    std::vector<SkeletonData::Pose> bonePoses() const;
    std::vector<Piece> pieces() const;

    std::string name_;
    std::shared_ptr<const SkeletonData> data_;
    std::map<int, std::deque<Entry>> tracks_;
    std::vector<float> slotAlphas_;
    float timeScale_ = 1;
    std::vector<SkeletonData::Pose> blendFrom_;
    int blendStepsLeft_ = 0;
};

} // namespace bw
