// The renderer on OpenGL ES 2. It needs a current context with a stencil buffer for all of its life.
#pragma once

#include "platform/gl_texture.h"
#include "platform/worker.h"

#include <glm/vec3.hpp>

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace bw {

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(Size frame);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    /// Reads back what only the GPU holds, the pixels of the targets, should the context be lost before the next
    /// screen: a host that may lose it calls this as the game goes to the background.
    void keepTargets();
    /// Once the game goes on in the same context, what was read back is of no more use.
    void dropKeptTargets();
    /// In a new context, with none of the GL objects of the old: makes them all again, and goes on where it was.
    void reviveContext();
    /// The part of the surface that is the screen, in pixels from its lower left. The rest stays black.
    void setViewport(const Rect& pixels) { viewport_ = pixels; }
    /// Off, an image is decoded only if it is ever drawn, and the smaller copies that a large one gets late go to the
    /// GPU at once rather than a part a frame, which suits a run that seldom draws.
    void setDecodingAhead(bool ahead) { decodingAhead_ = ahead; }
    /// On, a screen that would be the same picture as the one before is not drawn, for a host that then shows
    /// nothing new. Off, every screen is drawn, for a host that shows each one whatever it holds.
    void setSkippingUnchanged(bool skips) { skipsUnchanged_ = skips; }
    /// On, the surface keeps what was drawn on it until it is drawn on again, as one that is never swapped does: a
    /// screen is then drawn only where it differs from the one before, and `drawnOnly` tells the host what to show.
    void setKeepingScreen(bool keeps) { keepsScreen_ = keeps; }
    /// The parts of the surface, in pixels from its lower left, that the latest screen drew; none where it drew all.
    const std::vector<Rect>& drawnOnly() const { return drawnOnly_; }
    /// A target, or with null the screen as last drawn.
    Bitmap read(Texture* target);
    /// Waits for the GPU, so that a frame can be timed.
    static void finish() { glFinish(); }
    /// Reads back the targets still waiting for it, and waits until every picture asked for is on disk.
    void finishSaving();
    /// The targets saved and not read back yet: each is read a frame later, when the GPU has drawn it.
    std::size_t savesToRead() const { return savesToRead_.size(); }
    /// Waits for the pictures and smaller copies being made, so that a test sees them arrive at a step it knows.
    void finishDecoding()
    {
        for (Worker& decoder : decoders_)
            decoder.waitUntilIdle();
    }
    /// Of the latest picture.
    int drawCalls() const { return drawCalls_; }
    /// Of the latest screen: the screens' worth of pixels that its pieces cover.
    double shadedScreens() const { return shadedScreens_; }
    /// Off, what later opaque pieces cover, and the clear parts of pictures whose ink lies apart, are drawn all the
    /// same, so that a test can tell that the picture is the same.
    void setCulling(bool culls) { culls_ = culls; }

    Size frameSize() const override { return {viewport_.width, viewport_.height}; }
    TexturePtr makeImage(const AssetFile& png, Size size) override;
    TexturePtr makeText(const AssetFile& font, const std::string& text, const TextStyle& style) override;
    TexturePtr makeTarget(Size size) override;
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
        Pixel offset; ///< Added in proportion to the picture's alpha: what the dimmers above it lay over it.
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
        Rect scissor; ///< In pixels of the framebuffer; empty for none. For a stencil's clearing, what it clears.
        bool turned = false; ///< Has colour added by a dimmer left out.
        GLint first = 0;
        GLsizei count = 0;
    };

    /// A quad as it will be drawn, kept until the end of the picture. One that a later picture draws again the same
    /// way can go into the still picture.
    struct Piece {
        Batch kind;
        std::array<Vertex, 6> corners{};
        Rect bounds; ///< In device coordinates, from -1 to 1.
        bool fillsScreen = false;

        bool paints() const { return kind.texture && !kind.clip.marking; }
        /// Drawn the same way: over the same look of the same texture, so the same again draws the same pixels.
        bool operator==(const Piece& other) const;
    };
    struct PieceHash {
        std::size_t operator()(const Piece& piece) const;
    };

    /// What a screen was drawn from, before the still picture took the place of any of it: the same again draws the
    /// same picture.
    struct Screen {
        Rect viewport;
        glm::vec3 clear{};
        std::vector<Piece> pieces;
    };

    /// A see-through colour over the whole screen, such as a popup's dimmer. Laid over a colour `c`, it gives
    /// `kept * c + added`.
    struct Veil {
        float kept = 1;
        glm::vec3 added{};
    };

    /// A target to save once the GPU has drawn it, so that reading it back waits for nothing.
    struct SaveToRead {
        std::shared_ptr<GlTexture> target;
        std::string path;
        Saved saved;
        int screensBefore = 0; ///< Begun when it was asked for.
    };

    void makeGlObjects();
    void decodeAhead(const std::shared_ptr<LazyBitmap>& bitmap);
    std::shared_ptr<GlTexture> remember(std::shared_ptr<GlTexture> texture);
    void begin(GLuint framebuffer, const Rect& pixels, Size world);
    /// Of a quad, before its transform: where each corner lands and what it reads of its texture.
    struct Corner {
        Vec2 area;
        Vec2 uv;
    };
    using Corners = std::array<Corner, 6>;

    void addQuad(const Batch& kind, const Quad& quad, const Rect& area, const Rect& source);
    /// Whether a picture whose ink lies in parts apart is drawn as those parts: what it leaves out must be what
    /// changes nothing.
    bool drawsInParts(const Quad& quad, const GlTexture& texture) const;
    /// `whole` is where the whole of the ink lands, and what it reads of the texture.
    void addInkParts(const Batch& kind, const Quad& quad, const Rect& inked, std::pair<Rect, Rect> whole);
    /// Has the turned piece last added, whose picture's ink lies in parts apart, drawn only where it can colour.
    void showThroughInkWindows();
    void addPiece(const Batch& kind, const Quad& quad, const Corners& corners);
    void submit(const Batch& batch);
    void applyClip(const ClipState& clip) const;
    /// Whether a pixel whose middle lies on an edge of an upright quad is drawn, for each edge.
    struct EdgeRule {
        bool left = false;
        bool right = false;
        bool bottom = false;
        bool top = false;
    };

    bool scissorRectangleClip(std::vector<Piece>::iterator clearing);
    void clearStencilOnlyAround(std::vector<Piece>::iterator clearing);
    /// Whether the piece paints every pixel of the screen over whatever was there.
    bool paintsAll(const Piece& piece) const;
    /// Clears the surface around `kept`, the pixels that the picture paints over whatever they held; with none, all.
    void clearAround(const Rect& kept);
    static void useScissor(const Rect& scissor);
    static std::optional<Rect> rectangleMarked(std::span<const Piece> marks);
    /// A point in device coordinates, in pixels of the framebuffer being drawn.
    Vec2 inPixels(Vec2 device) const;
    /// The pixels of the framebuffer under a box in device coordinates, to the fraction of a pixel.
    Rect pixelsAbout(const Rect& device) const;
    /// The whole pixels of the framebuffer that a box in device coordinates may reach as it is drawn, and one more
    /// about them for the rasteriser's rounding.
    Rect pixelsReached(const Rect& device) const;
    Rect deviceOf(const Rect& pixels) const;
    Rect pixelsOf(const Rect& device);
    void learnEdgeRule();
    bool showsNothingNew() const;
    /// Boxes of pixels about where this screen may differ from the one on the surface, on the GPU's blocks; none where
    /// it is to be drawn whole.
    std::optional<std::vector<Rect>> changedBoxes() const;
    /// Adds boxes about the pieces changed. False where the screen is to be drawn whole.
    bool addBoxesAbout(const std::optional<std::vector<const Piece*>>& changed, std::vector<Rect>& boxes) const;
    /// The parts of the screen to draw about these boxes, apart; none where it is to be drawn whole.
    std::vector<Rect> partsAbout(std::vector<Rect> boxes) const;
    /// The pieces of either that are not among the longest run of `before` that `now` draws in the same order; none
    /// where that costs too much to find.
    static std::optional<std::vector<const Piece*>> piecesChanged(const std::vector<Piece>& before,
                                                                  const std::vector<Piece>& now);
    /// Where a piece may change what the surface or its stencil holds, in device coordinates; none for everywhere.
    std::optional<Rect> reachOf(const Piece& piece) const;
    /// The pieces that draw into the parts of the screen drawn, once for each part, cut to it.
    std::vector<Piece> withinChanged(const std::vector<Piece>& pieces) const;
    /// The rows from the bottom, as OpenGL gives them.
    Bitmap readRows(Texture* target);
    void readSaveWaitingLongest();
    void readSavesWaiting();
    void giveSaver(Bitmap rows, const std::string& path, Saved saved);

    // A popup's dimmer would cost a screen's worth of pixels a picture. It is left out, and what lies under it is
    // drawn in the colours that the dimmer would have turned it to.
    void foldVeils();
    std::optional<Veil> veilOf(const Piece& piece) const;
    bool canFold(std::size_t veil) const;

    // The still picture: the pieces of the screen that are drawn the same way picture after picture, and that
    // nothing which changes lies under, drawn once into a texture of their own. A still background of several
    // layers then costs one screen's worth of pixels a picture.
    /// The pieces of this picture to draw, the still picture among them where it serves, on a screen cleared where they
    /// do not paint over it.
    std::vector<Piece> withStill();
    /// Which pieces could be drawn first, out of their turn, of those that `takes` wants.
    std::vector<bool> holdable(const std::function<bool(const Piece&)>& takes) const;
    std::vector<Piece> chosen(const std::vector<bool>& marks) const;
    static double screensOf(const std::vector<Piece>& pieces);
    void renderStill(std::vector<Piece> pieces);
    Piece stillPiece() const;
    void prepareOnce();
    /// Pictures of a few pixels that stand in for those of play, and the kinds of drawing them that play brings.
    struct StandIns {
        std::vector<std::unique_ptr<GlTexture>> textures;
        std::vector<Piece> kinds;
    };
    StandIns standInKinds();
    void prepareTurning();
    /// For drawing into targets, the pieces and the kinds that play brings.
    void prepareTargets(std::vector<Piece> pieces);
    /// Readies the GPU for drawing these pieces into a framebuffer, by drawing them where no pixel is.
    void drawIntoNoPixel(std::vector<Piece> pieces, GLuint framebuffer);
    /// The whole texture over the whole screen.
    static Piece screenFilling(GlTexture& texture, Blend blend, bool smooth);
    void batch(const std::vector<Piece>& pieces);
    void submitAll();

    // Culling: what later opaque pieces paint over is not shaded. A piece is left out where it is covered whole, and
    // an upright one is cut around what covers part of it, on whole pixels, so that each pixel is drawn by the pieces
    // that drew it before and comes out the same.
    void cullCovered(std::vector<Piece>& pieces) const;
    /// The whole pixels of the screen, from its lower left, that the piece paints over whatever was there.
    std::optional<Rect> coverOf(const Piece& piece) const;
    /// The largest upright box, about its middle, within the parallelogram with these corners.
    static std::optional<Rect> uprightWithin(Vec2 corner, Vec2 acrossEnd, Vec2 upEnd);
    /// What is left of a piece: its edges in device coordinates, those that are the piece's own exactly as they were,
    /// and the whole pixels whose middles they may reach as they are drawn.
    struct Part {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        Rect reached;
    };
    /// What is left of a painting piece under the covers, added to `kept`, in which the pieces run backwards.
    void uncover(const Piece& piece, const std::vector<Rect>& covers, std::vector<Piece>& kept) const;
    Part partWithin(float left, float bottom, float right, float top) const;
    /// Adds the parts of `part` around the pixels `hidden`, some of those that it reaches.
    void addAround(const Part& part, const Rect& hidden, std::vector<Part>& parts) const;
    static Piece cutTo(const Piece& piece, const Part& part);

    Rect viewport_;
    GLuint plainProgram_ = 0;
    GLuint turnedProgram_ = 0;
    GLuint stencilProgram_ = 0;
    GLuint buffer_ = 0;
    GlTexture white_;
    Typesetter typesetter_;
    bool decodingAhead_ = true;
    bool skipsUnchanged_ = false;
    bool keepsScreen_ = false;
    std::vector<Rect> drawnOnly_;
    std::vector<Piece> lastCut_;   ///< What the last screen drew after culling, but for its still picture.
    std::optional<Rect> clearing_; ///< What the screen being drawn is cleared around, if it is.

    Rect world_;
    Rect pixels_; ///< Of the framebuffer being drawn.
    float pixelsPerUnit_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Piece> pieces_;
    std::vector<Batch> batches_;
    ClipState clip_;
    glm::vec3 clear_{}; ///< What the screen shows where nothing is drawn.
    int drawCalls_ = 0;
    double shadedScreens_ = 0;
    bool culls_ = true;
    bool onScreen_ = false; ///< Whether the picture being made is the screen.
    Screen lastScreen_;
    std::vector<Piece> lastCandidates_;
    int steadyFor_ = 0; ///< Pictures that the candidates have been the same for, after the first.
    std::unordered_map<Piece, int, PieceHash> sameSince_; ///< The screen from which each piece has been the same.
    int stillMadeAt_ = 0;                                 ///< The screen that the still picture was made in.
    std::vector<Piece> stillPieces_;
    glm::vec3 stillClear_{};
    std::unordered_set<Piece, PieceHash> stillSet_;
    std::unique_ptr<GlTexture> still_;
    bool preparedOnce_ = false;
    std::optional<EdgeRule> edgeRule_; ///< The screen's, learnt before its first picture.
    bool screenDrawn_ = false;
    bool redraw_ = true;

    GlTextures textures_;
    std::vector<std::weak_ptr<GlTexture>> made_;        ///< Pictures and texts since the last scene opened.
    std::vector<std::weak_ptr<GlTexture>> targetsMade_; ///< Since the last scene opened.
    static constexpr std::size_t kFewMade = 256;
    std::size_t forgetGoneAt_ = kFewMade;
    std::array<Worker, 3> decoders_;
    std::size_t nextDecoder_ = 0;
    std::deque<SaveToRead> savesToRead_;
    int screensBegun_ = 0;
    int lateCopiesSentIn_ = -1; ///< The screen in which a part of a texture's late smaller copies last went up.
    std::mutex savesMutex_;
    std::map<std::string, std::shared_ptr<Bitmap>> unsaved_; ///< The newest picture for each path.
    bool lastSaveSucceeded_ = false;                         ///< The saver's own.
    Worker saver_;
};

} // namespace bw
