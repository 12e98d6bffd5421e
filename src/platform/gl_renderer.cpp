#include "platform/gl_renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>
#include <span>
#include <stdexcept>
#include <utility>

namespace bw {
namespace {

enum Attribute : GLuint { Position, Uv, Tint };

constexpr int kStencilBits = 8;
constexpr Blend kOverwrite{BlendFactor::One, BlendFactor::Zero};
/// In screens: a still picture costs one a frame to draw, and one more each time that it is made again.
constexpr double kWorthStill = 1.25;
constexpr double kWorthRedrawing = 0.25;

// Marked as the ES version, which a desktop context also takes.
constexpr const char* kVertexShader = R"(#version 100
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    varying vec2 vUv;
    varying vec4 vTint;
    void main() { gl_Position = vec4(position, 0.0, 1.0); vUv = uv; vTint = tint; })";

constexpr const char* kPlainShader = R"(#version 100
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vUv;
    varying vec4 vTint;
    void main() { gl_FragColor = texture2D(picture, vUv) * vTint; })";

constexpr const char* kStencilShader = R"(#version 100
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vUv;
    void main() { if (texture2D(picture, vUv).a == 0.0) discard; gl_FragColor = vec4(1.0); })";

GLuint makeProgram(const char* fragmentShader)
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "uv");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        throw std::runtime_error("the graphics driver refuses our shaders");
    return program;
}

GLenum toGl(BlendFactor factor)
{
    constexpr std::array<GLenum, 5> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};
    return kFactors[static_cast<std::size_t>(factor)];
}

/// Where `inner`, a part of `outer`, lands when `outer` is laid over `onto`.
Rect remap(const Rect& inner, const Rect& outer, const Rect& onto)
{
    const Vec2 factor = (onto.high() - onto.low()) / (outer.high() - outer.low());
    return Rect::spanning(onto.low() + (inner.low() - outer.low()) * factor,
                          onto.low() + (inner.high() - outer.low()) * factor);
}

Rect unflipped(const Rect& rect)
{
    return hull(Transform{1}, rect);
}

bool coversAll(const Transform& transform, const Rect& area, const Rect& world)
{
    const Rect box = hull(transform, area);
    const bool upright = transform[0].y == 0 && transform[1].x == 0;
    return upright && box.contains(world.low() + 0.01F) && box.contains(world.high() - 0.01F);
}

bool isText(const Texture& texture)
{
    return texture.name().empty();
}

std::shared_ptr<LazyBitmap> ready(Bitmap bitmap)
{
    return std::make_shared<LazyBitmap>([bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); });
}

/// OpenGL gives rows from the bottom.
void turnUpright(Bitmap& bitmap)
{
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * bitmap.width; };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

void describe(Attribute attribute, GLint count, GLenum type, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset as a pointer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

} // namespace

GlRenderer::GlRenderer(Size frame)
    : viewport_(Rect::of(frame)), plainProgram_(makeProgram(kPlainShader)),
      stencilProgram_(makeProgram(kStencilShader)),
      white_("", {1, 1}, ready({.width = 1, .height = 1, .pixels = {{255, 255, 255, 255}}, .opaque = true}))
{
    prepareImageLibraries();
    glGenBuffers(1, &buffer_);
}

GlRenderer::~GlRenderer()
{
    readSavesWaiting();
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(stencilProgram_);
}

TexturePtr GlRenderer::makeImage(const AssetFile& png, Size size)
{
    const auto decode = [png] { return decodePng(png); };
    auto bitmap = std::make_shared<LazyBitmap>(decode);
    if (decodingAhead_) {
        decoders_[nextDecoder_++ % decoders_.size()].give([wanted = std::weak_ptr(bitmap)] {
            if (const std::shared_ptr<LazyBitmap> stillWanted = wanted.lock())
                stillWanted->get();
        });
    }
    return remember(std::make_shared<GlTexture>(png.name, size, std::move(bitmap), decode));
}

