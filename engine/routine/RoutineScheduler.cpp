/*
 * Keeps each started routine in a slot and resumes the innermost coroutine of its chain when its
 * wait is over. Start fills a slot and runs the routine at once; a wait object then calls one of
 * the Suspend methods, which records the condition, and the two passes walk the start order and
 * resume what is due. The passes compare against the values given to SetClock, so it has to be
 * called first in each frame. A routine is destroyed only while suspended, so stopping one that is
 * running is put off until it suspends.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    Routine::Handle root = routine.Release();
    // An empty routine gets the default handle, whose slot number lies outside slots_, so
    // IsRunning is false for it and Stop does nothing.
    if (!root)
        return {};
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.root = root;
    slot.leaf = root;
    slot.owner = owner;
    slot.kind = WaitKind::Running;
    slot.inUse = true;
    slot.stopRequested = false;
    slot.test = nullptr;
    slot.testContext = nullptr;
    // Release raises the generation as well, so old handles stop matching: the first use of a slot
    // is generation 1, its release makes it 2 and the next use is 3.
    ++slot.generation;
    root.promise().scheduler = this;
    root.promise().slot = index;
    order_.push_back(index);
    ++running_;

    // Built before the routine runs, because a nested Start can grow slots_ and leave the slot
    // reference dangling. If the routine finishes at once, the returned handle is already stale.
    RoutineHandle handle{index, slot.generation};
    ResumeSlot(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.slot >= slots_.size())
        return false;
    const Slot& slot = slots_[handle.slot];
    // A routine asked to stop counts as not running even while it is still on the stack.
    return slot.inUse && slot.generation == handle.generation && !slot.stopRequested &&
           slot.kind != WaitKind::Done;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle))
        return;
    StopSlot(handle.slot);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].inUse && slots_[i].owner == owner)
            StopSlot(i);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].inUse)
            StopSlot(i);
    }
}

std::size_t RoutineScheduler::CountOwnedBy(const void* owner) const {
    std::size_t count = 0;
    for (const Slot& slot : slots_) {
        if (slot.inUse && slot.owner == owner && !slot.stopRequested && slot.kind != WaitKind::Done)
            ++count;
    }
    return count;
}

void RoutineScheduler::StopSlot(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.resuming) {
        // The chain is on the stack right now; it is destroyed once it suspends.
        slot.stopRequested = true;
        return;
    }
    Release(index);
}

void RoutineScheduler::Release(std::uint32_t index) {
    Slot& slot = slots_[index];
    // The handle is copied out and destroyed last, so destructors in the frame that call back into
    // the scheduler find this slot already free.
    Routine::Handle root = slot.root;
    slot.root = {};
    slot.leaf = {};
    slot.inUse = false;
    slot.kind = WaitKind::Done;
    slot.owner = nullptr;
    ++slot.generation;
    // A slot freed during a pass is reused only after it, so the start order never names a
    // slot twice.
    (iterating_ > 0 ? pendingFree_ : freeSlots_).push_back(index);
    --running_;
    orderDirty_ = true;
    if (iterating_ == 0)
        CompactOrder();
    // Destroying the root also destroys every child frame it holds.
    if (root)
        root.destroy();
}

// Runs only when no pass is active, since erasing entries would shift the positions a pass is
// walking. Slots held back during the pass become reusable here, together with the removal of
// their old entries.
void RoutineScheduler::CompactOrder() {
    freeSlots_.insert(freeSlots_.end(), pendingFree_.begin(), pendingFree_.end());
    pendingFree_.clear();
    if (!orderDirty_)
        return;
    std::erase_if(order_, [this](std::uint32_t index) { return !slots_[index].inUse; });
    orderDirty_ = false;
}

void RoutineScheduler::SetClock(double scaledTime, double unscaledTime, std::uint64_t frame) {
    scaledTime_ = scaledTime;
    unscaledTime_ = unscaledTime;
    frame_ = frame;
}

void RoutineScheduler::Suspend(Routine::Handle leaf, WaitKind kind) {
    Slot& slot = slots_[leaf.promise().slot];
    slot.leaf = leaf;
    slot.kind = kind;
    // End-of-frame waits started before the end of this frame still run in it.
    bool sameFrame = kind == WaitKind::EndOfFrame && !inEndOfFrame_;
    // In frame 10 a wait is due in frame 11 at the earliest, but an end-of-frame wait begun before
    // that pass is due in 10. One begun inside the pass is due in 11, so a loop on it cannot run
    // twice in one pass.
    slot.resumeFrame = sameFrame ? frame_ : frame_ + 1;
}

void RoutineScheduler::SuspendForTime(Routine::Handle leaf, WaitKind kind, float seconds) {
    Suspend(leaf, kind);
    Slot& slot = slots_[leaf.promise().slot];
    // At scaled time 12.0, a wait of 0.5 seconds ends once the clock reaches 12.5. The frame limit
    // set by Suspend holds too, so a wait of 0 still yields until the next frame.
    slot.wakeTime = (kind == WaitKind::Seconds ? scaledTime_ : unscaledTime_) + seconds;
}

void RoutineScheduler::SuspendUntil(Routine::Handle leaf, bool (*test)(void*), void* context) {
    Suspend(leaf, WaitKind::Until);
    Slot& slot = slots_[leaf.promise().slot];
    slot.test = test;
    slot.testContext = context;
}

void RoutineScheduler::SetLeaf(std::uint32_t slot, Routine::Handle leaf) {
    slots_[slot].leaf = leaf;
}

void RoutineScheduler::MarkDone(std::uint32_t slot) {
    // Only marks the slot, because its coroutine is still being run. ResumeSlot frees a slot that
    // is still marked when resume returns.
    slots_[slot].kind = WaitKind::Done;
}

bool RoutineScheduler::ShouldResume(const Slot& slot) const {
    if (!slot.inUse || slot.resuming || frame_ < slot.resumeFrame)
        return false;
    switch (slot.kind) {
        case WaitKind::Seconds:
            return scaledTime_ >= slot.wakeTime;
        case WaitKind::Realtime:
            return unscaledTime_ >= slot.wakeTime;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return slot.test(slot.testContext);
        // End-of-frame waits are left to ResumeEndOfFrame, and Running and Done wait for nothing.
        default:
            return false;
    }
}

void RoutineScheduler::ResumeSlot(std::uint32_t index) {
    {
        Slot& slot = slots_[index];
        slot.kind = WaitKind::Running;
        slot.resuming = true;
        Routine::Handle leaf = slot.leaf;
        leaf.resume();
    }
    // The vector may have grown while the routine ran: look the slot up again.
    Slot& slot = slots_[index];
    slot.resuming = false;
    if (slot.kind == WaitKind::Done || slot.stopRequested)
        Release(index);
}

void RoutineScheduler::ResumeWaiting() {
    ++iterating_;
    // Routines started during this pass already ran up to their first wait.
    const std::size_t count = order_.size();
    // New starts only append and compaction is held back, so the first count entries keep their
    // places. An entry whose slot was freed on the way is skipped by its inUse flag.
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t index = order_[i];
        if (ShouldResume(slots_[index]))
            ResumeSlot(index);
    }
    --iterating_;
    // The counter lets a pass nested in another leave the compaction to the outermost one.
    if (iterating_ == 0)
        CompactOrder();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++iterating_;
    inEndOfFrame_ = true;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t index = order_[i];
        const Slot& slot = slots_[index];
        if (slot.inUse && !slot.resuming && slot.kind == WaitKind::EndOfFrame &&
            frame_ >= slot.resumeFrame)
            ResumeSlot(index);
    }
    inEndOfFrame_ = false;
    --iterating_;
    if (iterating_ == 0)
        CompactOrder();
}

}  // namespace engine
