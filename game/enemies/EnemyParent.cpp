/*
 * Wakes a monster, links it to the player and carries it through sight tests, a kill, a won round
 * and a revive. Awake gathers what the scene offers, Start takes the player links and sets the
 * speeds, and Activate, called directly on Nightmare and by message otherwise, starts MainLoop.
 * KillSequence later stops that loop and leaves FollowMonsterFace steering the camera until
 * Revive, or a stop of all routines, ends it. The agent and the routine handles are shared by
 * these steps, so their order matters.
 */
#include "game/enemies/EnemyParent.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameConfig.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/round/PlayerManager.h"
#include "game/round/ScreenFader.h"

namespace game {

namespace {

constexpr const char* kFreezeState = "Freeze";
constexpr float kKrasueFaceDrop = 1.9f;  ///< heart to where the Krasue looks in a kill [m]
constexpr float kWitchFaceDrop = 1.4f;   ///< [m]
constexpr float kOtherFaceDrop = 1.0f;   ///< [m]

}  // namespace

void EnemyParent::Awake() {
    startingPositions.clear();
    for (engine::GameObject* start : engine::GameObject::FindGameObjectsWithTag("StartingPosition"))
        startingPositions.emplace_back(start);
    Messenger::addObserver(Messages::DOOR_DETECTED, this, &EnemyParent::DoorDetected);
    playerLayer = engine::Layers::NameToLayer("LocalPlayer");
    // The witch model's own cameras and face point replace the defaults where they are set. This
    // has to happen before Start, which puts the replacement shader on whichever camera
    // enemyCamera names by then.
    if (GameState::enemy == Enemy::Witch) {
        if (enemyCamera)
            enemyCamera->farClipPlane = kWitchEyeCameraFarClip;
        if (chinaOverlayCamera)
            monsterOverlayCamera = chinaOverlayCamera;
        if (chinaFaceZoomPoint)
            monsterFaceZoomPoint = chinaFaceZoomPoint;
        if (chinaEnemyCamera)
            enemyCamera = chinaEnemyCamera;
    }
}

void EnemyParent::TakePlayerLinks() {
    PlayerManager& players = PlayerManager::Instance();
    player = players.Player();
    playerCamera = players.PlayerCamera();
    if (playerCamera)
        playerCameraComponent = playerCamera->GetComponent<engine::Camera>();
    if (player)
        firstPersonController = player->GetComponentInChildren<engine::FirstPersonController>(true);
    if (auto* controller = firstPersonController.Get())
        firstPersonCamera = controller->camera();
    // Remembered before a kill can zoom the camera, because Revive goes back to this value.
    if (playerCameraComponent)
        initialValuePlayerCameraFoV = playerCameraComponent->fieldOfView;
    playerT = player;
    playerHeart = players.Heart();
}

void EnemyParent::Start() {
    TakePlayerLinks();
    if (agent)
        agent->stoppingDistance = targetReachedDistance;
    Messenger::addObserver(Messages::CLOAK_EFFECT, this, &EnemyParent::Cloak);
    if (GameState::mode == Mode::ENDLESS)
        StartRoutine(DelayedActivation());
    if (enemyCamera)
        enemyCamera->SetReplacementShader(replacementShader, "RenderType");
    // The speeds must be in place before Activate, which on Nightmare runs a few lines below and
    // starts raising patrolSpeed from the value set here.
    SetParametersDependentOnDifficultyLevel();
    if (GameState::difficulty == Difficulty::Nightmare) {
        Activate();
        Messenger::post(Messages::MONSTER_ACTIVATED);
    } else {
        Messenger::addObserver(Messages::MONSTER_ACTIVATED, this, &EnemyParent::Activate);
    }
}

void EnemyParent::SetParametersDependentOnDifficultyLevel() {
    // The round's enemy value picks the row: in Double mode both monsters take the Double row.
    const EnemySpeed& speeds =
        GameConfig::GetEnemySpeed(Platform::Mobile, GameState::enemy, GameState::difficulty);
    patrolSpeed = speeds[0];
    chaseSpeed = speeds[1];
    if (agent)
        agent->speed = patrolSpeed;
}

// Wakes the monster once: isActive turns a second call away, so two main loops or two speed rises
// can't start from here. Without a starting position the monster wakes where it stands.
void EnemyParent::Activate() {
    Messenger::removeObserver(Messages::MONSTER_ACTIVATED, this, &EnemyParent::Activate);
    if (isActive)
        return;
    if (!startingPositions.empty() && agent) {
        const int pick = engine::Random::Range(0, static_cast<int>(startingPositions.size()));
        if (engine::GameObject* start = startingPositions[static_cast<std::size_t>(pick)].Get())
            agent->Warp(start->transform().position());
    }
    isActive = true;
    SetInitialState();
    mainLoop = StartRoutine(MainLoop());
    // ENDLESS takes the faster rise at any difficulty. In the other modes Casual gets no rise at
    // all.
    if (GameState::mode == Mode::ENDLESS)
        speedIncreasing = StartRoutine(SpeedIncreasing(0.3f));
    else if (GameState::difficulty != Difficulty::Casual)
        speedIncreasing = StartRoutine(SpeedIncreasing(0.1f));
}

// The rise comes before the wait, so with 0.3 the patrol speed is up by 0.3 at once, by 0.6 after
// one minute and by 0.9 after two. There is no upper limit. The agent's own speed isn't touched
// here; it changes when patrolSpeed is next copied to it.
engine::Routine EnemyParent::SpeedIncreasing(float speed) {
    while (true) {
        patrolSpeed += speed;
        co_await Bibloteka::Utils::GetDelay(kSpeedIncreaseInterval);
    }
}

engine::Routine EnemyParent::DelayedActivation() {
    co_await Bibloteka::Utils::GetDelay(kEndlessActivationDelay);
    Messenger::post(Messages::MONSTER_ACTIVATED);
}

void EnemyParent::SetDestinationForAgent(const glm::vec3& dest) {
    if (!agent)
        return;
    if (GameState::level != Level::School) {
        agent->SetDestination(dest);
        return;
    }
    // The School's goals often stand inside furniture: walk to the nearest floor instead.
    const engine::NavMeshHit sampled = engine::NavMesh::SamplePosition(dest, kSchoolSampleRadius);
    if (sampled.hit) {
        agent->SetDestination(sampled.position);
    } else {
        // No floor within 3.5 m: the raw goal is still handed over, so the monster doesn't keep an
        // outdated destination.
        spdlog::error(kSchoolSamplingError);
        agent->SetDestination(dest);
    }
}

// Lets one frame pass after a new destination, then polls until the path is no longer pending. A
// poll takes 0.2 s, so the caller may resume that much after the path is ready. With no agent it
// ends after the single frame.
engine::Routine EnemyParent::WaitForPathComputed() {
    co_await engine::NextFrame();
    while (agent && agent->pathPending())
        co_await Bibloteka::Utils::GetDelay(kPathPollInterval);
}

// Casts a thin sphere from the eye towards the heart and asks whether the first thing hit is on
// the player's layer; a wall or cupboard in between is hit first and hides the player. The cloak
// is weighed last, so hit and dirVector are refreshed even for a cloaked player. If the eye or the
// heart is missing, both keep their former values.
bool EnemyParent::RaycastPlayer() {
    if (!raycastOrigin || !playerHeart)
        return false;
    const glm::vec3 eye = raycastOrigin->transform().position();
    dirVector = playerHeart->transform().position() - eye;
    hit = engine::Physics::SphereCast(eye, kSightRadius, dirVector, kSightRange,
                                      playerRaycastLayers, engine::QueryTriggerInteraction::Ignore);
    return hit && hit->collider && hit->collider->gameObject().layer() == playerLayer &&
           !isPlayerCloaked;
}

void EnemyParent::Cloak(bool isCloaked) {
    isPlayerCloaked = isCloaked;
}

void EnemyParent::DoorDetected(const std::string& enemyName) {
    // The message reaches every monster that observes it, so the name decides whose door it is.
    if (enemyName != gameObject().name())
        return;
    isDoorDetected = true;
    // Zero speed halts the agent without dropping its destination; the raised flag lets the
    // running state notice the door on its next check.
    if (agent)
        agent->speed = 0.0f;
}

// Idles a frame at a time. Activate starts the loop through the virtual call, so a derived
// controller's version runs in its place.
engine::Routine EnemyParent::MainLoop() {
    while (true)
        co_await engine::NextFrame();
}

void EnemyParent::StartFollowMonsterFace() {
    followFaceRoutine = StartRoutine(FollowMonsterFace());
}

// Turns by a share of the remaining angle: at 60 frames a second deltaTime * 10 is about 0.17, so
// a sixth of the gap closes per frame and the turn eases out. When camera and face coincide there
// is no direction to look in, and the turn is skipped.
void EnemyParent::TurnCameraToFace() {
    if (!playerCamera || !monsterFaceZoomPoint)
        return;
    engine::Transform& camera = playerCamera->transform();
    const glm::vec3 toFace = monsterFaceZoomPoint->transform().position() - camera.position();
    if (glm::dot(toFace, toFace) > 1e-8f) {
        camera.SetRotation(engine::math::Slerp(camera.rotation(),
                                               engine::math::LookRotation(toFace),
                                               engine::Time::deltaTime() * kFaceTurnRate));
    }
    // Copied after the turn, so the overlay shows the monster from the same pose and zoom as the
    // scene behind it.
    if (auto* overlay = monsterOverlayCamera.Get()) {
        overlay->transform().SetPosition(camera.position());
        overlay->transform().SetRotation(camera.rotation());
        if (playerCameraComponent)
            overlay->fieldOfView = playerCameraComponent->fieldOfView;
    }
}

engine::Routine EnemyParent::FollowMonsterFace() {
    if (monsterOverlayCamera)
        monsterOverlayCamera->SetEnabled(true);
    float drop = kOtherFaceDrop;
    // The Krasue object also plays the witch, so the round's enemy chooses between the two drops.
    // With the heart at height 3.0 the Krasue looks at 1.1 and the witch at 1.6.
    if (gameObject().name() == "Enemy_Krasue")
        drop = GameState::enemy == Enemy::Witch ? kWitchFaceDrop : kKrasueFaceDrop;
    // Has no end of its own: Revive stops it through followFaceRoutine.
    while (true) {
        TurnCameraToFace();
        if (playerHeart) {
            transform().LookAt(playerHeart->transform().position() - glm::vec3(0.0f, drop, 0.0f));
        }
        co_await engine::NextFrame();
    }
}

engine::Routine EnemyParent::HoldFaceBeforeCamera() {
    constexpr float kFaceDistance = 1.0f;  ///< the face hangs this far before the camera [m]
    while (true) {
        TurnCameraToFace();
        if (playerCamera && monsterFaceZoomPoint) {
            engine::Transform& face = monsterFaceZoomPoint->transform();
            const glm::vec3 camera = playerCamera->transform().position();
            const glm::vec3 toFace = face.position() - camera;
            if (glm::dot(toFace, toFace) > 1e-8f) {
                const glm::vec3 hangAt = camera + glm::normalize(toFace) * kFaceDistance;
                // Moves the whole body by the offset the face needs. A face 3 m away is brought 2
                // m closer and one 0.4 m away is pushed back 0.6 m, both ending at 1 m.
                transform().Translate(hangAt - face.position());
            }
            // Turn about the face, not the body, so the face stays where it hangs.
            const glm::vec3 pivot = face.position();
            const glm::vec3 toCamera = camera - pivot;
            if (glm::dot(toCamera, toCamera) > 1e-8f) {
                transform().SetRotation(engine::math::Slerp(
                    transform().rotation(), engine::math::LookRotation(toCamera),
                    engine::Time::deltaTime() * kFaceTurnRate));
                // The rotation swung the face away from the pivot; face is a reference, so its
                // position is read anew here and the body is shifted back by the difference.
                transform().Translate(pivot - face.position());
            }
        }
        co_await engine::NextFrame();
    }
}

void EnemyParent::FreezeForPartnersKill() {
    StopAllRoutines();
    if (agent && agent->isOnNavMesh())
        agent->isStopped = true;
}

void EnemyParent::UpdateFieldOfView(float f) {
    if (playerCameraComponent)
        playerCameraComponent->fieldOfView = f;
}

void EnemyParent::SetFreeze(bool frozen) {
    if (firstPersonController)
        firstPersonController->SetState(kFreezeState, frozen);
}

void EnemyParent::FadeScreen(bool toClear) {
    ScreenFader::Instance().fadeIn = toClear;
}

// Must run in a routine of its own, since it stops mainLoop and would end itself if awaited from
// there. It ends with the screen faded out and the player still frozen; undoing that is left to
// Revive and the controller.
engine::Routine EnemyParent::KillSequence(KillTimeline timeline) {
    isPlayerDead = true;
    // Set before DEATH goes out: in Double mode HuntingMonster::PlayerIsDead reads the flag, and a
    // killer not yet marked would freeze itself and stop this routine.
    if (timeline.marksKiller)
        haveIKilledThePlayer = true;
    Messenger::post(Messages::DEATH);
    StopRoutine(mainLoop);
    Messenger::post(Messages::INPUT_OFF);
    if (firstPersonCamera)
        firstPersonCamera->SetEnabled(false);

    if (agent)
        agent->updateRotation = true;
    if (playerT) {
        const glm::vec3 at = playerT->transform().position();
        if (glm::length(at - transform().position()) > 1e-4f)
            transform().LookAt(at);
    }
    if (agent) {
        // The brake comes first because the agent is switched off right after it.
        if (timeline.stopAgent && agent->isOnNavMesh())
            agent->isStopped = true;
        agent->SetEnabled(false);
    }
    if (anim)
        anim->SetTrigger("attack");
    if (timeline.shoutDelay <= 0.0f)
        engine::AudioManager::Current().PlaySound(timeline.shoutGroup, 1.0f,
                                                  timeline.shoutVariation);

    const float fromFieldOfView =
        monsterOverlayCamera ? monsterOverlayCamera->fieldOfView : initialValuePlayerCameraFoV;
    // The tween writes to the player's camera, and TurnCameraToFace passes the value on to the
    // overlay camera.
    engine::Tweener::Instance()
        .Value(gameObject(), fromFieldOfView, timeline.fieldOfView, kFieldOfViewTweenTime)
        .OnUpdate([this](const float& f) { UpdateFieldOfView(f); });
    StartFollowMonsterFace();
    SetFreeze(true);

    float waited = 0.0f;
    if (timeline.shoutDelay > 0.0f) {
        co_await Bibloteka::Utils::GetDelay(timeline.shoutDelay);
        engine::AudioManager::Current().PlaySound(timeline.shoutGroup, 1.0f,
                                                  timeline.shoutVariation);
        waited = timeline.shoutDelay;
    }
    // beforeFade counts from the start of the kill, so time spent waiting for the shout is taken
    // off. With a shout at 0.5 s and beforeFade at 2 s, the remaining wait is 1.5 s.
    co_await Bibloteka::Utils::GetDelay(timeline.beforeFade - waited);
    FadeScreen(false);
    co_await Bibloteka::Utils::GetDelay(timeline.afterFade);
}

void EnemyParent::Revive() {
    haveIKilledThePlayer = false;
    if (agent)
        agent->isStopped = false;
    isPlayerDead = false;
    Messenger::post(Messages::INPUT_ON);
    Messenger::post(Messages::CHASE, false);
    if (playerCameraComponent)
        playerCameraComponent->fieldOfView = initialValuePlayerCameraFoV;
    if (firstPersonCamera)
        firstPersonCamera->SetEnabled(true);
    FadeScreen(true);
    // While this routine runs it turns the camera each frame and would fight the look control
    // given back above.
    StopRoutine(followFaceRoutine);
    followFaceRoutine = {};
    if (monsterOverlayCamera)
        monsterOverlayCamera->SetEnabled(false);
    // Counterpart of PlayerWin, which zeroes the speed of an agent off the mesh and keeps the old
    // value in previousSpped.
    if (agent && agent->speed == 0.0f)
        agent->speed = previousSpped;
}

void EnemyParent::PlayerWin() {
    if (agent) {
        if (agent->isOnNavMesh()) {
            agent->isStopped = true;
        } else {
            previousSpped = agent->speed;
            agent->speed = 0.0f;
        }
    }
    // Ends the main loop, the speed rise and a face follow together; only a new StartRoutine
    // brings them back.
    StopAllRoutines();
}

}  // namespace game
