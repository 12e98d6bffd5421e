// The port through which the engine draws: textured quads, stencil clips and off-screen targets.
#pragma once

#include "engine/geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace bw {

/// The contents of an asset file, shared with whoever decodes it.
struct AssetFile {
    std::string name;
    std::shared_ptr<const std::string> bytes;
};

/// A picture held by the renderer. One pixel is one design unit.
class Texture {
public:
    Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}
    virtual ~Texture() = default;

    /// The file that it came from; empty for text and render targets.
    const std::string& name() const { return name_; }
    Size size() const { return size_; }

private:
    std::string name_;
    Size size_;
};

using TexturePtr = std::shared_ptr<Texture>;

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

/// Colours are premultiplied by alpha, which the default expects.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

struct Quad {
    Texture* texture = nullptr; ///< Null draws the plain tint.
    Transform transform{1};
    Rect area;
    Rect source{0, 0, 1, 1}; ///< The part of the texture, from its lower left; negative sizes flip.
    Color tint;
    float alpha = 1;
    Blend blend;
    bool smooth = true;
};

struct TextStyle {
    float size = 30;
    Color color = kWhite;
    Color outlineColor = kBlack;
    int outlineWidth = 0;
};

class Renderer {
public:
    /// Told whether a picture reached the disk, possibly on another thread.
    using Saved = std::function<void(bool)>;

    virtual ~Renderer() = default;

    /// The screen in pixels.
    virtual Size frameSize() const = 0;

    /// `size` is what the file's header says. A file without bytes stands for a picture that is missing or damaged,
    /// and is drawn at the size that it should have had as a stand-in that can be seen. A file that does not decode
    /// draws nothing.
    virtual TexturePtr makeImage(const AssetFile& png, Size size) = 0;
    virtual TexturePtr makeText(const AssetFile& font, const std::string& text, const TextStyle& style) = 0;
    virtual TexturePtr makeTarget(Size size) = 0;

    /// Starts a picture: the screen with `design` stretched over it, or a target, which keeps its contents.
    virtual void beginScreen(Size design) = 0;
    virtual void beginTarget(Texture& target) = 0;
    virtual void draw(const Quad& quad) = 0;
    virtual void end() = 0;

    /// Quads after `beginStencil` mark where they are not clear. Quads after `beginClipped`
    /// show only there (or, inverted, only elsewhere) until `endClipped`. Clips nest.
    virtual void beginStencil(bool inverted) = 0;
    virtual void beginClipped() = 0;
    virtual void endClipped() = 0;

    /// Writes a target, or with null the screen as last drawn, to a PNG file without holding up the frame.
    virtual void save(Texture* target, const std::string& path, Saved saved) = 0;

    /// Whether the latest screen was drawn. A renderer may leave one that would be the same picture as the one
    /// before undrawn, so that the host need not show it again.
    virtual bool screenDrawn() const = 0;
    /// Draws the next screen even if it is unchanged: the picture shown was lost, or it is to be read back.
    virtual void redraw() = 0;

    /// Called once a new scene has drawn its first picture: whatever the pictures made until then still need before
    /// they can be drawn is best done now, rather than at their first drawing in play.
    virtual void prepareMade() {}
};

} // namespace bw
