#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshPath.h"

class dtCrowd;
class dtNavMesh;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshQuery;

// The agents walking on one navmesh, stepped together by DetourCrowd so that they plan paths a
// few at a time, steer around each other and never overlap for long.
class NavCrowd {
public:
    static constexpr int kMaxAgents = 64;
    static constexpr float kMaxAgentRadius = 1.0f;  ///< wider agents are treated as this [m]

    NavCrowd(dtNavMesh& mesh, const NavMeshQuery& query);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Puts the agent on the mesh point nearest to `feet`; false when none is near or the crowd
    // is full.
    bool Place(NavMeshAgent& agent, const glm::vec3& feet);
    void Remove(NavMeshAgent& agent);
    // Moves an agent to the mesh point nearest to `feet`; false, leaving it be, when none is near.
    bool Warp(NavMeshAgent& agent, const glm::vec3& feet);
    bool RequestMove(NavMeshAgent& agent, const glm::vec3& point);

    // Plans, steers and moves every agent by `seconds`, then writes their transforms.
    void Update(float seconds);

    bool IsPathPending(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    glm::vec3 Velocity(const NavMeshAgent& agent) const;
    NavMeshPath Path(const NavMeshAgent& agent) const;

private:
    const dtCrowdAgent* Agent(const NavMeshAgent& agent) const;
    void ApplyParameters(NavMeshAgent& agent);
    void FollowHandMovedTransform(NavMeshAgent& agent);
    void WriteTransform(NavMeshAgent& agent, float seconds);
    // Remaining distance when the path's end is among the next corners, else a negative value.
    float DistanceThroughCorners(const dtCrowdAgent& agent) const;

    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    const NavMeshQuery& query_;
    std::vector<NavMeshAgent*> agents_;  // by crowd slot; null where free
};

}  // namespace engine
