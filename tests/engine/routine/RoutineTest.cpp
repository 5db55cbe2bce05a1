/*
 * Runs coroutines on a component and checks in which frame each of their steps happens. Host's
 * routines add notes such as "end@30", a label and the frame count, to one list; a test starts
 * them, steps the runtime by whole frames and compares the list. Other tests read the count of
 * running routines and the frame pool's counters to see that ended routines are let go. Each test
 * has a runtime of its own, and its frame count starts at 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Runtime;
using ::testing::ElementsAre;

// Owner of the routines under test; records at which frame each step happened.
struct Host : engine::Component {
    // Shared by all routines of this host, so it also shows the order in which they ran.
    std::vector<std::string> steps;
    void Note(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    }

    Routine WaitsScaled(float seconds) {
        Note("begin");
        co_await engine::Wait(seconds);
        Note("end");
    }
    Routine WaitsRealtime(float seconds) {
        co_await engine::WaitRealtime(seconds);
        Note("real");
    }
    // Notes come after the wait, so the first one falls in frame 1, not 0.
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await engine::NextFrame();
            Note("frame");
        }
    }
    // The label is taken by value because it is read again after the wait; a reference would need
    // the caller's string to live that long.
    Routine Child(std::string label) {
        Note(label + ".in");
        co_await engine::NextFrame();
        Note(label + ".out");
    }
    Routine Parent() {
        Note("parent.in");
        co_await Child("a");
        co_await Child("b");
        Note("parent.out");
    }
    bool gate = false;
    Routine Gated() {
        // The condition reads the member through this on each test, so a change made from outside
        // is seen.
        co_await engine::WaitUntil([this] { return gate; });
        Note("opened");
    }
    Routine EndOfFrameTwice() {
        co_await engine::EndOfFrame();
        Note("eof1");
        co_await engine::EndOfFrame();
        Note("eof2");
    }
    Routine Forever() {
        for (;;)
            co_await engine::NextFrame();
    }
    engine::RoutineHandle self;
    // Reads self only after the first wait, by which time StartRoutine has returned and the test
    // has stored the handle.
    Routine StopsItself() {
        co_await engine::NextFrame();
        Note("before");
        // Stopping does not cut the routine off here: it runs on to the next co_await and ends
        // there, so the last note is not made.
        StopRoutine(self);
        co_await engine::NextFrame();
        Note("never");
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the runtime already exists when the object is
    // created.
    RoutineTest() { host = &GameObject::Create("Host").AddComponent<Host>(); }
    Runtime runtime;
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    host->StartRoutine(host->WaitsScaled(0.5f));
    // No frame has been stepped: the note was made inside StartRoutine itself.
    EXPECT_THAT(host->steps, ElementsAre("begin@0"));
}

TEST_F(RoutineTest, ScaledWaitEndsAfterItsGameTime) {
    host->StartRoutine(host->WaitsScaled(0.5f));
    // The wait ends in frame 30, so a frame counts for 1/60 second. Frame 29 must be too early,
    // and the steps after it show that the end comes once.
    runtime.StepFrames(29);
    EXPECT_EQ(host->steps.size(), 1u);
    runtime.StepFrames(2);
    EXPECT_THAT(host->steps, ElementsAre("begin@0", "end@30"));
}

TEST_F(RoutineTest, ScaledWaitStandsStillWhilePausedAndRealtimeDoesNot) {
    host->StartRoutine(host->WaitsScaled(0.5f));
    host->StartRoutine(host->WaitsRealtime(0.5f));
    engine::Time::SetTimeScale(0.0f);
    // At scale 0 the real-time wait still ends in frame 30, while the scaled one has used up
    // nothing after 120. It then needs its full 30 frames, which gives 120 + 30 = 150.
    runtime.StepFrames(120);
    EXPECT_THAT(host->steps, ElementsAre("begin@0", "real@30"));
    engine::Time::SetTimeScale(1.0f);
    runtime.StepFrames(30);
    EXPECT_THAT(host->steps, ElementsAre("begin@0", "real@30", "end@150"));
}

TEST_F(RoutineTest, ZeroWaitStillYieldsOneFrame) {
    host->StartRoutine(host->WaitsScaled(0.0f));
    EXPECT_EQ(host->steps.size(), 1u);
    runtime.StepFixed();
    EXPECT_THAT(host->steps, ElementsAre("begin@0", "end@1"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host->StartRoutine(host->Frames(3));
    // Five frames for three waits, so a routine that went on past its end would show.
    runtime.StepFrames(5);
    EXPECT_THAT(host->steps, ElementsAre("frame@1", "frame@2", "frame@3"));
}

TEST_F(RoutineTest, ChildRoutinesRunInsideTheirParent) {
    host->StartRoutine(host->Parent());
    runtime.StepFrames(3);
    // The parent goes on in the same frame as a child finishes.
    EXPECT_THAT(host->steps, ElementsAre("parent.in@0", "a.in@0", "a.out@1", "b.in@1", "b.out@2",
                                         "parent.out@2"));
}

TEST_F(RoutineTest, WaitUntilTestsItsConditionEachFrame) {
    host->StartRoutine(host->Gated());
    runtime.StepFrames(3);
    EXPECT_TRUE(host->steps.empty());
    // Three frames passed with the gate shut; the next test of the condition is in frame 4.
    host->gate = true;
    runtime.StepFixed();
    EXPECT_THAT(host->steps, ElementsAre("opened@4"));
}

TEST_F(RoutineTest, EndOfFrameRunsInTheSameFrameThenTheNext) {
    host->StartRoutine(host->EndOfFrameTwice());
    runtime.StepFrames(3);
    // The second wait begins during the end of frame 1 and must not be met by that same moment, so
    // it lasts until the end of frame 2.
    EXPECT_THAT(host->steps, ElementsAre("eof1@1", "eof2@2"));
}

TEST_F(RoutineTest, StopOneStopAllAndStaleHandles) {
    engine::RoutineHandle a = host->StartRoutine(host->Forever());
    engine::RoutineHandle b = host->StartRoutine(host->Forever());
    EXPECT_EQ(runtime.routines().CountOwnedBy(host), 2u);
    host->StopRoutine(a);
    EXPECT_FALSE(runtime.routines().IsRunning(a));
    EXPECT_TRUE(runtime.routines().IsRunning(b));
    // A new routine may reuse the slot; the old handle must not stop it.
    engine::RoutineHandle c = host->StartRoutine(host->Forever());
    host->StopRoutine(a);
    EXPECT_TRUE(runtime.routines().IsRunning(c));
    host->StopAllRoutines();
    EXPECT_EQ(runtime.routines().CountOwnedBy(host), 0u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    host->self = host->StartRoutine(host->StopsItself());
    runtime.StepFrames(3);
    EXPECT_THAT(host->steps, ElementsAre("before@1"));
    // The stopped routine is also gone from the scheduler, not just silent.
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopTheOwnersRoutines) {
    host->StartRoutine(host->Frames(100));
    runtime.StepFrames(2);
    // Two notes exist by now. The next frames must add none, and the routine is removed rather
    // than paused.
    host->gameObject().SetActive(false);
    runtime.StepFrames(2);
    EXPECT_EQ(host->steps.size(), 2u);
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);

    // The owner has to be active again, since an inactive one cannot start a routine.
    host->gameObject().SetActive(true);
    host->StartRoutine(host->Frames(100));
    GameObject::Destroy(&host->gameObject());
    // The count is read after a full frame, which gives the destruction time to take effect.
    runtime.StepFixed();
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    host->gameObject().SetActive(false);
    // The coroutine is created before StartRoutine can refuse it, so its frame is already taken
    // and must be given back.
    engine::RoutineHandle handle = host->StartRoutine(host->Frames(1));
    EXPECT_FALSE(runtime.routines().IsRunning(handle));
    EXPECT_EQ(engine::FramePool::FramesInUse(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineEndsAloneAndFreesItsFrame) {
    host->StartRoutine(host->Throws());
    host->StartRoutine(host->Frames(2));
    // The exception is thrown in frame 1. It must not leave StepFrames, and the other routine
    // still reaches frame 2.
    runtime.StepFrames(3);
    EXPECT_THAT(host->steps, ElementsAre("frame@1", "frame@2"));
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
    EXPECT_EQ(engine::FramePool::FramesInUse(), 0u);
}

TEST_F(RoutineTest, FramesAreRecycled) {
    // Warm-up: the first rounds may take memory from the heap and leave it in the pool for the
    // rounds that are measured.
    for (int i = 0; i < 3; ++i) {
        host->StartRoutine(host->Parent());
        runtime.StepFrames(3);
    }
    std::size_t heapBefore = engine::FramePool::HeapAllocations();
    for (int i = 0; i < 50; ++i) {
        host->StartRoutine(host->Parent());
        // Parent ends in its second frame, so three steps bring its frame and its children's back
        // before the next round starts.
        runtime.StepFrames(3);
    }
    EXPECT_EQ(engine::FramePool::HeapAllocations(), heapBefore);
    EXPECT_EQ(engine::FramePool::FramesInUse(), 0u);
}

}  // namespace
