/*
 * Drives the frame loop and tracks which components take part in it. Register gives a component a
 * slot in each list and the component remembers its indexes; RunStarts then marks it ready, and
 * from there the update passes reach it. QueueDestroy only records a request, which
 * FlushDestruction carries out near the end of Step or in the destructor. Removal leaves null
 * slots so that indexes stay valid during a pass, and CompactUpdateList closes them once the
 * passes are over.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

Runtime::Runtime(RuntimeSettings settings) : settings_(settings) {
    if (current_)
        throw std::logic_error("a second engine runtime was created");
    current_ = this;
    // GetOrAddSystem compares this number as well as the address, so a new runtime placed where an
    // old one stood does not reuse a dangling system pointer.
    ++generation_;
    Time::Reset();
    Time::SetFixedDeltaTime(settings_.fixedDeltaTime);
    Random::Seed(settings_.seed);
    Application::state_ = ApplicationState{};
    Application::state_.headless = settings_.headless;
    updateList_.reserve(1024);
    updaters_.reserve(1024);
    lateUpdaters_.reserve(1024);
    updaterReady_.reserve(1024);
    lateUpdaterReady_.reserve(1024);
    startQueue_.reserve(256);
    startBatch_.reserve(256);
}

Runtime::~Runtime() {
    // Components see OnDisable and OnDestroy while the systems they talk to still exist.
    scenes_.UnloadEverything();
    FlushDestruction();
    routines_.StopEverything();
    systems_.clear();
    // Cleared last, so hooks and system destructors run above can still reach Runtime::Current().
    current_ = nullptr;
}

Runtime& Runtime::Current() {
    if (!current_)
        throw std::logic_error("no engine runtime exists");
    return *current_;
}

template <typename Hook>
void Runtime::ForEachSystem(Hook hook) {
    // By index: a hook may add a system, which joins from the next hook on.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        hook(*systems_[i]);
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        StepFixed();
}

void Runtime::Step(float unscaledDeltaSeconds) {
    if (settings_.waitForBackgroundWork) {
        auto limit = std::chrono::milliseconds(
            static_cast<long long>(settings_.backgroundWorkWaitLimit * 1000.0f));
        if (!BackgroundWork::WaitIdle(limit))
            spdlog::warn("frame {}: background I/O still busy after {} s, going on",
                         Time::frameCount() + 1, settings_.backgroundWorkWaitLimit);
    }
    Time::Advance(unscaledDeltaSeconds);
    routines_.SetClock(Time::time(), Time::unscaledTime(), Time::frameCount());

    ForEachSystem([&](EngineSystem& system) { system.BeginFrame(); });
    mainThread_.Drain();

    fixedAccumulator_ += Time::deltaTime();
    const float step = Time::fixedDeltaTime();
    int steps = 0;
    // Whole steps are taken out and the rest carries over: with a step of 1/60 s, a deltaTime of
    // 0.04 runs two steps and leaves about 0.0067. The small tolerance lets a frame that falls
    // short by rounding still get its step.
    while (fixedAccumulator_ + 1e-6f >= step && steps < settings_.maxFixedStepsPerFrame) {
        ForEachSystem([&](EngineSystem& system) { system.FixedStep(step); });
        fixedAccumulator_ = std::max(0.0f, fixedAccumulator_ - step);
        ++steps;
    }
    // At the cap the backlog is dropped: a deltaTime of 0.5 at 1/60 s is worth 30 steps, but with
    // the default cap 5 run and the other 25 are never made up.
    if (steps == settings_.maxFixedStepsPerFrame)
        fixedAccumulator_ = 0.0f;
    ForEachSystem([&](EngineSystem& system) { system.AfterFixedSteps(); });

    RunStarts();

    RunUpdaters(updaters_, updaterReady_, &Component::updaterIndex_, &Component::usesUpdate_,
                &Component::Update);
    routines_.ResumeWaiting();
    RunUpdaters(lateUpdaters_, lateUpdaterReady_, &Component::lateUpdaterIndex_,
                &Component::usesLateUpdate_, &Component::LateUpdate);
    ForEachSystem([&](EngineSystem& system) { system.AfterLateUpdate(); });
    ForEachSystem([&](EngineSystem& system) { system.Render(); });
    routines_.ResumeEndOfFrame();

    FlushDestruction();
    scenes_.ProcessPendingLoads();
    // Scene loads may queue destruction of their own; this second flush handles it in the same
    // frame, before the lists are compacted.
    FlushDestruction();
    CompactUpdateList();
    ForEachSystem([&](EngineSystem& system) { system.EndFrame(); });
}

// By index and up to the count at the start: components added now begin next frame. One whose
// hook ran as the empty default leaves the list.
void Runtime::RunUpdaters(std::vector<Component*>& list, std::vector<std::uint8_t>& ready,
                          std::uint32_t Component::*place, bool Component::*usesHook,
                          void (Component::*hook)()) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!ready[i])
            continue;
        Component* component = list[i];
        if (!component || !component->started_ || !component->enabledState_)
            continue;
        (component->*hook)();
        // The hook may have removed its own component, which nulls the slot. Comparing the slot
        // first avoids reading a component that may be gone.
        if (list[i] == component && !(component->*usesHook)) {
            list[i] = nullptr;
            ready[i] = false;
            // UINT32_MAX means "not in this list"; NoteReadiness and Unlist test for it before
            // indexing.
            component->*place = UINT32_MAX;
            updateListHoles_ = true;
        }
    }
}

// Every component joins both updater lists, since an empty default hook shows only once it has
// run. Each list and its flags must grow together, because one index serves both.
void Runtime::Register(Component& component) {
    component.updateIndex_ = static_cast<std::uint32_t>(updateList_.size());
    updateList_.push_back(&component);
    const bool ready = component.started_ && component.enabledState_;
    component.updaterIndex_ = static_cast<std::uint32_t>(updaters_.size());
    updaters_.push_back(&component);
    updaterReady_.push_back(ready);
    component.lateUpdaterIndex_ = static_cast<std::uint32_t>(lateUpdaters_.size());
    lateUpdaters_.push_back(&component);
    lateUpdaterReady_.push_back(ready);
    ++liveComponents_;
}

void Runtime::QueueStart(Component& component) {
    if (component.startQueued_)
        return;
    component.startQueued_ = true;
    startQueue_.push_back(&component);
}

void Runtime::RunStarts() {
    // After the swap startQueue_ is empty, so a component queued by some Start waits for the next
    // frame instead of growing the batch being walked.
    startBatch_.swap(startQueue_);
    for (Component* component : startBatch_) {
        // Cleared even when the component is skipped below, so one that is disabled now can be
        // queued again later.
        component->startQueued_ = false;
        if (component->started_ || !component->enabledState_ || component->destroyPending_)
            continue;
        component->started_ = true;
        // Readiness is set before Start so that this frame's Update reaches the component, while a
        // Start that disables it still has the last word.
        NoteReadiness(*component);
        component->Start();
    }
    startBatch_.clear();
}

void Runtime::QueueDestroy(GameObject& object, float delaySeconds) {
    if (object.destroyPending_)
        return;
    if (delaySeconds > 0.0f) {
        // destroyPending_ stays false during the delay, so an immediate destroy can still overtake
        // this one. A 2.5 s delay asked for at time 10 falls due in the first flush at 12.5 or
        // later.
        delayedDestroys_.push_back({Ref<GameObject>(&object), Time::time() + delaySeconds});
        return;
    }
    object.destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

void Runtime::QueueDestroy(Component& component) {
    component.destroyPending_ = true;
    // Duplicates do no harm: once the first entry is destroyed, the Refs in the others read as
    // null.
    destroyComponents_.emplace_back(&component);
}

void Runtime::FlushDestruction() {
    if (!delayedDestroys_.empty()) {
        const double now = Time::time();
        std::erase_if(delayedDestroys_, [this, now](const DelayedDestroy& delayed) {
            if (!delayed.object)
                return true;
            if (delayed.atTime > now)
                return false;
            // With a zero delay this appends to destroyObjects_ and never to delayedDestroys_,
            // which is being filtered right now.
            QueueDestroy(*delayed.object.Get(), 0.0f);
            return true;
        });
    }
    // OnDestroy may destroy more; a few rounds settle any sane chain.
    for (int round = 0; round < 8 && (!destroyComponents_.empty() || !destroyObjects_.empty());
         ++round) {
        std::vector<Ref<Component>> components;
        // Moving the batch out lets OnDestroy queue more without disturbing this loop. Those wait
        // for the next round, and whatever is left after eight rounds stays queued for the next
        // flush.
        components.swap(destroyComponents_);
        for (auto& component : components) {
            if (Component* alive = component.Get())
                DestroyComponentNow(*alive);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& object : objects) {
            if (GameObject* alive = object.Get())
                DestroyObjectNow(*alive);
        }
    }
}

// Once disabled, a destroyed component hears OnDestroy, loses its routines and leaves the frame.
void Runtime::TearDown(Component& component) {
    if (component.awoken_)
        component.OnDestroy();
    component.destroyed_ = true;
    routines_.StopAll(&component);
    // Ended only after OnDestroy, so Refs to the component still resolve inside that hook.
    component.life_->alive = false;
    Unlist(component);
    // The start queue holds raw pointers, so an entry left behind would dangle.
    if (component.startQueued_)
        std::erase(startQueue_, &component);
}

void Runtime::DestroyComponentNow(Component& component) {
    component.destroyPending_ = true;
    component.RunDisable();
    TearDown(component);
    GameObject& owner = component.gameObject();
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&component](const auto& held) { return held.get() == &component; });
    // This drops the owner's hold on the component; don't touch the reference afterwards.
    if (it != list.end())
        list.erase(it);
}

// Destroys the whole subtree, depth first. The child loop ends only because each child detaches
// itself from its parent further down.
void Runtime::DestroyObjectNow(GameObject& object) {
    object.destroyPending_ = true;
    // Children first, so a parent's OnDestroy still finds its object but no child.
    while (!object.children_.empty())
        DestroyObjectNow(*object.children_.back());
    for (auto& component : object.components_) {
        component->destroyPending_ = true;
        // All components are disabled before the first OnDestroy runs, so none of them is still
        // enabled when a sibling is torn down.
        component->RunDisable();
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!component.destroyed_)
            TearDown(component);
    }
    // Refs to the object resolve until here, which covers every OnDestroy of its components.
    object.life_->alive = false;
    if (object.parent_) {
        object.parent_->DetachChild(&object);
        object.parent_ = nullptr;
    }
    if (Scene* scene = object.scene_)
        scene->Remove(object);  // the object is deleted here
}

void Runtime::NoteReadiness(Component& component) {
    const bool ready = component.started_ && component.enabledState_;
    if (component.updaterIndex_ != UINT32_MAX)
        updaterReady_[component.updaterIndex_] = ready;
    if (component.lateUpdaterIndex_ != UINT32_MAX)
        lateUpdaterReady_[component.lateUpdaterIndex_] = ready;
}

// Slots are nulled rather than erased, so a pass in progress and the indexes held by other
// components stay correct.
void Runtime::Unlist(Component& component) {
    if (component.updaterIndex_ != UINT32_MAX) {
        updaters_[component.updaterIndex_] = nullptr;
        updaterReady_[component.updaterIndex_] = false;
        component.updaterIndex_ = UINT32_MAX;
    }
    if (component.lateUpdaterIndex_ != UINT32_MAX) {
        lateUpdaters_[component.lateUpdaterIndex_] = nullptr;
        lateUpdaterReady_[component.lateUpdaterIndex_] = false;
        component.lateUpdaterIndex_ = UINT32_MAX;
    }
    // The index test also guards the count: a second call finds UINT32_MAX and does not lower
    // liveComponents_ again.
    if (component.updateIndex_ != UINT32_MAX) {
        updateList_[component.updateIndex_] = nullptr;
        component.updateIndex_ = UINT32_MAX;
        --liveComponents_;
    }
    updateListHoles_ = true;
}

namespace {

// Closes the gaps of a list, keeping its order, each component's note of its place and, when
// given, the flags kept alongside.
void CloseGaps(std::vector<Component*>& list, std::uint32_t Component::*place,
               std::vector<std::uint8_t>* flags = nullptr) {
    // `write` never passes `read`, so no unread entry is overwritten. For example, [A, null, B]
    // with flags [1, 0, 1] becomes [A, B] with [1, 1], and B's index goes from 2 to 1.
    std::size_t write = 0;
    for (std::size_t read = 0; read < list.size(); ++read) {
        Component* component = list[read];
        if (!component)
            continue;
        component->*place = static_cast<std::uint32_t>(write);
        if (flags)
            (*flags)[write] = (*flags)[read];
        list[write++] = component;
    }
    list.resize(write);
    if (flags)
        flags->resize(write);
}

}  // namespace

void Runtime::CompactUpdateList() {
    if (!updateListHoles_)
        return;
    CloseGaps(updateList_, &Component::updateIndex_);
    CloseGaps(updaters_, &Component::updaterIndex_, &updaterReady_);
    CloseGaps(lateUpdaters_, &Component::lateUpdaterIndex_, &lateUpdaterReady_);
    updateListHoles_ = false;
}

template <typename Hook>
void Runtime::ForEachLiveComponent(Hook hook) {
    // Walks every registered component, including disabled and unstarted ones. The fixed count
    // leaves out those added by a hook, and indexing survives the list being reallocated.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = updateList_[i]; component && !component->destroyed_)
            hook(*component);
    }
}

void Runtime::SetFocus(bool focused) {
    // Stored before the hooks run, so they already see the new state.
    Application::state_.focused = focused;
    ForEachLiveComponent(
        [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::SetPaused(bool paused) {
    Application::state_.paused = paused;
    ForEachLiveComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

}  // namespace engine
