/*
 * Runs scenes from registration to unloading. Requests from LoadScene, LoadSceneAsync and
 * UnloadSceneAsync wait in one queue, which ProcessPendingLoads works through front to back;
 * LoadSceneNow skips the queue. Both ways of loading meet in Build, which makes the scene, runs
 * its build function with building_ set, and reports the result. Loaded scenes are owned by
 * loaded_, while the persistent scene is held apart so that a Single load does not unload it. A
 * scene must be registered before a load asks for it, since names are checked at the request.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

// The persistent scene never enters loaded_, so sceneCount and GetSceneAt leave it out; its index
// -1 is also what BuildIndexOf gives for an unknown name.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(kPersistentSceneName, -1)) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(SceneDefinition definition) {
    if (Find(definition.name)) {
        spdlog::error("scene \"{}\" is registered twice; the first one stays", definition.name);
        return;
    }
    definitions_.push_back(std::move(definition));
}

const SceneDefinition* SceneManager::Find(std::string_view name) const {
    for (const auto& definition : definitions_) {
        if (definition.name == name)
            return &definition;
    }
    return nullptr;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
        if (definitions_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

const std::string* SceneManager::NameAtBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(definitions_.size()))
        return nullptr;
    // Points into definitions_, and a later Register may move its elements, so use the name at
    // once, as LoadScene does.
    return &definitions_[static_cast<std::size_t>(buildIndex)].name;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!Find(name)) {
        spdlog::error("cannot load scene \"{}\": no scene of that name is registered", name);
        return;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = std::string(name);
    operation->mode_ = mode;
    operation->synchronous_ = true;
    pending_.push_back(std::move(operation));
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string* name = NameAtBuildIndex(buildIndex);
    if (!name) {
        spdlog::error("cannot load scene with build index {}: the build has {} scenes", buildIndex,
                      definitions_.size());
        return;
    }
    LoadScene(*name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = std::string(name);
    operation->mode_ = mode;
    // An unknown name yields an operation that is already done and failed and never joins the
    // queue. ProcessPendingLoads counts on this when it uses the found definition without a check.
    if (!Find(name)) {
        spdlog::error("cannot load scene \"{}\": no scene of that name is registered", name);
        operation->done_ = true;
        operation->failed_ = true;
        return operation;
    }
    pending_.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = std::string(name);
    operation->unload_ = true;
    // The name is not checked yet, since a load ahead in the queue may still bring the scene in.
    pending_.push_back(operation);
    return operation;
}

Scene* SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    const SceneDefinition* definition = Find(name);
    if (!definition) {
        spdlog::error("cannot load scene \"{}\": no scene of that name is registered", name);
        return nullptr;
    }
    if (definition->prepare)
        definition->prepare();
    return Build(*definition, mode);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : loaded_) {
        if (scene->name() == name)
            return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(loaded_.size()))
        return nullptr;
    return loaded_[static_cast<std::size_t>(index)].get();
}

std::vector<Scene*> SceneManager::AllLoadedScenes() const {
    std::vector<Scene*> scenes;
    scenes.reserve(loaded_.size() + 1);
    for (const auto& scene : loaded_)
        scenes.push_back(scene.get());
    scenes.push_back(persistent_.get());
    return scenes;
}

Scene& SceneManager::SceneForNewObjects() {
    // Comes first so that objects made during an additive build land in the new scene, even though
    // another one stays active.
    if (building_)
        return *building_;
    if (active_)
        return *active_;
    return *persistent_;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // MoveIn takes descendants but not ancestors, so the climb to the top is needed; otherwise a
    // kept child would sit in another scene than its parent.
    GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    if (root != &object)
        spdlog::warn("\"{}\" is kept across loads with its root \"{}\"", object.name(),
                     root->name());
    persistent_->MoveIn(*root);
}

Scene* SceneManager::Build(const SceneDefinition& definition, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single)
        UnloadAllButPersistent();
    int buildIndex = BuildIndexOf(definition.name);
    loaded_.push_back(std::make_unique<Scene>(definition.name, buildIndex));
    Scene* scene = loaded_.back().get();
    // Saved and put back because a build function may itself call LoadSceneNow, which nests
    // another Build inside this one.
    Scene* outer = building_;
    building_ = scene;
    if (mode == LoadSceneMode::Single || !active_)
        active_ = scene;
    try {
        if (definition.build)
            definition.build(*scene);
    } catch (const std::exception& error) {
        // A build that throws does not undo the load: the scene stays in loaded_ with the objects
        // it has so far, and the steps below still run.
        spdlog::error("scene \"{}\" failed to build: {}", definition.name, error.what());
    }
    building_ = outer;
    scene->loaded_ = true;
    ++scenesLoaded_;
    if (mode == LoadSceneMode::Single)
        Time::LevelLoaded();
    spdlog::info("scene \"{}\" loaded ({} objects)", scene->name(), scene->objectCount());
    if (onSceneLoaded)
        onSceneLoaded(*scene);
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    Runtime& runtime = Runtime::Current();
    // Roots one by one; each takes its children with it.
    while (!scene.objects_.empty()) {
        GameObject* root = scene.objects_.back().get();
        while (root->parent())
            root = root->parent();
        runtime.DestroyObjectNow(*root);
    }
    scene.loaded_ = false;
    for (std::size_t i = 0; i < runtime.systems_.size(); ++i)
        runtime.systems_[i]->OnSceneUnloaded(scene);
    if (onSceneUnloaded)
        onSceneUnloaded(scene);
    spdlog::info("scene \"{}\" unloaded", scene.name());
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&scene](const auto& held) { return held.get() == &scene; });
    // The persistent scene is not in loaded_, so it is emptied but stays alive.
    if (it == loaded_.end())
        return;
    // The scene leaves loaded_ first so that front() below is a remaining one, while this pointer
    // keeps it alive until the function returns.
    std::unique_ptr<Scene> gone = std::move(*it);
    loaded_.erase(it);
    if (active_ == gone.get())
        active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::UnloadAllButPersistent() {
    while (!loaded_.empty())
        Unload(*loaded_.back());
}

void SceneManager::UnloadEverything() {
    pending_.clear();
    UnloadAllButPersistent();
    Unload(*persistent_);
    persistent_->loaded_ = true;
}

bool SceneManager::IsLoadPending(std::string_view name) const {
    return std::any_of(pending_.begin(), pending_.end(), [name](const auto& operation) {
        return !operation->unload_ && operation->sceneName_ == name;
    });
}

void SceneManager::ProcessPendingLoads() {
    while (!pending_.empty()) {
        // A copy of the pointer, so the operation outlives its removal from pending_ even when no
        // caller holds it.
        std::shared_ptr<AsyncOperation> operation = pending_.front();
        if (operation->unload_) {
            Scene* scene = GetSceneByName(operation->sceneName_);
            if (scene)
                Unload(*scene);
            else
                spdlog::warn("cannot unload scene \"{}\": it is not loaded", operation->sceneName_);
            operation->progress_ = 1.0f;
            operation->done_ = true;
            pending_.erase(pending_.begin());
            continue;
        }
        const SceneDefinition* definition = Find(operation->sceneName_);
        // An asynchronous load can pass here on several calls; the flag keeps prepare to a single
        // run.
        if (!operation->prepared_) {
            if (definition->prepare)
                definition->prepare();
            operation->prepared_ = true;
        }
        if (!operation->synchronous_) {
            // Staged over a few frames so the loading screens have progress to show.
            ++operation->framesLoading_;
            // With kAsyncPrepareFrames at 3, successive calls give 0.3, 0.6 and 0.9, and min holds
            // it at 0.9 while activation is held back. The third call can go on to build at once.
            operation->progress_ =
                0.9f * std::min(1.0f, static_cast<float>(operation->framesLoading_) /
                                          static_cast<float>(kAsyncPrepareFrames));
            // Returning leaves the operation at the front, so requests behind it wait too,
            // synchronous ones included.
            if (operation->framesLoading_ < kAsyncPrepareFrames)
                return;
            if (!operation->allowSceneActivation)
                return;
        }
        // Removed before Build, so IsLoadPending does not count this request while the objects are
        // created; loads asked for by the build function join the end of the queue.
        pending_.erase(pending_.begin());
        Build(*definition, operation->mode_);
        operation->progress_ = 1.0f;
        operation->done_ = true;
        if (!operation->synchronous_)
            return;  // one asynchronous activation per frame
    }
}

}  // namespace engine
