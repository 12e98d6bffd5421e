#include "platform/gl_renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>
#include <functional>
#include <limits>
#include <numeric>
#include <span>
#include <stdexcept>
#include <utility>

namespace bw {
namespace {

enum Attribute : GLuint { Position, Uv, Tint, Offset };

constexpr int kStencilBits = 8;
constexpr Blend kOverwrite{BlendFactor::One, BlendFactor::Zero};
constexpr Blend kAdding{BlendFactor::One, BlendFactor::One};
constexpr Blend kEmptying{BlendFactor::Zero, BlendFactor::Zero};
/// In screens: a still picture costs one a frame to draw, and one more each time that it is made again. Drawn texel
/// for pixel, it costs a software GPU two thirds of what a background drawn smooth at another size does, so two
/// thirds of a screen of that is worth one.
constexpr double kWorthStill = 0.65;
constexpr double kWorthRedrawing = 0.25;
/// A still picture that holds is made larger only for what has stayed the same this many pictures: a puppy that
/// pauses for a picture or two between moves would have it made again and again.
constexpr int kSteadyToGrow = 30;
/// In pixels: a cover smaller than this, or a cut that would save less, is not worth the pieces that it costs.
constexpr float kWorthCutting = 256;
/// A picture with smaller copies is drawn from the copy nearest in size, so from the whole until it is shown at
/// 1/sqrt(2) of its size; a little above that, for the GPU's rounding.
constexpr float kWholeDownTo = 0.74F;
/// In pixels, from the surface's lower left: a GPU shades pixels in blocks of two by two, and Mesa's software one in
/// blocks of four by four, each of them whole even where a piece covers only some of its pixels.
constexpr float kBlock = 4;
/// The most parts that a piece is cut into.
constexpr std::size_t kMostParts = 16;
/// In pixels: how far an edge may move as the rasteriser rounds its vertices to its grid.
constexpr float kSnapping = 1.0F / 64;
/// Of the screen: a screen that changes over more than this is drawn whole, which costs fewer calls.
constexpr float kMostChanged = 0.75F;
/// The most parts of the screen drawn apart, before they are cut where they overlap: each costs every batch that meets
/// it a call of its own. Of two, four and six, six made frames in play slowest, and two cost most at rest.
constexpr std::size_t kMostChangedParts = 4;
/// Boxes about changed pieces: more are put in one box about them all.
constexpr std::size_t kMostToChooseAmong = 32;
/// Pairs of pieces: telling apart two screens that differ over more costs more than drawing the screen whole.
constexpr std::size_t kMostCompared = 1 << 18;
/// A scissor that lets nothing through.
constexpr Rect kNoPixel{-2, -2, 1, 1};
/// The two triangles of a quad, as fractions of its sides.
constexpr std::array<Vec2, 6> kCorners{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

// Marked as the ES version, which a desktop context also takes.
constexpr const char* kVertexShader = R"(#version 100
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    attribute vec4 offset;
    varying vec2 vUv;
    varying vec4 vTint;
    varying vec4 vOffset;
    void main() { gl_Position = vec4(position, 0.0, 1.0); vUv = uv; vTint = tint; vOffset = offset; })";

constexpr const char* kPlainShader = R"(#version 100
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vUv;
    varying vec4 vTint;
    void main() { gl_FragColor = texture2D(picture, vUv) * vTint; })";

/// For what lies under a dimmer that is left out, which adds its colour.
constexpr const char* kTurnedShader = R"(#version 100
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vUv;
    varying vec4 vTint;
    varying vec4 vOffset;
    void main()
    {
        vec4 color = texture2D(picture, vUv) * vTint;
        gl_FragColor = color + vOffset * color.a;
    })";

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
    glBindAttribLocation(program, Offset, "offset");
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

/// The pixels of some boxes on whole pixels, in boxes that do not overlap: the boxes' runs across each band between
/// their edges, joined where they meet, and a band's joined to the one below where they are alike.
std::vector<Rect> apart(const std::vector<Rect>& boxes)
{
    std::vector<float> edges;
    for (const Rect& box : boxes)
        edges.insert(edges.end(), {box.y, box.high().y});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    using Run = std::pair<float, float>;
    std::vector<Rect> parts;
    std::vector<Run> below;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const float bottom = edges[band];
        const float top = edges[band + 1];
        std::vector<Run> runs;
        for (const Rect& box : boxes)
            if (box.y <= bottom && box.high().y >= top)
                runs.emplace_back(box.x, box.high().x);
        std::ranges::sort(runs);
        std::vector<Run> joined;
        for (const Run& run : runs) {
            if (!joined.empty() && run.first <= joined.back().second)
                joined.back().second = std::max(joined.back().second, run.second);
            else
                joined.push_back(run);
        }
        if (!joined.empty() && joined == below) {
            for (auto part = parts.end() - static_cast<std::ptrdiff_t>(joined.size()); part != parts.end(); ++part)
                part->height = top - part->y;
            continue;
        }
        for (const auto& [left, right] : joined)
            parts.push_back({left, bottom, right - left, top - bottom});
        below = std::move(joined);
    }
    return parts;
}

/// The pixels of some boxes and a few more, in boxes apart: the two that a box about both would add the least to are
/// put in one, until at most `most` are left, and those are then cut apart where they overlap.
std::vector<Rect> fewBoxesAbout(std::vector<Rect> boxes, std::size_t most)
{
    const auto area = [](const Rect& box) { return box.empty() ? 0 : box.width * box.height; };
    const auto added = [&](const Rect& a, const Rect& b) {
        return area(a.joined(b)) - area(a) - area(b) + area(a.overlap(b));
    };
    // First, for nothing, each into one that holds it or lines up with it, as a piece moved by less than a block
    // does with where it was.
    std::vector<Rect> kept;
    for (const Rect& box : boxes) {
        const auto into = std::ranges::find_if(kept, [&](const Rect& other) { return added(other, box) <= 0; });
        if (into == kept.end())
            kept.push_back(box);
        else
            *into = into->joined(box);
    }
    boxes = std::move(kept);
    // Choosing among many, as a shower of particles brings, would cost more than it saves.
    if (boxes.size() > kMostToChooseAmong)
        return {std::accumulate(boxes.begin(), boxes.end(), boxes.front(), std::mem_fn(&Rect::joined))};
    while (boxes.size() > most) {
        std::pair<std::size_t, std::size_t> closest{0, 1};
        float leastAdded = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const float adds = added(boxes[i], boxes[j]);
                if (adds < leastAdded) {
                    leastAdded = adds;
                    closest = {i, j};
                }
            }
        }
        boxes[closest.first] = boxes[closest.first].joined(boxes[closest.second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(closest.second));
    }
    return apart(boxes);
}

Rect unflipped(const Rect& rect)
{
    return hull(Transform{1}, rect);
}

/// Whether what it transforms keeps its sides upright: scaled or flipped, but not turned.
bool keepsUpright(const Transform& transform)
{
    return transform[0].y == 0 && transform[1].x == 0;
}

bool coversAll(const Transform& transform, const Rect& area, const Rect& world)
{
    const Rect box = hull(transform, area);
    return keepsUpright(transform) && box.contains(world.low() + 0.01F) && box.contains(world.high() - 0.01F);
}

/// Nearer than this to a pixel's middle, an edge counts as on it. Between that and `kNotNear`, a rasteriser that rounds
/// to a sixteenth of a pixel might put it on either side.
constexpr float kOnMiddle = 1e-4F;
constexpr float kNotNear = 1.0F / 16;

