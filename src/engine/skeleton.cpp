/*
 * Plays animations on numbered tracks and turns them into textured pieces to draw. The play calls
 * go through set or queue, which fill a queue of entries for each track; advance moves the front
 * entries on and hands over to the next ones. The current pose is not stored: bonePoses works it
 * out from the front entries, pieces builds on that, and localBox and paint build on pieces. Each
 * track in the map must hold at least one entry, because front() is called unchecked.
 */
#include "engine/skeleton.h"

#include "engine/engine.h"
#include "engine/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

/// Bones ease from one animation into the next, so that the character does not twitch.
constexpr int kBlendSteps = 8;

// Reads a curve at a progress from 0 to 1. With 5 keys, 0.3 falls at place 1.2, a fifth of the way
// from key 1 to key 2. The list must not be empty; the reader leaves out curves without keys.
float valueAt(const std::vector<float>& keys, float progress)
{
    const float place = progress * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, keys.size() - 1);
    return std::lerp(keys[before], keys[after], place - static_cast<float>(before));
}

} // namespace

Ticks Skeleton::Entry::timeInLoop() const
{
    // A looping time equal to the length wraps to 0, while a single play stays at its length,
    // which is progress 1.
    return loops ? time % animation->length : std::min(time, animation->length);
}

Skeleton::Skeleton(std::string_view name)
    : name_(name), data_(engine().assets.skeleton(name)), slotAlphas_(data_->slots.size(), 1.0F)
{
}

void Skeleton::loop(std::string_view animation, int track)
{
    set(animation, track, true);
}

void Skeleton::playOnce(std::string_view animation, int track)
{
    set(animation, track, false);
}

void Skeleton::queueLoop(std::string_view animation, int track)
{
    queue(animation, track, true);
}

void Skeleton::queueOnce(std::string_view animation, int track)
{
    queue(animation, track, false);
}

void Skeleton::clearTracks()
{
    tracks_.clear();
}

void Skeleton::set(std::string_view animation, int track, bool loops)
{
    const SkeletonData::Animation* found = findAnimation(animation);
    if (!found)
        return;
    // The blend copies the pose that the tracks still give, so it has to start before the track is
    // replaced.
    if (!tracks_.empty())
        beginBlend();
    tracks_[track] = {{.animation = found, .loops = loops}};
}

void Skeleton::queue(std::string_view animation, int track, bool loops)
{
    const SkeletonData::Animation* found = findAnimation(animation);
    if (!found)
        return;
    std::deque<Entry>& entries = tracks_[track];
    if (!entries.empty()) {
        Entry& before = entries.back();
        const Ticks length = before.animation->length;
        // Rounds up to the end of the loop under way: with a length of 100, a time of 250 gives 3
        // loops and a hand-over at 300. An entry that has not begun gives 0, which is raised to 1
        // so that it plays through once.
        const Ticks loopsBegun = before.loops ? (before.time + length - 1) / length : 1;
        // A single play that ended a while ago hands over at its present time; at its mere length,
        // advance would pass the whole wait on to the next entry as time already played.
        before.handOverAt = std::max(before.time, std::max<Ticks>(1, loopsBegun) * length);
    }
    entries.push_back({.animation = found, .loops = loops});
}

void Skeleton::beginBlend()
{
    // The pose includes a blend still running, so an interrupted one goes on from what is shown.
    blendFrom_ = bonePoses();
    blendStepsLeft_ = kBlendSteps;
}

void Skeleton::advance()
{
    // Counted in steps, so the time scale does not stretch a blend. Counting down first leaves a
    // blend begun below its full 8 steps.
    blendStepsLeft_ = std::max(0, blendStepsLeft_ - 1);
    for (auto& [track, entries] : tracks_) {
        entries.front().time += std::llround(timeScale_ * kTicksPerStep);
        // One step can pass several short entries, hence the loop. The overshoot goes to the next
        // entry: at 105 with a hand-over at 100, it starts at 5.
        while (entries.size() > 1 && entries.front().time >= entries.front().handOverAt) {
            beginBlend();
            entries[1].time = entries.front().time - entries.front().handOverAt;
            entries.pop_front();
        }
    }
    Node::advance();
}

Seconds Skeleton::lengthOf(std::string_view animation) const
{
    const SkeletonData::Animation* found = findAnimation(animation);
    return found ? toSeconds(found->length) : 0;
}

std::string_view Skeleton::animation() const
{
    return tracks_.empty() ? std::string_view() : tracks_.rbegin()->second.front().animation->name;
}

float Skeleton::slotAlpha(std::string_view slot) const
{
    const std::optional<std::size_t> found = findSlot(slot);
    return found ? slotAlphas_[*found] : 0;
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha)
{
    if (const std::optional<std::size_t> found = findSlot(slot))
        slotAlphas_[*found] = std::clamp(alpha, 0.0F, 1.0F);
}

