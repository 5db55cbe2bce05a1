/*
 * Pins down when the engine calls component hooks and when objects come and go. Most tests build a
 * scene through LoadScene, step the runtime by frames and compare a shared journal of hook names,
 * so both the calls and their order are checked. Awake and OnEnable come as soon as a component is
 * added to an active object, Start waits for the next frame, and destruction waits for the end of
 * the frame. The later tests check that the per-frame update lists keep their order and enabled
 * flags while components are removed, added and switched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Scene;
using ::testing::ElementsAre;

// Writes every hook it receives into a shared journal, prefixed with its name.
class Recorder : public engine::Component {
public:
    // Keeps a reference, so the journal must outlive the component, including the hooks called at
    // teardown.
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    // Counts each Update, while the journal gets just the first, so tests can step many frames and
    // still compare a short list.
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (updates == 1)
            Note("Update");
    }
    void LateUpdate() override {
        // Update has already raised the count in this frame, so 1 means the first updated frame;
        // from the second on this stays silent.
        if (updates == 1)
            Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Overrides only the per-frame hooks it is asked to, and notes each call.
template <bool overridesUpdate, bool overridesLateUpdate>
class FrameHooks : public engine::Component {
public:
    FrameHooks(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

protected:
    // The class overrides both hooks whatever the flags say. With a flag off it calls the base
    // hook, which is the same body a component without an override runs.
    void Update() override {
        if (overridesUpdate)
            journal_.push_back(label_ + ".Update");
        else
            Component::Update();
    }
    void LateUpdate() override {
        if (overridesLateUpdate)
            journal_.push_back(label_ + ".LateUpdate");
        else
            Component::LateUpdate();
    }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};
using UpdateOnly = FrameHooks<true, false>;
using LateUpdateOnly = FrameHooks<false, true>;
class NoFrameHooks : public engine::Component {};

class LifecycleTest : public ::testing::Test {
protected:
    // The builder runs inside this call, so pointers it stores in a test's locals are ready on
    // return.
    void LoadScene(std::function<void(Scene&)> build) {
        runtime.scenes().Register({"Test", std::move(build)});
        runtime.scenes().LoadSceneNow("Test");
    }
    // Keep this above runtime: members are destroyed in reverse order of declaration.
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAcrossTheFirstFrame) {
    LoadScene(
        [this](Scene& scene) { scene.CreateObject("A").AddComponent<Recorder>(journal, "a"); });
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    // One frame runs Start, Update and LateUpdate in a row; loading alone has already given Awake
    // and OnEnable.
    runtime.StepFixed();
    EXPECT_THAT(journal,
                ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        std::vector<std::string>* journal = nullptr;
        Recorder* spawned = nullptr;
        // Adds a component while the frame's updates are running. The pointer check keeps it to
        // one, or each frame would add another.
        void Update() override {
            if (!spawned)
                spawned = &gameObject().AddComponent<Recorder>(*journal, "late");
        }
    };
    Spawner* spawner = nullptr;
    LoadScene([&](Scene& scene) {
        spawner = &scene.CreateObject("S").AddComponent<Spawner>();
        spawner->journal = &journal;
    });
    runtime.StepFixed();
    // The newcomer wakes inside AddComponent, but its Start and first Update are left to the next
    // frame.
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable"));
    EXPECT_EQ(spawner->spawned->updates, 0);
    runtime.StepFixed();
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                     "late.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* object = nullptr;
    LoadScene([&](Scene& scene) {
        object = &scene.CreateObject("Sleeper");
        // Must come before AddComponent, which on an active object would call Awake at once.
        object->SetActive(false);
        object->AddComponent<Recorder>(journal, "s");
    });
    runtime.StepFrames(3);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    runtime.StepFixed();
    EXPECT_THAT(journal,
                ElementsAre("s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndStopsTheirUpdates) {
    GameObject* parent = nullptr;
    Recorder* child = nullptr;
    LoadScene([&](Scene& scene) {
        parent = &scene.CreateObject("Parent");
        child = &scene.CreateObject("Child", parent).AddComponent<Recorder>(journal, "c");
    });
    runtime.StepFixed();
    // Drops the first frame's hooks, so the checks below see just what the parent's switching
    // causes.
    journal.clear();
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("c.OnDisable"));
    EXPECT_FALSE(child->isActiveAndEnabled());
    runtime.StepFrames(2);
    // Still 1, from the frame before the parent was switched off.
    EXPECT_EQ(child->updates, 1);
    parent->SetActive(true);
    // Coming back gives OnEnable at once, without a frame being stepped, and Awake is not
    // repeated.
    EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    struct Destroyer : engine::Component {
        GameObject* victim = nullptr;
        bool victimStillThereAfterDestroy = false;
        void Update() override {
            if (!victim)
                return;
            GameObject::Destroy(victim);
            // Needs both halves: the name look-up already fails, while the object still holds its
            // Recorder.
            victimStillThereAfterDestroy = GameObject::Find("Victim") == nullptr &&
                                           victim->GetComponent<Recorder>() != nullptr;
            // Cleared so that a later Update does not use an object that is gone by then.
            victim = nullptr;
        }
    };
    engine::Ref<GameObject> victimRef;
    Destroyer* destroyer = nullptr;
    LoadScene([&](Scene& scene) {
        GameObject& victim = scene.CreateObject("Victim");
        victim.AddComponent<Recorder>(journal, "v");
        victimRef = &victim;
        destroyer = &scene.CreateObject("D").AddComponent<Destroyer>();
        destroyer->victim = &victim;
    });
    runtime.StepFixed();
    // Marked objects drop out of look-ups at once but keep their components for the frame.
    EXPECT_TRUE(destroyer->victimStillThereAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_TRUE(victimRef.WasDestroyed());
    // LateUpdate still comes after Destroy was called in Update; OnDisable and OnDestroy follow at
    // the end of that same frame.
    EXPECT_THAT(journal, ElementsAre("v.Awake", "v.OnEnable", "v.Start", "v.Update", "v.LateUpdate",
                                     "v.OnDisable", "v.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndKillsTheirRefs) {
    engine::Ref<GameObject> childRef;
    engine::Ref<Recorder> recorderRef;
    GameObject* parent = nullptr;
    LoadScene([&](Scene& scene) {
        parent = &scene.CreateObject("Parent");
        GameObject& child = scene.CreateObject("Child", parent);
        recorderRef = &child.AddComponent<Recorder>(journal, "c");
        childRef = &child;
    });
    // Called between frames, so the objects go at the end of the next stepped one.
    GameObject::Destroy(parent);
    runtime.StepFixed();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    // The child is not destroyed by name here, so zero objects and zero components show that it
    // went together with its parent.
    EXPECT_EQ(runtime.scenes().GetActiveScene()->objectCount(), 0u);
    EXPECT_EQ(runtime.liveComponentCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    engine::Ref<GameObject> ref;
    LoadScene([&](Scene& scene) { ref = &scene.CreateObject("Timed"); });
    GameObject::Destroy(ref.Get(), 0.5f);
    // 29 frames are 0.483 s, just short of the delay; two more make 0.517 s. The exact boundary at
    // frame 30 is left out, where rounding could decide either way.
    runtime.StepFrames(29);
    EXPECT_TRUE(ref);
    runtime.StepFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeverStartsUntilEnabled) {
    Recorder* recorder = nullptr;
    LoadScene([&](Scene& scene) {
        GameObject& object = scene.CreateObject("O");
        // Switched off while the component is set up, because adding it to an active object would
        // call OnEnable before SetEnabled(false) could take effect.
        object.SetActive(false);
        recorder = &object.AddComponent<Recorder>(journal, "r");
        recorder->SetEnabled(false);
        object.SetActive(true);
    });
    runtime.StepFrames(2);
    // Activating the object wakes even a disabled component, but two frames bring neither OnEnable
    // nor Start.
    EXPECT_THAT(journal, ElementsAre("r.Awake"));
    recorder->SetEnabled(true);
    runtime.StepFixed();
    EXPECT_THAT(journal,
                ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, FindsByTypeAndTagAcrossLoadedScenesSkippingInactive) {
    LoadScene([&](Scene& scene) {
        GameObject& a = scene.CreateObject("A");
        a.SetTag("Player");
        a.AddComponent<Recorder>(journal, "a");
        GameObject& b = scene.CreateObject("B");
        b.SetTag("node");
        // Carries the same tag as C, so finding a single node below proves that inactive objects
        // are skipped.
        b.SetActive(false);
    });
    runtime.scenes().Register(
        {"Extra", [&](Scene& scene) { scene.CreateObject("C").SetTag("node"); }});
    // Additive keeps the first scene loaded; A and C are then found in two different scenes.
    runtime.scenes().LoadSceneNow("Extra", engine::LoadSceneMode::Additive);
    EXPECT_NE(engine::FindObjectOfType<Recorder>(), nullptr);
    ASSERT_NE(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player")->name(), "A");
    auto nodes = GameObject::FindGameObjectsWithTag("node");
    // Must be an ASSERT, since the next line indexes the result.
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->name(), "C");
}

TEST_F(LifecycleTest, ApplicationFocusAndPauseReachEveryLiveComponent) {
    struct Listener : engine::Component {
        std::vector<std::string> heard;
        void OnApplicationFocus(bool focused) override {
            heard.push_back(focused ? "focus" : "blur");
        }
        void OnApplicationPause(bool paused) override {
            heard.push_back(paused ? "pause" : "resume");
        }
    };
    Listener* listener = nullptr;
    LoadScene([&](Scene& scene) { listener = &scene.CreateObject("L").AddComponent<Listener>(); });
    runtime.SetFocus(false);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    // No frame is stepped: the three calls reach the component directly, in the order they were
    // made.
    EXPECT_THAT(listener->heard, ElementsAre("blur", "pause", "resume"));
}

// Components that leave a hook empty stop being called for it; the others keep their order
// through removals, late additions and a disable and enable.
TEST_F(LifecycleTest, FrameHooksReachOnlyTheirOverridersInCreationOrder) {
    GameObject* idle = nullptr;
    GameObject* last = nullptr;
    engine::Component* first = nullptr;
    LoadScene([&](Scene& scene) {
        first = &scene.CreateObject("A").AddComponent<UpdateOnly>(journal, "a");
        idle = &scene.CreateObject("B");
        idle->AddComponent<NoFrameHooks>();
        scene.CreateObject("C").AddComponent<LateUpdateOnly>(journal, "c");
        last = &scene.CreateObject("D");
        last->AddComponent<UpdateOnly>(journal, "d");
    });
    // Clears the journal first and returns a copy, so each expectation covers exactly one frame.
    auto frame = [&] {
        journal.clear();
        runtime.StepFixed();
        return journal;
    };
    // Updates run for the whole scene before LateUpdate begins, so c comes last although it was
    // created before d.
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(frame(), ElementsAre("a.Update", "d.Update", "c.LateUpdate"));

    // Leaves a gap in the middle of the creation order, which must close without reordering a, c
    // and d.
    GameObject::Destroy(idle);
    GameObject::Create("E").AddComponent<UpdateOnly>(journal, "e");  // starts before Update
    EXPECT_THAT(frame(), ElementsAre("a.Update", "d.Update", "e.Update", "c.LateUpdate"));

    GameObject::Destroy(last);  // its place moved when the gaps closed
    // Destroyed between frames, d still gets this frame's Update and is missing from the next.
    EXPECT_THAT(frame(), ElementsAre("a.Update", "d.Update", "e.Update", "c.LateUpdate"));
    EXPECT_THAT(frame(), ElementsAre("a.Update", "e.Update", "c.LateUpdate"));

    first->SetEnabled(false);
    EXPECT_THAT(frame(), ElementsAre("e.Update", "c.LateUpdate"));
    first->SetEnabled(true);
    // Enabling again puts a back in its old place, not behind e.
    EXPECT_THAT(frame(), ElementsAre("a.Update", "e.Update", "c.LateUpdate"));
}

}  // namespace

namespace {

// The update lists close the gaps left by destroyed components at the end of a frame; whether
// each remaining component is awake to updates must move with it.
TEST_F(LifecycleTest, UpdatesFollowEachComponentThroughDestructionsAndReenabling) {
    Recorder* first = nullptr;
    Recorder* sleeper = nullptr;
    Recorder* last = nullptr;
    LoadScene([&](Scene&) {
        first = &GameObject::Create("First").AddComponent<Recorder>(journal, "first");
        GameObject& sleeping = GameObject::Create("Sleeper");
        sleeper = &sleeping.AddComponent<Recorder>(journal, "sleeper");
        // Switched off after it was added, so it has a place in the update lists but must not be
        // called.
        sleeper->SetEnabled(false);
        last = &GameObject::Create("Last").AddComponent<Recorder>(journal, "last");
    });
    runtime.StepFrames(2);
    ASSERT_EQ(last->updates, 2);
    ASSERT_EQ(sleeper->updates, 0);

    // Removes the front entry, which moves both others up. With flags of on, off, on, closing the
    // gap must leave off, on; flags left behind would read on, off, waking the sleeper and
    // silencing last. The pointer first must not be used after the next step.
    GameObject::Destroy(&first->gameObject());
    runtime.StepFrames(2);  // the lists are compacted after the first of these
    // 2 + 2: last misses no frame, neither the one that removes first nor the one after it.
    EXPECT_EQ(last->updates, 4);
    EXPECT_EQ(sleeper->updates, 0);

    sleeper->SetEnabled(true);
    runtime.StepFrames(2);
    EXPECT_EQ(sleeper->updates, 2);
    // Waking the sleeper in front of it costs last nothing: 4 + 2 = 6.
    EXPECT_EQ(last->updates, 6);

    last->SetEnabled(false);
    runtime.StepFrames(1);
    // Disabling now stops last alone; the sleeper goes from 2 to 3 in the same frame.
    EXPECT_EQ(last->updates, 6);
    EXPECT_EQ(sleeper->updates, 3);
}

}  // namespace