/// The first pixel past an edge along one axis, pixel i's middle being at i, given whether a pixel whose middle lies on
/// the edge is past it; nothing where the edge is too near a middle to be sure.
std::optional<float> firstPixel(float edge, bool middleIsPast)
{
    const float nearest = std::round(edge);
    const float off = std::abs(edge - nearest);
    if (off < kOnMiddle)
        return middleIsPast ? nearest : nearest + 1;
    if (off < kNotNear)
        return std::nullopt;
    return std::ceil(edge);
}

/// `kept * color + added`, added being in fractions of full colour. Alpha is kept as it is.
Pixel turned(Pixel color, float kept, glm::vec3 added)
{
    const auto channel = [&](std::uint8_t value, float more) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value * kept + more * 255, 0.0F, 255.0F)));
    };
    return {channel(color.red, added.r), channel(color.green, added.g), channel(color.blue, added.b), color.alpha};
}

/// Drawn with no turn or slant, so that x follows a quad's first side alone and y its second. A flip is upright.
template <class Piece>
bool isUpright(const Piece& piece)
{
    const Vec2 origin = piece.corners[0].position;
    const Vec2 across = piece.corners[1].position;
    const Vec2 up = piece.corners[5].position;
    return origin.y == across.y && origin.x == up.x && origin.x != across.x && origin.y != up.y;
}

/// Blends whose outcome, where the piece is opaque, owes nothing to what was there.
bool paintsOver(const Blend& blend)
{
    return blend == Blend{} || blend == kOverwrite;
}

/// Whether two boxes share some area; cheaper than their overlap, which most pieces and covers do not have.
bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool within(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.high().x <= outer.high().x &&
           inner.high().y <= outer.high().y;
}

bool isText(const Texture& texture)
{
    return texture.name().empty();
}

/// Along each side of a quad that is not empty, the pixels of the screen that a texel of its picture covers.
Vec2 pixelsPerTexel(const Quad& quad, const Texture& texture, float pixelsPerUnit)
{
    const Vec2 unitsPerTexel =
        Vec2{quad.area.width, quad.area.height} /
        glm::abs(Vec2{quad.source.width, quad.source.height} * Vec2{texture.size().width, texture.size().height});
    return Vec2{glm::length(Vec2{quad.transform[0]}), glm::length(Vec2{quad.transform[1]})} * unitsPerTexel *
           pixelsPerUnit;
}

/// What a quad with no picture is drawn from: its tint.
const Bitmap kWhitePixel{.width = 1,
                         .height = 1,
                         .pixels = {{255, 255, 255, 255}},
                         .opaque = true,
                         .plain = Pixel{255, 255, 255, 255},
                         .solid = {0, 0, 1, 1}};

