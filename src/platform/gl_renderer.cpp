#include "platform/gl_renderer.h"

#include "platform/render/change_search.h"
#include "platform/render/cull.h"
#include "platform/render/fold.h"

#include <algorithm>
#include <iterator>

namespace bw {
namespace {

/// What a quad with no picture is drawn from: its tint.
const Bitmap kWhitePixel{.width = 1,
                         .height = 1,
                         .pixels = {{255, 255, 255, 255}},
                         .opaque = true,
                         .plain = Pixel{255, 255, 255, 255},
                         .solid = {0, 0, 1, 1}};

} // namespace

GlRenderer::GlRenderer(Size frame)
    : viewport_(Rect::of(frame)), white_("", {1, 1}, std::make_shared<LazyBitmap>([] { return kWhitePixel; }))
{
    prepareImageLibraries();
}

void GlRenderer::setCulling(bool culls)
{
    culls_ = culls;
    builder_.setDrawingInParts(culls);
}

void GlRenderer::keepTargets()
{
    maker_.keepTargets();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// What the GPU knew of the screens before is gone with the context: the next is drawn whole, and the first drawings'
// warm-up, the still picture and the screen's edge rule are made again.
void GlRenderer::reviveContext()
{
    backend_.makeObjects();
    white_.revive();
    maker_.revive();
    if (stillTexture_)
        stillTexture_->revive();
    still_.forget();
    edgeRule_.reset();
    warmUp_.forgetContext();
    redraw_ = true;
}

void GlRenderer::prepareMade()
{
    warmUp_.prepare(maker_.takeMade(), maker_.takeTargetsMade(), lastScreen_.pieces, viewport_);
}

void GlRenderer::beginScreen(Size design)
{
    // One at a time, so that several saved at once do not all fall in one frame.
    saver_.readWaitingLongest(screensBegun_);
    ++screensBegun_;
    // Asked before the first screen, while the GPU has nothing else to finish, rather than at a first clip in play.
    if (!edgeRule_)
        learnEdgeRule();
    begin(0, viewport_, design, true);
    builder_.restartClips();
}

void GlRenderer::beginTarget(Texture& target)
{
    auto& picture = static_cast<GlTexture&>(target);
    // What is saved is what it held when it was saved.
    if (saver_.waitsFor(picture))
        saver_.readAllWaiting();
    begin(picture.framebuffer(), Rect::of(target.size()), target.size(), false);
    // It keeps what it had, so even the same quads again may change it.
    picture.changeLook();
}

void GlRenderer::begin(GLuint framebuffer, const Rect& pixels, Size world, bool onScreen)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    onScreen_ = onScreen;
    builder_.begin({.pixels = pixels, .edgeRule = onScreen ? edgeRule_ : std::nullopt}, world);
}

void GlRenderer::draw(const Quad& quad)
{
    if (!builder_.shows(quad))
        return;
    GlTexture& texture = quad.texture ? static_cast<GlTexture&>(*quad.texture) : white_;
    if (pixelsPerTexel(quad, texture.size(), builder_.pixelsPerUnit()).x < 0.4F)
        texture.wantMipmaps();
    if (!texture.upload())
        return;
    if (std::function<void()> chore = texture.mipmapChore())
        maker_.give(std::move(chore));
    // A part a frame, unless frames are seldom.
    const bool seldom = !maker_.decodingAhead();
    if ((seldom || lateCopiesSentIn_ != screensBegun_) && texture.sendSmallerCopies(seldom))
        lateCopiesSentIn_ = screensBegun_;
    builder_.add(quad, texture);
}

// Rasterisers differ over pixels whose middles lie on an edge, and a framebuffer that is shown upside down may take
// the other side from one that is not: ask the screen once, with a quad whose edges all run through middles.
void GlRenderer::learnEdgeRule()
{
    const Vec2 size{viewport_.width, viewport_.height};
    white_.upload();
    Piece probe{.kind = {.picture = &white_, .look = white_.look(), .blend = kOverwrite}};
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        probe.corners[i] = {(Vec2{0.5F, 0.5F} + kCorners[i] * 2.0F) / size * 2.0F - 1.0F, {}, {255, 255, 255, 255}, {}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y), static_cast<GLsizei>(viewport_.width),
               static_cast<GLsizei>(viewport_.height));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawPieces({probe});
    std::array<Pixel, 9> seen{};
    glReadPixels(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y), 3, 3, GL_RGBA, GL_UNSIGNED_BYTE,
                 seen.data());
    const auto drawn = [&](std::size_t x, std::size_t y) { return seen[y * 3 + x].red > 0; };
    edgeRule_ = EdgeRule{.left = drawn(0, 1), .right = drawn(2, 1), .bottom = drawn(1, 0), .top = drawn(1, 2)};
}

