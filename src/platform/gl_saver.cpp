#include "platform/gl_saver.h"

#include <algorithm>
#include <utility>

namespace bw {

void turnUpright(Bitmap& bitmap)
{
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * bitmap.width; };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

Bitmap GlSaver::readRows(Texture* target, const Rect& screen)
{
    const Rect area = target ? Rect::of(target->size()) : screen;
    Bitmap bitmap{.width = static_cast<int>(area.width), .height = static_cast<int>(area.height), .opaque = !target};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? static_cast<GlTexture*>(target)->framebuffer() : 0);
    glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(area.y), bitmap.width, bitmap.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// Reading a target back at once would wait for the GPU to draw it, in the middle of a step. It waits instead until a
// frame has gone by, and the screen, which the next frame draws over, is read at once.
void GlSaver::save(Texture* target, const std::string& path, Renderer::Saved saved, const Rect& screen, int number)
{
    std::shared_ptr<GlTexture> kept = target ? static_cast<GlTexture*>(target)->weak_from_this().lock() : nullptr;
    if (!kept) {
        // The newest picture for a file is the last asked for.
        if (std::ranges::any_of(toRead_, [&](const ToRead& waiting) { return waiting.path == path; }))
            readAllWaiting();
        return give(readRows(target, screen), path, std::move(saved));
    }
    toRead_.push_back({std::move(kept), path, std::move(saved), number});
}

void GlSaver::readWaitingLongest(int number)
{
    if (toRead_.empty() || toRead_.front().number >= number)
        return;
    ToRead save = std::move(toRead_.front());
    toRead_.pop_front();
    give(readRows(save.target.get(), {}), save.path, std::move(save.saved));
}

void GlSaver::readAllWaiting()
{
    for (ToRead& save : std::exchange(toRead_, {}))
        give(readRows(save.target.get(), {}), save.path, std::move(save.saved));
}

bool GlSaver::waitsFor(const GlTexture& target) const
{
    return std::ranges::any_of(toRead_, [&](const ToRead& save) { return save.target.get() == &target; });
}

void GlSaver::finish()
{
    readAllWaiting();
    worker_.waitUntilIdle();
}

void GlSaver::give(Bitmap rows, const std::string& path, Renderer::Saved saved)
{
    auto picture = std::make_shared<Bitmap>(std::move(rows));
    const std::scoped_lock lock(mutex_);
    unsaved_[path] = std::move(picture);
    // Pictures asked for faster than they can be written do not pile up: only the newest is kept.
    worker_.give([this, path, saved = std::move(saved)] {
        std::unique_lock taking(mutex_);
        auto newest = unsaved_.extract(path);
        taking.unlock();
        if (newest) {
            turnUpright(*newest.mapped());
            lastSucceeded_ = savePng(std::move(*newest.mapped()), path);
        }
        saved(lastSucceeded_);
    });
}

} // namespace bw