std::shared_ptr<LazyBitmap> ready(Bitmap bitmap)
{
    return std::make_shared<LazyBitmap>([bitmap = std::move(bitmap)] { return bitmap; });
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

GlRenderer::GlRenderer(Size frame) : viewport_(Rect::of(frame)), white_("", {1, 1}, ready(kWhitePixel))
{
    prepareImageLibraries();
    makeGlObjects();
}

void GlRenderer::makeGlObjects()
{
    plainProgram_ = makeProgram(kPlainShader);
    turnedProgram_ = makeProgram(kTurnedShader);
    stencilProgram_ = makeProgram(kStencilShader);
    glGenBuffers(1, &buffer_);
}

// What the GPU knew of the screens before is gone with the context: the next is drawn whole, and the first drawings'
// warm-up and the screen's edge rule are made again.
void GlRenderer::reviveContext()
{
    makeGlObjects();
    white_.revive();
    if (still_)
        still_->revive();
    for (const std::shared_ptr<LazyBitmap>& bitmap : textures_.revive())
        decodeAhead(bitmap);
    edgeRule_.reset();
    preparedOnce_ = false;
    redraw_ = true;
}

void GlRenderer::keepTargets()
{
    textures_.keepTargets();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::dropKeptTargets()
{
    textures_.dropKept();
}

GlRenderer::~GlRenderer()
{
    readSavesWaiting();
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(turnedProgram_);
    glDeleteProgram(stencilProgram_);
}

TexturePtr GlRenderer::makeImage(const AssetFile& png, Size size)
{
    const auto decode = [png, size] { return png.bytes ? decodePng(png) : standInPicture(size); };
    auto bitmap = std::make_shared<LazyBitmap>(decode);
    decodeAhead(bitmap);
    return remember(std::make_shared<GlTexture>(png.name, size, std::move(bitmap), decode));
}

void GlRenderer::decodeAhead(const std::shared_ptr<LazyBitmap>& bitmap)
{
    if (!decodingAhead_)
        return;
    decoders_[nextDecoder_++ % decoders_.size()].give([wanted = std::weak_ptr(bitmap)] {
        if (const std::shared_ptr<LazyBitmap> stillWanted = wanted.lock())
            stillWanted->get();
    });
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

TexturePtr GlRenderer::makeTarget(Size size)
{
    auto target = std::make_shared<GlTexture>(size);
    textures_.add(target);
    if (targetsMade_.size() >= kFewMade)
        std::erase_if(targetsMade_, [](const std::weak_ptr<GlTexture>& made) { return made.expired(); });
    targetsMade_.emplace_back(target);
    return target;
}

std::shared_ptr<GlTexture> GlRenderer::remember(std::shared_ptr<GlTexture> texture)
{
    textures_.add(texture);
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
// to the GPU or setting a text would cost a frame. So would the kind of drawing that it needs: a software GPU makes
// ready each kind at its first use, in some milliseconds, or some tens of them where it has not drawn that kind
// before and kept it. Each picture is sent, and drawn into no pixel the way it is first drawn whole. Pictures that are
// still being decoded are left to their first drawing, so that the opening waits for no decoder.
void GlRenderer::prepareMade()
{
    prepareOnce();
    prepareTurning();
    std::vector<Piece> firstDrawings;
    for (const std::weak_ptr<GlTexture>& made : std::exchange(made_, {})) {
        const std::shared_ptr<GlTexture> texture = made.lock();
        if (texture && (texture->decoded() || isText(*texture)) && texture->upload())
            firstDrawings.push_back(screenFilling(*texture, texture->opaque() ? kOverwrite : Blend{}, true));
    }
    const auto kept = [](const std::weak_ptr<GlTexture>& target) { return !target.expired(); };
    if (std::ranges::any_of(std::exchange(targetsMade_, {}), kept))
        prepareTargets(firstDrawings);
    drawIntoNoPixel(std::move(firstDrawings), 0);
}

// Once, the kinds that play brings whichever scene it is: a software GPU takes a few frames' time over its first copy
// from the screen, over the first drawing of a copy, and over the first clearing of a part of the surface, which the
// first still picture would otherwise make.
void GlRenderer::prepareOnce()
{
    if (std::exchange(preparedOnce_, true))
        return;
    GlTexture copy(Size{3, 3});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    copy.copyFrom({viewport_.x, viewport_.y, 1, 1});
    // Under a still picture only the strips beyond a screen in the surface's corner are cleared, which the GPU does by
    // drawing over them. They hold the colour of what is cleared already.
    if (viewport_.low() == Vec2{})
        clearAround(viewport_);

    StandIns standIns = standInKinds();
    standIns.kinds.insert(standIns.kinds.begin(), screenFilling(copy, kOverwrite, false));
    drawIntoNoPixel(std::move(standIns.kinds), 0);
}

// A picture made in play, or one whose smaller copies arrive in play, is drawn from them, in a kind that the GPU tells
// apart by whether each side's length is a power of two; and so is a picture under a popup's dimmer, and one that a
// first clip marks or holds.
GlRenderer::StandIns GlRenderer::standInKinds()
{
    StandIns standIns;
    std::vector<Piece>& kinds = standIns.kinds;
    for (const int width : {3, 4}) {
        for (const int height : {3, 4}) {
            Bitmap opaque{.width = width,
                          .height = height,
                          .pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height, {0, 0, 0, 255}),
                          .opaque = true};
            const Size size{static_cast<float>(width), static_cast<float>(height)};
            GlTexture& standIn = *standIns.textures.emplace_back(std::make_unique<GlTexture>("", size, ready(opaque)));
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
        kinds.push_back(screenFilling(*standIns.textures.front(), blend, true));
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
void GlRenderer::prepareTargets(std::vector<Piece> pieces)
{
    const GlTexture target(Size{3, 3});
    StandIns standIns = standInKinds();
    pieces.insert(pieces.end(), standIns.kinds.begin(), standIns.kinds.end());
    drawIntoNoPixel(std::move(pieces), target.framebuffer());
}

// A popup's dimmer turns the colours of all that lies under it at once: each kind of piece on the scene's first
// screen is drawn turned, into no pixel, so that the first popup in play finds them ready. An opaque picture is
// readied laid over what is under it too, as it is drawn where it is less than opaque.
void GlRenderer::prepareTurning()
{
    std::vector<Piece> turned;
    for (Piece piece : lastScreen_.pieces) {
        if (!piece.paints() || piece.kind.turned)
            continue;
        piece.kind.turned = true;
        turned.push_back(piece);
        if (piece.kind.blend == kOverwrite) {
            piece.kind.blend = Blend{};
            turned.push_back(piece);
        }
    }
    drawIntoNoPixel(std::move(turned), 0);
}

void GlRenderer::drawIntoNoPixel(std::vector<Piece> pieces, GLuint framebuffer)
{
    for (Piece& piece : pieces)
        piece.kind.scissor = kNoPixel;
    const int drawCalls = drawCalls_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    batch(pieces);
    submitAll();
    drawCalls_ = drawCalls;
}

void GlRenderer::beginScreen(Size design)
{
    // One at a time, so that several saved at once do not all fall in one frame.
    readSaveWaitingLongest();
    ++screensBegun_;
    begin(0, viewport_, design);
    onScreen_ = true;
    // Asked before the first screen, while the GPU has nothing else to finish, rather than at a first clip in play.
    if (!edgeRule_)
        learnEdgeRule();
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
    pixels_ = pixels;
    pixelsPerUnit_ = pixels.width / world.width;
}

void GlRenderer::draw(const Quad& quad)
{
    if (quad.alpha <= 0 || quad.area.empty() || !hull(quad.transform, quad.area).meets(world_))
        return;
    GlTexture& texture = quad.texture ? static_cast<GlTexture&>(*quad.texture) : white_;
    if (pixelsPerTexel(quad, texture, pixelsPerUnit_).x < 0.4F)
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
    if (drawsInParts(quad, texture)) {
        const Batch kind{&texture, texture.look(), quad.blend, quad.smooth, clip_};
        if (keepsUpright(quad.transform)) {
            addInkParts(kind, quad, inked, {area, source});
        } else {
            addQuad(kind, quad, area, source);
            showThroughInkWindows();
        }
        return;
    }
    const bool hidesWhatIsBehind = texture.opaque() && quad.alpha >= 1 && quad.blend == Blend{};
    const bool fillsScreen = clip_.depth == 0 && coversAll(quad.transform, area, world_);
    if (hidesWhatIsBehind && fillsScreen)
        pieces_.clear();
    addQuad({&texture, texture.look(), hidesWhatIsBehind ? kOverwrite : quad.blend, quad.smooth, clip_}, quad, area,
            source);
    pieces_.back().fillsScreen = fillsScreen;
}

// Where a part's side runs along a turned picture's, it is a piece of a slanted edge whose ends the rasteriser rounds
// apart from the whole's, and a pixel whose middle lies on the edge could go the other way. So the picture is drawn
// whole, the same two triangles, but only through upright windows about its parts of ink: what it draws there is what
// it would draw, and what it leaves out it would leave clear. The windows do not overlap, so that no pixel is drawn
// twice, and lie on the GPU's blocks, so that none is shaded twice.
void GlRenderer::showThroughInkWindows()
{
    const Piece whole = pieces_.back();
    const GlTexture& texture = *whole.kind.texture;
    const Vertex& origin = whole.corners[0];
    const Vertex& across = whole.corners[1];
    const Vertex& up = whole.corners[5];
    // A point of the texture, in texture coordinates, as it is drawn, in pixels of the framebuffer.
    const auto at = [&](Vec2 uv) {
        const Vec2 along = (uv - origin.uv) / Vec2{across.uv.x - origin.uv.x, up.uv.y - origin.uv.y};
        return inPixels(origin.position + along.x * (across.position - origin.position) +
                        along.y * (up.position - origin.position));
    };
    const Rect& ink = texture.ink();
    std::vector<Rect> boxes;
    for (const InkPart& part : texture.inkParts()) {
        const Vec2 low{(part.left - ink.x) / ink.width, (ink.high().y - part.top) / ink.height};
        const Vec2 high{(part.right - ink.x) / ink.width, (ink.high().y - part.bottom) / ink.height};
        Vec2 least{std::numeric_limits<float>::max()};
        Vec2 most{std::numeric_limits<float>::lowest()};
        for (const Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
            least = glm::min(least, at(corner));
            most = glm::max(most, at(corner));
        }
        // The pixels whose middles it holds, and any that its edges pass close by, out to whole blocks.
        const Vec2 first = glm::ceil(least - 0.5F - kSnapping);
        const Vec2 end = glm::floor(most - 0.5F + kSnapping) + 1.0F;
        const Rect box =
            Rect::spanning(glm::floor(first / kBlock) * kBlock, glm::ceil(end / kBlock) * kBlock).overlap(pixels_);
        if (!box.empty())
            boxes.push_back(box);
    }
    const std::vector<Rect> windows = apart(boxes);
    const Vec2 side = (across.position - origin.position) / 2.0F * Vec2{pixels_.width, pixels_.height};
    const Vec2 otherSide = (up.position - origin.position) / 2.0F * Vec2{pixels_.width, pixels_.height};
    const float drawn = std::abs(side.x * otherSide.y - side.y * otherSide.x);
    constexpr std::size_t kMostWindows = 8;
    constexpr float kWorthWindows = 0.9F; ///< Of what the whole draws: each window costs a call of its own.
    const float windowed = std::accumulate(windows.begin(), windows.end(), 0.0F, [](float sum, const Rect& window) {
        return sum + window.width * window.height;
    });
    if (windows.size() > kMostWindows || windowed > kWorthWindows * drawn)
        return;
    const auto inDevice = [this](Vec2 pixel) {
        return (pixel - pixels_.low()) / Vec2{pixels_.width, pixels_.height} * 2.0F - 1.0F;
    };
    pieces_.pop_back();
    for (const Rect& window : windows) {
        Piece& piece = pieces_.emplace_back(whole);
        piece.kind.scissor = window;
        piece.bounds = whole.bounds.overlap(Rect::spanning(inDevice(window.low()), inDevice(window.high())));
    }
}

void GlRenderer::addQuad(const Batch& kind, const Quad& quad, const Rect& area, const Rect& source)
{
    Corners corners;
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        corners[i] = {glm::mix(area.low(), area.high(), kCorners[i]),
                      glm::mix(source.low(), source.high(), kCorners[i])};
    addPiece(kind, quad, corners);
}

// A picture shown smaller draws from its smaller copies, whose pixels each stand for many: the parts hold all that
// they can colour only down to a quarter of the picture's size. A turned one is drawn whole, through windows that the
// scissor cuts, which a clip to a rectangle would take the place of.
bool GlRenderer::drawsInParts(const Quad& quad, const GlTexture& texture) const
{
    constexpr float kSmallestInParts = 0.25F;
    const bool keepsWhatIsUnder =
        quad.blend.destination == BlendFactor::One || quad.blend.destination == BlendFactor::OneMinusSourceAlpha;
    if (!culls_ || texture.inkParts().empty() || !keepsWhatIsUnder ||
        (!keepsUpright(quad.transform) && clip_.depth > 0))
        return false;
    const Vec2 shown = pixelsPerTexel(quad, texture, pixelsPerUnit_);
    return std::min(shown.x, shown.y) >= kSmallestInParts;
}

// Each edge is placed on its own, so that parts which meet have their shared corners in the very same places; and
// those on the edges of the ink are placed as the whole quad's would be, so that the picture keeps its outline.
void GlRenderer::addInkParts(const Batch& kind, const Quad& quad, const Rect& inked, std::pair<Rect, Rect> whole)
{
    const auto& [area, source] = whole;
    const Vec2 inkedLow = inked.low();
    const Vec2 inkedHigh = inked.high();
    const auto along = [&](int axis, float value, const Rect& onto) {
        constexpr float kSame = 1e-6F;
        if (std::abs(value - inkedLow[axis]) <= kSame)
            return onto.low()[axis];
        if (std::abs(value - inkedHigh[axis]) <= kSame)
            return onto.high()[axis];
        return onto.low()[axis] +
               (value - inkedLow[axis]) / (inkedHigh[axis] - inkedLow[axis]) * (onto.high()[axis] - onto.low()[axis]);
    };
    for (const InkPart& part : kind.texture->inkParts()) {
        const float left = std::max(part.left, inkedLow.x);
        const float bottom = std::max(part.bottom, inkedLow.y);
        const float right = std::min(part.right, inkedHigh.x);
        const float top = std::min(part.top, inkedHigh.y);
        if (left >= right || bottom >= top)
            continue;
        Corners corners;
        for (std::size_t i = 0; i < kCorners.size(); ++i) {
            const float u = kCorners[i].x == 0 ? left : right;
            const float v = kCorners[i].y == 0 ? bottom : top;
            corners[i] = {{along(0, u, area), along(1, v, area)}, {along(0, u, source), along(1, v, source)}};
        }
        addPiece(kind, quad, corners);
    }
}

void GlRenderer::addPiece(const Batch& kind, const Quad& quad, const Corners& corners)
{
    Piece& piece = pieces_.emplace_back(Piece{.kind = kind});
    const auto faded = [&](float channel) { return static_cast<std::uint8_t>(std::lround(channel * quad.alpha)); };
    const Pixel color{faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue), faded(255)};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vec2 point = transformed(quad.transform, corners[i].area);
        piece.corners[i] = {point / world_.high() * 2.0F - 1.0F, corners[i].uv, color};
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
    const auto start = std::find_if(pieces_.rbegin(), pieces_.rend(), [&](const Piece& piece) {
        return !piece.kind.texture && piece.kind.clip.depth == clip_.depth;
    });
    if (start != pieces_.rend() && !scissorRectangleClip(std::prev(start.base())) && clip_.depth > 1)
        clearStencilOnlyAround(std::prev(start.base()));
    clip_ = {.depth = clip_.depth - 1, .serial = clip_.serial};
}

// Clearing one bit of the stencil, as a nested clip does, takes a drawing over all that is cleared: only where the
// clip marks and draws.
void GlRenderer::clearStencilOnlyAround(std::vector<Piece>::iterator clearing)
{
    Rect drawn;
    for (const Piece& piece : std::span(std::next(clearing), pieces_.end()))
        drawn = drawn.empty() ? piece.bounds : drawn.joined(piece.bounds);
    clearing->kind.scissor = pixelsReached(drawn);
}

// A clip to an upright rectangle needs no stencil: the scissor cuts what it holds for nothing, and that can then go
// into the still picture piece by piece. One that nests or holds clips keeps its stencil.
bool GlRenderer::scissorRectangleClip(std::vector<Piece>::iterator clearing)
{
    if (clip_.depth != 1 || clearing->kind.clip.inverted)
        return false;
    const auto marked =
        std::find_if(std::next(clearing), pieces_.end(), [](const Piece& piece) { return !piece.kind.clip.marking; });
    const std::optional<Rect> rectangle = rectangleMarked({std::next(clearing), marked});
    const auto held = std::span(marked, pieces_.end());
    const Rect scissor = rectangle ? pixelsOf(*rectangle) : Rect{};
    if (scissor.empty() || !std::ranges::all_of(held, [](const Piece& piece) { return piece.kind.clip.depth == 1; }))
        return false;
    std::vector<Piece> cut;
    for (Piece piece : held) {
        if (!piece.bounds.meets(*rectangle))
            continue;
        piece.kind.clip = {};
        piece.kind.scissor = scissor;
        cut.push_back(piece);
    }
    pieces_.erase(clearing, pieces_.end());
    pieces_.insert(pieces_.end(), cut.begin(), cut.end());
    return true;
}

/// The box that a clip's stencil marks, should its marks fill an upright rectangle: one quad, as a scroll view's, or
/// rows of the same width one on the next, as a drawn rectangle's.
std::optional<Rect> GlRenderer::rectangleMarked(std::span<const Piece> marks)
{
    constexpr float kNear = 1e-5F;
    std::vector<Rect> rows;
    for (const Piece& mark : marks) {
        if (!isUpright(mark) || !mark.kind.texture->opaque())
            return std::nullopt;
        rows.push_back(mark.bounds);
    }
    if (rows.empty())
        return std::nullopt;
    std::ranges::sort(rows, {}, &Rect::y);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Rect& below = rows[i - 1];
        const Rect& row = rows[i];
        if (std::abs(row.x - below.x) > kNear || std::abs(row.width - below.width) > kNear ||
            std::abs(row.y - below.high().y) > kNear)
            return std::nullopt;
    }
    return rows.front().joined(rows.back());
}

Vec2 GlRenderer::inPixels(Vec2 device) const
{
    return pixels_.low() + (device + 1.0F) / 2.0F * Vec2{pixels_.width, pixels_.height};
}

Rect GlRenderer::pixelsReached(const Rect& device) const
{
    return Rect::spanning(glm::floor(inPixels(device.low())) - 1.0F, glm::ceil(inPixels(device.high())) + 1.0F)
        .overlap(pixels_);
}

Rect GlRenderer::pixelsAbout(const Rect& device) const
{
    return Rect::spanning(inPixels(device.low()), inPixels(device.high()));
}

Rect GlRenderer::deviceOf(const Rect& pixels) const
{
    const Vec2 size{pixels_.width, pixels_.height};
    return Rect::spanning((pixels.low() - pixels_.low()) / size * 2.0F - 1.0F,
                          (pixels.high() - pixels_.low()) / size * 2.0F - 1.0F);
}

/// The pixels whose middles a box in device coordinates holds, or none where that is not sure.
Rect GlRenderer::pixelsOf(const Rect& device)
{
    // With pixel i's middle at i. Edges beyond the framebuffer take no pixel that might be in doubt.
    const Vec2 low = glm::max(inPixels(device.low()) - 0.5F, pixels_.low() - 0.5F);
    const Vec2 high = glm::min(inPixels(device.high()) - 0.5F, pixels_.high() - 0.5F);
    const std::optional<EdgeRule> rule = [&]() -> std::optional<EdgeRule> {
        const auto onMiddle = [](float edge) { return std::abs(edge - std::round(edge)) < kOnMiddle; };
        if (!onMiddle(low.x) && !onMiddle(low.y) && !onMiddle(high.x) && !onMiddle(high.y))
            return EdgeRule{};
        return onScreen_ ? edgeRule_ : std::nullopt;
    }();
    if (!rule)
        return {};
    const std::optional<float> left = firstPixel(low.x, rule->left);
    const std::optional<float> bottom = firstPixel(low.y, rule->bottom);
    const std::optional<float> right = firstPixel(high.x, !rule->right);
    const std::optional<float> top = firstPixel(high.y, !rule->top);
    if (!left || !bottom || !right || !top)
        return {};
    return Rect::spanning({*left, *bottom}, {*right, *top});
}

// Rasterisers differ over pixels whose middles lie on an edge, and a framebuffer that is shown upside down may take
// the other side from one that is not: ask the screen once, with a quad whose edges all run through middles.
void GlRenderer::learnEdgeRule()
{
    const Vec2 size{viewport_.width, viewport_.height};
    white_.upload();
    Piece probe{.kind = {.texture = &white_, .look = white_.look(), .blend = kOverwrite}};
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        probe.corners[i] = {(Vec2{0.5F, 0.5F} + kCorners[i] * 2.0F) / size * 2.0F - 1.0F, {}, {255, 255, 255, 255}, {}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y), static_cast<GLsizei>(viewport_.width),
               static_cast<GLsizei>(viewport_.height));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    batch({probe});
    submitAll();
    std::array<Pixel, 9> seen{};
    glReadPixels(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y), 3, 3, GL_RGBA, GL_UNSIGNED_BYTE,
                 seen.data());
    const auto drawn = [&](std::size_t x, std::size_t y) { return seen[y * 3 + x].red > 0; };
    edgeRule_ = EdgeRule{.left = drawn(0, 1), .right = drawn(2, 1), .bottom = drawn(1, 0), .top = drawn(1, 2)};
}

void GlRenderer::end()
{
    if (onScreen_) {
        foldVeils();
        screenDrawn_ = !skipsUnchanged_ || !showsNothingNew();
        if (!screenDrawn_) {
            pieces_.clear();
            return;
        }
        std::optional<std::vector<Rect>> changed = keepsScreen_ ? changedBoxes() : std::nullopt;
        redraw_ = false;
        drawnOnly_.clear();
        std::vector<Piece> drawn = withStill();
        cullCovered(drawn);
        if (keepsScreen_) {
            // A still picture made again is drawn over the whole screen. Cut around other covers than before, a
            // picture drawn smooth may come out a part in 255 apart; the still picture, copied texel for pixel,
            // comes out the same however it is cut.
            std::vector<Piece> cut;
            std::ranges::copy_if(drawn, std::back_inserter(cut),
                                 [this](const Piece& piece) { return piece.kind.texture != still_.get(); });
            if (changed && stillMadeAt_ != screensBegun_ && addBoxesAbout(piecesChanged(lastCut_, cut), *changed))
                drawnOnly_ = partsAbout(std::move(*changed));
            lastCut_ = std::move(cut);
        }
        if (clearing_)
            clearAround(*clearing_);
        if (!drawnOnly_.empty())
            drawn = withinChanged(drawn);
        shadedScreens_ = screensOf(drawn);
        batch(drawn);
        // Kept rather than cleared, so that the next screen can be told apart from this one.
        lastScreen_.viewport = viewport_;
        lastScreen_.clear = clear_;
        std::swap(lastScreen_.pieces, pieces_);
        pieces_.clear();
        submitAll();
        return;
    }
    batch(pieces_);
    pieces_.clear();
    submitAll();
}

void GlRenderer::batch(const std::vector<Piece>& pieces)
{
    const auto key = [](const Batch& batch) {
        return std::tie(batch.texture, batch.look, batch.blend, batch.smooth, batch.clip, batch.scissor, batch.turned);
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
    describe(Offset, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, offset));
    drawCalls_ = 0;
    for (const Batch& batch : batches_)
        submit(batch);
    applyClip({});
    useScissor({});
    batches_.clear();
    vertices_.clear();
}

bool GlRenderer::showsNothingNew() const
{
    return !redraw_ && viewport_ == lastScreen_.viewport && clear_ == lastScreen_.clear &&
           pieces_ == lastScreen_.pieces;
}

// A pixel that no changed piece reaches is drawn by the same pieces as before, in the same order, over what it
// held: it comes out as it is. The pieces kept are the longest run of the last screen's that this one draws in the
// same order, and each of the others, of this screen or the last, has changed what it reaches.
std::optional<std::vector<Rect>> GlRenderer::changedBoxes() const
{
    if (redraw_ || viewport_ != lastScreen_.viewport || clear_ != lastScreen_.clear)
        return std::nullopt;
    std::vector<Rect> boxes;
    if (!addBoxesAbout(piecesChanged(lastScreen_.pieces, pieces_), boxes))
        return std::nullopt;
    return boxes;
}

bool GlRenderer::addBoxesAbout(const std::optional<std::vector<const Piece*>>& changed, std::vector<Rect>& boxes) const
{
    if (!changed)
        return false;
    for (const Piece* piece : *changed) {
        const std::optional<Rect> reach = reachOf(*piece);
        if (!reach)
            return false;
        if (reach->empty())
            continue;
        // Out to whole blocks of the surface.
        const Rect reached = pixelsReached(*reach);
        const Rect box =
            Rect::spanning(glm::floor(reached.low() / kBlock) * kBlock, glm::ceil(reached.high() / kBlock) * kBlock)
                .overlap(pixels_);
        if (!box.empty())
            boxes.push_back(box);
    }
    return true;
}

std::vector<Rect> GlRenderer::partsAbout(std::vector<Rect> boxes) const
{
    std::vector<Rect> parts = fewBoxesAbout(std::move(boxes), kMostChangedParts);
    const float area = std::accumulate(parts.begin(), parts.end(), 0.0F,
                                       [](float sum, const Rect& part) { return sum + part.width * part.height; });
    if (parts.empty() || area > kMostChanged * pixels_.width * pixels_.height)
        return {};
    return parts;
}

std::optional<std::vector<const GlRenderer::Piece*>> GlRenderer::piecesChanged(const std::vector<Piece>& before,
                                                                               const std::vector<Piece>& now)
{
    // Told apart by number, as most of them are the same at the start and at the end.
    const auto hash = [](const Piece* piece) { return PieceHash{}(*piece); };
    const auto same = [](const Piece* a, const Piece* b) { return *a == *b; };
    std::unordered_map<const Piece*, int, decltype(hash), decltype(same)> numbers(before.size() + now.size(), hash,
                                                                                  same);
    const auto numbered = [&](const std::vector<Piece>& pieces) {
        std::vector<int> numbering;
        numbering.reserve(pieces.size());
        for (const Piece& piece : pieces)
            numbering.push_back(numbers.try_emplace(&piece, static_cast<int>(numbers.size())).first->second);
        return numbering;
    };
    const std::vector<int> a = numbered(before);
    const std::vector<int> b = numbered(now);
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start])
        ++start;
    std::size_t end = 0;
    while (end < a.size() - start && end < b.size() - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    const std::size_t rows = a.size() - start - end;
    const std::size_t columns = b.size() - start - end;
    if (rows * columns > kMostCompared)
        return std::nullopt;
    // The longest common run of what lies between, from each pair of places onwards.
    std::vector<std::uint16_t> longest((rows + 1) * (columns + 1));
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return longest[i * (columns + 1) + j]; };
    for (std::size_t i = rows; i-- > 0;)
        for (std::size_t j = columns; j-- > 0;)
            at(i, j) = a[start + i] == b[start + j] ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                                    : std::max(at(i + 1, j), at(i, j + 1));
    std::vector<const Piece*> changed;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && a[start + i] == b[start + j]) {
            ++i;
            ++j;
        } else if (j == columns || (i < rows && at(i + 1, j) >= at(i, j + 1))) {
            changed.push_back(&before[start + i++]);
        } else {
            changed.push_back(&now[start + j++]);
        }
    }
    return changed;
}

