/*
 * Drives a headless Runtime frame by frame to check when scenes load and unload, which objects
 * outlive them, and how the clocks and the main thread's queue advance. The fixture registers
 * three small scenes whose builders each make one root object with a Marker. Queued loads take
 * effect only when the runtime is stepped, while LoadSceneNow acts at once, so tests use it to
 * reach their starting point. The destroyed count and the root names then show which scene's
 * objects went away. The time and runtime tests at the end build their own Runtime, as only one
 * may exist at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Runtime;
using engine::Scene;

// Reports its destruction through a borrowed counter. Without a counter set, OnDestroy does
// nothing.
struct Marker : engine::Component {
    int* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed)
            ++*destroyed;
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        for (const char* name : {"Boot", "Menu", "Level"}) {
            // Registration order fixes the build indices: Boot 0, Menu 1, Level 2. The name is
            // captured as a pointer to a string literal, so it stays valid after the loop, when
            // the builder runs.
            runtime.scenes().Register({name, [this, name](Scene& scene) {
                                           built.push_back(name);
                                           scene.CreateObject(std::string(name) + "Root")
                                               .AddComponent<Marker>()
                                               .destroyed = &destroyedCount;
                                       }});
        }
    }
    std::string ActiveName() {
        // The null check makes a failed load show up as a name mismatch instead of a crash.
        Scene* active = runtime.scenes().GetActiveScene();
        return active ? active->name() : "";
    }
    Runtime runtime;
    std::vector<std::string> built;
    int destroyedCount = 0;
};

TEST_F(SceneManagerTest, BuildIndicesFollowRegistrationOrder) {
    EXPECT_EQ(runtime.scenes().BuildIndexOf("Boot"), 0);
    EXPECT_EQ(runtime.scenes().BuildIndexOf("Level"), 2);
    EXPECT_EQ(runtime.scenes().BuildIndexOf("Nowhere"), -1);
    // Stops the test here on null, since the next line dereferences the result. Index 3 is one
    // past the last scene and gives null, just as an unknown name gives -1.
    ASSERT_NE(runtime.scenes().NameAtBuildIndex(1), nullptr);
    EXPECT_EQ(*runtime.scenes().NameAtBuildIndex(1), "Menu");
    EXPECT_EQ(runtime.scenes().NameAtBuildIndex(3), nullptr);
}

TEST_F(SceneManagerTest, SingleLoadHappensAtTheEndOfTheFrameAndUnloadsTheOldScene) {
    runtime.scenes().LoadSceneNow("Boot");
    runtime.scenes().LoadScene("Menu");
    // The request is only queued, so Boot stays active until the frame is stepped.
    EXPECT_EQ(ActiveName(), "Boot");
    runtime.StepFixed();
    EXPECT_EQ(ActiveName(), "Menu");
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(GameObject::Find("BootRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(runtime.scenes().sceneCount(), 1);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
    runtime.scenes().LoadSceneNow("Level");
    runtime.scenes().LoadScene("Menu", LoadSceneMode::Additive);
    runtime.StepFixed();
    EXPECT_EQ(ActiveName(), "Level");
    EXPECT_EQ(runtime.scenes().sceneCount(), 2);
    auto unload = runtime.scenes().UnloadSceneAsync("Menu");
    runtime.StepFixed();
    EXPECT_TRUE(unload->isDone());
    // One destruction is Menu's root alone; Level's marker would have made it two.
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndHoldsActivationBack) {
    runtime.scenes().LoadSceneNow("Menu");
    auto load = runtime.scenes().LoadSceneAsync("Level");
    // Must be set before the first step. While it is false the load climbs to 0.9 and waits there,
    // not done, with Menu still active; once it is true a single step finishes it.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 10; ++i) {
        runtime.StepFixed();
        progress.push_back(load->progress());
    }
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(ActiveName(), "Menu");
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    load->allowSceneActivation = true;
    runtime.StepFixed();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(ActiveName(), "Level");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithoutChangingAnything) {
    runtime.scenes().LoadSceneNow("Menu");
    runtime.scenes().LoadScene("Nowhere");
    // Only indices 0 to 2 are registered, so 7 is as unknown as the name above. The async form
    // still returns a handle, which reports the failure after the step.
    runtime.scenes().LoadScene(7);
    auto load = runtime.scenes().LoadSceneAsync("Nowhere");
    runtime.StepFixed();
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(ActiveName(), "Menu");
}

TEST_F(SceneManagerTest, KeptObjectsSurviveSingleLoads) {
    runtime.scenes().LoadSceneNow("Boot");
    GameObject& service = GameObject::Create("Service");
    GameObject::Create("ServiceChild", &service);
    // Only the parent is marked. The child follows it into the persistent scene, and two single
    // loads in a row leave both alive.
    engine::DontDestroyOnLoad(service);
    runtime.scenes().LoadScene("Menu");
    runtime.StepFixed();
    runtime.scenes().LoadScene("Level");
    runtime.StepFixed();
    EXPECT_NE(GameObject::Find("Service"), nullptr);
    EXPECT_NE(GameObject::Find("ServiceChild"), nullptr);
    EXPECT_EQ(GameObject::Find("ServiceChild")->scene(), &runtime.scenes().persistentScene());
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsWithEachSingleLoad) {
    runtime.scenes().LoadSceneNow("Boot");
    runtime.StepFrames(60);
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 1.0, 1e-4);
    runtime.scenes().LoadScene("Menu");
    runtime.StepFixed();
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.0, 1e-6);
    runtime.StepFrames(30);
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.5, 1e-4);
    // Total time ignores scene loads: 60 frames, the one that performed the load, then 30 more
    // make 91/60 s, which is 1.5 + 1/60. The level clock reads 0 right after the loading frame, so
    // that frame is not counted in it.
    EXPECT_NEAR(engine::Time::time(), 1.5 + 1.0 / 60.0, 1e-4);
}

TEST_F(SceneManagerTest, ObjectsCreatedWhileBuildingGoToTheSceneBeingBuilt) {
    // The builder ignores its Scene argument, so Create itself must pick the scene being built,
    // although Menu is already loaded.
    runtime.scenes().Register({"Builder", [](Scene&) { GameObject::Create("MadeInBuild"); }});
    runtime.scenes().LoadSceneNow("Menu");
    runtime.scenes().LoadSceneNow("Builder", LoadSceneMode::Additive);
    GameObject* made = GameObject::Find("MadeInBuild");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->scene()->name(), "Builder");
}

TEST(TimeTest, ScaleStopsScaledTimeButNotRealTime) {
    Runtime runtime;
    runtime.StepFrames(60);
    engine::Time::SetTimeScale(0.0f);
    runtime.StepFrames(60);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-4);
    EXPECT_NEAR(engine::Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    // Frames go on being counted at scale zero: 60 before the stop and 60 after it.
    EXPECT_EQ(engine::Time::frameCount(), 120u);
    engine::Time::SetTimeScale(0.5f);
    runtime.Step(1.0f / 60.0f);
    // Half of a 1/60 s step is 1/120 s.
    EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 120.0f, 1e-6);
}

TEST(TimeTest, LongHitchIsClampedToTheMaximumFrame) {
    Runtime runtime;
    runtime.Step(5.0f);
    // Only the scaled delta is cut to the maximum; the unscaled one keeps the full 5 seconds.
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::Time::maximumDeltaTime());
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 5.0f);
}

TEST(RuntimeTest, OnlyOneRuntimeAtATime) {
    Runtime runtime;
    EXPECT_THROW(Runtime second, std::logic_error);
    EXPECT_EQ(&Runtime::Current(), &runtime);
}

TEST(RuntimeTest, QueuedWorkRunsOnTheNextFrame) {
    Runtime runtime;
    int ran = 0;
    std::thread worker([&runtime, &ran] { runtime.mainThread().Post([&ran] { ++ran; }); });
    // Joining first makes the zero below meaningful: the post has surely happened, yet the work
    // waits for the next step.
    worker.join();
    EXPECT_EQ(ran, 0);
    runtime.StepFixed();
    EXPECT_EQ(ran, 1);
}

}  // namespace
