#include "engine/routine/Routine.h"

#include <spdlog/spdlog.h>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.parent) {
        // A child is done: its parent goes on at once, in the same frame.
        if (promise.scheduler)
            promise.scheduler->SetLeaf(promise.slot, promise.parent);
        return promise.parent;
    }
    if (promise.scheduler)
        promise.scheduler->MarkDone(promise.slot);
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends its whole chain; the rest of the game goes on.
    try {
        throw;
    } catch (const std::exception& error) {
        spdlog::error("routine stopped by an error: {}", error.what());
    } catch (...) {
        spdlog::error("routine stopped by an unknown error");
    }
    if (scheduler)
        scheduler->MarkDone(slot);
}

Routine::Handle Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    child.scheduler = awaiting.promise().scheduler;
    child.slot = awaiting.promise().slot;
    child.parent = awaiting;
    if (child.scheduler)
        child.scheduler->SetLeaf(child.slot, handle_);
    return handle_;
}

}  // namespace engine