void GlRenderer::end()
{
    if (!onScreen_) {
        drawPieces(builder_.take());
        return;
    }
    DrawList screen{.viewport = viewport_, .pieces = builder_.take()};
    screen.clear = foldVeils(screen.pieces);
    screenDrawn_ = !skipsUnchanged_ || redraw_ || screen != lastScreen_;
    if (!screenDrawn_)
        return warmUp_.prepareNext();
    const PixelGrid& grid = builder_.grid();
    drawnOnly_.clear();
    Drawn drawn = withStill(screen);
    if (culls_)
        drawn.pieces = culled(drawn.pieces, grid, [this](const Piece& piece) { return still_.drawnBefore(piece); });
    if (passes_.searchesChanges)
        drawnOnly_ = partsChanged(screen, drawn);
    redraw_ = false;
    if (drawn.clearing)
        clearAround(*drawn.clearing, screen.clear);
    if (!drawnOnly_.empty())
        drawn.pieces = withinParts(drawn.pieces, drawnOnly_, grid);
    shadedScreens_ = screensOf(drawn.pieces);
    lastScreen_ = std::move(screen);
    drawPieces(drawn.pieces);
    warmUp_.prepareNext();
}

// A screen is told from the last by what each draws after culling: a piece that moves under a cover that stays
// changes only what shows past it. A still picture made again is drawn over the whole screen. Cut around other covers
// than before, a picture drawn smooth may come out a part in 255 apart; the still picture, copied texel for pixel,
// comes out the same however it is cut, and is left out.
std::vector<Rect> GlRenderer::partsChanged(const DrawList& screen, const Drawn& drawn)
{
    DrawList cut{.viewport = screen.viewport, .clear = screen.clear};
    std::ranges::copy_if(drawn.pieces, std::back_inserter(cut.pieces),
                         [this](const Piece& piece) { return piece.kind.picture != stillTexture_.get(); });
    std::optional<std::vector<Rect>> changed =
        redraw_ || drawn.stillRemade ? std::nullopt : changedBoxes(lastCut_, cut, builder_.grid());
    lastCut_ = std::move(cut);
    return changed ? partsAbout(std::move(*changed), builder_.grid()) : std::vector<Rect>{};
}

GlRenderer::Drawn GlRenderer::withStill(const DrawList& screen)
{
    const bool fits = stillTexture_ && stillTexture_->size() == frameSize();
    StillPicture::Plan plan = still_.plan(screen, screensBegun_, lastScreen_.clear, fits, builder_.grid());
    Drawn drawn{.clearing = plan.clearing, .stillRemade = plan.remade.has_value()};
    if (plan.remade)
        renderStill(*plan.remade, screen.clear);
    if (plan.drawsStill)
        // Texel for pixel, so that the copy is exact.
        drawn.pieces.push_back(screenFilling(*stillTexture_, kOverwrite, false));
    drawn.pieces.insert(drawn.pieces.end(), plan.rest.begin(), plan.rest.end());
    return drawn;
}

void GlRenderer::renderStill(const Pieces& pieces, glm::vec3 clear)
{
    // Drawn on the screen and copied from there, since a texture of another format may round its blending otherwise.
    if (!stillTexture_ || stillTexture_->size() != frameSize()) {
        stillTexture_ = std::make_unique<GlTexture>(frameSize());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    clearAround({}, clear);
    drawPieces(pieces);
    stillTexture_->copyFrom(viewport_);
}

void GlRenderer::clearAround(const Rect& kept, glm::vec3 color)
{
    // Only the parts drawn are cleared, and all of them lie on the screen.
    if (!drawnOnly_.empty()) {
        if (kept.empty())
            GlBackend::clearParts(drawnOnly_, color);
        return;
    }
    if (kept.empty())
        return GlBackend::clearAll(viewport_, color);
    // The picture paints over the whole screen. A GPU that draws in tiles is best cleared whole; a software one
    // clears the whole surface without drawing, and a part of it by drawing over that part, so that a screen in the
    // surface's corner need only have the sliver beside it cleared, where the window is a pixel wider or taller than
    // the screen's shape.
    if (passes_.clearsWhole || kept.low() != Vec2{})
        return GlBackend::clearAll(viewport_, {});
    GlBackend::clearBeside(kept);
}

void GlRenderer::drawPieces(const Pieces& pieces)
{
    backend_.draw(pieces);
    drawCalls_ = backend_.drawCalls();
}

Bitmap GlRenderer::read(Texture* target)
{
    Bitmap bitmap = GlSaver::readRows(target, viewport_);
    turnUpright(bitmap);
    return bitmap;
}

void GlRenderer::save(Texture* target, const std::string& path, Saved saved)
{
    saver_.save(target, path, std::move(saved), viewport_, screensBegun_);
}

} // namespace bw
