/*
 * Turns the bare monster objects of a built scene into working enemies. Each monster is found by
 * name and, if present, gets its animator motions, its controller with links into the rig, and the
 * parts shared by all rigs. Portals and wake-up volumes are marked next, the floor manager learns
 * where the monsters are, and the enemy manager is created at the end. Within a monster the order
 * matters, because later steps reuse components that earlier ones added.
 */
#include "game/enemies/EnemiesBuilder.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/core/GameState.h"
#include "game/enemies/ActivateEnemy.h"
#include "game/enemies/CharlieManager.h"
#include "game/enemies/CharliePortal.h"
#include "game/enemies/CustomKrasueBuilder.h"
#include "game/enemies/DogManager.h"
#include "game/enemies/EnemyCameraSettings.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KrasueManager.h"
#include "game/enemies/MonsterAnimations.h"
#include "game/enemies/PassSpeedToAnimator.h"
#include "game/enemies/RotateAccordingToNavmeshCurvature.h"
#include "game/house/FloorManager.h"
#include "game/levels/LevelObjectSettings.h"

namespace game {

namespace {

constexpr float kKrasueCameraShift = -0.5f;  ///< Double mode: Krasue's view on the left
constexpr float kCharlieCameraShift = 0.5f;  ///< and Charlie's on the right
constexpr const char* kEyeShader = "Custom/EnemyVision";

// Returns the first object of that name, whether active or not, which matters because the monsters
// wait switched off. Null when the level has none.
engine::GameObject* FindInScene(const engine::Scene& scene, std::string_view name) {
    for (const auto& object : scene.objects()) {
        if (object->name() == name)
            return object.get();
    }
    return nullptr;
}

// Null when either the child or its camera is missing, so a rig may lack a camera without stopping
// the build.
engine::Camera* CameraAt(const engine::GameObject& root, std::string_view name) {
    engine::GameObject* holder = root.FindChild(name);
    return holder ? holder->GetComponent<engine::Camera>() : nullptr;
}

engine::GameObject* Child(const engine::GameObject& root, std::string_view name) {
    return root.FindChild(name);
}

// Reuses the model's animator or adds a bare one with no motions bound. AnimateModel should
// therefore have run on the model first.
engine::Animator* AnimatorOn(engine::GameObject* model) {
    if (!model)
        return nullptr;
    if (auto* existing = model->GetComponent<engine::Animator>())
        return existing;
    return &model->AddComponent<engine::Animator>();
}

// The settings go on the camera's own object. The shift counts in Double mode alone: at -0.5 the
// view covers -0.5 to 0.5 of the screen, so its right half shows on the left side.
void AddEyeCamera(engine::Camera* camera, float shift) {
    if (!camera)
        return;
    auto& settings = camera->gameObject().AddComponent<EnemyCameraSettings>();
    settings.cam = camera;
    settings.shift = shift;
}

// What every monster rig carries, whoever drives it. `eyeCamera` is the one camera the eye
// view switches on.
void AddCommon(engine::GameObject& monster, engine::GameObject* model, engine::Camera* eyeCamera,
               float cameraShift) {
    auto& sounds = monster.AddComponent<EnemySounds>();
    sounds.enemyT = &monster;
    auto& speed = monster.AddComponent<PassSpeedToAnimator>();
    // Picks up the animator already bound by AnimateModel; without a model it stays null.
    speed.animator = AnimatorOn(model);
    AddEyeCamera(eyeCamera, cameraShift);
}

using BindMotions = void (*)(engine::Animator&, engine::GameObject&);

// The model's animator, with its motions bound the first time it is made.
engine::Animator* AnimateModel(engine::GameObject* model, BindMotions bind) {
    // Must be the first call to touch the model's animator. If WireController or AddCommon came
    // before it, they would add a bare animator, and the early return below would then skip the
    // binding for good.
    if (!model)
        return nullptr;
    if (auto* existing = model->GetComponent<engine::Animator>())
        return existing;
    engine::Animator* animator = AnimatorOn(model);
    bind(*animator, *model);
    return animator;
}

// The links every controller takes from its rig: eyes, agent, cameras, animator, face point.
void WireController(EnemyParent& controller, engine::GameObject& monster,
                    engine::GameObject* model) {
    // Children are looked up by exact name, and one that is missing leaves its link null. Taking
    // the EnemyParent base lets the Krasue, Charlie and the dog share this wiring.
    controller.raycastOrigin = Child(monster, "raycastOrigin");
    // The mask mixes the player's layer with walls, furniture and doors, so a ray can be stopped
    // by an obstacle in front of the player.
    controller.playerRaycastLayers = engine::LayerMask::GetMask(
        {"Default", "LocalPlayer", "Walls", "Furniture", "Interactable", "Doors"});
    controller.agent = monster.GetComponent<engine::NavMeshAgent>();
    controller.enemyCamera = CameraAt(monster, "EnemyCamera");
    controller.replacementShader = engine::Shader::Find(kEyeShader);
    controller.anim = AnimatorOn(model);
    controller.monsterFaceZoomPoint = Child(monster, "monsterFaceZoomPoint");
    controller.monsterOverlayCamera = CameraAt(monster, "MonsterOverlayCamera");
}

// One rig serves the Krasue, Witch and Custom rounds, so both models are animated and linked
// whatever the round. The controller's own `anim` is the Krasue model's.
void AddKrasue(engine::GameObject& monster) {
    engine::GameObject* krasueModel = Child(monster, "KrasueModel");
    engine::GameObject* witchModel = Child(monster, "WitchModel");
    AnimateModel(krasueModel, &MonsterAnimations::BindKrasue);
    engine::Animator* witch = AnimateModel(witchModel, &MonsterAnimations::BindWitch);
    auto& krasue = monster.AddComponent<KrasueManager>();
    WireController(krasue, monster, krasueModel);
    krasue.chinaFaceZoomPoint = Child(monster, "chinaFaceZoomPoint");
    krasue.chinaEnemyCamera = CameraAt(monster, "chinaEnemyCamera");
    krasue.chinaOverlayCamera = CameraAt(monster, "chinaOverlayCamera");
    krasue.krasueModel = krasueModel;
    krasue.witchModel = witchModel;
    // In a Witch round the eye view looks through her eyes alone: two full-screen cameras at
    // the same depth would fight over the picture.
    const bool witchRound = GameState::enemy == Enemy::Witch && krasue.chinaEnemyCamera;
    // Needs the controller wired already, since the eye camera is read from it. A Witch round on a
    // rig without chinaEnemyCamera falls back to the ordinary one.
    AddCommon(monster, krasueModel,
              witchRound ? krasue.chinaEnemyCamera.Get() : krasue.enemyCamera.Get(),
              kKrasueCameraShift);
    // The EnemySounds dereferenced here was added by AddCommon just above; moving this call up
    // would dereference null.
    if (krasueModel)
        AddCustomKrasue(monster, *krasueModel, *monster.GetComponent<EnemySounds>());
    // The witch walks with the same agent: her model hears its speed too.
    if (witch)
        monster.AddComponent<PassSpeedToAnimator>().animator = witch;
}

void AddCharlie(engine::GameObject& monster) {
    engine::GameObject* model = Child(monster, "CharlieModel");
    if (model)
        RotateAccordingToNavmeshCurvature::TiltOnSlopes(monster, *model);
    // Motions are bound before the controller is wired, as WireController would otherwise create
    // the animator itself.
    AnimateModel(model, &MonsterAnimations::BindCharlie);
    WireController(monster.AddComponent<CharlieManager>(), monster, model);
    AddCommon(monster, model, CameraAt(monster, "EnemyCamera"), kCharlieCameraShift);
}

void AddDog(engine::GameObject& monster) {
    engine::GameObject* model = Child(monster, "DogModel");
    if (model)
        RotateAccordingToNavmeshCurvature::TiltOnSlopes(monster, *model);
    AnimateModel(model, &MonsterAnimations::BindDog);
    WireController(monster.AddComponent<DogManager>(), monster, model);
    // No shift is needed: Double mode switches on the Krasue and Charlie, so the dog's view has
    // the screen to itself.
    AddCommon(monster, model, CameraAt(monster, "EnemyCamera"), 0.0f);
}

// Each portal knows where Charlie steps in and out.
void MarkPortals() {
    for (engine::GameObject* portal :
         engine::GameObject::FindGameObjectsWithTag(CharlieManager::kPortalTag)) {
        // Skips portals already marked, so a repeated build doesn't give one a second component.
        if (portal->GetComponent<CharliePortal>())
            continue;
        portal->AddComponent<CharliePortal>().entryPoint = portal->FindChild("entryPoint");
    }
}

}  // namespace

void BuildEnemies(engine::Scene& scene) {
    engine::GameObject* krasue = FindInScene(scene, EnemyManager::kKrasueName);
    engine::GameObject* charlie = FindInScene(scene, EnemyManager::kCharlieName);
    engine::GameObject* dog = FindInScene(scene, EnemyManager::kDogName);
    if (krasue)
        AddKrasue(*krasue);
    if (charlie)
        AddCharlie(*charlie);
    MarkPortals();
    if (dog)
        AddDog(*dog);

    // Volumes are recognised by the kind in their level settings, not by name. The loop adds
    // components but no objects, because creating an object could change the list being walked.
    for (const auto& object : scene.objects()) {
        auto* settings = object->GetComponent<LevelObjectSettings>();
        if (settings && settings->kind == "ActivateEnemy" && !object->GetComponent<ActivateEnemy>())
            object->AddComponent<ActivateEnemy>();
    }

    // A monster the level lacks is passed on as null, which also replaces a pointer left from an
    // earlier level.
    FloorManager& floors = FloorManager::Instance();
    floors.krasueT = krasue;
    floors.charlieT = charlie;
    floors.dogT = dog;

    // Created last because its Awake switches on the round's monster, which must be fully linked
    // by then.
    engine::GameObject& manager = scene.CreateObject("EnemyManager");
    auto& enemies = manager.AddComponent<EnemyManager>();
    (void)enemies;
}

}  // namespace game
