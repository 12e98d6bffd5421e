// A picture in OpenGL. Its pixels may be prepared on another thread, and go to the GPU when first drawn.
#pragma once

#include "platform/bitmap.h"
#include "platform/render/draw_list.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace bw {

/// Small pictures, such as particles that shrink as they fade, get their smaller copies at once.
inline constexpr int kAlwaysMipmapped = 256 * 256;

/// Made by whichever thread asks first, with the smaller copies of a small picture.
class LazyBitmap {
public:
    explicit LazyBitmap(std::function<Bitmap()> make) : make_(std::move(make)) {}

    Bitmap& get()
    {
        std::call_once(once_, [this] {
            bitmap_ = make_();
            if (!bitmap_.pixels.empty() && bitmap_.width * bitmap_.height <= kAlwaysMipmapped)
                smaller_ = mipmapsOf(bitmap_);
            made_.store(true, std::memory_order_release);
        });
        return bitmap_;
    }
    /// From level 1 down, for a small picture; after `get`.
    const std::vector<Bitmap>& smaller() const { return smaller_; }
    /// Whether `get` would not wait or make it.
    bool made() const { return made_.load(std::memory_order_acquire); }
    /// What makes the picture, again should it be wanted again.
    const std::function<Bitmap()>& source() const { return make_; }

private:
    std::function<Bitmap()> make_;
    std::once_flag once_;
    Bitmap bitmap_;
    std::vector<Bitmap> smaller_;
    std::atomic<bool> made_ = false;
};

/// The smaller copies of a picture, from level 1 down, made on another thread, with the picture itself.
struct LateMipmaps {
    Bitmap whole;
    std::vector<Bitmap> levels;
    std::atomic<bool> done = false;
};

/// Of a large picture's smaller copies that arrive late, at most so many pixels go to the GPU in a frame.
inline constexpr int kLatePixelsAFrame = 256 * 1024;

class GlTexture final : public Texture, public Picture, public std::enable_shared_from_this<GlTexture> {
public:
    /// `remake` gives the picture again, should its smaller copies be wanted once it has gone to the GPU. The bitmap's
    /// source makes it again in a new context.
    GlTexture(std::string name, Size size, std::shared_ptr<LazyBitmap> bitmap, std::function<Bitmap()> remake = {});
    /// A transparent render target with a stencil.
    explicit GlTexture(Size size);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    /// Must come before the rest, and after `wantMipmaps` if the first drawing is small. Answers whether there is
    /// anything to draw.
    bool upload();
    /// Whether `upload` would only send pixels to the GPU, with nothing to wait for or to make.
    bool decoded() const { return !waiting_ || waiting_->made(); }
    bool uploaded() const { return !waiting_; }
    /// Tells this texture, as it looks now, from any other and from itself as it looked before. It changes when its
    /// pixels or its smaller copies do.
    std::uint64_t look() const override { return look_; }
    void changeLook();
    /// Takes these pixels of the bound framebuffer, from its lower left, as its own.
    void copyFrom(const Rect& pixels);
    Size extent() const override { return size(); }
    const Rect& ink() const override { return ink_; }
    bool opaque() const override { return opaque_; }
    const std::optional<Pixel>& plain() const override { return plain_; }
    /// A large upright part of the picture between these texture coordinates (which run over the ink, with v from the
    /// top) where it is fully opaque, as its bitmap has it, in texture coordinates; none for text and targets.
    std::optional<std::pair<Vec2, Vec2>> solidWithin(Vec2 low, Vec2 high) const override;
    /// The parts of the ink to draw, for a picture whose ink lies in parts apart; empty for one to draw whole.
    const std::vector<InkPart>& inkParts() const override { return inkParts_; }
    /// Whether it is drawn from smaller copies where it is shown smaller than it is.
    bool hasMipmaps() const override { return hasMipmaps_; }
    GLuint framebuffer() const { return framebuffer_; }

    /// From now on it is drawn from smaller copies where that looks better. Those of a large picture are made by the
    /// chore that `mipmapChore` hands out once, and used once it is done; until then it is drawn from the whole.
    void wantMipmaps() { wantsMipmaps_ = framebuffer_ == 0; }
    std::function<void()> mipmapChore();
    /// Sends a part of the smaller copies that the chore made, or with `all` the rest, once they are there, and
    /// answers whether it sent any. They go into a texture of their own, with the picture again, which takes this
    /// one's place once it is whole: added to this one, they would make the driver move the picture, all in one frame.
    bool sendSmallerCopies(bool all);
    void bind(bool smooth);

    /// For a target, reads back its pixels, which only the GPU holds, so that `revive` can give them back; they are
    /// kept until then or `dropKept`.
    void keep();
    void dropKept() { kept_ = Bitmap{}; }
    /// Its GL objects went with their context: it makes them again in the one now current, and looks new. A picture
    /// goes to the GPU again at its first drawing, made again from its source; the bitmap is returned so that it can be
    /// made ahead. A target gets the pixels that `keep` read back, or starts transparent.
    std::shared_ptr<LazyBitmap> revive();

private:
    void create(int width, int height, const Pixel* pixels);
    void makeTarget(const Pixel* pixels);
    void uploadMipmaps(const std::vector<Bitmap>& levels);
    void makeRoomWithCopies();
    void sendRowsWithCopies(int most);

    std::shared_ptr<LazyBitmap> waiting_;
    std::function<Bitmap()> source_; ///< Of a picture.
    bool remakesForCopies_ = false;
    std::function<Bitmap()> remake_;
    Bitmap kept_; ///< A target's pixels, read back, with rows from the bottom.
    std::shared_ptr<LateMipmaps> late_;
    Rect ink_{0, 0, 1, 1};
    bool opaque_ = false;
    std::optional<Pixel> plain_;
    Rect solid_;
    SolidCells solidCells_;
    struct RegionHash {
        std::size_t operator()(const PixelBox& box) const
        {
            return std::hash<std::uint64_t>{}(
                (std::uint64_t(std::uint16_t(box.left)) << 48) | (std::uint64_t(std::uint16_t(box.top)) << 32) |
                (std::uint64_t(std::uint16_t(box.right)) << 16) | std::uint16_t(box.bottom));
        }
    };
    /// The largest box of solid cells within each region of the picture asked about so far.
    mutable std::unordered_map<PixelBox, PixelBox, RegionHash> solidWithinRegion_;
    Vec2 inkPixels_{}; ///< The size of the picture's ink, in its pixels.
    std::vector<InkPart> inkParts_;
    bool wantsMipmaps_ = false;
    bool hasMipmaps_ = false;
    GLuint id_ = 0;
    GLuint withCopies_ = 0;   ///< The texture that the late copies go into.
    bool copiesSent_ = false; ///< Into `withCopies_`.
    int rowsSent_ = 0;        ///< Of the picture, into `withCopies_`.
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
    std::uint64_t look_ = 0;
};

/// The pictures and targets that a renderer has made and that are alive, so that a new context can have them all.
class GlTextures {
public:
    void add(const std::shared_ptr<GlTexture>& texture);
    /// Reads back the pixels of every target, which `revive` gives back, until `dropKept`.
    void keepTargets();
    void dropKept();
    /// Each texture's `revive`. Answers the bitmaps of pictures from files, which can be made ahead.
    std::vector<std::shared_ptr<LazyBitmap>> revive();

private:
    template <class Each>
    void forEach(Each each);

    static constexpr std::size_t kFew = 256;
    std::vector<std::weak_ptr<GlTexture>> alive_;
    std::size_t forgetGoneAt_ = kFew;
    bool kept_ = false;
};

} // namespace bw
