/*
 * Holds one loaded navmesh with the query and the crowd built on it, plus the list of registered
 * agents, which outlives any single mesh. Load tears down the old mesh, builds query and crowd in
 * that order, then tries to place the agents already waiting; Register does the same for one that
 * arrives later. The static lookups go through `current_` and return an empty result while it has
 * no query.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshQuery.h"

namespace engine {

NavMesh::NavMesh() {
    current_ = this;
}

// Agents may outlive this object, so their back pointers are nulled; a later OnDisable then skips
// Unregister.
NavMesh::~NavMesh() {
    Clear();
    for (NavMeshAgent* agent : agents_)
        agent->navMesh_ = nullptr;
    // Another instance may have been constructed since and taken over `current_`.
    if (current_ == this)
        current_ = nullptr;
}

NavMesh& NavMesh::Current() {
    if (current_)
        return *current_;
    return Runtime::Current().GetOrAddSystem<NavMesh>();
}

void NavMesh::Load(NavMeshData data, Scene* owner) {
    // Clearing comes before the check, so loading empty data unloads the present mesh.
    Clear();
    if (!data)
        return;
    data_ = std::move(data);
    owner_ = owner;
    query_ = std::make_unique<NavMeshQuery>(*data_.mesh());
    crowd_ = std::make_unique<NavCrowd>(*data_.mesh(), *query_);
    spdlog::info("navmesh loaded: {} tiles, {} polygons", data_.tileCount(), data_.polygonCount());
    for (NavMeshAgent* agent : agents_)
        TryPlace(*agent);
}

void NavMesh::Clear() {
    // The crowd refers to the query, and both were built on the mesh in `data_`, so they go in
    // this order.
    crowd_.reset();  // takes every agent off the mesh
    query_.reset();
    data_ = NavMeshData{};
    owner_ = nullptr;
}

void NavMesh::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
    agent.navMesh_ = this;
    TryPlace(agent);
}

void NavMesh::Unregister(NavMeshAgent& agent) {
    if (crowd_)
        crowd_->Remove(agent);
    std::erase(agents_, &agent);
    agent.navMesh_ = nullptr;
}

void NavMesh::TryPlace(NavMeshAgent& agent) {
    if (!crowd_ || agent.isOnNavMesh())
        return;
    // A transform at y 1.0 with a `baseOffset` of 0.2 has its feet at 0.8.
    const glm::vec3 feet = agent.transform().position() - glm::vec3(0.0f, agent.baseOffset, 0.0f);
    // An agent that finds no place stays in `agents_`, so the next Load tries it again.
    if (!crowd_->Place(agent, feet))
        spdlog::warn("agent \"{}\" at ({}, {}, {}) is not close enough to the navmesh",
                     agent.gameObject().name(), feet.x, feet.y, feet.z);
}

NavMeshHit NavMesh::SamplePosition(const glm::vec3& position, float maxDistance) {
    if (!current_ || !current_->query_)
        return {};
    return current_->query_->SamplePosition(position, maxDistance);
}

NavMeshPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to) {
    if (!current_ || !current_->query_)
        return {};
    return current_->query_->CalculatePath(from, to);
}

NavMeshHit NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) {
    if (!current_ || !current_->query_)
        return {};
    return current_->query_->Raycast(from, to);
}

void NavMesh::AfterFixedSteps() {
    // A paused game leaves agents and their pending paths where they are.
    const float seconds = Time::deltaTime();
    if (crowd_ && seconds > 0.0f)
        crowd_->Update(seconds);
}

void NavMesh::OnSceneUnloaded(Scene& scene) {
    if (owner_ == &scene)
        Clear();
}

}  // namespace engine
