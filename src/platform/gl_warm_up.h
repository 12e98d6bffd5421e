// Readying the GPU for the kinds of drawing that play brings, before play asks for them. A scene makes most of its
// pictures as it opens, and many are first shown later, in play, where sending a large one to the GPU or setting a
// text would cost a frame. So would the kind of drawing that it needs: a GPU makes ready each kind at its first use, in
// some milliseconds, or some tens of them where it has not drawn that kind before and kept it.
#pragma once

#include "platform/gl_backend.h"
#include "platform/gl_texture.h"

#include <memory>

namespace bw {

class GlWarmUp {
public:
    /// `white` is the picture that a quad of no picture is drawn from.
    GlWarmUp(GlBackend& backend, GlTexture& white) : backend_(backend), white_(white) {}

    /// Once a scene has drawn its first screen, on `screen` of the surface: sends each picture made for it to the GPU
    /// and draws it into no pixel the way it is first drawn whole, with the kinds that play brings.
    void prepare(const std::vector<std::shared_ptr<GlTexture>>& made, bool targetsMade, const Pieces& firstScreen,
                 const Rect& screen);
    /// The GPU knew none of it in a new context.
    void forgetContext() { preparedOnce_ = false; }

private:
    /// Pictures of a few pixels that stand in for those of play, and the kinds of drawing them that play brings.
    struct StandIns {
        std::vector<std::unique_ptr<GlTexture>> textures;
        Pieces kinds;
    };

    void prepareOnce(const Rect& screen);
    StandIns standInKinds();
    static Pieces turned(const Pieces& firstScreen);
    void prepareTargets(Pieces pieces);
    /// Readies the GPU for drawing these pieces into a framebuffer, by drawing them where no pixel is.
    void drawIntoNoPixel(Pieces pieces, GLuint framebuffer);

    GlBackend& backend_;
    GlTexture& white_;
    bool preparedOnce_ = false;
};

} // namespace bw