std::optional<Rect> GlRenderer::reachOf(const Piece& piece) const
{
    if (piece.kind.texture)
        return piece.bounds;
    // A clip's stencil is cleared within its scissor, or everywhere.
    if (piece.kind.scissor.empty())
        return std::nullopt;
    return deviceOf(piece.kind.scissor);
}

// Each part is drawn on its own, by the pieces that reach into it, cut to it by the scissor: a piece drawn for one
// costs no other its vertices.
std::vector<GlRenderer::Piece> GlRenderer::withinChanged(const std::vector<Piece>& pieces) const
{
    std::vector<Piece> within;
    for (const Rect& part : drawnOnly_) {
        for (const Piece& piece : pieces) {
            const std::optional<Rect> reach = reachOf(piece);
            const Rect scissor = piece.kind.scissor.empty() ? part : piece.kind.scissor.overlap(part);
            if (scissor.empty() || (reach && !pixelsAbout(*reach).meets(part)))
                continue;
            Piece& drawn = within.emplace_back(piece);
            drawn.kind.scissor = scissor;
            // What it shades, for the count.
            drawn.bounds = drawn.bounds.overlap(deviceOf(scissor));
        }
    }
    return within;
}

void GlRenderer::foldVeils()
{
    clear_ = {};
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const std::optional<Veil> veil = veilOf(pieces_[i]);
        if (!veil || !canFold(i))
            continue;
        for (Piece& under : std::span(pieces_).first(i)) {
            if (!under.paints())
                continue;
            // Light added is dimmed with the rest, but what it is added to already has the dimmer's colour.
            const glm::vec3 added = under.kind.blend == kAdding ? glm::vec3{} : veil->added;
            under.kind.turned |= added != glm::vec3{};
            for (Vertex& corner : under.corners) {
                corner.color = turned(corner.color, veil->kept, {});
                corner.offset = turned(corner.offset, veil->kept, added);
            }
        }
        clear_ = clear_ * veil->kept + veil->added;
        pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i--));
    }
}

