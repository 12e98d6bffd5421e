// The renderer on OpenGL ES 2. It needs a current context with a stencil buffer for all of its life. It records each
// picture as a draw list, decides with the passes in render/ what of it to draw, and has the backend draw that.
#pragma once

#include "platform/gl_backend.h"
#include "platform/gl_saver.h"
#include "platform/gl_texture_maker.h"
#include "platform/gl_warm_up.h"
#include "platform/render/frame_builder.h"
#include "platform/render/still_picture.h"

namespace bw {

/// What is worth drawing of a screen depends on what the host's surface does with the one before.
struct SurfacePasses {
    /// A surface that keeps its picture need only be drawn where the next differs.
    bool searchesChanges = false;
    /// A swapped surface is cleared whole, which a GPU that draws in tiles does without reading back what the surface
    /// held.
    bool clearsWhole = false;
};
/// A window that is never swapped, and shown by copying from it.
inline constexpr SurfacePasses kKeptSurface{.searchesChanges = true};
/// A phone's, which is swapped.
inline constexpr SurfacePasses kSwappedSurface{.clearsWhole = true};

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(Size frame);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override = default;

    /// Reads back what only the GPU holds, the pixels of the targets, should the context be lost before the next
    /// screen: a host that may lose it calls this as the game goes to the background.
    void keepTargets();
    /// Once the game goes on in the same context, what was read back is of no more use.
    void dropKeptTargets() { maker_.dropKeptTargets(); }
    /// In a new context, with none of the GL objects of the old: makes them all again, and goes on where it was.
    void reviveContext();
    /// The part of the surface that is the screen, in pixels from its lower left. The rest stays black.
    void setViewport(const Rect& pixels) { viewport_ = pixels; }
    /// Off, an image is decoded only if it is ever drawn, and the smaller copies that a large one gets late go to the
    /// GPU at once rather than a part a frame, which suits a run that seldom draws.
    void setDecodingAhead(bool ahead) { maker_.setDecodingAhead(ahead); }
    /// On, a screen that would be the same picture as the one before is not drawn, for a host that then shows
    /// nothing new. Off, every screen is drawn, for a host that shows each one whatever it holds.
    void setSkippingUnchanged(bool skips) { skipsUnchanged_ = skips; }
    /// What the host's surface does with a screen once it is shown, which decides what is worth drawing of the next.
    /// On, the surface keeps what was drawn on it until it is drawn on again, as one that is never swapped does: a
    /// screen is then drawn only where it differs from the one before, and `drawnOnly` tells the host what to show.
    /// Off, it is swapped, as a phone's is, and each screen is drawn whole.
    /// What a surface that did not keep its screen was last drawn from is not known, so the next is drawn whole.
    void setKeepingScreen(bool keeps)
    {
        const SurfacePasses& passes = keeps ? kKeptSurface : kSwappedSurface;
        redraw_ = redraw_ || passes.searchesChanges != passes_.searchesChanges;
        passes_ = passes;
    }
    /// The parts of the surface, in pixels from its lower left, that the latest screen drew; none where it drew all.
    const std::vector<Rect>& drawnOnly() const { return drawnOnly_; }
    /// A target, or with null the screen as last drawn.
    Bitmap read(Texture* target);
    /// Waits for the GPU, so that a frame can be timed.
    static void finish() { glFinish(); }
    /// Reads back the targets still waiting for it, and waits until every picture asked for is on disk.
    void finishSaving() { saver_.finish(); }
    /// The targets saved and not read back yet: each is read a frame later, when the GPU has drawn it.
    std::size_t savesToRead() const { return saver_.waiting(); }
    /// Waits for the pictures and smaller copies being made, so that a test sees them arrive at a step it knows.
    void finishDecoding() { maker_.finishDecoding(); }
    /// Of the latest picture.
    int drawCalls() const { return drawCalls_; }
    /// What is left to ready for drawing, one a frame: none but in the first frames after the launch's first picture.
    std::size_t preparingLeft() const { return warmUp_.left(); }
    /// Of the latest screen: the screens' worth of pixels that its pieces cover.
    double shadedScreens() const { return shadedScreens_; }
    /// Off, what later opaque pieces cover, and the clear parts of pictures whose ink lies apart, are drawn all the
    /// same, so that a test can tell that the picture is the same.
    void setCulling(bool culls);

    Size frameSize() const override { return {viewport_.width, viewport_.height}; }
    TexturePtr makeImage(const AssetFile& png, Size size) override { return maker_.makeImage(png, size); }
    TexturePtr makeText(const AssetFile& font, const std::string& text, const TextStyle& style) override
    {
        return maker_.makeText(font, text, style);
    }
    TexturePtr makeTarget(Size size) override { return maker_.makeTarget(size); }
    void beginScreen(Size design) override;
    void beginTarget(Texture& target) override;
    void draw(const Quad& quad) override;
    void end() override;
    void beginStencil(bool inverted) override { builder_.beginStencil(inverted); }
    void beginClipped() override { builder_.beginClipped(); }
    void endClipped() override { builder_.endClipped(); }
    void save(Texture* target, const std::string& path, Saved saved) override;
    bool screenDrawn() const override { return screenDrawn_; }
    void redraw() override { redraw_ = true; }
    void prepareMade() override;

private:
    /// A screen's pieces to draw, and what of the surface is cleared first.
    struct Drawn {
        Pieces pieces;
        std::optional<Rect> clearing; ///< As the still picture's plan has it.
        bool stillRemade = false;
    };

    void begin(GLuint framebuffer, const Rect& pixels, Size world, bool onScreen);
    void learnEdgeRule();
    Drawn withStill(const DrawList& screen);
    void renderStill(const Pieces& pieces, glm::vec3 clear);
    /// The parts of the screen that differ from what the surface holds, given what is drawn of it after culling.
    std::vector<Rect> partsChanged(const DrawList& screen, const Drawn& drawn);
    /// Clears the surface around `kept`, the pixels that the picture paints over whatever they held; with none, all.
    void clearAround(const Rect& kept, glm::vec3 color);
    void drawPieces(const Pieces& pieces);

    Rect viewport_;
    GlBackend backend_;
    GlTexture white_;
    GlTextureMaker maker_;
    GlWarmUp warmUp_{backend_, maker_, white_};
    GlSaver saver_;
    FrameBuilder builder_;
    StillPicture still_;
    std::unique_ptr<GlTexture> stillTexture_;
    SurfacePasses passes_ = kSwappedSurface;
    bool skipsUnchanged_ = false;
    bool culls_ = true;
    bool onScreen_ = false;            ///< Whether the picture being made is the screen.
    std::optional<EdgeRule> edgeRule_; ///< The screen's, learnt before its first picture.
    DrawList lastScreen_;              ///< Kept rather than cleared, so that the next screen can be told apart from it.
    DrawList lastCut_;                 ///< What the last screen drew after culling, but for its still picture.
    std::vector<Rect> drawnOnly_;
    int drawCalls_ = 0;
    double shadedScreens_ = 0;
    bool screenDrawn_ = false;
    bool redraw_ = true;
    int screensBegun_ = 0;
    int lateCopiesSentIn_ = -1; ///< The screen in which a part of a texture's late smaller copies last went up.
};

} // namespace bw
