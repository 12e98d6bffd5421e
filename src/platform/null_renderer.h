// A renderer that draws nothing. Play depends only on the sizes of pictures, so it goes exactly as on a screen.
#pragma once

#include "engine/ports/renderer.h"

namespace bw {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Size frame) : frame_(frame) {}

    Size frameSize() const override { return frame_; }

    TexturePtr makeImage(const AssetFile& png, Size size) override { return std::make_shared<Texture>(png.name, size); }
    TexturePtr makeText(const AssetFile&, const std::string& text, const TextStyle& style) override
    {
        return makeTarget({style.size * 0.6F * static_cast<float>(text.size()), style.size * 1.25F});
    }
    TexturePtr makeTarget(Size size) override { return std::make_shared<Texture>("", size); }

    void beginScreen(Size) override {}
    void beginTarget(Texture&) override {}
    void draw(const Quad&) override {}
    void end() override {}
    void beginStencil(bool) override {}
    void beginClipped() override {}
    void endClipped() override {}
    void save(Texture*, const std::string&, Saved saved) override { saved(false); }
    bool screenDrawn() const override { return true; }
    void redraw() override {}

private:
    Size frame_;
};

} // namespace bw