TexturePtr GlRenderer::makeText(const AssetFile& font, const std::string& text, const TextStyle& style)
{
    // Measured now and drawn when first shown, so that a label that changes every step costs the step little.
    const Size size = typesetter_.measure(font, text, style);
    auto draw = [this, font, text, style] {
        Typesetter::Line line = typesetter_.set(font, text, style);
        return std::move(line.bitmap);
    };
    return remember(std::make_shared<GlTexture>("", size, std::make_shared<LazyBitmap>(draw)));
}

std::shared_ptr<GlTexture> GlRenderer::remember(std::shared_ptr<GlTexture> texture)
{
    if (!decodingAhead_)
        return texture;
    // A label that changes every step makes a text every step: forget those that are gone.
    if (made_.size() >= forgetGoneAt_) {
        std::erase_if(made_, [](const std::weak_ptr<GlTexture>& made) { return made.expired(); });
        forgetGoneAt_ = 2 * made_.size() + kFewMade;
    }
    made_.emplace_back(texture);
    return texture;
}

// A scene makes most of its pictures as it opens, and many are first shown later, in play, where sending a large one
// to the GPU or setting a text would cost a frame. Pictures that are still being decoded are left to their first
// drawing, so that the opening waits for no decoder.
void GlRenderer::prepareMade()
{
    prepareCopying();
    for (const std::weak_ptr<GlTexture>& made : std::exchange(made_, {}))
        if (const std::shared_ptr<GlTexture> texture = made.lock(); texture && (texture->decoded() || isText(*texture)))
            texture->upload();
}

// A software GPU takes a few frames' time over its first copy from the screen, which the first still picture would
// otherwise make in play.
void GlRenderer::prepareCopying()
{
    if (std::exchange(copyPrepared_, true))
        return;
    GlTexture first(Size{1, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    first.copyFrom({viewport_.x, viewport_.y, 1, 1});
}

void GlRenderer::beginScreen(Size design)
{
    // One at a time, so that several saved at once do not all fall in one frame.
    readSaveWaitingLongest();
    ++screensBegun_;
    begin(0, viewport_, design);
    onScreen_ = true;
    // Numbered afresh, so that the same clips again are the same.
    clip_ = {};
}

void GlRenderer::beginTarget(Texture& target)
{
    auto& picture = static_cast<GlTexture&>(target);
    // What is saved is what it held when it was saved.
    if (std::ranges::any_of(savesToRead_, [&](const SaveToRead& save) { return save.target.get() == &picture; }))
        readSavesWaiting();
    begin(picture.framebuffer(), Rect::of(target.size()), target.size());
    // It keeps what it had, so even the same quads again may change it.
    picture.changeLook();
    onScreen_ = false;
}

void GlRenderer::begin(GLuint framebuffer, const Rect& pixels, Size world)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    world_ = Rect::of(world);
    pixelsPerUnit_ = pixels.width / world.width;
}

void GlRenderer::draw(const Quad& quad)
{
    if (quad.alpha <= 0 || quad.area.empty() || !hull(quad.transform, quad.area).meets(world_))
        return;
    GlTexture& texture = quad.texture ? static_cast<GlTexture&>(*quad.texture) : white_;
    const float unitsPerTexel = quad.area.width / std::abs(quad.source.width * texture.size().width);
    if (glm::length(Vec2{quad.transform[0]}) * unitsPerTexel * pixelsPerUnit_ < 0.4F)
        texture.wantMipmaps();
    if (!texture.upload())
        return;
    if (std::function<void()> chore = texture.mipmapChore())
        decoders_[nextDecoder_++ % decoders_.size()].give(std::move(chore));
    // A part a frame, unless frames are seldom.
    const bool seldom = !decodingAhead_;
    if ((seldom || lateCopiesSentIn_ != screensBegun_) && texture.sendSmallerCopies(seldom))
        lateCopiesSentIn_ = screensBegun_;

    // Many pictures are screen-sized canvases with little on them: fill only where there is ink.
    const Rect inked = unflipped(quad.source).overlap(texture.ink());
    if (inked.empty())
        return;
    const Rect area = remap(inked, quad.source, quad.area);
    const Rect source = remap(inked, texture.ink(), Rect::spanning({0, 1}, {1, 0}));

    const bool hidesWhatIsBehind = texture.opaque() && quad.alpha >= 1 && quad.blend == Blend{};
    if (hidesWhatIsBehind && clip_.depth == 0 && coversAll(quad.transform, area, world_))
        pieces_.clear();
    addQuad({&texture, texture.look(), hidesWhatIsBehind ? kOverwrite : quad.blend, quad.smooth, clip_}, quad, area,
            source);
}

void GlRenderer::addQuad(const Batch& kind, const Quad& quad, const Rect& area, const Rect& source)
{
    Piece& piece = pieces_.emplace_back(Piece{.kind = kind});
    const auto faded = [&](float channel) { return static_cast<std::uint8_t>(std::lround(channel * quad.alpha)); };
    const Pixel color{faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue), faded(255)};
    constexpr std::array<Vec2, 6> kCorners{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vec2 point = transformed(quad.transform, glm::mix(area.low(), area.high(), kCorners[i]));
        piece.corners[i] = {point / world_.high() * 2.0F - 1.0F, glm::mix(source.low(), source.high(), kCorners[i]),
                            color};
    }
    piece.bounds = Rect::spanning(piece.corners[0].position, piece.corners[0].position);
    for (const Vertex& corner : piece.corners)
        piece.bounds = piece.bounds.joined(Rect::spanning(corner.position, corner.position));
}

