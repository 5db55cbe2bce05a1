/*
 * Passes callbacks from posting threads to whichever thread drains. The lock covers the push and
 * the swap but not the calls, so a callback may itself Post without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

#include <spdlog/spdlog.h>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty())
            return 0;
        running_.swap(queued_);
    }
    std::size_t count = running_.size();
    for (auto& work : running_) {
        // A std::exception is logged here so the callbacks behind it still run.
        try {
            work();
        } catch (const std::exception& error) {
            spdlog::error("main-thread callback failed: {}", error.what());
        }
    }
    running_.clear();
    return count;
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return queued_.empty();
}

}  // namespace engine
