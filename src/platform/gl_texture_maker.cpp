/*
 * Creates textures whose pixels are made later, and lists them weakly, so that being listed keeps
 * none of them alive. An image is wrapped in a lazy bitmap that a decoder thread may fill before
 * the first drawing asks for it, while a text is drawn only on demand. A target makes its GL
 * objects at once, so it needs a current context.
 */
#include "platform/gl_texture_maker.h"

#include <algorithm>
#include <utility>

namespace bw {

TexturePtr GlTextureMaker::makeImage(const AssetFile& png, Size size)
{
    const auto decode = [png, size] { return png.bytes ? decodePng(png) : standInPicture(size); };
    auto bitmap = std::make_shared<LazyBitmap>(decode);
    decodeAhead(bitmap);
    return remember(std::make_shared<GlTexture>(png.name, size, std::move(bitmap), decode));
}

void GlTextureMaker::decodeAhead(const std::shared_ptr<LazyBitmap>& bitmap)
{
    if (!decodingAhead_)
        return;
    // Holding the bitmap weakly lets a picture dropped before its turn go undecoded.
    give([wanted = std::weak_ptr(bitmap)] {
        if (const std::shared_ptr<LazyBitmap> stillWanted = wanted.lock())
            stillWanted->get();
    });
}

void GlTextureMaker::give(std::function<void()> chore)
{
    // Chores go round the three decoders in turn, the fourth back to the first, so two chores may
    // run at once or finish out of order.
    decoders_[nextDecoder_++ % decoders_.size()].give(std::move(chore));
}

void GlTextureMaker::finishDecoding()
{
    for (Worker& decoder : decoders_)
        decoder.waitUntilIdle();
}

TexturePtr GlTextureMaker::makeText(const AssetFile& font, const std::string& text, const TextStyle& style)
{
    // Measured now and drawn when first shown, so that a label that changes every step costs the step little.
    const Size size = typesetter_.measure(font, text, style);
    auto draw = [this, font, text, style] {
        Typesetter::Line line = typesetter_.set(font, text, style);
        return std::move(line.bitmap);
    };
    return remember(std::make_shared<GlTexture>("", size, std::make_shared<LazyBitmap>(draw)));
}

TexturePtr GlTextureMaker::makeTarget(Size size)
{
    auto target = std::make_shared<GlTexture>(size);
    textures_.add(target);
    if (targetsMade_.size() >= kFewMade)
        std::erase_if(targetsMade_, [](const std::weak_ptr<GlTexture>& made) { return made.expired(); });
    targetsMade_.emplace_back(target);
    return target;
}

std::shared_ptr<GlTexture> GlTextureMaker::remember(std::shared_ptr<GlTexture> texture)
{
    textures_.add(texture);
    // With decoding ahead off, `takeMade` therefore never hears of this texture, though a new
    // context still revives it.
    if (!decodingAhead_)
        return texture;
    // A label that changes every step makes a text every step: forget those that are gone.
    if (made_.size() >= forgetGoneAt_) {
        std::erase_if(made_, [](const std::weak_ptr<GlTexture>& made) { return made.expired(); });
        // With 100 left alive the next sweep comes at 456 entries, so sweeps stay rare however
        // many live.
        forgetGoneAt_ = 2 * made_.size() + kFewMade;
    }
    made_.emplace_back(texture);
    return texture;
}

std::vector<std::shared_ptr<GlTexture>> GlTextureMaker::takeMade()
{
    std::vector<std::shared_ptr<GlTexture>> alive;
    for (const std::weak_ptr<GlTexture>& made : std::exchange(made_, {}))
        if (std::shared_ptr<GlTexture> texture = made.lock())
            alive.push_back(std::move(texture));
    return alive;
}

bool GlTextureMaker::takeTargetsMade()
{
    const auto kept = [](const std::weak_ptr<GlTexture>& target) { return !target.expired(); };
    // The exchange empties the list even when the search stops at the first live target.
    return std::ranges::any_of(std::exchange(targetsMade_, {}), kept);
}

void GlTextureMaker::revive()
{
    for (const std::shared_ptr<LazyBitmap>& bitmap : textures_.revive())
        decodeAhead(bitmap);
}

} // namespace bw
