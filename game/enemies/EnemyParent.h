#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Camera;
class FirstPersonCamera;
class FirstPersonController;
class FirstPersonEventHandler;
class NavMeshAgent;
class Shader;
}  // namespace engine

namespace game {

// What every monster shares: its links to the player, its agent and its eye camera, waking up,
// the difficulty speeds and their slow rise, walking to a point, the sight test, stopping at
// doors, the camera work of a kill, the won round and the revive. Controllers derive from it and
// run their own state routines inside MainLoop.
class EnemyParent : public engine::Component {
public:
    static constexpr float kSightRadius = 0.1f;             ///< of the sight sphere [m]
    static constexpr float kSightRange = 18.0f;             ///< farthest the monster sees [m]
    static constexpr float kSchoolSampleRadius = 3.5f;      ///< School goal snapping [m]
    static constexpr float kPathPollInterval = 0.2f;        ///< pending path polls [s]
    static constexpr float kSpeedIncreaseInterval = 60.0f;  ///< between speed rises [s]
    static constexpr float kEndlessActivationDelay = 1.0f;  ///< ENDLESS wake-up [s]
    static constexpr float kFieldOfViewTweenTime = 0.5f;    ///< kill zoom [s]
    static constexpr float kFaceTurnRate = 10.0f;           ///< camera turn to the face [1/s]
    static constexpr float kWitchEyeCameraFarClip = 18.0f;  ///< [m]
    static constexpr const char* kSchoolSamplingError =
        "Custom sampling SamplePosition failed; radius too small?";

    // references (links to scene objects; the monster owns none of them)
    engine::Ref<engine::GameObject> raycastOrigin;  ///< eye point: sight, attack distance, voice
    engine::LayerMask playerRaycastLayers;  ///< what sight can hit: walls, furniture, player
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::GameObject> player;        ///< the player's root
    engine::Ref<engine::GameObject> playerCamera;  ///< the player's camera object
    engine::Ref<engine::Camera> enemyCamera;       ///< looked through with an eye
    engine::Shader* replacementShader = nullptr;   ///< eye camera look, tag "RenderType"
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> playerT;  ///< the player's root, for positions
    engine::Ref<engine::FirstPersonEventHandler> playerHandler;  ///< optional
    engine::Ref<engine::GameObject> target;                      ///< current patrol goal
    engine::Ref<engine::GameObject> playerHeart;  ///< the point the monster looks for

    // tuning
    float targetReachedDistance = 0.5f;  ///< a goal closer than this counts as reached [m]

    // state
    bool isActive = false;  ///< woken; happens once per scene
    engine::RoutineHandle mainLoop;
    engine::Ref<engine::Camera> playerCameraComponent;     ///< its field of view zooms in a kill
    engine::Ref<engine::GameObject> monsterFaceZoomPoint;  ///< the camera turns here in a kill
    engine::Ref<engine::GameObject> chinaFaceZoomPoint;    ///< witch model's face point, optional
    engine::Ref<engine::Camera> chinaEnemyCamera;          ///< witch model's eye camera, optional
    engine::Ref<engine::Camera> monsterOverlayCamera;      ///< draws the monster over the scene
    bool isPlayerDead = false;                             ///< killed and not revived
    bool isPlayerCloaked = false;                          ///< the cloak potion works
    std::vector<engine::Ref<engine::GameObject>> startingPositions;  ///< tagged "StartingPosition"
    float patrolSpeed = 0.0f;                                        ///< [m/s]
    float chaseSpeed = 0.0f;                                         ///< [m/s], the dog's only
    float initialValuePlayerCameraFoV = 60.0f;       ///< restored at revive [degrees]
    bool haveIKilledThePlayer = false;               ///< matters with two monsters
    engine::Ref<engine::Camera> chinaOverlayCamera;  ///< witch model's overlay camera, optional
    int playerLayer = -1;                            ///< index of "LocalPlayer"
    bool isDoorDetected = false;                     ///< a door touched us; states consume it
    engine::RoutineHandle followFaceRoutine;
    std::optional<engine::RaycastHit> hit;  ///< of the last sight test
    glm::vec3 dirVector{0.0f};              ///< of the last sight test: eye to heart
    float previousSpped = 0.0f;             ///< speed kept while halted off the mesh [m/s]

    // player links found at start; the look control is switched off while the monster kills
    engine::Ref<engine::FirstPersonController> firstPersonController;
    engine::Ref<engine::FirstPersonCamera> firstPersonCamera;

    // overridable, in slot order (Awake and Start are the creation and start hooks)
    virtual void Revive();

protected:
    void Awake() override;
    void Start() override;

public:
    virtual void SetInitialState() {}
    virtual engine::Routine MainLoop();
    virtual engine::Routine FollowMonsterFace();
    virtual void PlayerWin();

    // used by the controllers
    void SetDestinationForAgent(const glm::vec3& dest);
    bool RaycastPlayer();
    engine::Routine WaitForPathComputed();
    void StartFollowMonsterFace();
    void Cloak(bool isCloaked);
    void DoorDetected(const std::string& enemyName);
    void Activate();
    void SetParametersDependentOnDifficultyLevel();
    engine::Routine SpeedIncreasing(float speed);
    engine::Routine DelayedActivation();
    void UpdateFieldOfView(float f);

    engine::RoutineHandle speedIncreasing;  ///< stopped by a won round or the partner's kill

protected:
    // The values of one monster's kill, from the table of kills.
    struct KillTimeline {
        float fieldOfView = 50.0f;  ///< zoom target [degrees]
        const char* shoutGroup = "Enemy";
        const char* shoutVariation = "shout";
        float shoutDelay = 0.0f;  ///< from the start to the shout [s]
        float beforeFade = 2.0f;  ///< from the start ("Freeze") to the fade-out [s]
        float afterFade = 2.0f;   ///< from the fade-out to the end [s]
        bool marksKiller = true;  ///< sets haveIKilledThePlayer (the dog's kill does not)
        bool stopAgent = true;    ///< brakes the agent before switching it off
    };

    // The shared kill: DEATH, the loop stopped, the zoom, the face follow, "Freeze", the fade.
    // The caller's state changes go around it.
    engine::Routine KillSequence(KillTimeline timeline);
    // Turns the player's camera to the face and keeps the overlay camera on it; one frame.
    void TurnCameraToFace();
    // Hangs the face 1 m before the player's camera and turns the body about it; every frame.
    engine::Routine HoldFaceBeforeCamera();
    // Double mode: the other monster killed, so this one stops where it is.
    void FreezeForPartnersKill();
    void SetFreeze(bool frozen);
    void FadeScreen(bool toClear);
    void TakePlayerLinks();
};

}  // namespace game
