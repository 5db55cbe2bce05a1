#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;

struct RuntimeSettings {
    bool headless = true;
    float fixedDeltaTime = 1.0f / 60.0f;  ///< physics step and headless frame step [s]
    std::uint64_t seed = 1;
    int maxFixedStepsPerFrame = 5;  ///< more would fall behind for good after a long hitch
    /// Each frame first waits for background I/O (BackgroundWork) to hand its results over.
    bool waitForBackgroundWork = false;
    float backgroundWorkWaitLimit = 30.0f;  ///< longest such wait before going on [s]
};

// The engine of one run: scenes, time, routines, systems and the frame loop. One exists at a
// time and is reachable as Runtime::Current(); tests make a fresh one per case.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists() { return current_ != nullptr; }
    // Counts the runtimes made in this process, so state kept outside a runtime (shader globals,
    // input) can tell that a fresh run began and start from its defaults.
    static std::uint64_t generation() { return generation_; }

    // One frame: input, queued callbacks, physics, Start, Update, routines, LateUpdate,
    // rendering, end-of-frame routines, then destruction and scene switches.
    void Step(float unscaledDeltaSeconds);
    void StepFixed() { Step(settings_.fixedDeltaTime); }
    void StepFrames(int frames);

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    const RuntimeSettings& settings() const { return settings_; }

    template <typename T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& system : systems_) {
            if (auto* match = dynamic_cast<T*>(system.get()))
                return match;
        }
        return nullptr;
    }
    // The system of type T, added (default-made) when there is none yet. Some are asked for
    // every frame; a runtime never drops a system, so one look-up per run will do.
    template <typename T>
    T& GetOrAddSystem() {
        static const Runtime* knownRuntime = nullptr;
        static std::uint64_t knownGeneration = 0;
        static T* known = nullptr;
        if (known && knownRuntime == this && knownGeneration == generation_)
            return *known;
        T* found = GetSystem<T>();
        known = found ? found : &AddSystem(std::make_unique<T>());
        knownRuntime = this;
        knownGeneration = generation_;
        return *known;
    }

    // Application notifications, delivered to every live component.
    void SetFocus(bool focused);
    void SetPaused(bool paused);

    // Destroys whatever was marked, now. The frame loop calls it at the end of each frame.
    void FlushDestruction();
    std::size_t liveComponentCount() const { return liveComponents_; }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    void Register(Component& component);
    // The component started, or was enabled or disabled.
    void NoteReadiness(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(GameObject& object, float delaySeconds);
    void QueueDestroy(Component& component);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void TearDown(Component& component);
    void RunStarts();
    void CompactUpdateList();
    // Takes a component out of every per-frame list.
    void Unlist(Component& component);
    template <typename Hook>
    void ForEachLiveComponent(Hook hook);
    template <typename Hook>
    void ForEachSystem(Hook hook);
    void RunUpdaters(std::vector<Component*>& list, std::vector<std::uint8_t>& ready,
                     std::uint32_t Component::*place, bool Component::*usesHook,
                     void (Component::*hook)());

    RuntimeSettings settings_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    MainThreadQueue mainThread_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;

    std::vector<Component*> updateList_;  // every awoken component; null where one was removed
    // The components that Update and LateUpdate reach, in the update list's order; one whose
    // hook turns out to be the empty default drops out.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    // Alongside each: whether that component has started and is enabled, so the frame skips the
    // many sleeping ones (inactive furniture, hidden screens) without touching them.
    std::vector<std::uint8_t> updaterReady_;
    std::vector<std::uint8_t> lateUpdaterReady_;
    bool updateListHoles_ = false;
    std::size_t liveComponents_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startBatch_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double atTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    float fixedAccumulator_ = 0.0f;

    static inline Runtime* current_ = nullptr;
    static inline std::uint64_t generation_ = 0;
};

}  // namespace engine
