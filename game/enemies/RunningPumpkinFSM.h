#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace game {

// A Halloween pumpkin that leads the player on a chase: it spins in place until the player
// comes within 2 m, runs for about two seconds towards a patrol node on another floor, waits
// again, and sits once it has arrived. Sitting, it can be picked up, and runs off to a new goal.
class RunningPumpkinFSM : public engine::Component {
public:
    enum class State { Inactive = 0, Running = 1, WaitingForPlayer = 2, Sitting = 3 };

    static constexpr const char* kNodeTag = "node";
    static constexpr float kWakeDistance = 2.0f;     ///< the player this close sets it off [m]
    static constexpr float kSpinSpeed = 180.0f;      ///< while waiting [degrees/s]
    static constexpr float kRunSeconds = 2.0f;       ///< a run lasts a little more than this [s]
    static constexpr float kArrivedDistance = 1.0f;  ///< the goal is reached this close [m]
    static constexpr float kPathPoll = 0.2f;         ///< between looks at the path [s]
    static constexpr float kOtherFloorRise = 1.0f;   ///< a goal's height off the player's [m]
    static constexpr int kGoalDraws = 32;            ///< draws before falling back [count]
    static constexpr float kSoundCheck = 1.0f;       ///< between hearing checks [s]
    static constexpr float kHearingSight = 18.0f;    ///< seen this far, it is heard [m]
    static constexpr const char* kSoundGroup = "Halloween";

    State state = State::Inactive;
    std::vector<engine::Ref<engine::GameObject>> nodes;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> pickUpCollider;  ///< enabled only while it sits
    engine::LayerMask playerRaycastLayers;
    engine::Ref<engine::GameObject> playerHeart;
    engine::Ref<engine::GameObject> raycastOrigin;  ///< its eye point
    bool pumpkinJustPickedUp = false;
    float runningProbingDelay = 0.1f;  ///< tick of the running routine [s]

    State CurrentState() const { return state; }
    // Sends it to a node on another floor than the player's; on a level without one, to the
    // node farthest from the player; with no node at all it stays where it is.
    void FindNewTarget();
    bool IsAudible() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPickedUp() { pumpkinJustPickedUp = true; }
    void SetTrigger(const char* trigger);
    void StopAgent();
    glm::vec3 PlayerFeet() const;
    engine::Routine MainLoop();
    engine::Routine WaitForPlayer();
    engine::Routine Run();
    engine::Routine Sit();
    engine::Routine Sound(const char* variation);
    void StartSound(const char* variation);
    void StopSound();

    engine::RoutineHandle sound_{};
    bool soundRunning_ = false;
    bool playing_ = false;  ///< its own voice is playing
    bool observing_ = false;
};

}  // namespace game
