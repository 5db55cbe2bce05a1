#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh;

// Walks its object over the scene's navmesh: give it a destination and it plans a path (on the
// next frame, so `pathPending` is true until then), follows it at its speed, turns towards where
// it goes, steers around other agents and stops `stoppingDistance` short of the goal. It writes
// its position into the transform every frame; moving the transform by hand moves the agent.
class NavMeshAgent : public Component {
public:
    // steering
    float speed = 3.5f;             ///< top speed along the path [m/s]
    float angularSpeed = 120.0f;    ///< fastest turn of the transform [deg/s]
    float acceleration = 8.0f;      ///< speeding up and braking [m/s²]
    float stoppingDistance = 0.0f;  ///< halts this far before the destination [m]
    bool isStopped = false;         ///< brakes and holds still, keeping its path
    bool updateRotation = true;     ///< turn the transform towards the movement

    // body
    float radius = 0.3f;      ///< other agents keep this far from the centre [m]
    float height = 1.8f;      ///< [m]
    float baseOffset = 0.0f;  ///< height of the transform above the mesh point [m]

    // False when the agent is off the mesh or no mesh point lies near `point`.
    bool SetDestination(const glm::vec3& point);
    // Puts the agent at once on the mesh point nearest to `position`, dropping its path. False,
    // and nothing moves, when `position` is off the mesh.
    bool Warp(const glm::vec3& position);

    const glm::vec3& destination() const { return destination_; }  ///< snapped onto the mesh
    bool pathPending() const;  ///< a new path is asked for and not computed yet
    bool hasPath() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Along the path to the destination; infinite while the path is pending, 0 with no path [m].
    float remainingDistance() const;
    glm::vec3 velocity() const;  ///< [m/s]
    // The corners still ahead, from the agent's position to the path's end.
    NavMeshPath path() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavCrowd;
    friend class NavMesh;

    NavMesh* navMesh_ = nullptr;  // set while registered
    int crowdIndex_ = -1;         // slot in the crowd while on the mesh
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;  // a move was asked for and not reset
    glm::vec3 placedFeet_{0.0f};   // mesh point the crowd last put the agent at
};

}  // namespace engine
