#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavCrowd;
class NavMeshAgent;
class NavMeshQuery;

// The runtime's navigation: the navmesh of the loaded level, the queries on it and the crowd of
// agents that walk it. Agents step once a frame, after physics; the mesh and its crowd go away
// with the scene that loaded them. One mesh at a time: loading another replaces it.
class NavMesh : public EngineSystem {
public:
    NavMesh();
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The current runtime's navigation; added to the runtime on first use. Call it once at
    // start-up, so that it is not added while the runtime is stepping its systems.
    static NavMesh& Current();
    static bool Exists() { return current_ != nullptr; }

    // Makes `data` the level's mesh, owned by `owner` (cleared when that scene unloads; never,
    // when null). Enabled agents are placed on it where they stand.
    void Load(NavMeshData data, Scene* owner);
    void Clear();
    bool isLoaded() const { return static_cast<bool>(data_); }
    const NavMeshData& data() const { return data_; }

    // Queries on the current mesh; with none loaded they find nothing.
    static NavMeshHit SamplePosition(const glm::vec3& position, float maxDistance);
    static NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to);
    static NavMeshHit Raycast(const glm::vec3& from, const glm::vec3& to);

    // EngineSystem
    void AfterFixedSteps() override;
    void OnSceneUnloaded(Scene& scene) override;

private:
    friend class NavMeshAgent;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void TryPlace(NavMeshAgent& agent);
    NavCrowd* crowd() const { return crowd_.get(); }

    NavMeshData data_;
    Scene* owner_ = nullptr;
    std::unique_ptr<NavMeshQuery> query_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, on the mesh or waiting for one

    static inline NavMesh* current_ = nullptr;
};

}  // namespace engine
