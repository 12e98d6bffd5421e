// A thread that takes slow chores, such as decoding and encoding pictures, off the frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace bw {

/// Chores run in the order given. Those still waiting at the end are finished first.
class Worker {
public:
    void give(std::function<void()> chore);
    void waitUntilIdle();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> chores_; ///< The front one stays until it is done.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

} // namespace bw
