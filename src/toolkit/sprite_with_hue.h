// A sprite that keeps a hue angle, the colour matrix for it and a shader that would apply it. No program is
// built from the shader, so it draws like any other sprite.
#pragma once

#include "engine/sprite.h"

#include <array>

namespace bw {

/// Row by row.
using ColorMatrix = std::array<std::array<float, 3>, 3>;

ColorMatrix xRotateMat(float sine, float cosine);
ColorMatrix yRotateMat(float sine, float cosine);
ColorMatrix zRotateMat(float sine, float cosine);
/// The product b × a.
ColorMatrix matrixMult(const ColorMatrix& a, const ColorMatrix& b);
/// Turns colour space about its grey axis, by an angle in radians.
ColorMatrix hueMatrix(float angle);
ColorMatrix premultiplyAlpha(ColorMatrix matrix, float alpha);
const char* colorRotationShaderBody();

class SpriteWithHue : public Sprite {
public:
    using Sprite::Sprite;
    /// Shows a part of the picture, in pixels from its top left.
    SpriteWithHue(std::string_view file, const Rect& part) : Sprite(file) { crop(part); }
    SpriteWithHue(TexturePtr texture, const Rect& part) : Sprite(std::move(texture)) { crop(part); }

    float getHue() const { return hue; }
    void setHue(float angle) { hue = angle; }
    void setupDefaultSettings() { hue = 0; }
    float getAlpha() const { return alpha(); }
    /// Always that of the current hue and opacity.
    ColorMatrix colorMatrix() const { return premultiplyAlpha(hueMatrix(hue), getAlpha()); }
    static const char* shaderBody() { return colorRotationShaderBody(); }

private:
    float hue = 0;
};

} // namespace bw
