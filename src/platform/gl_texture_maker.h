// Makes a renderer's pictures, texts and targets, and keeps track of them: those made since a scene opened are
// readied for play, and all that are alive are made again in a new context.
#pragma once

#include "platform/gl_texture.h"
#include "platform/worker.h"

#include <array>

namespace bw {

class GlTextureMaker {
public:
    /// Off, an image is decoded only if it is ever drawn, which suits a run that seldom draws.
    void setDecodingAhead(bool ahead) { decodingAhead_ = ahead; }
    bool decodingAhead() const { return decodingAhead_; }

    TexturePtr makeImage(const AssetFile& png, Size size);
    TexturePtr makeText(const AssetFile& font, const std::string& text, const TextStyle& style);
    TexturePtr makeTarget(Size size);
    /// Work for the decoders' threads, such as a picture's smaller copies.
    void give(std::function<void()> chore);
    /// Waits for the pictures and smaller copies being made.
    void finishDecoding();

    /// The pictures and texts made since this was last asked that are still alive.
    std::vector<std::shared_ptr<GlTexture>> takeMade();
    /// Whether any target made since this was last asked is still alive.
    bool takeTargetsMade();

    /// A texture made elsewhere that a new context should have too.
    std::shared_ptr<GlTexture> keep(std::shared_ptr<GlTexture> texture)
    {
        textures_.add(texture);
        return texture;
    }
    /// Reads back the pixels of every target, should the context be lost.
    void keepTargets() { textures_.keepTargets(); }
    void dropKeptTargets() { textures_.dropKept(); }
    /// In a new context: makes every texture again, and decodes again ahead what came from files.
    void revive();

private:
    void decodeAhead(const std::shared_ptr<LazyBitmap>& bitmap);
    std::shared_ptr<GlTexture> remember(std::shared_ptr<GlTexture> texture);

    static constexpr std::size_t kFewMade = 256;
    Typesetter typesetter_;
    bool decodingAhead_ = true;
    GlTextures textures_;
    std::vector<std::weak_ptr<GlTexture>> made_;        ///< Pictures and texts since the last scene opened.
    std::vector<std::weak_ptr<GlTexture>> targetsMade_; ///< Since the last scene opened.
    std::size_t forgetGoneAt_ = kFewMade;
    std::array<Worker, 3> decoders_;
    std::size_t nextDecoder_ = 0;
};

} // namespace bw