std::optional<GlRenderer::Veil> GlRenderer::veilOf(const Piece& piece) const
{
    if (!piece.fillsScreen || !piece.paints() || piece.kind.blend != Blend{} || !piece.kind.texture->plain())
        return std::nullopt;
    // What the shader gives, for every pixel alike.
    const Pixel plain = *piece.kind.texture->plain();
    const Vertex& corner = piece.corners[0];
    const float alpha = plain.alpha / 255.0F * (corner.color.alpha / 255.0F);
    const auto channel = [&](std::uint8_t picture, std::uint8_t tint, std::uint8_t offset) {
        return picture / 255.0F * (tint / 255.0F) + offset / 255.0F * alpha;
    };
    return Veil{.kept = 1 - alpha,
                .added = {channel(plain.red, corner.color.red, corner.offset.red),
                          channel(plain.green, corner.color.green, corner.offset.green),
                          channel(plain.blue, corner.color.blue, corner.offset.blue)}};
}

bool GlRenderer::canFold(std::size_t veil) const
{
    // Beneath, only what lays colour over colour can be turned: a piece that replaces what is under it by less than
    // opaque colour cannot. Above, nothing may depend on the alpha that the dimmer leaves behind.
    const auto turnable = [](const Piece& piece) {
        const Blend blend = piece.kind.blend;
        return !piece.paints() || blend == Blend{} || blend == kAdding ||
               (blend == kOverwrite && piece.kind.texture->opaque() && piece.corners[0].color.alpha == 255);
    };
    const auto readsAlpha = [](const Piece& piece) {
        return piece.paints() && (piece.kind.blend.source == BlendFactor::DestinationAlpha ||
                                  piece.kind.blend.destination == BlendFactor::DestinationAlpha);
    };
    return std::ranges::all_of(std::span(pieces_).first(veil), turnable) &&
           std::ranges::none_of(std::span(pieces_).subspan(veil + 1), readsAlpha);
}

