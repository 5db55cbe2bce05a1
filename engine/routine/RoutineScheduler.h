#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Runs started routines: resumes each one when what it waits for has happened. A routine is
// owned by an opaque owner (a component) so that all routines of an owner can be stopped
// together. Slots and the start order are reused, so a steady scene allocates nothing here.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait, as a caller of Start expects.
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return running_; }
    std::size_t CountOwnedBy(const void* owner) const;

    // Clock of the frame being run; set by the frame loop before the routine phase.
    void SetClock(double scaledTime, double unscaledTime, std::uint64_t frame);
    // The routine phase: time, frame and condition waits.
    void ResumeWaiting();
    // After rendering: end-of-frame waits.
    void ResumeEndOfFrame();

    // Called by wait objects from inside a suspending routine.
    void Suspend(Routine::Handle leaf, WaitKind kind);
    void SuspendForTime(Routine::Handle leaf, WaitKind kind, float seconds);
    void SuspendUntil(Routine::Handle leaf, bool (*test)(void*), void* context);
    // Called when a child starts or finishes: the chain now continues in this coroutine.
    void SetLeaf(std::uint32_t slot, Routine::Handle leaf);
    void MarkDone(std::uint32_t slot);

private:
    struct Slot {
        Routine::Handle root;
        Routine::Handle leaf;  // innermost coroutine of the chain, the one to resume
        const void* owner = nullptr;
        double wakeTime = 0.0;
        std::uint64_t resumeFrame = 0;  // not resumed in a frame before this one
        bool (*test)(void*) = nullptr;
        void* testContext = nullptr;
        std::uint32_t generation = 0;
        WaitKind kind = WaitKind::Done;
        bool inUse = false;
        bool resuming = false;
        bool stopRequested = false;
    };

    bool ShouldResume(const Slot& slot) const;
    void ResumeSlot(std::uint32_t index);
    void Release(std::uint32_t index);
    void StopSlot(std::uint32_t index);
    void CompactOrder();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> pendingFree_;
    std::vector<std::uint32_t> order_;  // slots in start order; freed ones are compacted away
    std::size_t running_ = 0;
    bool orderDirty_ = false;
    int iterating_ = 0;

    double scaledTime_ = 0.0;
    double unscaledTime_ = 0.0;
    std::uint64_t frame_ = 0;
    bool inEndOfFrame_ = false;
};

}  // namespace engine
