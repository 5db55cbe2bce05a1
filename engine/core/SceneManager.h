#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// What a scene is made of. `prepare` does the slow work that needs no objects (reading files)
// and runs while an asynchronous load reports progress; `build` creates the objects.
struct SceneDefinition {
    SceneDefinition(std::string sceneName, std::function<void(Scene&)> buildObjects,
                    std::function<void()> prepareData = {})
        : name(std::move(sceneName)),
          build(std::move(buildObjects)),
          prepare(std::move(prepareData)) {}
    std::string name;
    std::function<void(Scene&)> build;
    std::function<void()> prepare;
};

// A scene load in flight. Progress climbs to 0.9 while the scene is prepared; with activation
// held back it stays there until allowed, then the scene is built and the load is done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }  // the scene name was unknown
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool unload_ = false;
    bool synchronous_ = false;
    bool failed_ = false;
    bool prepared_ = false;
    int framesLoading_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    // Frames an asynchronous load spends before it is ready to activate, so that a loading
    // screen shows its progress even for a light scene.
    static constexpr int kAsyncPrepareFrames = 3;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    // Build indices follow registration order unless given.
    void Register(SceneDefinition definition);
    int BuildIndexOf(std::string_view name) const;  // -1 when unknown
    const std::string* NameAtBuildIndex(int buildIndex) const;
    int sceneCountInBuildSettings() const { return static_cast<int>(definitions_.size()); }

    // Loads at the end of this frame. Unknown names are logged and ignored.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Builds a scene right now; for tests, tools and the first scene of the game.
    Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* GetActiveScene() const { return active_; }
    Scene* GetSceneByName(std::string_view name) const;
    int sceneCount() const { return static_cast<int>(loaded_.size()); }  // without persistent
    Scene* GetSceneAt(int index) const;
    Scene& persistentScene() { return *persistent_; }
    // Every loaded scene, the persistent one last.
    std::vector<Scene*> AllLoadedScenes() const;
    // The scene that new objects go into: the one being built, else the active one.
    Scene& SceneForNewObjects();

    void DontDestroyOnLoad(class GameObject& object);

    // Frame loop: advance loads and apply the switches asked for during the frame.
    void ProcessPendingLoads();
    // Destroys every object of every scene, the kept ones too; the runtime's last act.
    void UnloadEverything();
    bool HasPendingWork() const { return !pending_.empty(); }
    // Whether a load of this scene is waiting for the end of a frame.
    bool IsLoadPending(std::string_view name) const;
    // Scenes built since the runtime started: a frame that changed it loaded a scene.
    std::uint64_t scenesLoaded() const { return scenesLoaded_; }

    // Called after a scene's objects are gone, for systems that keep per-scene data.
    std::function<void(Scene&)> onSceneUnloaded;
    std::function<void(Scene&)> onSceneLoaded;

private:
    std::uint64_t scenesLoaded_ = 0;
    const SceneDefinition* Find(std::string_view name) const;
    Scene* Build(const SceneDefinition& definition, LoadSceneMode mode);
    void Unload(Scene& scene);
    void UnloadAllButPersistent();

    std::vector<SceneDefinition> definitions_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace engine
