/*
 * Ties an agent component to the navmesh and forwards its calls to the crowd, which does the
 * planning and moving. Enabling registers the agent and sets `navMesh_`, disabling unregisters it,
 * and each call in between looks the crowd up afresh because loading a mesh replaces it. With no
 * crowd, requests return false and readings come back as zero or empty.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshAgent::OnEnable() {
    NavMesh::Current().Register(*this);
}

void NavMeshAgent::OnDisable() {
    // Null when the NavMesh was destroyed first, since its destructor resets this pointer.
    if (navMesh_)
        navMesh_->Unregister(*this);
    hasDestination_ = false;
}

bool NavMeshAgent::SetDestination(const glm::vec3& point) {
    NavCrowd* crowd = navMesh_ ? navMesh_->crowd() : nullptr;
    return crowd && crowd->RequestMove(*this, point);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavCrowd* crowd = navMesh_ ? navMesh_->crowd() : nullptr;
    return crowd && crowd->Warp(*this, position);
}

bool NavMeshAgent::pathPending() const {
    NavCrowd* crowd = navMesh_ ? navMesh_->crowd() : nullptr;
    return crowd && crowd->IsPathPending(*this);
}

bool NavMeshAgent::hasPath() const {
    NavCrowd* crowd = navMesh_ ? navMesh_->crowd() : nullptr;
    return crowd && crowd->HasPath(*this);
}

float NavMeshAgent::remainingDistance() const {
    NavCrowd* crowd = navMesh_ ? navMesh_->crowd() : nullptr;
    return crowd ? crowd->RemainingDistance(*this) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
    NavCrowd* crowd = navMesh_ ? navMesh_->crowd() : nullptr;
    return crowd ? crowd->Velocity(*this) : glm::vec3(0.0f);
}

NavMeshPath NavMeshAgent::path() const {
    NavCrowd* crowd = navMesh_ ? navMesh_->crowd() : nullptr;
    return crowd ? crowd->Path(*this) : NavMeshPath{};
}

}  // namespace engine
