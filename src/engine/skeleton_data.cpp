/*
 * Turns the text of an atlas and of a skeleton's JSON into the plain structs that skeletons share.
 * SkeletonReader reads bones, attachments, slots and animations in that order, and replaces each
 * name by its index in the matching vector through a Names table. A missing field, an undefined
 * name or a picture that the atlas lacks ends the reading with an exception.
 */
#include "engine/skeleton_data.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace bw {
namespace {

using Json = nlohmann::json;

class Names {
public:
    // The count goes up even when the name is already known, so that the numbers stay in step with
    // the vector filled beside it. After a, b, a, c the name a still means 0, and c is 3.
    void add(const std::string& name) { indices_.emplace(name, count_++); }

    int operator[](const std::string& name) const
    {
        const auto found = indices_.find(name);
        if (found == indices_.end())
            throw std::runtime_error("\"" + name + "\" is used but not defined");
        return found->second;
    }

    int orNone(const Json& name) const
    {
        return name.is_null() ? SkeletonData::kNone : (*this)[name.get<std::string>()];
    }

private:
    std::map<std::string, int> indices_;
    int count_ = 0;
};

class SkeletonReader {
public:
    SkeletonReader(const Atlas& atlas, TexturePtr page) : atlas_(atlas)
    {
        data_.page = std::move(page);
        // Added in the order of the Channel enum, because readAnimation casts the index straight
        // to a Channel.
        for (const char* name : {"x", "y", "rotation", "scaleX", "scaleY"})
            channels_.add(name);
    }

    SkeletonData read(const Json& json)
    {
        // Each part looks up names that the earlier ones have added: slots need bones and
        // attachments, animations need bones and slots too.
        for (const Json& bone : json.at("bones"))
            readBone(bone);
        for (const auto& [name, attachment] : json.at("attachments").items())
            readAttachment(name, attachment);
        for (const Json& slot : json.at("slots"))
            readSlot(slot);
        for (const auto& [name, animation] : json.at("animations").items())
            readAnimation(name, animation);
        // This empties the reader, so each reader serves one skeleton.
        return std::move(data_);
    }

private:
    static Vec2 pointOf(const Json& json) { return {json.at("x").get<float>(), json.at("y").get<float>()}; }

    static Ticks timeOf(const Json& json)
    {
        constexpr Seconds kLongest = 3600;
        return toTicks(std::clamp(json.get<Seconds>(), 0.0, kLongest));
    }

    void readBone(const Json& json)
    {
        // The parent is looked up before the bone's own name is added. A bone can therefore hang
        // only from an earlier one, which Skeleton::pieces relies on.
        data_.bones.push_back({bones_.orNone(json.at("parent")), pointOf(json)});
        bones_.add(json.at("name"));
    }

    void readAttachment(const std::string& name, const Json& json)
    {
        const auto found = atlas_.regions.find(name);
        if (found == atlas_.regions.end())
            throw std::runtime_error("the atlas lacks \"" + name + "\"");
        const Rect& region = found->second;
        const Size page = data_.page->size();
        const Vec2 corner = pointOf(json);
        // The atlas counts y from the top, the source from the bottom. On a page 256 high, a
        // region at y 32 with height 64 starts at 1 - 96 / 256 = 0.625.
        data_.attachments.push_back({.area = {corner.x, corner.y, region.width, region.height},
                                     .source = {region.x / page.width, 1 - (region.y + region.height) / page.height,
                                                region.width / page.width, region.height / page.height}});
        attachments_.add(name);
    }

    void readSlot(const Json& json)
    {
        data_.slots.push_back({json.at("name"), bones_[json.at("bone")], attachments_.orNone(json.at("attachment"))});
        slots_.add(json.at("name"));
    }

    void readAnimation(const std::string& name, const Json& json)
    {
        // At least one tick, because Skeleton takes remainders by the length and divides by it.
        SkeletonData::Animation animation{.name = name, .length = std::max<Ticks>(1, timeOf(json.at("length")))};
        for (const auto& [bone, curves] : json.at("bones").items())
            for (const auto& [channel, keys] : curves.items())
                if (!keys.empty())
                    animation.curves.push_back({bones_[bone], static_cast<SkeletonData::Channel>(channels_[channel]),
                                                keys.get<std::vector<float>>()});
        for (const auto& [slot, keys] : json.at("slots").items())
            for (const Json& key : keys)
                animation.swaps.push_back({slots_[slot], timeOf(key.at(0)), attachments_.orNone(key.at(1))});
        data_.animations.push_back(std::move(animation));
    }

    const Atlas& atlas_;
    SkeletonData data_;
    Names bones_;
    Names attachments_;
    Names slots_;
    Names channels_;
};

} // namespace

Atlas parseAtlas(const std::string& text)
{
    Atlas atlas;
    std::istringstream lines(text);
    std::size_t count = 0;
    if (!std::getline(lines, atlas.page) || !(lines >> count))
        throw std::runtime_error("not an atlas");
    for (std::size_t i = 0; i < count; ++i) {
        Rect region;
        std::string name;
        lines >> region.x >> region.y >> region.width >> region.height >> std::ws;
        // The name is the rest of the line, so it may hold spaces. Numbers that failed to parse
        // make getline fail as well. Reaching the end of the text means that the last line has no
        // line break and may be cut short, so that is refused too.
        if (!std::getline(lines, name) || lines.eof())
            throw std::runtime_error("the list of regions is cut off or garbled");
        atlas.regions[name] = region;
    }
    return atlas;
}

SkeletonData parseSkeleton(const std::string& text, const Atlas& atlas, TexturePtr page)
{
    return SkeletonReader(atlas, std::move(page)).read(Json::parse(text));
}

} // namespace bw
