/*
 * Steps a real Runtime frame by frame and checks which values the Tweener delivers, on which
 * frames, and when it reports completion. Tests start tweens whose callbacks write into local
 * records, often a Journal, call StepFrames, and compare the result with numbers worked out at 60
 * frames a second. A tween first moves on the frame after it was started, so a one-second tween
 * delivers 60 values, with the value of its nth frame at index n - 1. Time scale, delay, owners
 * and cancelling change that count, which is what many of the checks measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Runtime;
using engine::Time;
using engine::Tweener;

// What one tween told us, frame by frame.
struct Journal {
    std::vector<float> values;
    // Filled together with values by Recorder, so equal indexes belong to the same callback.
    std::vector<std::uint64_t> frames;
    int completions = 0;
    std::uint64_t completedOnFrame = 0;

    auto Recorder() {
        // The callback keeps a pointer to this Journal, so the Journal must stay in place for as
        // long as the tween can still run.
        return [this](float value) {
            values.push_back(value);
            frames.push_back(Time::frameCount());
        };
    }
    auto Completer() {
        return [this] {
            ++completions;
            completedOnFrame = Time::frameCount();
        };
    }
};

class TweenerTest : public ::testing::Test {
protected:
    GameObject& MakeObject(const char* name) {
        // A scene is registered and loaded on the first request, so tests that tween plain values
        // run without one.
        if (!sceneLoaded) {
            runtime.scenes().Register({"Test", [](engine::Scene&) {}});
            runtime.scenes().LoadSceneNow("Test");
            sceneLoaded = true;
        }
        return GameObject::Create(name);
    }

    // Members are built in this order: the Tweener belongs to the runtime, so the runtime has to
    // exist before Instance is asked for it.
    Runtime runtime;
    Tweener& tweener = Tweener::Instance();
    bool sceneLoaded = false;
};

TEST_F(TweenerTest, InstanceIsTheRuntimesOwnSystem) {
    EXPECT_EQ(&Tweener::Instance(), &tweener);
    EXPECT_EQ(runtime.GetSystem<Tweener>(), &tweener);
}

TEST_F(TweenerTest, LinearValuesAtKnownFramesEndExactlyOnTheTarget) {
    Journal journal;
    const auto id = tweener.Value(10.0f, 20.0f, 1.0f)
                        .OnUpdate(journal.Recorder())
                        .OnComplete(journal.Completer())
                        .id();
    EXPECT_TRUE(tweener.IsTweening(id));
    // Ten frames more than the tween needs, so a callback after the end would show up as an extra
    // value.
    runtime.StepFrames(70);

    ASSERT_EQ(journal.values.size(), 60u);  // one a frame for one second at 60 frames a second
    struct Sample {
        int frame;
        float value;
    };
    // Frame 15 is a quarter of the way, 10 + 10 * 15 / 60 = 12.5.
    for (Sample sample : {Sample{1, 10.0f + 10.0f / 60.0f}, Sample{15, 12.5f}, Sample{30, 15.0f},
                          Sample{45, 17.5f}, Sample{59, 20.0f - 10.0f / 60.0f}}) {
        EXPECT_NEAR(journal.values[sample.frame - 1], sample.value, 1e-4f) << sample.frame;
    }
    // Compared exactly: the last callback gets the target itself, not a sum of steps that came
    // close.
    EXPECT_EQ(journal.values.back(), 20.0f);
    EXPECT_EQ(journal.frames.front(), 1u);
    EXPECT_EQ(journal.completions, 1);
    EXPECT_EQ(journal.completedOnFrame, 60u);
    EXPECT_FALSE(tweener.IsTweening(id));
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenerTest, EasedTweenStartsSlowAndEndsExactlyOnTheTarget) {
    for (Ease ease : {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutSine}) {
        Journal journal;
        tweener.Value(-3.0f, 7.3f, 0.5f).SetEase(ease).OnUpdate(journal.Recorder());
        // The tween ends after 30 frames, so it is finished before the Journal of this round goes
        // out of scope.
        runtime.StepFrames(40);
        ASSERT_EQ(journal.values.size(), 30u);
        // Index 14 is frame 15 of 30, half the time. InQuad gives 0.25 there, so the value is -3 +
        // 10.3 * 0.25 = -0.425.
        EXPECT_NEAR(journal.values[14], -3.0f + 10.3f * engine::ApplyEase(ease, 0.5f), 1e-4f);
        EXPECT_EQ(journal.values.back(), 7.3f);
    }
}

TEST_F(TweenerTest, VectorAndColourTweensBlendEachComponent) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colours;
    tweener.Value(glm::vec3(0.0f, 1.0f, 2.0f), glm::vec3(6.0f, -1.0f, 2.0f), 0.5f)
        .OnUpdate([&](const glm::vec3& value) { positions.push_back(value); });
    tweener.Value(glm::vec4(0.0f), glm::vec4(1.0f, 0.5f, 0.25f, 1.0f), 0.5f)
        .OnUpdate([&](const glm::vec4& value) { colours.push_back(value); });
    runtime.StepFrames(30);

    ASSERT_EQ(positions.size(), 30u);
    // At half time x is halfway from 0 to 6 and y halfway from 1 to -1, which gives 3 and 0.
    EXPECT_NEAR(positions[14].x, 3.0f, 1e-4f);
    EXPECT_NEAR(positions[14].y, 0.0f, 1e-4f);
    EXPECT_EQ(positions.back(), glm::vec3(6.0f, -1.0f, 2.0f));
    EXPECT_NEAR(colours[14].g, 0.25f, 1e-4f);
    EXPECT_EQ(colours.back(), glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
}

TEST_F(TweenerTest, DelayHoldsTheFirstStepBack) {
    Journal journal;
    tweener.Value(0.0f, 1.0f, 1.0f)
        .SetDelay(0.5f)
        .OnUpdate(journal.Recorder())
        .OnComplete(journal.Completer());
    // The delay of 0.5 s covers frames 1 to 30, so the first value comes on frame 31 and is a
    // normal first step, not a jump that makes up for the wait.
    runtime.StepFrames(30);
    EXPECT_TRUE(journal.values.empty());

    runtime.StepFrames(1);
    ASSERT_EQ(journal.values.size(), 1u);
    EXPECT_NEAR(journal.values[0], 1.0f / 60.0f, 1e-4f);

    runtime.StepFrames(60);
    // 30 frames of delay and 60 of movement.
    EXPECT_EQ(journal.completedOnFrame, 90u);
    EXPECT_EQ(journal.values.back(), 1.0f);
}

TEST_F(TweenerTest, ZeroLengthTweenDeliversTheTargetOnTheNextFrame) {
    Journal journal;
    tweener.Value(4.0f, 9.0f, 0.0f).OnUpdate(journal.Recorder()).OnComplete(journal.Completer());
    // Starting a tween calls nothing by itself, even with no duration; the target arrives with the
    // next step, once, together with completion.
    EXPECT_TRUE(journal.values.empty());
    runtime.StepFrames(3);
    EXPECT_THAT(journal.values, ::testing::ElementsAre(9.0f));
    EXPECT_EQ(journal.completedOnFrame, 1u);
}

TEST_F(TweenerTest, CancelInTheMiddleStopsCallbacksAndCompletion) {
    Journal cancelled;
    Journal untouched;
    const auto id = tweener.Value(0.0f, 1.0f, 1.0f)
                        .OnUpdate(cancelled.Recorder())
                        .OnComplete(cancelled.Completer())
                        .id();
    tweener.Value(0.0f, 1.0f, 1.0f)
        .OnUpdate(untouched.Recorder())
        .OnComplete(untouched.Completer());
    runtime.StepFrames(20);

    EXPECT_TRUE(tweener.Cancel(id));
    EXPECT_FALSE(tweener.IsTweening(id));
    // The id is no longer active, so a second Cancel reports that there was nothing to stop.
    EXPECT_FALSE(tweener.Cancel(id));
    runtime.StepFrames(60);

    EXPECT_EQ(cancelled.values.size(), 20u);
    EXPECT_EQ(cancelled.completions, 0);
    // The other tween runs its full 60 frames, so the cancel touched just the one id.
    EXPECT_EQ(untouched.values.size(), 60u);
    EXPECT_EQ(untouched.completions, 1);
}

TEST_F(TweenerTest, CancelFromItsOwnCallbackSkipsCompletion) {
    Journal journal;
    // Declared before the tween so the callback can capture it by reference. The first update
    // comes on a later frame, when the id has already been assigned.
    engine::TweenId id = 0;
    id = tweener.Value(0.0f, 1.0f, 0.1f)
             .OnUpdate([&](float value) {
                 journal.values.push_back(value);
                 // This is true on the last update, after which completion would follow in the
                 // same step. Cancelling here has to prevent it.
                 if (value >= 1.0f)
                     tweener.Cancel(id);
             })
             .OnComplete(journal.Completer())
             .id();
    runtime.StepFrames(10);
    EXPECT_EQ(journal.values.back(), 1.0f);
    EXPECT_EQ(journal.completions, 0);
}

TEST_F(TweenerTest, PauseFreezesScaledTweensButNotUnscaledOnes) {
    Journal scaled;
    Journal unscaled;
    tweener.Value(0.0f, 1.0f, 1.0f).OnUpdate(scaled.Recorder()).OnComplete(scaled.Completer());
    tweener.Value(0.0f, 1.0f, 1.0f)
        .SetIgnoreTimeScale(true)
        .OnUpdate(unscaled.Recorder())
        .OnComplete(unscaled.Completer());
    runtime.StepFrames(30);

    Time::SetTimeScale(0.0f);
    runtime.StepFrames(60);
    EXPECT_EQ(scaled.values.size(), 30u);  // no callbacks at all while paused
    EXPECT_EQ(scaled.completions, 0);
    // Unscaled time went on during the pause, so this tween ended 30 frames into it.
    EXPECT_EQ(unscaled.completions, 1);
    EXPECT_EQ(unscaled.values.back(), 1.0f);

    Time::SetTimeScale(1.0f);
    runtime.StepFrames(1);
    EXPECT_NEAR(scaled.values.back(), 31.0f / 60.0f, 1e-4f);  // carries on where it stopped
    runtime.StepFrames(29);
    EXPECT_EQ(scaled.completions, 1);
    // 30 frames before the pause, 60 in it and 30 after it.
    EXPECT_EQ(scaled.completedOnFrame, 120u);
}

TEST_F(TweenerTest, SlowMotionStretchesAScaledTween) {
    Journal journal;
    tweener.Value(0.0f, 1.0f, 1.0f).OnUpdate(journal.Recorder()).OnComplete(journal.Completer());
    Time::SetTimeScale(0.5f);
    runtime.StepFrames(60);
    // At half speed each frame advances the tween by 1/120 s, so 60 frames reach the middle and
    // 120 the end.
    EXPECT_NEAR(journal.values.back(), 0.5f, 1e-4f);
    runtime.StepFrames(60);
    EXPECT_EQ(journal.completedOnFrame, 120u);
}

TEST_F(TweenerTest, DestroyedOwnerEndsItsTweensQuietly) {
    GameObject& monster = MakeObject("Monster");
    GameObject& door = MakeObject("Door");
    struct Holder : engine::Component {};
    auto& holder = door.AddComponent<Holder>();

    Journal onObject;
    Journal onComponent;
    // A tween can get its owner in two ways: as the first argument here, or through BindTo below,
    // which takes a component. Destroying either kind of owner has to end the tween.
    tweener.Value(monster, 60.0f, 30.0f, 1.0f)
        .OnUpdate(onObject.Recorder())
        .OnComplete(onObject.Completer());
    tweener.Value(0.0f, 90.0f, 1.0f)
        .BindTo(holder)
        .OnUpdate(onComponent.Recorder())
        .OnComplete(onComponent.Completer());
    runtime.StepFrames(10);

    GameObject::Destroy(&monster);
    engine::Component::Destroy(&holder);
    runtime.StepFrames(1);  // destruction happens at the end of this frame
    runtime.StepFrames(60);

    // Ten frames before Destroy plus the frame in which it takes effect: the owner is still alive
    // when the tweens move, so that frame delivers a value too.
    EXPECT_EQ(onObject.values.size(), 11u);
    EXPECT_EQ(onObject.completions, 0);
    EXPECT_EQ(onComponent.values.size(), 11u);
    EXPECT_EQ(onComponent.completions, 0);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenerTest, CancelByOwnerStopsOnlyThatOwnersTweens) {
    GameObject& left = MakeObject("Left");
    GameObject& right = MakeObject("Right");
    Journal leftA, leftB, rightJournal;
    tweener.Value(left, 0.0f, 1.0f, 1.0f).OnUpdate(leftA.Recorder());
    // A second tween of another value type on the same owner; Cancel by owner has to catch both.
    tweener.Value(left, glm::vec3(0.0f), glm::vec3(1.0f), 1.0f).OnUpdate([&](const glm::vec3& v) {
        leftB.values.push_back(v.x);
    });
    tweener.Value(right, 0.0f, 1.0f, 1.0f).OnUpdate(rightJournal.Recorder());
    runtime.StepFrames(5);
    tweener.Cancel(left);
    runtime.StepFrames(5);
    EXPECT_EQ(leftA.values.size(), 5u);
    EXPECT_EQ(leftB.values.size(), 5u);
    // Five frames before the cancel and five after it, while the left object's tweens stop at
    // five.
    EXPECT_EQ(rightJournal.values.size(), 10u);
}

TEST_F(TweenerTest, TweenStartedFromACallbackFirstMovesOnTheNextFrame) {
    Journal first;
    Journal second;
    Journal fromUpdate;
    bool spawnedFromUpdate = false;
    tweener.Value(0.0f, 1.0f, 0.5f)
        .OnUpdate([&](float value) {
            first.values.push_back(value);
            first.frames.push_back(Time::frameCount());
            // The flag starts the extra tween once, on frame 1, while the Tweener is in the middle
            // of its step. It must join without moving in that same step.
            if (!spawnedFromUpdate) {
                spawnedFromUpdate = true;
                tweener.Value(5.0f, 6.0f, 0.1f).OnUpdate(fromUpdate.Recorder());
            }
        })
        .OnComplete([&] {
            first.completedOnFrame = Time::frameCount();
            // The way back, as a door closes after it opened.
            tweener.Value(1.0f, 0.0f, 0.5f)
                .OnUpdate(second.Recorder())
                .OnComplete(second.Completer());
        });
    runtime.StepFrames(70);

    EXPECT_EQ(first.completedOnFrame, 30u);
    ASSERT_FALSE(fromUpdate.frames.empty());
    EXPECT_EQ(fromUpdate.frames.front(), 2u);
    EXPECT_EQ(fromUpdate.values.back(), 6.0f);
    ASSERT_EQ(second.values.size(), 30u);
    // The first tween completes on frame 30, so the way back moves from frame 31 to frame 60.
    EXPECT_EQ(second.frames.front(), 31u);
    EXPECT_EQ(second.values.back(), 0.0f);
    EXPECT_EQ(second.completedOnFrame, 60u);
}

TEST_F(TweenerTest, TweenStartedInUpdateFirstMovesOnTheNextFrame) {
    struct Starter : engine::Component {
        // Update reads through this pointer, so the test sets it before stepping the first frame.
        Journal* journal = nullptr;
        bool started = false;
        void Update() override {
            if (started)
                return;
            started = true;
            Tweener::Instance().Value(gameObject(), 0.0f, 1.0f, 1.0f).OnUpdate(journal->Recorder());
            startFrame = Time::frameCount();
        }
        std::uint64_t startFrame = 0;
    };
    Journal journal;
    auto& starter = MakeObject("Starter").AddComponent<Starter>();
    starter.journal = &journal;
    runtime.StepFrames(3);

    // Started during the first of three frames, it moves in the other two. A move in the starting
    // frame would make three values.
    ASSERT_EQ(journal.frames.size(), 2u);
    EXPECT_EQ(journal.frames.front(), starter.startFrame + 1);
    EXPECT_NEAR(journal.values.front(), 1.0f / 60.0f, 1e-5f);
}

TEST_F(TweenerTest, PingPongGoesThereAndBackThenCompletesOnTheStart) {
    Journal journal;
    tweener.Value(0.0f, 2.0f, 0.5f)
        .SetLoopPingPong(1)
        .OnUpdate(journal.Recorder())
        .OnComplete(journal.Completer());
    runtime.StepFrames(80);

    ASSERT_EQ(journal.values.size(), 60u);
    // The four samples are halfway there, the top, halfway back and the start, at frames 15, 30,
    // 45 and 60.
    EXPECT_NEAR(journal.values[14], 1.0f, 1e-4f);
    EXPECT_NEAR(journal.values[29], 2.0f, 1e-4f);
    EXPECT_NEAR(journal.values[44], 1.0f, 1e-4f);
    EXPECT_EQ(journal.values.back(), 0.0f);
    EXPECT_EQ(journal.completedOnFrame, 60u);
}

TEST_F(TweenerTest, EndlessPingPongRunsUntilCancelled) {
    Journal journal;
    const auto id = tweener.Value(0.0f, 1.0f, 0.25f)
                        .SetLoopPingPong()
                        .OnUpdate(journal.Recorder())
                        .OnComplete(journal.Completer())
                        .id();
    runtime.StepFrames(600);
    EXPECT_TRUE(tweener.IsTweening(id));
    EXPECT_EQ(journal.values.size(), 600u);
    EXPECT_NEAR(journal.values[14], 1.0f, 1e-4f);   // top at 0.25 s
    EXPECT_NEAR(journal.values[29], 0.0f, 1e-4f);   // back down at 0.5 s
    EXPECT_NEAR(journal.values[599], 0.0f, 1e-4f);  // ten seconds is twenty whole cycles
    tweener.Cancel(id);
    runtime.StepFrames(5);
    EXPECT_EQ(journal.values.size(), 600u);
    EXPECT_EQ(journal.completions, 0);
}

TEST_F(TweenerTest, RotationShakeStaysWithinItsStrengthAndComesBackToRest) {
    GameObject& vase = MakeObject("Vase");
    vase.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    const glm::quat rest = vase.transform().rotation();
    const glm::vec3 strength(1.0f, 10.0f, 1.0f);  // [degrees]

    bool completed = false;
    tweener.ShakeRotation(vase.transform(), strength, 1.5f).OnComplete([&] { completed = true; });
    float largestTurn = 0.0f;  // [degrees]
    // The shake lasts 90 frames; stopping at 89 leaves the last one to be checked separately for
    // completion.
    for (int frame = 0; frame < 89; ++frame) {
        runtime.StepFrames(1);
        // The inverse of the rest rotation times the current one is the turn away from rest, and
        // its angle is the size of the shake whatever the axis.
        const float turn =
            glm::degrees(glm::angle(glm::inverse(rest) * vase.transform().rotation()));
        // The bound is the length of the strength vector, about 10.1 degrees, because turns about
        // several axes can add up to more than the largest of them.
        EXPECT_LE(turn, glm::length(strength) + 1e-3f) << frame;
        largestTurn = std::max(largestTurn, turn);
    }
    EXPECT_GT(largestTurn, 1.0f);  // it did shake
    EXPECT_FALSE(completed);
    runtime.StepFrames(1);
    EXPECT_TRUE(completed);
    const glm::quat after = vase.transform().rotation();
    // A quaternion and its negative describe the same rotation, so a dot product of 1 or -1 both
    // mean the vase is back at rest.
    EXPECT_NEAR(std::abs(glm::dot(rest, after)), 1.0f, 1e-6f);
}

}  // namespace
