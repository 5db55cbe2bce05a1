/*
 * Keeps one mutex-guarded count of work in flight, shared by all callers; WaitIdle sleeps on a
 * condition variable until End brings it to zero.
 */
#include "engine/core/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct WorkState {
    std::mutex mutex;
    std::condition_variable idle;
    std::size_t inFlight = 0;
};

WorkState& State() {
    static WorkState state;
    return state;
}

}  // namespace

void BackgroundWork::Begin() {
    std::lock_guard lock(State().mutex);
    ++State().inFlight;
}

void BackgroundWork::End() {
    WorkState& state = State();
    std::lock_guard lock(state.mutex);
    // A surplus End leaves the count at zero; being unsigned, it would otherwise wrap and keep
    // WaitIdle from seeing idle.
    if (state.inFlight > 0 && --state.inFlight == 0)
        state.idle.notify_all();
}

bool BackgroundWork::WaitIdle(std::chrono::milliseconds limit) {
    WorkState& state = State();
    std::unique_lock lock(state.mutex);
    return state.idle.wait_for(lock, limit, [&state] { return state.inFlight == 0; });
}

}  // namespace engine
