// A node that shows a picture, anchored at its centre.
#pragma once

#include "engine/node.h"
#include "engine/ports/renderer.h"

namespace bw {

class Sprite : public Node {
public:
    /// Without a picture, and of no size.
    Sprite();
    explicit Sprite(std::string_view file);
    explicit Sprite(TexturePtr texture);

    /// Changes the picture and takes its size.
    void setImage(std::string_view file);
    void setImage(TexturePtr texture);
    /// Changes the picture and keeps the size, stretching the whole picture over it.
    void setTexture(std::string_view file);
    void setTexture(TexturePtr texture);
    /// Shows only this part of the picture, in pixels from its top left, and takes that size.
    void crop(const Rect& part);

    const TexturePtr& texture() const { return texture_; }
    /// The file shown; empty if there is none.
    std::string_view image() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Off, the picture is sampled by the nearest pixel.
    void setSmooth(bool smooth) { smooth_ = smooth; }

    std::string_view kind() const override { return "sprite"; }

protected:
    void paint(Renderer& renderer, const Transform& toWorld) const override;
    /// Draws a part of the sprite, given in fractions of its size.
    void paintPart(Renderer& renderer, const Transform& toWorld, const Rect& part) const;

private:
    TexturePtr texture_;
    Rect source_{0, 0, 1, 1};
    bool flippedX_ = false;
    bool flippedY_ = false;
    Blend blend_;
    bool smooth_ = true;
};

} // namespace bw