void GlRenderer::submit(const Batch& batch)
{
    applyClip(batch.clip);
    useScissor(batch.scissor);
    if (!batch.texture) {
        // Every clip sets its own bit before it reads it, so the outermost can clear them all, as a GPU does without
        // drawing a pixel. What is drawn after it is drawn with the clip's own bit to write, as a GPU compiles the
        // drawing afresh for another.
        if (batch.clip.depth == 1)
            glStencilMask(0xff);
        glClearStencil(batch.clip.inverted ? 0xff : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        applyClip(batch.clip);
        return;
    }
    if (batch.turned)
        glUseProgram(turnedProgram_);
    (batch.blend == kOverwrite ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
    batch.texture->bind(batch.smooth);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++drawCalls_;
}

bool GlRenderer::paintsAll(const Piece& piece) const
{
    // Asked of every piece of a picture without a still picture, before culling asks for the covers again: most are
    // let go at a glance at where they lie.
    constexpr float kNear = 1e-3F;
    if (piece.bounds.x > -1 + kNear || piece.bounds.y > -1 + kNear || piece.bounds.high().x < 1 - kNear ||
        piece.bounds.high().y < 1 - kNear)
        return false;
    const std::optional<Rect> cover = coverOf(piece);
    return cover && cover->contains({0, 0}) && cover->contains({viewport_.width, viewport_.height});
}

void GlRenderer::clearAround(const Rect& kept)
{
    glClearColor(clear_.r, clear_.g, clear_.b, 1);
    // Only the parts drawn are cleared, and all of them lie on the screen.
    if (!drawnOnly_.empty()) {
        if (kept.empty()) {
            for (const Rect& part : drawnOnly_) {
                useScissor(part);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            useScissor({});
        }
        return;
    }
    // A GPU clears the whole surface without drawing, and a part of it by drawing over that part. A screen that starts
    // at the surface's corner has at most a sliver beyond it, where the window is a pixel wider or taller than the
    // screen's shape; one that is centred in a larger window, a margin.
    if (kept.empty() || kept.low() != Vec2{}) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Out to beyond any surface's edge.
    constexpr float kFar = 1 << 15;
    for (const Rect& strip : {Rect{kept.width, 0, kFar, kFar}, Rect{0, kept.height, kept.width, kFar}}) {
        useScissor(strip);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    useScissor({});
}

void GlRenderer::useScissor(const Rect& scissor)
{
    (scissor.empty() ? glDisable : glEnable)(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(scissor.x), static_cast<GLint>(scissor.y), static_cast<GLsizei>(scissor.width),
              static_cast<GLsizei>(scissor.height));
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
        return a.position == b.position && a.uv == b.uv && a.color == b.color && a.offset == b.offset;
    };
    // A clip's serial only tells it from its neighbours: the same stencils drawn the same way clip the same.
    const auto kind = [](const Batch& batch) {
        return std::tie(batch.look, batch.blend, batch.smooth, batch.clip.depth, batch.clip.marking,
                        batch.clip.inverted, batch.scissor);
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
    bool holds = still_ && still_->size() == frameSize() && stillClear_ == clear_ && chosen(held) == stillPieces_;

    std::unordered_map<Piece, int, PieceHash> since;
    for (const Piece& piece : pieces_) {
        const auto before = sameSince_.find(piece);
        since.emplace(piece, before == sameSince_.end() ? screensBegun_ : before->second);
    }
    sameSince_ = std::move(since);
    const auto sameSince = [this](int screen) {
        return holdable([&](const Piece& piece) { return sameSince_.at(piece) <= screen; });
    };
    // What was drawn the same in the last picture is worth a still picture once it has stayed so for two. One that
    // breaks, as when an animation in it moves on, is made again of what has stayed the same since it was made,
    // where that is worth it, and takes in the rest only as it grows.
    std::vector<bool> steady = sameSince(screensBegun_ - 1);
    if (still_ && !holds) {
        std::vector<bool> lasting = sameSince(stillMadeAt_);
        if (screensOf(chosen(lasting)) >= kWorthStill)
            steady = std::move(lasting);
    }
    std::vector<Piece> candidates = chosen(steady);
    const bool sameAgain = candidates == lastCandidates_ && clear_ == lastScreen_.clear;
    steadyFor_ = sameAgain ? steadyFor_ + 1 : 0;
    const double worth = screensOf(candidates);
    const bool grows = steadyFor_ >= kSteadyToGrow && worth >= screensOf(stillPieces_) + kWorthRedrawing;
    const bool renewed = sameAgain && worth >= kWorthStill && (!holds || grows);
    if (renewed) {
        renderStill(candidates);
        held = steady;
        holds = true;
    }
    lastCandidates_ = std::move(candidates);
    clearing_ = std::nullopt;
    if (!holds) {
        clearing_ =
            std::ranges::any_of(pieces_, [this](const Piece& piece) { return paintsAll(piece); }) ? viewport_ : Rect{};
        return pieces_;
    }

    std::vector<Piece> drawn;
    if (!renewed) {
        clearing_ = viewport_;
        drawn.push_back(stillPiece());
    }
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
    clearAround({});
    batch(pieces);
    submitAll();
    still_->copyFrom(viewport_);
    stillMadeAt_ = screensBegun_;
    stillSet_ = {pieces.begin(), pieces.end()};
    stillClear_ = clear_;
    stillPieces_ = std::move(pieces);
}

GlRenderer::Piece GlRenderer::stillPiece() const
{
    // Texel for pixel, so that the copy is exact.
    return screenFilling(*still_, kOverwrite, false);
}

GlRenderer::Piece GlRenderer::screenFilling(GlTexture& texture, Blend blend, bool smooth)
{
    Piece piece{.kind = {.texture = &texture, .look = texture.look(), .blend = blend, .smooth = smooth},
                .bounds = {-1, -1, 2, 2}};
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        piece.corners[i] = {kCorners[i] * 2.0F - 1.0F, kCorners[i], {255, 255, 255, 255}, {}};
    return piece;
}

// Backwards, so that the covers of all the pieces after a piece are known when it comes. A piece drawn as in the last
// screen is cut only around covers that are too: cut around one that moves, such as a pointing hand over a table, it
// would change with it over all its width, and all of it would be drawn again.
void GlRenderer::cullCovered(std::vector<Piece>& pieces) const
{
    if (!culls_)
        return;
    std::vector<Rect> covers;
    std::vector<Rect> steadyCovers;
    std::vector<Piece> kept;
    kept.reserve(pieces.size());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const std::optional<Rect> cover = coverOf(*piece);
        const auto since = sameSince_.find(*piece);
        const bool steady = since != sameSince_.end() && since->second < screensBegun_;
        const std::vector<Rect>& over = steady ? steadyCovers : covers;
        if (piece->paints() && !over.empty())
            uncover(*piece, over, kept);
        else
            kept.push_back(*piece);
        // Largest first, so that the few parts that a piece may be cut into go to what saves most.
        const auto larger = [](const Rect& a, const Rect& b) { return a.width * a.height > b.width * b.height; };
        if (cover)
            covers.insert(std::ranges::upper_bound(covers, *cover, larger), *cover);
        if (cover && steady)
            steadyCovers.insert(std::ranges::upper_bound(steadyCovers, *cover, larger), *cover);
    }
    if (!covers.empty()) {
        std::ranges::reverse(kept);
        pieces.swap(kept);
    }
}

// Where its picture is solid, an opaque piece drawn over what is there leaves alpha 1 whatever was under it.
std::optional<Rect> GlRenderer::coverOf(const Piece& piece) const
{
    const Batch& kind = piece.kind;
    if (!piece.paints() || kind.clip.depth > 0 || !paintsOver(kind.blend) || piece.corners[0].color.alpha < 255)
        return std::nullopt;
    const GlTexture& texture = *kind.texture;
    const Vertex& origin = piece.corners[0];
    const Vertex& across = piece.corners[1];
    const Vertex& up = piece.corners[5];

    // In texture coordinates, which run over the ink with v from the top.
    const std::optional<std::pair<Vec2, Vec2>> solid = texture.solidWithin(
        glm::min(origin.uv, glm::min(across.uv, up.uv)), glm::max(origin.uv, glm::max(across.uv, up.uv)));
    if (!solid)
        return std::nullopt;
    const Rect& ink = texture.ink();
    const Vec2 texels{ink.width * texture.size().width, ink.height * texture.size().height};
    auto [low, high] = *solid;
    // Smooth sampling mixes a texel with its neighbours, so the texels at the solid part's rim may take in clear ones;
    // past the picture's edge it reads its edge again.
    for (const int axis : {0, 1}) {
        if (low[axis] * texels[axis] > 0.5F)
            low[axis] += 1 / texels[axis];
        if (high[axis] * texels[axis] < texels[axis] - 0.5F)
            high[axis] -= 1 / texels[axis];
    }

    const Vec2 screen{viewport_.width, viewport_.height};
    const std::array<const Vertex*, 2> ends{&across, &up};
    // Along each side of the piece: where the solid part starts and ends, as fractions of the side.
    Vec2 first{};
    Vec2 last{};
    for (const int axis : {0, 1}) {
        const Vertex& end = *ends[axis];
        const float uvs = end.uv[axis] - origin.uv[axis];
        const float pixels = glm::length((end.position - origin.position) * screen / 2.0F);
        // A picture shown much smaller than it is is drawn from its smaller copies, where clear texels bleed in.
        if (uvs == 0 || (texture.hasMipmaps() && kind.smooth && pixels < kWholeDownTo * std::abs(uvs) * texels[axis]))
            return std::nullopt;
        const float from = (std::max(low[axis], std::min(origin.uv[axis], end.uv[axis])) - origin.uv[axis]) / uvs;
        const float to = (std::min(high[axis], std::max(origin.uv[axis], end.uv[axis])) - origin.uv[axis]) / uvs;
        if ((from < to) != (uvs > 0) || from == to)
            return std::nullopt;
        first[axis] = std::min(from, to);
        last[axis] = std::max(from, to);
    }
    // In pixels from the screen's lower left.
    const auto at = [&](Vec2 fractions) {
        const Vec2 device = origin.position + fractions.x * (across.position - origin.position) +
                            fractions.y * (up.position - origin.position);
        return (device + 1.0F) * screen / 2.0F;
    };
    std::optional<Rect> cover = isUpright(piece)
                                    ? Rect::spanning(glm::min(at(first), at(last)), glm::max(at(first), at(last)))
                                    : uprightWithin(at(first), at(Vec2{last.x, first.y}), at(Vec2{first.x, last.y}));
    if (!cover)
        return std::nullopt;
    // On the grid of the blocks that the GPU shades together, so that no block along a cut is shaded twice; the
    // screen's own edges cut nothing.
    const Vec2 offset{viewport_.x, viewport_.y};
    Vec2 from = glm::ceil((cover->low() + offset) / kBlock) * kBlock - offset;
    Vec2 to = glm::floor((cover->high() + offset) / kBlock) * kBlock - offset;
    for (const int axis : {0, 1}) {
        if (cover->low()[axis] <= 0)
            from[axis] = 0;
        if (cover->high()[axis] >= screen[axis])
            to[axis] = screen[axis];
    }
    if (from.x >= to.x || from.y >= to.y)
        return std::nullopt;
    cover = Rect::spanning(from, to);
    // A piece in a clip that the scissor cuts covers only what the scissor lets through.
    if (!kind.scissor.empty())
        cover = cover->overlap(
            Rect{kind.scissor.x - viewport_.x, kind.scissor.y - viewport_.y, kind.scissor.width, kind.scissor.height});
    if (cover->width * cover->height < kWorthCutting)
        return std::nullopt;
    return cover;
}

// The parallelogram is the corner's sum of its two sides from it. About its middle, a point `d` is inside where both
// of `d`'s parts along the half sides are at most one; for an upright box of half sizes w and h, where
// `a w + b h <= 1` for each side's row of the inverse: the largest box is where one of those bounds alone has its
// largest box, or where the two meet.
std::optional<Rect> GlRenderer::uprightWithin(Vec2 corner, Vec2 acrossEnd, Vec2 upEnd)
{
    const Vec2 halfAcross = (acrossEnd - corner) / 2.0F;
    const Vec2 halfUp = (upEnd - corner) / 2.0F;
    const Vec2 middle = corner + halfAcross + halfUp;
    const float determinant = halfAcross.x * halfUp.y - halfUp.x * halfAcross.y;
    if (std::abs(determinant) < 1e-6F)
        return std::nullopt;
    const std::array<Vec2, 2> bounds{glm::abs(Vec2{halfUp.y, -halfUp.x} / determinant),
                                     glm::abs(Vec2{-halfAcross.y, halfAcross.x} / determinant)};
    const auto fits = [&](Vec2 half) {
        return std::ranges::all_of(bounds, [&](Vec2 bound) { return glm::dot(bound, half) <= 1 + 1e-5F; });
    };
    std::vector<Vec2> candidates;
    for (const Vec2& bound : bounds)
        if (bound.x > 0 && bound.y > 0)
            candidates.push_back(0.5F / bound);
    const float meeting = bounds[0].x * bounds[1].y - bounds[1].x * bounds[0].y;
    if (std::abs(meeting) > 1e-9F)
        candidates.push_back(Vec2{bounds[1].y - bounds[0].y, bounds[0].x - bounds[1].x} / meeting);
    std::optional<Vec2> best;
    for (const Vec2& half : candidates)
        if (half.x > 0 && half.y > 0 && fits(half) && (!best || half.x * half.y > best->x * best->y))
            best = half;
    if (!best)
        return std::nullopt;
    return Rect::spanning(middle - *best, middle + *best);
}

void GlRenderer::uncover(const Piece& piece, const std::vector<Rect>& covers, std::vector<Piece>& kept) const
{
    Vec2 low = piece.corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : piece.corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const Part whole = partWithin(low.x, low.y, high.x, high.y);
    const auto meets = [&](const Rect& cover) { return overlaps(whole.reached, cover); };
    if (std::ranges::none_of(covers, meets)) {
        kept.push_back(piece);
        return;
    }
    // The parts do not overlap and look alike, so their order does not matter.
    const bool cuttable = isUpright(piece);
    const Rect onScreen{0, 0, viewport_.width, viewport_.height};
    std::vector<Part> parts{whole};
    bool changed = false;
    for (const Rect& cover : covers) {
        if (!meets(cover))
            continue;
        for (std::size_t i = 0; i < parts.size();) {
            const Part part = parts[i];
            const Rect hidden = part.reached.overlap(cover);
            // What lies beyond the screen is never drawn, so it need not be covered.
            const bool gone = overlaps(part.reached, cover) && within(part.reached.overlap(onScreen), cover);
            const bool cut = overlaps(part.reached, cover) && !gone && cuttable &&
                             hidden.width * hidden.height >= kWorthCutting && parts.size() + 3 <= kMostParts;
            if (!gone && !cut) {
                ++i;
                continue;
            }
            parts[i] = parts.back();
            parts.pop_back();
            if (cut)
                addAround(part, hidden, parts);
            changed = true;
        }
    }
    if (!changed) {
        kept.push_back(piece);
        return;
    }
    for (const Part& part : parts)
        kept.push_back(cutTo(piece, part));
}

GlRenderer::Part GlRenderer::partWithin(float left, float bottom, float right, float top) const
{
    // A pixel is drawn where its middle is inside; one that an edge passes close by may go either way.
    const auto first = [](float device, float pixels) {
        return std::ceil((device + 1) * pixels / 2 - 0.5F - kSnapping);
    };
    const auto end = [](float device, float pixels) {
        return std::floor((device + 1) * pixels / 2 - 0.5F + kSnapping) + 1;
    };
    return {left, bottom, right, top,
            Rect::spanning({first(left, viewport_.width), first(bottom, viewport_.height)},
                           {end(right, viewport_.width), end(top, viewport_.height)})};
}

void GlRenderer::addAround(const Part& part, const Rect& hidden, std::vector<Part>& parts) const
{
    const auto deviceX = [this](float pixel) { return pixel * 2 / viewport_.width - 1; };
    const auto deviceY = [this](float pixel) { return pixel * 2 / viewport_.height - 1; };
    const bool below = hidden.y > part.reached.y;
    const bool above = hidden.high().y < part.reached.high().y;
    const float bottom = below ? deviceY(hidden.y) : part.bottom;
    const float top = above ? deviceY(hidden.high().y) : part.top;
    if (below)
        parts.push_back(partWithin(part.left, part.bottom, part.right, bottom));
    if (above)
        parts.push_back(partWithin(part.left, top, part.right, part.top));
    if (hidden.x > part.reached.x)
        parts.push_back(partWithin(part.left, bottom, deviceX(hidden.x), top));
    if (hidden.high().x < part.reached.high().x)
        parts.push_back(partWithin(deviceX(hidden.high().x), bottom, part.right, top));
}

GlRenderer::Piece GlRenderer::cutTo(const Piece& piece, const Part& part)
{
    const Vertex& origin = piece.corners[0];
    const Vertex& across = piece.corners[1];
    const Vertex& up = piece.corners[5];
    Piece cut = piece;
    cut.bounds = Rect::spanning({part.left, part.bottom}, {part.right, part.top});
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        // A flip puts the quad's first corner on the right or at the top.
        const float x = (kCorners[i].x == 0) == (origin.position.x < across.position.x) ? part.left : part.right;
        const float y = (kCorners[i].y == 0) == (origin.position.y < up.position.y) ? part.bottom : part.top;
        const float s = (x - origin.position.x) / (across.position.x - origin.position.x);
        const float t = (y - origin.position.y) / (up.position.y - origin.position.y);
        cut.corners[i].position = {x, y};
        cut.corners[i].uv = origin.uv + s * (across.uv - origin.uv) + t * (up.uv - origin.uv);
    }
    return cut;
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
