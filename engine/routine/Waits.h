#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Wait objects are plain values: awaiting one stores what it waits for in the scheduler slot of
// the routine and allocates nothing.

struct WaitForSeconds {
    float seconds = 0.0f;  ///< scaled game time [s]
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().scheduler->SuspendForTime(h, WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;  ///< unscaled time [s]
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().scheduler->SuspendForTime(h, WaitKind::Realtime, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().scheduler->Suspend(h, WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().scheduler->Suspend(h, WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// The predicate lives inside the awaiting coroutine's frame while it waits.
template <typename Predicate>
struct WaitUntilCondition {
    Predicate predicate;
    // Always yields once, so a loop over an already-true condition cannot stall the frame.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().scheduler->SuspendUntil(h, &Test, this);
    }
    void await_resume() const noexcept {}

private:
    static bool Test(void* self) { return static_cast<WaitUntilCondition*>(self)->predicate(); }
};

inline WaitForSeconds Wait(float seconds) {
    return {seconds};
}
inline WaitForSecondsRealtime WaitRealtime(float seconds) {
    return {seconds};
}
inline WaitForNextFrame NextFrame() {
    return {};
}
inline WaitForEndOfFrame EndOfFrame() {
    return {};
}
template <typename Predicate>
WaitUntilCondition<Predicate> WaitUntil(Predicate predicate) {
    return {std::move(predicate)};
}

}  // namespace engine
