#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine/FramePool.h"

namespace engine {

class RoutineScheduler;

// What the routine at the bottom of a chain is waiting for.
enum class WaitKind : std::uint8_t {
    Running,     // being resumed right now, or not started
    Seconds,     // scaled game time; stops while the time scale is 0
    Realtime,    // unscaled time
    NextFrame,   // the next frame's routine phase
    EndOfFrame,  // after rendering, this frame or the next
    Until,       // a condition tested once per frame
    Done,        // finished or failed; its slot is freed by the scheduler
};

// A resumable behaviour. A function returning Routine is a coroutine that does nothing until it
// is started on a scheduler (usually through Component::StartRoutine) or awaited by another
// routine, which then waits for it to finish.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;                      // scheduler slot of the root of this chain
        std::coroutine_handle<promise_type> parent;  // set while awaited as a child

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> finished) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t bytes) { return FramePool::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            FramePool::Release(frame, bytes);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() noexcept { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one, in the same scheduler slot.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    Handle await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() noexcept {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Names a started routine so that it can be stopped. A stale handle stops nothing.
struct RoutineHandle {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
