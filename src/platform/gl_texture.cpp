#include "platform/gl_texture.h"

#include <GLES2/gl2ext.h>

#include <utility>

namespace bw {
namespace {

std::atomic<std::uint64_t> lastLook = 0;

std::vector<InkPart> partsOf(const Bitmap& bitmap)
{
    // The same pixel edge gives the same fraction, whichever box it bounds.
    const auto across = [&](int x) { return bitmap.ink.x + bitmap.ink.width * static_cast<float>(x) / bitmap.width; };
    const auto up = [&](int y) {
        return bitmap.ink.y + bitmap.ink.height * static_cast<float>(bitmap.height - y) / bitmap.height;
    };
    std::vector<InkPart> parts;
    for (const PixelBox& box : bitmap.inkBoxes)
        parts.push_back({across(box.left), up(box.bottom), across(box.right), up(box.top)});
    return parts;
}

} // namespace

GlTexture::GlTexture(std::string name, Size size, std::shared_ptr<LazyBitmap> bitmap, std::function<Bitmap()> remake)
    : Texture(std::move(name), size), waiting_(std::move(bitmap)), source_(waiting_->source()),
      remakesForCopies_(static_cast<bool>(remake)), remake_(std::move(remake))
{
    changeLook();
}

GlTexture::GlTexture(Size size) : Texture("", size)
{
    changeLook();
    makeTarget(nullptr);
}

void GlTexture::makeTarget(const Pixel* pixels)
{
    const int width = std::max(1, static_cast<int>(size().width));
    const int height = std::max(1, static_cast<int>(size().height));
    create(width, height, pixels);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (!pixels) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

GlTexture::~GlTexture()
{
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &id_);
    glDeleteTextures(1, &withCopies_);
}

bool GlTexture::upload()
{
    if (const std::shared_ptr<LazyBitmap> waiting = std::exchange(waiting_, nullptr)) {
        const Bitmap& bitmap = waiting->get();
        ink_ = bitmap.ink;
        opaque_ = bitmap.opaque;
        plain_ = bitmap.plain;
        solid_ = bitmap.solid;
        solidCells_ = bitmap.solidCells;
        solidWithinRegion_.clear();
        inkPixels_ = {bitmap.width, bitmap.height};
        inkParts_ = partsOf(bitmap);
        if (!bitmap.pixels.empty()) {
            create(bitmap.width, bitmap.height, bitmap.pixels.data());
            if (bitmap.width * bitmap.height <= kAlwaysMipmapped) {
                uploadMipmaps(waiting->smaller());
                hasMipmaps_ = glGetError() == GL_NO_ERROR;
                remake_ = nullptr;
                changeLook();
            } else if (wantsMipmaps_)
                remake_ = [waiting] { return waiting->get(); }; // Already decoded: the copies come from it.
        }
    }
    return id_ != 0;
}

// The whole's solid part, or that of the region's own cells, whichever is larger: a page of a skeleton's parts has
// one large solid part at most, and each of its parts has some.
std::optional<std::pair<Vec2, Vec2>> GlTexture::solidWithin(Vec2 low, Vec2 high) const
{
    using Box = std::pair<Vec2, Vec2>;
    const auto area = [](const Box& box) { return (box.second.x - box.first.x) * (box.second.y - box.first.y); };
    std::optional<Box> best;
    if (!solid_.empty()) {
        const Vec2 from =
            glm::max(low, Vec2{(solid_.x - ink_.x) / ink_.width, (ink_.high().y - solid_.high().y) / ink_.height});
        const Vec2 to =
            glm::min(high, Vec2{(solid_.high().x - ink_.x) / ink_.width, (ink_.high().y - solid_.y) / ink_.height});
        if (from.x < to.x && from.y < to.y)
            best = Box{from, to};
    }
    // The region's edges within a hundredth of a pixel are on it.
    constexpr float kNear = 0.01F;
    const Vec2 first = glm::ceil(low * inkPixels_ - kNear);
    const Vec2 last = glm::floor(high * inkPixels_ + kNear);
    const PixelBox region{static_cast<int>(first.x), static_cast<int>(first.y), static_cast<int>(last.x),
                          static_cast<int>(last.y)};
    // A skeleton's parts ask for the same regions of their page frame after frame.
    const auto [known, isNew] = solidWithinRegion_.try_emplace(region);
    if (isNew)
        known->second = solidCells_.largestWithin(region);
    const PixelBox cells = known->second;
    if (cells.area() > 0) {
        const Box box{Vec2{cells.left, cells.top} / inkPixels_, Vec2{cells.right, cells.bottom} / inkPixels_};
        if (!best || area(box) > area(*best))
            best = box;
    }
    return best;
}

void GlTexture::changeLook()
{
    look_ = ++lastLook;
}

void GlTexture::copyFrom(const Rect& pixels)
{
    changeLook();
    glBindTexture(GL_TEXTURE_2D, id_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y),
                        static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
}

void GlTexture::bind(bool smooth)
{
    glBindTexture(GL_TEXTURE_2D, id_);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth && hasMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

// Made here rather than by the GPU: a software GPU takes a tenth of a second over its first ones. Into the bound
// texture.
void GlTexture::uploadMipmaps(const std::vector<Bitmap>& levels)
{
    GLint number = 0;
    for (const Bitmap& level : levels)
        glTexImage2D(GL_TEXTURE_2D, ++number, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
}

bool GlTexture::sendSmallerCopies(bool all)
{
    if (!late_ || !late_->done.load(std::memory_order_acquire))
        return false;
    if (late_->levels.empty()) {
        late_ = nullptr;
        return false;
    }
    if (withCopies_ == 0) {
        makeRoomWithCopies();
        if (!all)
            return true;
    }
    if (!copiesSent_) {
        glBindTexture(GL_TEXTURE_2D, withCopies_);
        uploadMipmaps(late_->levels);
        copiesSent_ = true;
        if (!all)
            return true;
    }
    const int rows = all ? late_->whole.height : std::max(1, kLatePixelsAFrame / late_->whole.width);
    sendRowsWithCopies(rows);
    return true;
}

// Room for the picture itself goes first, so that the driver makes room for every level at once. Given the copies
// first, it guesses the picture's size from them, wrongly for an odd size, and at the first drawing it would move the
// picture and every copy into new room, all in one frame. The copies follow a frame later, since making room takes a
// large picture's driver a while, and then the picture a few rows a frame.
void GlTexture::makeRoomWithCopies()
{
    const Bitmap& whole = late_->whole;
    glGenTextures(1, &withCopies_);
    glBindTexture(GL_TEXTURE_2D, withCopies_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, whole.width, whole.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    copiesSent_ = false;
    rowsSent_ = 0;
}

void GlTexture::sendRowsWithCopies(int most)
{
    const Bitmap& whole = late_->whole;
    const int rows = std::min(whole.height - rowsSent_, most);
    glBindTexture(GL_TEXTURE_2D, withCopies_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsSent_, whole.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    whole.pixels.data() + std::ptrdiff_t{rowsSent_} * whole.width);
    rowsSent_ += rows;
    if (rowsSent_ < whole.height)
        return;
    // Should the GPU have refused them, the picture stays as it was, drawn from the whole.
    if (glGetError() == GL_NO_ERROR) {
        std::swap(id_, withCopies_);
        hasMipmaps_ = true;
        changeLook();
    }
    glDeleteTextures(1, &withCopies_);
    withCopies_ = 0;
    late_ = nullptr;
}

std::function<void()> GlTexture::mipmapChore()
{
    if (!wantsMipmaps_ || hasMipmaps_ || late_ || !remake_ || waiting_)
        return nullptr;
    late_ = std::make_shared<LateMipmaps>();
    return [wanted = std::weak_ptr(late_), picture = std::exchange(remake_, nullptr)] {
        if (wanted.expired())
            return;
        Bitmap whole = picture();
        std::vector<Bitmap> levels;
        if (!whole.pixels.empty())
            levels = mipmapsOf(whole);
        if (const std::shared_ptr<LateMipmaps> late = wanted.lock()) {
            late->whole = std::move(whole);
            late->levels = std::move(levels);
            late->done.store(true, std::memory_order_release);
        }
    };
}

void GlTexture::keep()
{
    if (framebuffer_ == 0)
        return;
    kept_ = Bitmap{.width = std::max(1, static_cast<int>(size().width)),
                   .height = std::max(1, static_cast<int>(size().height))};
    kept_.pixels.resize(static_cast<std::size_t>(kept_.width) * kept_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, kept_.width, kept_.height, GL_RGBA, GL_UNSIGNED_BYTE, kept_.pixels.data());
}

// The old names belong to the lost context, where they may stand for nothing or for another's objects: they are
// forgotten, never deleted.
std::shared_ptr<LazyBitmap> GlTexture::revive()
{
    const bool target = framebuffer_ != 0;
    id_ = withCopies_ = framebuffer_ = stencil_ = 0;
    late_ = nullptr;
    copiesSent_ = false;
    rowsSent_ = 0;
    hasMipmaps_ = false;
    changeLook();
    if (target) {
        makeTarget(kept_.pixels.empty() ? nullptr : kept_.pixels.data());
        dropKept();
        return nullptr;
    }
    // One that never went to the GPU has nothing to make again.
    if (!waiting_)
        waiting_ = std::make_shared<LazyBitmap>(source_);
    remake_ = remakesForCopies_ ? source_ : nullptr;
    return name().empty() ? nullptr : waiting_;
}

void GlTexture::create(int width, int height, const Pixel* pixels)
{
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlTextures::add(const std::shared_ptr<GlTexture>& texture)
{
    // A label that changes every step makes a text every step: forget those that are gone.
    if (alive_.size() >= forgetGoneAt_) {
        std::erase_if(alive_, [](const std::weak_ptr<GlTexture>& texture) { return texture.expired(); });
        forgetGoneAt_ = 2 * alive_.size() + kFew;
    }
    alive_.emplace_back(texture);
}

template <class Each>
void GlTextures::forEach(Each each)
{
    for (const std::weak_ptr<GlTexture>& texture : alive_)
        if (const std::shared_ptr<GlTexture> alive = texture.lock())
            each(*alive);
}

void GlTextures::keepTargets()
{
    forEach([](GlTexture& texture) { texture.keep(); });
    kept_ = true;
}

void GlTextures::dropKept()
{
    if (std::exchange(kept_, false))
        forEach([](GlTexture& texture) { texture.dropKept(); });
}

std::vector<std::shared_ptr<LazyBitmap>> GlTextures::revive()
{
    std::vector<std::shared_ptr<LazyBitmap>> bitmaps;
    forEach([&](GlTexture& texture) {
        if (std::shared_ptr<LazyBitmap> bitmap = texture.revive())
            bitmaps.push_back(std::move(bitmap));
    });
    kept_ = false;
    return bitmaps;
}

} // namespace bw
