#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

// Tips a walking monster's model to the slope it walks on, so it leans up a flight of stairs
// and down again: it looks a little ahead along its agent to the navmesh there, turns at once
// and tilts smoothly. While it kills, the model only turns to the player.
class RotateAccordingToNavmeshCurvature : public engine::Component {
public:
    static constexpr float kSampleReach = 0.2f;  ///< mesh point searched this near ahead [m]
    static constexpr float kTiltRate = 10.0f;    ///< of the blend towards the slope [1/s]

    float lookAhead = 0.1f;                    ///< along the agent's facing [m]
    engine::Ref<engine::GameObject> monsterT;  ///< what tilts: the pivot carrying the model
    engine::Ref<engine::NavMeshAgent> agent;
    bool deathSequence = false;
    glm::vec3 agentAheadPosition{0.0f};
    glm::vec3 hitPoint{0.0f};

    // Puts a pivot between the monster and its model, for the tilt, so the model's own
    // animation keeps its pose underneath; the monster carries the tilting.
    static RotateAccordingToNavmeshCurvature& TiltOnSlopes(engine::GameObject& monster,
                                                           engine::GameObject& model);

    void Death() { deathSequence = true; }
    void Revive() { deathSequence = false; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
