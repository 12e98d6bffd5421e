#include "platform/gl_warm_up.h"

namespace bw {
namespace {

/// A scissor that lets nothing through.
constexpr Rect kNoPixel{-2, -2, 1, 1};

std::shared_ptr<LazyBitmap> ready(Bitmap bitmap)
{
    return std::make_shared<LazyBitmap>([bitmap = std::move(bitmap)] { return bitmap; });
}

bool isText(const Texture& texture)
{
    return texture.name().empty();
}

} // namespace

// Each picture is sent, and drawn into no pixel the way it is first drawn whole. Pictures that are still being decoded
// are left to their first drawing, so that the opening waits for no decoder.
void GlWarmUp::prepare(const std::vector<std::shared_ptr<GlTexture>>& made, bool targetsMade, const Pieces& firstScreen,
                       const Rect& screen)
{
    prepareOnce(screen);
    prepareSoon(turned(firstScreen), nullptr);
    Pieces firstDrawings;
    for (const std::shared_ptr<GlTexture>& texture : made)
        if ((texture->decoded() || isText(*texture)) && texture->upload())
            firstDrawings.push_back(screenFilling(*texture, texture->opaque() ? kOverwrite : Blend{}, true));
    if (targetsMade)
        prepareTargets(firstDrawings);
    prepareSoon(firstDrawings, nullptr);
}

// Once, the kinds that play brings whichever scene it is: a GPU takes a few frames' time over its first copy from the
// screen, over the first drawing of a copy, and over the first clearing of a part of the surface, which the first
// still picture or dimmer would otherwise make. They come after the launch's first picture, which would otherwise
// wait for them all, and one a frame: each can cost a software GPU some tens of milliseconds where it has not kept
// them from an earlier run, and a phone's driver too makes each afresh at its first use. What else the first scene
// readies waits behind them.
void GlWarmUp::prepareOnce(const Rect& screen)
{
    if (std::exchange(preparedOnce_, true))
        return;
    const std::shared_ptr<GlTexture> copy = madeTarget();
    waiting_.emplace_back([copy, screen] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        copy->copyFrom({screen.x, screen.y, 1, 1});
        return true;
    });
    // Under a still picture only the strips beside a screen in the surface's corner are cleared, which the GPU does by
    // drawing over them. They are black already.
    if (screen.low() == Vec2{})
        waiting_.emplace_back([screen] {
            GlBackend::clearBeside(screen);
            return true;
        });

    StandIns standIns = standInKinds();
    standIns.textures->push_back(copy);
    standIns.kinds.insert(standIns.kinds.begin(), screenFilling(*copy, kOverwrite, false));
    prepareSoon(standIns.kinds, nullptr, standIns.textures);
}

// A picture made in play, or one whose smaller copies arrive in play, is drawn from them, in a kind that the GPU tells
// apart by whether each side's length is a power of two; and so is a picture under a popup's dimmer, and one that a
// first clip marks or holds.
GlWarmUp::StandIns GlWarmUp::standInKinds()
{
    StandIns standIns;
    Pieces& kinds = standIns.kinds;
    for (const int width : {3, 4}) {
        for (const int height : {3, 4}) {
            Bitmap opaque{.width = width,
                          .height = height,
                          .pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height, {0, 0, 0, 255}),
                          .opaque = true};
            const Size size{static_cast<float>(width), static_cast<float>(height)};
            GlTexture& standIn =
                *standIns.textures->emplace_back(maker_.keep(std::make_shared<GlTexture>("", size, ready(opaque))));
            standIn.upload();
            for (const Blend blend : {Blend{}, kOverwrite})
                kinds.push_back(screenFilling(standIn, blend, true));
            kinds.push_back(screenFilling(standIn, Blend{}, true));
            kinds.back().kind.turned = true;
        }
    }
    const ClipState marking{.depth = 1, .marking = true, .serial = 1};
    kinds.push_back({.kind = {.clip = marking}});
    const ClipState held{.depth = 1};
    for (const auto& [clip, blend] :
         {std::pair{marking, kOverwrite}, {marking, Blend{}}, {held, Blend{}}, {held, kOverwrite}}) {
        kinds.push_back(screenFilling(*standIns.textures->front(), blend, true));
        kinds.back().kind.clip = clip;
    }
    // A quad of no picture is drawn from a white pixel: a clip's shape, and what empties a target.
    white_.upload();
    for (const auto& [clip, blend] : {std::pair{marking, kOverwrite}, {ClipState{}, kEmptying}}) {
        kinds.push_back(screenFilling(white_, blend, true));
        kinds.back().kind.clip = clip;
    }
    return standIns;
}

