// The GL that draws batches: the programs, the vertex buffer, and the state that each batch asks for.
#pragma once

#include "platform/render/batching.h"

#include <GLES2/gl2.h>
#include <glm/vec3.hpp>

namespace bw {

class GlBackend {
public:
    GlBackend() { makeObjects(); }
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;
    ~GlBackend();

    /// In the context now current: those of the one before went with it.
    void makeObjects();
    /// Draws the pieces, in batches, into the bound framebuffer.
    void draw(const Pieces& pieces);
    /// Of the latest `draw`.
    int drawCalls() const { return drawCalls_; }

    /// With an empty box, none.
    static void useScissor(const Rect& scissor);
    /// Clears the whole framebuffer to black, and then the screen in it to `color` where that is not black, as it is
    /// under a dimmer: what lies beside the screen stays black.
    static void clearAll(const Rect& screen, glm::vec3 color);
    /// Clears these parts of the framebuffer to `color`.
    static void clearParts(const std::vector<Rect>& parts, glm::vec3 color);
    /// Clears to black the strips beyond a screen in the lower left corner of a larger surface, as a window a pixel
    /// wider or taller than the screen's shape has.
    static void clearBeside(const Rect& screen);

private:
    void submit(const Batch& batch);
    void applyClip(const ClipState& clip) const;

    GLuint plainProgram_ = 0;
    GLuint turnedProgram_ = 0;
    GLuint stencilProgram_ = 0;
    GLuint buffer_ = 0;
    int drawCalls_ = 0;
};

} // namespace bw
