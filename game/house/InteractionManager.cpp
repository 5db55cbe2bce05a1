#include "game/house/InteractionManager.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Messenger.h"
#include "game/house/Interactable.h"

namespace game {
namespace {

constexpr int kAccept = 33;
constexpr int kDecline = 34;

}  // namespace

void InteractionManager::SetActionMapping(HandlerKey owner, std::function<void()> handler,
                                          int actionId) {
    engine::InputMap* map = engine::InputMap::Active();
    if (!map)
        return;
    map->RemoveJustPressedHandler(actionId, owner);
    map->AddJustPressedHandler(actionId, owner, std::move(handler));
}

void InteractionManager::RemoveActionMapping(HandlerKey owner, int actionId) {
    if (engine::InputMap* map = engine::InputMap::Active())
        map->RemoveJustPressedHandler(actionId, owner);
}

bool InteractionManager::GetButtonDown(int actionId) {
    engine::InputMap* map = engine::InputMap::Active();
    return map && map->GetButtonDown(actionId);
}

bool InteractionManager::GetNegativeButtonDown(int actionId) {
    engine::InputMap* map = engine::InputMap::Active();
    return map && map->GetNegativeButtonDown(actionId);
}

bool InteractionManager::DismissDialogButtonPressed() {
    return GetButtonDown(kAccept) || GetButtonDown(kDecline);
}

void InteractionManager::ActivateInputCategory(int categoryId) {
    if (engine::InputMap* map = engine::InputMap::Active())
        map->ActivateCategory(categoryId);
}

void InteractionManager::Awake() {
    Messenger::addObserver(Messages::INPUT_ON, this, &InteractionManager::InputOn);
    Messenger::addObserver(Messages::INPUT_OFF, this, &InteractionManager::InputOff);
}

void InteractionManager::Start() {
    layerMask = engine::LayerMask::GetMask({"Interactable"});
    mainCamera = engine::Camera::main();
}

void InteractionManager::Update() {
    if (!isInputOn)
        return;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began)
            continue;
        if (TapAt(touch.position))
            return;
    }
}

bool InteractionManager::TapAt(const glm::vec2& screenPosition) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return false;
    // A tap on a button or the joystick is the interface's, not the world's.
    if (auto* events = engine::Runtime::Current().GetSystem<engine::EventSystem>();
        events && events->IsPointerOverUI(screenPosition))
        return false;

    const glm::vec3 viewport(
        screenPosition.x / static_cast<float>(engine::Application::screenWidth()),
        screenPosition.y / static_cast<float>(engine::Application::screenHeight()), 0.0f);
    ray = camera->ViewportPointToRay(viewport);
    auto found =
        engine::Physics::SphereCast(ray.origin, kTapRadius, ray.direction, kTapReach, layerMask);
    if (!found)
        return false;
    hit = *found;
    engine::GameObject& object = hit.collider->gameObject();
    if (object.CompareTag(kBlockerTag))
        return false;

    const auto now = static_cast<float>(engine::Time::time());
    if (now > lastInteraction + kTapGuard) {
        if (auto* interactable = object.GetComponent<Interactable>())
            interactable->TryInteract();
        lastInteraction = now;
    }
    return true;
}

}  // namespace game