// The GPU makes each kind of drawing ready afresh for the kind of pixels that it draws into: a scene that keeps
// pictures to draw into, as a camera does, would otherwise wait at its first photograph for every kind in it.
void GlWarmUp::prepareTargets(Pieces pieces)
{
    const std::shared_ptr<GlTexture> target = madeTarget();
    StandIns standIns = standInKinds();
    pieces.insert(pieces.end(), standIns.kinds.begin(), standIns.kinds.end());
    prepareSoon(pieces, target, standIns.textures);
}

// A popup's dimmer turns the colours of all that lies under it at once: each kind of piece on the scene's first
// screen is drawn turned, so that the first popup in play finds them ready. An opaque picture is readied laid over
// what is under it too, as it is drawn where it is less than opaque.
Pieces GlWarmUp::turned(const Pieces& firstScreen)
{
    Pieces turned;
    for (Piece piece : firstScreen) {
        if (!piece.paints() || piece.kind.turned)
            continue;
        piece.kind.turned = true;
        turned.push_back(piece);
        if (piece.kind.blend == kOverwrite) {
            piece.kind.blend = Blend{};
            turned.push_back(piece);
        }
    }
    return turned;
}

// Where readying waits already, these wait behind it, a piece a frame: a scene that opens while the launch's readying
// is under way readies its own in turn, rather than all of it in one frame.
void GlWarmUp::prepareSoon(const Pieces& pieces, const std::shared_ptr<GlTexture>& target,
                           const std::shared_ptr<const void>& keeping)
{
    const GLuint framebuffer = target ? target->framebuffer() : 0;
    if (waiting_.empty())
        return drawIntoNoPixel(pieces, framebuffer);
    for (const Piece& piece : pieces) {
        // None for the white pixel, which lives as long as the renderer.
        auto* texture = static_cast<GlTexture*>(piece.kind.picture);
        const bool ofAScene = texture && texture != &white_;
        std::weak_ptr<GlTexture> picture = ofAScene ? texture->weak_from_this() : std::weak_ptr<GlTexture>{};
        waiting_.emplace_back([this, piece, picture = std::move(picture), ofAScene, target, framebuffer, keeping] {
            if (ofAScene && picture.expired())
                return false;
            drawIntoNoPixel({piece}, framebuffer);
            return true;
        });
    }
}

// After the picture, so that a GPU that draws the screen in tiles meets nothing before the picture's own clearing.
void GlWarmUp::prepareNext()
{
    for (bool readied = false; !readied && !waiting_.empty();) {
        const std::function<bool()> next = std::move(waiting_.front());
        waiting_.pop_front();
        readied = next();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlWarmUp::forgetContext()
{
    waiting_.clear();
    preparedOnce_ = false;
}

void GlWarmUp::drawIntoNoPixel(Pieces pieces, GLuint framebuffer)
{
    for (Piece& piece : pieces)
        piece.kind.scissor = kNoPixel;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    backend_.draw(pieces);
}

std::shared_ptr<GlTexture> GlWarmUp::madeTarget()
{
    return maker_.keep(std::make_shared<GlTexture>(Size{3, 3}));
}

} // namespace bw
