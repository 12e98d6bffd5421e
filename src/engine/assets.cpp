#include "engine/assets.h"

#include "engine/particle_data.h"
#include "engine/skeleton_data.h"
#include "engine/text.h"

#include <nlohmann/json.hpp>

namespace bw {
namespace {

/// For a picture whose size the pack does not tell: large enough to be tapped, so that a level with a missing
/// picture can still be finished.
constexpr Size kStandInSize{100, 100};
constexpr float kLongestSide = 8192;
/// Our own pack lists the size of each of its pictures. Another pack need not, and a stand-in is then of one size.
constexpr std::string_view kSizesFile = "picture_sizes.json";

// Nothing if either side is zero, negative, not a number or above the limit. The sizes come from
// files, so they cannot be taken on trust.
std::optional<Size> pictureSize(double width, double height)
{
    const auto fits = [](double side) { return side > 0 && side <= kLongestSide; };
    if (!fits(width) || !fits(height))
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Returns a copy of the shared pointer, so the caller keeps the asset alive even if the cache
// drops it. A null result is stored as well, but a loader that throws stores nothing.
template <class Cache, class Load>
auto cached(Cache& cache, std::string_view name, Load load)
{
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.emplace(name, load(std::string(name))).first;
    return found->second;
}

// A count of 1 means that the cache is the sole owner. A null entry, left by a missing file,
// counts 0 and goes too, so that file is looked for again next time.
void dropUnshared(auto& cache)
{
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

// The added slashes let one search find ".." as a whole part at the start, middle or end: "../a"
// becomes "/../a/" and is refused, while "a..b" passes. Backslashes and zero bytes are refused
// too; the explicit length of 2 keeps the zero byte in the set.
bool staysInsidePack(const std::string& name)
{
    return !name.empty() && name.front() != '/' && ("/" + name + "/").find("/../") == std::string::npos &&
           name.find_first_of(std::string_view("\\\0", 2)) == std::string::npos;
}

/// Play needs only the size, which the header has; the pixels are the renderer's business.
std::optional<Size> sizeOfPng(std::string_view png)
{
    using namespace std::string_view_literals;
    // The PNG signature, then the length and type of the header chunk: 16 bytes, so the width is
    // at 16 and the height at 20. The sv suffix keeps the zero bytes, which would end a plain C
    // string.
    constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    // The 8 bytes more cover both numbers. Looking for the closing chunk's name catches a file
    // that was cut short; the data between is not checked.
    if (png.size() < kOpening.size() + 8 || !png.starts_with(kOpening) || png.rfind("IEND") == std::string_view::npos)
        return std::nullopt;
    return pictureSize(bigEndianAt(png, kOpening.size()), bigEndianAt(png, kOpening.size() + 4));
}

} // namespace

Assets::Assets(Files& files, Renderer& renderer, Observer& observer)
    : files_(files), renderer_(renderer), observer_(observer)
{
}

AssetFile Assets::file(std::string_view name)
{
    return {std::string(name), cached(plainFiles_, name, [this](const std::string& file) {
                std::optional<std::string> bytes = read(file);
                return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
            })};
}

TexturePtr Assets::image(std::string_view name)
{
    return cached(images_, name, [this](const std::string& file) { return loadImage(file); });
}

std::shared_ptr<const SkeletonData> Assets::skeleton(std::string_view name)
{
    return cached(skeletons_, name, [this](const std::string& file) { return loadSkeleton(file); });
}

std::shared_ptr<const ParticleData> Assets::particles(std::string_view name)
{
    // Told on every request, also when the data comes from the cache.
    observer_.particlesMade(std::string(name));
    return cached(particles_, name, [this](const std::string& file) { return loadParticles(file); });
}

void Assets::report(const std::string& name, std::string_view reason)
{
    if (!reported_.insert(name).second)
        return;
    logUnusable(name, reason);
    observer_.missing(name);
}

void Assets::dropUnusedImages()
{
    dropUnshared(images_);
}

// Pictures go last: a skeleton or particle set dropped just before may have held the last other
// share of one.
void Assets::dropUnused()
{
    dropUnshared(plainFiles_);
    dropUnshared(skeletons_);
    dropUnshared(particles_);
    dropUnusedImages();
}

std::optional<std::string> Assets::read(const std::string& name)
{
    if (!staysInsidePack(name)) {
        report(name, "not a name inside the pack");
        return std::nullopt;
    }
    std::optional<std::string> bytes = files_.readAsset(name);
    if (!bytes)
        report(name, "not in the pack");
    return bytes;
}

TexturePtr Assets::loadImage(const std::string& name)
{
    if (std::optional<std::string> png = read(name)) {
        if (const std::optional<Size> size = sizeOfPng(*png))
            return renderer_.makeImage({name, std::make_shared<const std::string>(std::move(*png))}, *size);
        report(name, "not a whole PNG image");
    }
    return renderer_.makeImage({name, nullptr}, expectedSize(name).value_or(kStandInSize));
}

std::optional<Size> Assets::expectedSize(std::string_view name)
{
    if (!sizes_) {
        // Filled in before reading, so that a missing or damaged list is not read again on each
        // call. Entries read before an error are kept.
        sizes_.emplace();
        const std::string file(kSizesFile);
        try {
            // Reads past read(), which would report a missing list, since a pack may do without
            // one. Each entry is a pair, such as "cat.png": [120, 80].
            if (const std::optional<std::string> list = files_.readAsset(file)) {
                const auto sizes = nlohmann::json::parse(*list);
                for (const auto& [picture, size] : sizes.items()) {
                    const std::optional<Size> read = pictureSize(size.at(0).get<double>(), size.at(1).get<double>());
                    if (read)
                        sizes_->emplace(picture, *read);
                }
            }
        } catch (const std::exception& error) {
            report(file, error.what());
        }
    }
    const auto found = sizes_->find(name);
    return found == sizes_->end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<const SkeletonData> Assets::loadSkeleton(const std::string& name)
{
    // Follows the file in hand, so that the catch below reports the one that failed: the atlas
    // first, then the JSON.
    std::string reading = name + ".atlas";
    try {
        if (const std::optional<std::string> atlasText = read(reading)) {
            const Atlas atlas = parseAtlas(*atlasText);
            reading = name + ".json";
            if (const std::optional<std::string> json = read(reading))
                return std::make_shared<const SkeletonData>(parseSkeleton(*json, atlas, image(atlas.page)));
        }
    } catch (const std::exception& error) {
        report(reading, error.what());
    }
    // Empty data, not null, so that callers need no test.
    return std::make_shared<const SkeletonData>();
}

std::shared_ptr<const ParticleData> Assets::loadParticles(const std::string& name)
{
    try {
        if (const std::optional<std::string> list = read(name)) {
            ParticleData data = parseParticles(*list);
            data.texture = image(data.textureFile);
            return std::make_shared<const ParticleData>(std::move(data));
        }
    } catch (const std::exception& error) {
        report(name, error.what());
    }
    return std::make_shared<const ParticleData>();
}

} // namespace bw
