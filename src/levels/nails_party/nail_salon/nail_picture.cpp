#include "levels/nails_party/nail_salon/nail_picture.h"

#include "engine/engine.h"

namespace bw::nails {
namespace {

/// A sprite that shows a target's picture the right way up, with its lower-left corner at `corner`.
std::shared_ptr<Sprite> upright(const RenderTarget& target, Vec2 corner)
{
    auto sprite = std::make_shared<Sprite>(target.texture());
    sprite->setFlippedY(true);
    sprite->setAnchor({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

void photograph(RenderTarget& photo, Layer& layer)
{
    photo.clear();
    const float squeeze = layer.scale().y;
    layer.setScaleY(1);
    photo.draw(layer);
    layer.setScaleY(squeeze);
}

constexpr Blend kMaskBlend{BlendFactor::One, BlendFactor::Zero};
constexpr Blend kCutBlend{BlendFactor::DestinationAlpha, BlendFactor::Zero};

/// The mask leaves its alpha in the target, and the photograph is then multiplied by that.
RenderTarget cutOut(const RenderTarget& photo, std::string_view maskFile, Vec2 middle)
{
    const auto mask = std::make_shared<Sprite>(maskFile);
    const Vec2 half = mask->size().extent() / 2.0F;
    mask->setPosition(half);
    mask->setBlend(kMaskBlend);
    mask->setSmooth(false);
    const auto content = upright(photo, half - middle);
    content->setBlend(kCutBlend);

    RenderTarget cut(mask->size());
    cut.draw(*mask);
    cut.draw(*content);
    return cut;
}

} // namespace

// Drawn as quads rather than nodes, so that the nodes made later are numbered as they would be without it.
NailCamera::NailCamera(const TexturePtr& anyMask)
{
    Renderer& renderer = engine().renderer;
    const RenderTarget cut(anyMask->size());
    const Rect area = Rect::of(anyMask->size());
    renderer.beginTarget(*cut.texture());
    renderer.draw({.texture = anyMask.get(), .area = area, .blend = kMaskBlend, .smooth = false});
    renderer.draw({.texture = photo_.texture().get(), .area = area, .blend = kCutBlend});
    renderer.end();
}

TexturePtr NailCamera::takeNailPicture(Layer& layer, std::string_view maskFile, Vec2 middle)
{
    photograph(photo_, layer);
    photo_.save("Tamsel1.png");

    // Under a banner the layer stands higher, and so does all that is in the photograph.
    RenderTarget picture = cutOut(photo_, maskFile, middle + layer.position());
    picture.save("Tamsel2.png");

    RenderTarget copy(picture.texture()->size());
    copy.draw(*upright(picture, {0, 0}));
    copy.save("Tamsel3.png");
    return picture.texture();
}

} // namespace bw::nails
