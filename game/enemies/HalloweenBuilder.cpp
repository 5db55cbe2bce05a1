/*
 * Turns plain level objects into Halloween creatures. RegisterHalloweenBehaviours ties two
 * behaviour names to attach functions, which receive the object and its level data. The running
 * pumpkin gets a hopping model, an agent, an eye and its state machine, wired together here; the
 * carved one needs only its journal entry.
 */
#include "game/enemies/HalloweenBuilder.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/BobMotion.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/JackO.h"
#include "game/enemies/RunningPumpkinFSM.h"
#include "game/enemies/RunningPumpkinPickup.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"

namespace game {
namespace {

using engine::GameObject;

// the pumpkin's body
constexpr float kPumpkinRadius = 0.25f;    ///< [m]
constexpr float kPumpkinHeight = 0.6f;     ///< [m]
constexpr float kPumpkinSpeed = 3.8f;      ///< a little slower than the player's run [m/s]
constexpr float kPumpkinEyeHeight = 0.4f;  ///< [m]
// its hops
constexpr float kWaitHop = 0.02f;  ///< [m]
constexpr float kWaitRate = 1.0f;  ///< [Hz]
constexpr float kRunHop = 0.12f;   ///< [m]
constexpr float kRunRate = 4.0f;   ///< [Hz]

void AttachRunningPumpkin(GameObject& root, const LevelObject&) {
    // The children are listed before PumpkinModel is created, so the new node isn't among the
    // parts to be moved under itself, and reparenting doesn't alter the list being walked.
    std::vector<GameObject*> parts;
    for (GameObject* child : root.children())
        parts.push_back(child);
    GameObject& model = GameObject::Create("PumpkinModel", &root);
    model.SetLayer(root.layer());
    for (GameObject* part : parts)
        part->SetParent(&model, false);

    auto& animator = root.AddComponent<engine::Animator>();
    // The hop moves the model node and not the root, which the agent steers; the two would
    // otherwise both write the same position.
    auto& hop = animator.AddMotion<engine::BobMotion>(model, "hop");
    hop.height = kWaitHop;
    hop.frequency = kWaitRate;
    hop.AddGait("wait", kWaitHop, kWaitRate);
    hop.AddGait("run", kRunHop, kRunRate);
    // Zero height keeps the sitting pumpkin still, whatever the rate.
    hop.AddGait("sit", 0.0f, kWaitRate);

    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.radius = kPumpkinRadius;
    agent.height = kPumpkinHeight;
    agent.speed = kPumpkinSpeed;
    agent.stoppingDistance = 0.3f;

    GameObject& eye = GameObject::Create("raycastOrigin", &root);
    eye.transform().SetLocalPosition({0.0f, kPumpkinEyeHeight, 0.2f});

    auto& pumpkin = root.AddComponent<RunningPumpkinFSM>();
    pumpkin.agent = &agent;
    pumpkin.animator = &animator;
    // Taken from the root, so the collider has to be there before this behaviour is attached.
    pumpkin.pickUpCollider = root.GetComponent<engine::Collider>();
    pumpkin.raycastOrigin = &eye;
    // Walls, furniture and doors are in the mask so that they can block the view; with the
    // player's layer alone the pumpkin would see through them.
    pumpkin.playerRaycastLayers =
        engine::LayerMask::GetMask({"Default", "LocalPlayer", "Walls", "Furniture", "Doors"});
    root.AddComponent<RunningPumpkinPickup>();
}

void AttachJackO(GameObject& root, const LevelObject& source) {
    auto& jack = root.AddComponent<JackO>();
    jack.journalEntry = source.Get("journal");
}

}  // namespace

// Has to run before a level using these names is built.
void RegisterHalloweenBehaviours() {
    LevelBehaviours::Register("RunningPumpkin", &AttachRunningPumpkin);
    LevelBehaviours::Register("JackO", &AttachJackO);
}

}  // namespace game
