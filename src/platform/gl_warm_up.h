// Readying the GPU for the kinds of drawing that play brings, before play asks for them. A scene makes most of its
// pictures as it opens, and many are first shown later, in play, where sending a large one to the GPU or setting a
// text would cost a frame. So would the kind of drawing that it needs: a GPU makes ready each kind at its first use, in
// some milliseconds, or some tens of them where it has not drawn that kind before and kept it.
#pragma once

#include "platform/gl_backend.h"
#include "platform/gl_texture_maker.h"

#include <deque>
#include <functional>
#include <memory>

namespace bw {

class GlWarmUp {
public:
    /// `white` is the picture that a quad of no picture is drawn from. What the warm-up makes of its own is made by
    /// `maker`, so that a new context has it too.
    GlWarmUp(GlBackend& backend, GlTextureMaker& maker, GlTexture& white)
        : backend_(backend), maker_(maker), white_(white)
    {
    }

    /// Once a scene has drawn its first screen, on `screen` of the surface: sends each picture made for it to the GPU
    /// and draws it into no pixel the way it is first drawn whole, with the kinds that play brings.
    void prepare(const std::vector<std::shared_ptr<GlTexture>>& made, bool targetsMade, const Pieces& firstScreen,
                 const Rect& screen);
    /// After a screen's picture: readies the next piece of what waits, if any.
    void prepareNext();
    /// The pieces still waiting.
    std::size_t left() const { return waiting_.size(); }
    /// The GPU knew none of it in a new context, and what waited was readied for the old one.
    void forgetContext();

private:
    /// Pictures of a few pixels that stand in for those of play, and the kinds of drawing them that play brings.
    struct StandIns {
        std::shared_ptr<std::vector<std::shared_ptr<GlTexture>>> textures =
            std::make_shared<std::vector<std::shared_ptr<GlTexture>>>();
        Pieces kinds;
    };

    void prepareOnce(const Rect& screen);
    StandIns standInKinds();
    static Pieces turned(const Pieces& firstScreen);
    void prepareTargets(Pieces pieces);
    /// Readies these pieces, now or, where readying waits already, a piece a frame behind it, into a target or with
    /// null the screen. A piece waits with what `keeping` holds, the pictures of the warm-up's own, but not with the
    /// pictures of a scene: one whose picture is gone by its turn is let be.
    void prepareSoon(const Pieces& pieces, const std::shared_ptr<GlTexture>& target,
                     const std::shared_ptr<const void>& keeping = {});
    /// Readies the GPU for drawing these pieces into a framebuffer, by drawing them where no pixel is.
    void drawIntoNoPixel(Pieces pieces, GLuint framebuffer);
    std::shared_ptr<GlTexture> madeTarget();

    GlBackend& backend_;
    GlTextureMaker& maker_;
    GlTexture& white_;
    bool preparedOnce_ = false;
    /// Each answers whether it readied anything.
    std::deque<std::function<bool()>> waiting_;
};

} // namespace bw
