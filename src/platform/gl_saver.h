// Saving pictures to disk without holding up a frame: a target is read back a frame after it is asked for, when the
// GPU has drawn it, and written on a thread of its own.
#pragma once

#include "platform/gl_texture.h"
#include "platform/worker.h"

#include <deque>
#include <map>
#include <mutex>

namespace bw {

class GlSaver {
public:
    GlSaver() = default;
    GlSaver(const GlSaver&) = delete;
    GlSaver& operator=(const GlSaver&) = delete;
    ~GlSaver() { readAllWaiting(); }

    /// A target, or with null the screen as last drawn, which is `screen` of the surface, in screen `number`.
    void save(Texture* target, const std::string& path, Renderer::Saved saved, const Rect& screen, int number);
    /// Reads back the target that has waited longest, if a screen has begun since it was asked for.
    void readWaitingLongest(int number);
    void readAllWaiting();
    /// Whether a target is waiting to be read back.
    bool waitsFor(const GlTexture& target) const;
    /// Reads back what is waiting, and waits until every picture asked for is on disk.
    void finish();
    std::size_t waiting() const { return toRead_.size(); }

    /// The rows from the bottom, as OpenGL gives them, of a target or of `screen` on the surface.
    static Bitmap readRows(Texture* target, const Rect& screen);

private:
    struct ToRead {
        std::shared_ptr<GlTexture> target;
        std::string path;
        Renderer::Saved saved;
        int number = 0; ///< Of the screen begun when it was asked for.
    };

    void give(Bitmap rows, const std::string& path, Renderer::Saved saved);

    std::deque<ToRead> toRead_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Bitmap>> unsaved_; ///< The newest picture for each path.
    bool lastSucceeded_ = false;                             ///< The saver's own.
    Worker worker_;
};

/// OpenGL gives rows from the bottom.
void turnUpright(Bitmap& bitmap);

} // namespace bw
