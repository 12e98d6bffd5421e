// The renderer on OpenGL ES 2. It needs a current context with a stencil buffer for all of its life.
#pragma once

#include "platform/gl_texture.h"
#include "platform/worker.h"

#include <array>

namespace bw {

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(Size frame);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    /// The part of the surface that is the screen, in pixels from its lower left. The rest stays black.
    void setViewport(const Rect& pixels) { viewport_ = pixels; }
    /// Off, an image is decoded only if it is ever drawn, which suits a run that seldom draws.
    void setDecodingAhead(bool ahead) { decodingAhead_ = ahead; }
    /// On, a screen that would be the same picture as the one before is not drawn, for a host that then shows
    /// nothing new. Off, every screen is drawn, for a host that shows each one whatever it holds.
    void setSkippingUnchanged(bool skips) { skipsUnchanged_ = skips; }
    /// A target, or with null the screen as last drawn.
    Bitmap read(Texture* target);
    /// Waits for the GPU, so that a frame can be timed.
    static void finish() { glFinish(); }
    void finishSaving() { saver_.waitUntilIdle(); }
    /// Waits for the pictures and smaller copies being made, so that a test sees them arrive at a step it knows.
    void finishDecoding()
    {
        for (Worker& decoder : decoders_)
            decoder.waitUntilIdle();
    }
    /// Of the latest picture.
    int drawCalls() const { return drawCalls_; }

    Size frameSize() const override { return {viewport_.width, viewport_.height}; }
    TexturePtr makeImage(const AssetFile& png, Size size) override;
    TexturePtr makeText(const AssetFile& font, const std::string& text, const TextStyle& style) override;
    TexturePtr makeTarget(Size size) override { return std::make_shared<GlTexture>(size); }
    void beginScreen(Size design) override;
    void beginTarget(Texture& target) override;
    void draw(const Quad& quad) override;
    void end() override;
    void beginStencil(bool inverted) override;
    void beginClipped() override;
    void endClipped() override;
    void save(Texture* target, const std::string& path, Saved saved) override;
    bool screenDrawn() const override { return screenDrawn_; }
    void redraw() override { redraw_ = true; }
    void prepareMade() override;

private:
    struct Vertex {
        Vec2 position{};
        Vec2 uv{};
        Pixel color;
    };

    /// One level of clipping. Each has a bit of the stencil buffer, set where drawing may show.
    struct ClipState {
        int depth = 0;
        bool marking = false; ///< The stencil of level `depth` is being drawn.
        bool inverted = false;
        unsigned serial = 0; ///< Tells one clip's stencil from the next's.

        bool operator==(const ClipState&) const = default;
    };

    /// A run of quads that one call can draw.
    struct Batch {
        GlTexture* texture = nullptr; ///< Null for the batch that only clears a clip's stencil bit.
        std::uint64_t look = 0;       ///< The texture's, when the batch was made.
        Blend blend;
        bool smooth = true;
        ClipState clip;
        GLint first = 0;
        GLsizei count = 0;

        bool operator==(const Batch&) const = default;
    };

    /// What a screen was drawn from: the same again draws the same picture.
    struct Screen {
        Rect viewport;
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;
    };

    std::shared_ptr<GlTexture> remember(std::shared_ptr<GlTexture> texture);
    void begin(GLuint framebuffer, const Rect& pixels, Size world);
    void addQuad(const Batch& kind, const Quad& quad, const Rect& area, const Rect& source);
    void submit(const Batch& batch);
    void applyClip(const ClipState& clip) const;
    bool showsNothingNew() const;

    Rect viewport_;
    GLuint plainProgram_;
    GLuint stencilProgram_;
    GLuint buffer_ = 0;
    GlTexture white_;
    Typesetter typesetter_;
    bool decodingAhead_ = true;
    bool skipsUnchanged_ = false;

    Rect world_;
    float pixelsPerUnit_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    ClipState clip_;
    int drawCalls_ = 0;
    bool onScreen_ = false; ///< Whether the picture being made is the screen.
    Screen lastScreen_;
    bool screenDrawn_ = false;
    bool redraw_ = true;

    std::vector<std::weak_ptr<GlTexture>> made_; ///< Pictures and texts since the last scene opened.
    static constexpr std::size_t kFewMade = 256;
    std::size_t forgetGoneAt_ = kFewMade;
    std::array<Worker, 3> decoders_;
    std::size_t nextDecoder_ = 0;
    std::mutex savesMutex_;
    std::map<std::string, std::shared_ptr<Bitmap>> unsaved_; ///< The newest picture for each path.
    bool lastSaveSucceeded_ = false;                         ///< The saver's own.
    Worker saver_;
};

} // namespace bw
