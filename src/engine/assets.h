// The asset pack, by name. Whatever is missing or damaged gives one log line and a harmless stand-in.
#pragma once

#include "engine/ports/files.h"
#include "engine/ports/observer.h"
#include "engine/ports/renderer.h"

#include <map>
#include <set>

namespace bw {

struct ParticleData;
struct SkeletonData;

class Assets {
public:
    Assets(Files& files, Renderer& renderer, Observer& observer);

    /// A sound or font; without bytes if it is missing.
    AssetFile file(std::string_view name);
    TexturePtr image(std::string_view name);
    /// From "<name>.json" and "<name>.atlas".
    std::shared_ptr<const SkeletonData> skeleton(std::string_view name);
    std::shared_ptr<const ParticleData> particles(std::string_view name);

    /// Logs what could not be had, once for each name.
    void report(const std::string& name, std::string_view reason);

    /// Lets go of the pictures that no node shows. Nodes own theirs, so this is safe at any time.
    void dropUnusedImages();
    void dropUnused();

private:
    template <class Asset>
    using Cache = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

    std::optional<std::string> read(const std::string& name);
    TexturePtr loadImage(const std::string& name);
    /// The size of the picture that a stand-in replaces, where the pack says.
    std::optional<Size> expectedSize(std::string_view name);
    std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& name);
    std::shared_ptr<const ParticleData> loadParticles(const std::string& name);

    Files& files_;
    Renderer& renderer_;
    Observer& observer_;
    Cache<const std::string> plainFiles_;
    Cache<Texture> images_;
    Cache<const SkeletonData> skeletons_;
    Cache<const ParticleData> particles_;
    std::optional<std::map<std::string, Size, std::less<>>> sizes_; ///< Read when first needed.
    std::set<std::string> reported_;
};

} // namespace bw