void GlRenderer::beginStencil(bool inverted)
{
    assert(clip_.depth < kStencilBits && !clip_.marking);
    clip_ = {clip_.depth + 1, true, inverted, clip_.serial + 1};
    pieces_.push_back({.kind = {.clip = clip_}});
}

void GlRenderer::beginClipped()
{
    clip_.marking = false;
}

void GlRenderer::endClipped()
{
    // A clip with nothing in it to see need not have its stencil drawn.
    while (!pieces_.empty() && pieces_.back().kind.clip.marking && pieces_.back().kind.clip.depth == clip_.depth)
        pieces_.pop_back();
    clip_ = {.depth = clip_.depth - 1, .serial = clip_.serial};
}

void GlRenderer::end()
{
    if (onScreen_) {
        screenDrawn_ = !skipsUnchanged_ || !showsNothingNew();
        redraw_ = false;
        if (!screenDrawn_) {
            pieces_.clear();
            return;
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        batch(withStill());
        // Kept rather than cleared, so that the next screen can be told apart from this one.
        lastScreen_.viewport = viewport_;
        std::swap(lastScreen_.pieces, pieces_);
    } else {
        batch(pieces_);
    }
    pieces_.clear();
    submitAll();
}

void GlRenderer::batch(const std::vector<Piece>& pieces)
{
    const auto key = [](const Batch& batch) {
        return std::tie(batch.texture, batch.look, batch.blend, batch.smooth, batch.clip);
    };
    for (const Piece& piece : pieces) {
        if (batches_.empty() || key(batches_.back()) != key(piece.kind)) {
            batches_.push_back(piece.kind);
            batches_.back().first = static_cast<GLint>(vertices_.size());
        }
        if (piece.kind.texture) {
            vertices_.insert(vertices_.end(), piece.corners.begin(), piece.corners.end());
            batches_.back().count += static_cast<GLsizei>(piece.corners.size());
        }
    }
}

void GlRenderer::submitAll()
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    describe(Position, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describe(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    describe(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    drawCalls_ = 0;
    for (const Batch& batch : batches_)
        submit(batch);
    applyClip({});
    batches_.clear();
    vertices_.clear();
}

bool GlRenderer::showsNothingNew() const
{
    return !redraw_ && viewport_ == lastScreen_.viewport && pieces_ == lastScreen_.pieces;
}

void GlRenderer::submit(const Batch& batch)
{
    applyClip(batch.clip);
    if (!batch.texture) {
        glClearStencil(batch.clip.inverted ? 0xff : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        return;
    }
    (batch.blend == kOverwrite ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
    batch.texture->bind(batch.smooth);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++drawCalls_;
}

void GlRenderer::applyClip(const ClipState& clip) const
{
    (clip.depth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glColorMask(!clip.marking, !clip.marking, !clip.marking, !clip.marking);
    glUseProgram(clip.marking ? stencilProgram_ : plainProgram_);
    if (clip.marking) {
        glStencilMask(1U << (clip.depth - 1));
        glStencilFunc(GL_ALWAYS, clip.inverted ? 0 : 0xff, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glStencilFunc(GL_EQUAL, 0xff, (1U << clip.depth) - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

bool GlRenderer::Piece::operator==(const Piece& other) const
{
    const auto same = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color.red == b.color.red &&
               a.color.green == b.color.green && a.color.blue == b.color.blue && a.color.alpha == b.color.alpha;
    };
    // A clip's serial only tells it from its neighbours: the same stencils drawn the same way clip the same.
    const auto kind = [](const Batch& batch) {
        return std::tie(batch.look, batch.blend, batch.smooth, batch.clip.depth, batch.clip.marking,
                        batch.clip.inverted);
    };
    return kind(this->kind) == kind(other.kind) && std::ranges::equal(corners, other.corners, same);
}

std::size_t GlRenderer::PieceHash::operator()(const Piece& piece) const
{
    std::size_t hash = std::hash<std::uint64_t>{}(piece.kind.look);
    for (const Vertex& corner : piece.corners)
        for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y})
            hash = hash * 31 + std::hash<float>{}(value);
    return hash;
}

std::vector<GlRenderer::Piece> GlRenderer::withStill()
{
    std::vector<bool> held = holdable([this](const Piece& piece) { return stillSet_.contains(piece); });
    bool holds = still_ && still_->size() == frameSize() && chosen(held) == stillPieces_;

    // What was drawn the same in the last picture is worth a still picture once it has stayed so for two.
    const std::unordered_set<Piece, PieceHash> last(lastScreen_.pieces.begin(), lastScreen_.pieces.end());
    const std::vector<bool> steady = holdable([&](const Piece& piece) { return last.contains(piece); });
    std::vector<Piece> candidates = chosen(steady);
    const bool renewed = candidates == lastCandidates_ && screensOf(candidates) >= kWorthStill &&
                         (!holds || screensOf(candidates) >= screensOf(stillPieces_) + kWorthRedrawing);
    if (renewed) {
        renderStill(candidates);
        held = steady;
        holds = true;
    }
    lastCandidates_ = std::move(candidates);
    if (!holds)
        return pieces_;

    std::vector<Piece> drawn;
    if (!renewed)
        drawn.push_back(stillPiece());
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (!held[i])
            drawn.push_back(pieces_[i]);
    return drawn;
}

std::vector<bool> GlRenderer::holdable(const std::function<bool(const Piece&)>& takes) const
{
    // A piece drawn before the still picture in place of its turn must have nothing that changes under it. A clip
    // goes into it whole or not at all, its stencil with it.
    std::vector<bool> held(pieces_.size(), false);
    std::vector<Rect> changing;
    for (std::size_t first = 0; first < pieces_.size();) {
        std::size_t end = first + 1;
        while (pieces_[first].kind.clip.depth > 0 && end < pieces_.size() && pieces_[end].kind.clip.depth > 0)
            ++end;
        const auto run = std::span(pieces_).subspan(first, end - first);
        const bool holds = std::ranges::all_of(run, [&](const Piece& piece) {
            const auto under = [&](const Rect& bounds) { return bounds.meets(piece.bounds); };
            return (!piece.paints() || std::ranges::none_of(changing, under)) && takes(piece);
        });
        for (std::size_t i = first; i < end; ++i) {
            held[i] = holds;
            if (!holds && pieces_[i].paints())
                changing.push_back(pieces_[i].bounds);
        }
        first = end;
    }
    return held;
}

std::vector<GlRenderer::Piece> GlRenderer::chosen(const std::vector<bool>& marks) const
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (marks[i])
            pieces.push_back(pieces_[i]);
    return pieces;
}

double GlRenderer::screensOf(const std::vector<Piece>& pieces)
{
    constexpr Rect kDevice{-1, -1, 2, 2};
    double screens = 0;
    for (const Piece& piece : pieces) {
        const Rect shown = piece.bounds.overlap(kDevice);
        if (!shown.empty())
            screens += shown.width * shown.height / (kDevice.width * kDevice.height);
    }
    return screens;
}

void GlRenderer::renderStill(std::vector<Piece> pieces)
{
    // Drawn on the screen and copied from there, since a texture of another format may round its blending otherwise.
    if (!still_ || still_->size() != frameSize()) {
        still_ = std::make_unique<GlTexture>(frameSize());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    batch(pieces);
    submitAll();
    still_->copyFrom(viewport_);
    stillSet_ = {pieces.begin(), pieces.end()};
    stillPieces_ = std::move(pieces);
}

GlRenderer::Piece GlRenderer::stillPiece() const
{
    // Texel for pixel, so that the copy is exact.
    Piece piece{.kind = {.texture = still_.get(), .look = still_->look(), .blend = kOverwrite, .smooth = false},
                .bounds = {-1, -1, 2, 2}};
    constexpr std::array<Vec2, 6> kCorners{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        piece.corners[i] = {kCorners[i] * 2.0F - 1.0F, kCorners[i], {255, 255, 255, 255}};
    return piece;
}

Bitmap GlRenderer::read(Texture* target)
{
    Bitmap bitmap = readRows(target);
    turnUpright(bitmap);
    return bitmap;
}

Bitmap GlRenderer::readRows(Texture* target)
{
    const Rect area = target ? Rect::of(target->size()) : viewport_;
    Bitmap bitmap{.width = static_cast<int>(area.width), .height = static_cast<int>(area.height), .opaque = !target};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? static_cast<GlTexture*>(target)->framebuffer() : 0);
    glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(area.y), bitmap.width, bitmap.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// Reading a target back at once would wait for the GPU to draw it, in the middle of a step. It waits instead until a
// frame has gone by, and the screen, which the next frame draws over, is read at once.
void GlRenderer::save(Texture* target, const std::string& path, Saved saved)
{
    std::shared_ptr<GlTexture> kept = target ? static_cast<GlTexture*>(target)->weak_from_this().lock() : nullptr;
    if (!kept) {
        // The newest picture for a file is the last asked for.
        if (std::ranges::any_of(savesToRead_, [&](const SaveToRead& waiting) { return waiting.path == path; }))
            readSavesWaiting();
        return giveSaver(readRows(target), path, std::move(saved));
    }
    savesToRead_.push_back({std::move(kept), path, std::move(saved), screensBegun_});
}

void GlRenderer::readSaveWaitingLongest()
{
    if (savesToRead_.empty() || savesToRead_.front().screensBefore >= screensBegun_)
        return;
    SaveToRead save = std::move(savesToRead_.front());
    savesToRead_.pop_front();
    giveSaver(readRows(save.target.get()), save.path, std::move(save.saved));
}

void GlRenderer::readSavesWaiting()
{
    for (SaveToRead& save : std::exchange(savesToRead_, {}))
        giveSaver(readRows(save.target.get()), save.path, std::move(save.saved));
}

void GlRenderer::finishSaving()
{
    readSavesWaiting();
    saver_.waitUntilIdle();
}

void GlRenderer::giveSaver(Bitmap rows, const std::string& path, Saved saved)
{
    auto picture = std::make_shared<Bitmap>(std::move(rows));
    const std::scoped_lock lock(savesMutex_);
    unsaved_[path] = std::move(picture);
    // Pictures asked for faster than they can be written do not pile up: only the newest is kept.
    saver_.give([this, path, saved = std::move(saved)] {
        std::unique_lock taking(savesMutex_);
        auto newest = unsaved_.extract(path);
        taking.unlock();
        if (newest) {
            turnUpright(*newest.mapped());
            lastSaveSucceeded_ = savePng(std::move(*newest.mapped()), path);
        }
        saved(lastSaveSucceeded_);
    });
}

} // namespace bw
