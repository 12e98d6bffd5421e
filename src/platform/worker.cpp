#include "platform/worker.h"

#include <SDL_thread.h>

namespace bw {

void Worker::give(std::function<void()> chore)
{
    const std::scoped_lock lock(mutex_);
    chores_.push_back(std::move(chore));
    changed_.notify_all();
}

void Worker::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return chores_.empty(); });
}

void Worker::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !chores_.empty(); })) {
        std::function<void()> chore = std::move(chores_.front());
        lock.unlock();
        chore();
        chore = nullptr;
        lock.lock();
        chores_.pop_front();
        changed_.notify_all();
    }
    SDL_TLSCleanup(); // SDL keeps an error message for each thread, and clears up only after its own.
}

} // namespace bw
