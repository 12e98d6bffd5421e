/*
 * Turns recorded pieces into GL calls: one vertex buffer is filled anew for each `draw`, and its
 * batches are then submitted in order, each setting the clip, scissor, program and blending that
 * it needs. Nested clips live as bits of the stencil buffer, written by marking batches and tested
 * by those that follow. The caller binds the framebuffer and sets the viewport first. The clearing
 * functions go through the same scissor state, which `draw` and `clearParts` reset when done.
 */
#include "platform/gl_backend.h"

#include "platform/gl_texture.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace bw {
namespace {

// The values are the attribute locations themselves, bound alike in every program, so one vertex
// layout serves whichever program a batch switches to.
enum Attribute : GLuint { Position, Uv, Tint, Offset };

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

// The discard is what shapes a clip: a discarded fragment leaves the stencil as it was, whereas a
// clear one that was merely drawn would mark its pixel too.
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
    // Locations take effect only at linking, so these have to come before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "uv");
    glBindAttribLocation(program, Tint, "tint");
    glBindAttribLocation(program, Offset, "offset");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compile results are not asked for, since a shader that failed to compile makes the link fail
    // as well.
    if (linked != GL_TRUE)
        throw std::runtime_error("the graphics driver refuses our shaders");
    return program;
}

// The enumerator's value is the index, so the table has to keep the order of `BlendFactor`.
GLenum toGl(BlendFactor factor)
{
    constexpr std::array<GLenum, 5> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};
    return kFactors[static_cast<std::size_t>(factor)];
}

// Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The pointer
// refers to the buffer bound at the time of the call, so `buffer_` must be bound before.
void describe(Attribute attribute, GLint count, GLenum type, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset as a pointer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

} // namespace

// Overwrites the old names without deleting them, so a second call belongs only in a new context.
void GlBackend::makeObjects()
{
    plainProgram_ = makeProgram(kPlainShader);
    turnedProgram_ = makeProgram(kTurnedShader);
    stencilProgram_ = makeProgram(kStencilShader);
    glGenBuffers(1, &buffer_);
}

GlBackend::~GlBackend()
{
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(turnedProgram_);
    glDeleteProgram(stencilProgram_);
}

void GlBackend::draw(const Pieces& pieces)
{
    Batches batches;
    addBatches(pieces, batches);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batches.vertices.size() * sizeof(Vertex)),
                 batches.vertices.data(), GL_STREAM_DRAW);
    describe(Position, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describe(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    describe(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    describe(Offset, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, offset));
    drawCalls_ = 0;
    for (const Batch& batch : batches.runs)
        submit(batch);
    applyClip({});
    useScissor({});
}

void GlBackend::submit(const Batch& batch)
{
    const Kind& kind = batch.kind;
    applyClip(kind.clip);
    useScissor(kind.scissor);
    if (!kind.picture) {
        // Every clip sets its own bit before it reads it, so the outermost can clear them all, as a GPU does without
        // drawing a pixel. What is drawn after it is drawn with the clip's own bit to write, as a GPU compiles the
        // drawing afresh for another.
        if (kind.clip.depth == 1)
            glStencilMask(0xff);
        glClearStencil(kind.clip.inverted ? 0xff : 0);
        // The clear obeys the stencil mask and the scissor set above: when marking at depth 2 it
        // touches only the bit of value 2, so the outer clip's bit survives.
        glClear(GL_STENCIL_BUFFER_BIT);
        applyClip(kind.clip);
        return;
    }
    // Has to follow `applyClip`, which has just chosen another program.
    if (kind.turned)
        glUseProgram(turnedProgram_);
    (kind.blend == kOverwrite ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(toGl(kind.blend.source), toGl(kind.blend.destination));
    static_cast<GlTexture*>(kind.picture)->bind(kind.smooth);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++drawCalls_;
}

void GlBackend::applyClip(const ClipState& clip) const
{
    (clip.depth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glColorMask(!clip.marking, !clip.marking, !clip.marking, !clip.marking);
    glUseProgram(clip.marking ? stencilProgram_ : plainProgram_);
    if (clip.marking) {
        glStencilMask(1U << (clip.depth - 1));
        glStencilFunc(GL_ALWAYS, clip.inverted ? 0 : 0xff, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        // Passes where the bits of all open clips are set: at depth 2 the mask is 3, so a pixel
        // must lie within both. The eight bits of 0xff leave room for eight depths.
        glStencilFunc(GL_EQUAL, 0xff, (1U << clip.depth) - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void GlBackend::useScissor(const Rect& scissor)
{
    (scissor.empty() ? glDisable : glEnable)(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(scissor.x), static_cast<GLint>(scissor.y), static_cast<GLsizei>(scissor.width),
              static_cast<GLsizei>(scissor.height));
}

void GlBackend::clearAll(const Rect& screen, glm::vec3 color)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (color != glm::vec3{})
        clearParts({screen}, color);
}

// No part may be empty, as an empty scissor turns the test off and the clear would then cover
// everything.
void GlBackend::clearParts(const std::vector<Rect>& parts, glm::vec3 color)
{
    glClearColor(color.r, color.g, color.b, 1);
    for (const Rect& part : parts) {
        useScissor(part);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    useScissor({});
}

void GlBackend::clearBeside(const Rect& screen)
{
    // Out to beyond any surface's edge.
    constexpr float kFar = 1 << 15;
    // For an 800 by 600 screen, the first strip starts at x 800 and runs the full height, and the
    // second lies above y 600, 800 wide.
    clearParts({Rect{screen.width, 0, kFar, kFar}, Rect{0, screen.height, screen.width, kFar}}, {});
}

} // namespace bw
