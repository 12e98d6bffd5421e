/*
 * Shows a texture, or a part of one, stretched over the node's size. The source rectangle is kept
 * in fractions of the texture: setTexture resets it to the whole, crop narrows it, and paintPart
 * combines it with the flips and the part asked for.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

#include <cassert>

namespace bw {
namespace {

Rect partOf(const Rect& whole, const Rect& fractions)
{
    return {whole.x + whole.width * fractions.x, whole.y + whole.height * fractions.y, whole.width * fractions.width,
            whole.height * fractions.height};
}

} // namespace

Sprite::Sprite()
{
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(std::string_view file) : Sprite(engine().assets.image(file)) {}

Sprite::Sprite(TexturePtr texture) : Sprite()
{
    setImage(std::move(texture));
}

void Sprite::setImage(std::string_view file)
{
    setImage(engine().assets.image(file));
}

void Sprite::setImage(TexturePtr texture)
{
    assert(texture);
    // The size is read before the texture is moved away on the next line.
    setSize(texture->size());
    setTexture(std::move(texture));
}

void Sprite::setTexture(std::string_view file)
{
    setTexture(engine().assets.image(file));
}

void Sprite::setTexture(TexturePtr texture)
{
    source_ = {0, 0, 1, 1};
    texture_ = std::move(texture);
}

void Sprite::crop(const Rect& part)
{
    assert(texture_);
    const Size whole = texture_->size();
    // Measured on the whole texture, whatever was cropped before. The source counts from the
    // bottom: in a picture 100 high, a part at y 10 with height 30 starts at 1 - 40 / 100 = 0.6.
    source_ = {part.x / whole.width, 1 - (part.y + part.height) / whole.height, part.width / whole.width,
               part.height / whole.height};
    setSize({part.width, part.height});
}

std::string_view Sprite::image() const
{
    return texture_ ? std::string_view(texture_->name()) : std::string_view();
}

void Sprite::paint(Renderer& renderer, const Transform& toWorld) const
{
    paintPart(renderer, toWorld, {0, 0, 1, 1});
}

void Sprite::paintPart(Renderer& renderer, const Transform& toWorld, const Rect& part) const
{
    if (!texture_ || part.empty())
        return;
    // A flipped axis runs from 1 to 0 instead of 0 to 1. The flip is applied before the part, so a
    // part means a place on the sprite as it is seen.
    const Rect flip = Rect::spanning({flippedX_, flippedY_}, {!flippedX_, !flippedY_});
    renderer.draw({.texture = texture_.get(),
                   .transform = toWorld,
                   .area = partOf(Rect::of(size()), part),
                   .source = partOf(partOf(source_, flip), part),
                   .tint = color(),
                   .alpha = alpha(),
                   .blend = blend_,
                   .smooth = smooth_});
}

} // namespace bw