void Skeleton::setSlotsAlpha(std::string_view pattern, int first, int last, float alpha)
{
    for (const std::string& slot : numberedRange(pattern, first, last))
        setSlotAlpha(slot, alpha);
}

void Skeleton::resetSlots()
{
    std::ranges::fill(slotAlphas_, 1.0F);
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view animation) const
{
    const auto found = std::ranges::find(data_->animations, animation, &SkeletonData::Animation::name);
    if (found != data_->animations.end())
        return &*found;
    reportLacking("animation", animation);
    return nullptr;
}

std::optional<std::size_t> Skeleton::findSlot(std::string_view slot) const
{
    const auto found = std::ranges::find(data_->slots, slot, &SkeletonData::Slot::name);
    // The index also fits slotAlphas_, which has one alpha per slot in the same order.
    if (found != data_->slots.end())
        return found - data_->slots.begin();
    reportLacking("slot", slot);
    return std::nullopt;
}

void Skeleton::reportLacking(std::string_view what, std::string_view name) const
{
    // A stand-in lacks everything, and has had its line in the log.
    if (data_->page)
        engine().assets.report(fmt::format("{}/{}", name_, name), fmt::format("no such {}", what));
}

std::vector<SkeletonData::Pose> Skeleton::bonePoses() const
{
    std::vector<SkeletonData::Pose> poses(data_->bones.size(), SkeletonData::kAtRest);
    // Tracks come in ascending order, so a higher one overwrites the channels it has curves for
    // and leaves the others as the lower ones set them.
    for (const auto& [track, entries] : tracks_) {
        const Entry& entry = entries.front();
        const float progress = static_cast<float>(entry.timeInLoop()) / static_cast<float>(entry.animation->length);
        for (const SkeletonData::Curve& curve : entry.animation->curves)
            poses[curve.bone][curve.channel] = valueAt(curve.keys, progress);
    }
    if (blendStepsLeft_ > 0) {
        // The weight of the old pose: 8/8 right after beginBlend, 7/8 a step later, and no blend
        // after eight steps.
        const float old = static_cast<float>(blendStepsLeft_) / kBlendSteps;
        for (std::size_t bone = 0; bone < poses.size(); ++bone)
            for (std::size_t channel = 0; channel < SkeletonData::ChannelCount; ++channel)
                poses[bone][channel] = std::lerp(poses[bone][channel], blendFrom_[bone][channel], old);
    }
    return poses;
}

std::vector<Skeleton::Piece> Skeleton::pieces() const
{
    using Data = SkeletonData;

    std::vector<Transform> bones;
    for (const Data::Pose& pose : bonePoses()) {
        // bones.size() is the number of the bone about to be added. Its parent is already in the
        // list, since parents come first.
        const Data::Bone& bone = data_->bones[bones.size()];
        const Transform local = placement(bone.position + Vec2{pose[Data::X], pose[Data::Y]}, pose[Data::Rotation],
                                          {pose[Data::ScaleX], pose[Data::ScaleY]});
        bones.push_back(bone.parent == Data::kNone ? local : bones[bone.parent] * local);
    }

    std::vector<int> attached;
    for (const Data::Slot& slot : data_->slots)
        attached.push_back(slot.attachment);
    // Swaps that are due are applied in turn, so the last one wins: with swaps at 0 and 50, a time
    // of 60 ends on the second. A swap to kNone empties the slot.
    for (const auto& [track, entries] : tracks_)
        for (const Data::Swap& swap : entries.front().animation->swaps)
            if (swap.time <= entries.front().timeInLoop())
                attached[swap.slot] = swap.attachment;

    std::vector<Piece> pieces;
    for (std::size_t slot = 0; slot < attached.size(); ++slot)
        if (attached[slot] != Data::kNone && slotAlphas_[slot] > 0)
            pieces.push_back({&data_->attachments[attached[slot]], bones[data_->slots[slot].bone], slotAlphas_[slot]});
    return pieces;
}

Rect Skeleton::localBox() const
{
    // Stays unset until the first piece, so that an empty box at the origin is not joined in.
    std::optional<Rect> whole;
    for (const Piece& piece : pieces()) {
        const Rect box = hull(piece.transform, piece.attachment->area);
        whole = whole ? whole->joined(box) : box;
    }
    return whole.value_or(Rect{});
}

void Skeleton::paint(Renderer& renderer, const Transform& toWorld) const
{
    for (const Piece& piece : pieces())
        renderer.draw({.texture = data_->page.get(),
                       .transform = toWorld * piece.transform,
                       .area = piece.attachment->area,
                       .source = piece.attachment->source,
                       .tint = color(),
                       .alpha = alpha() * piece.alpha});
}

} // namespace bw
