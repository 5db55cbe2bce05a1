/*
 * Turns touches, clicks and the crosshair action into TryInteract calls on whatever a sphere cast
 * from the camera meets. Update first tries the fingers that landed this frame, then, without
 * touch input, the screen centre. Both routes go through CastAt, with different reaches, and end
 * in Interact, whose time guard they share. The object under the crosshair is kept for the hint
 * and for aimed(). The static helpers pass their work to the active input map; without one, the
 * bindings do nothing and the button queries answer false.
 */
#include "game/house/InteractionManager.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Messenger.h"
#include "game/house/Crosshair.h"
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
    // Taking the owner's old handler off first is what makes a second binding replace the first
    // instead of adding to it.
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
    // Cleared ahead of the early returns, so aimed() cannot report an earlier frame's target while
    // input is off or touch is in use.
    aimed_ = nullptr;
    if (!isInputOn) {
        UpdateCrosshair();
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Only a finger that landed this frame counts, so holding or dragging one does not repeat
        // the interaction. A touch over the interface or on nothing lets the next finger be tried.
        if (touch.phase != engine::TouchPhase::Began)
            continue;
        if (TapAt(touch.position))
            return;
    }
    if (engine::Input::touchIsInput()) {
        // The target is still null here, so this call blanks the hint.
        UpdateCrosshair();
        return;
    }

    // In pixels: a 1920 by 1080 screen gives (960, 540), which CastAt turns into the viewport
    // point (0.5, 0.5).
    const glm::vec2 centre =
        glm::vec2(engine::Application::screenWidth(), engine::Application::screenHeight()) * 0.5f;
    engine::GameObject* object = CastAt(centre, kCrosshairReach);
    if (object)
        aimed_ = object->GetComponent<Interactable>();
    // Comes before the press is checked, so the hint is kept current on frames without a press
    // too.
    UpdateCrosshair();
    if (!CrosshairActionPressed())
        return;
    if (object) {
        Interact(*object);
        return;
    }
    // A miss says why when the object is there but out of reach.
    if (Crosshair* shown = crosshair_.Get()) {
        // The same ray is cast again with the longer reach. An object 4 m away is missed at 2.2 m
        // but found at 6 m, so the flash carries the hint; with nothing inside 6 m the text is
        // empty.
        const bool tooFar = CastAt(centre, kCrosshairSight) != nullptr;
        shown->FlashMiss(tooFar ? engine::Tr("HintTooFar") : std::string());
    }
}

bool InteractionManager::CrosshairActionPressed() const {
    const engine::InputMap* map = engine::InputMap::Active();
    if (map) {
        const int action = map->bindings().crosshairTapAction;
        // A negative action id is not looked up, which leaves the mouse click as the only trigger.
        if (action >= 0 && map->GetButtonDown(action))
            return true;
    }
    // A click acts under the crosshair only while the mouse looks; a free pointer is for menus.
    return engine::Input::cursorLocked() &&
           engine::Input::GetMouseButtonDown(engine::MouseButton::Left);
}

void InteractionManager::UpdateCrosshair() {
    // Searched for again as long as the reference is empty, so a crosshair that appears after this
    // manager is still picked up.
    if (!crosshair_)
        crosshair_ = engine::FindObjectOfType<Crosshair>();
    Crosshair* shown = crosshair_.Get();
    if (!shown)
        return;
    Interactable* target = aimed_.Get();
    // The hint is also hidden while an interactable is active, even if the crosshair still rests
    // on a target.
    if (!target || Interactable::isAnyActive) {
        shown->SetHint("");
        return;
    }
    shown->SetHint(KeyHint() + "  " + engine::Tr(target->HintTerm()));
}

std::string InteractionManager::KeyHint() {
    const engine::InputMap* map = engine::InputMap::Active();
    if (!map)
        return {};
    const engine::InputActionDefinition* action =
        map->bindings().FindAction(map->bindings().crosshairTapAction);
    if (!action)
        return {};
    const bool pad = engine::Input::lastDevice() == engine::InputDevice::Gamepad;
    // The first source that fits the device in use wins. An action bound to the E key and the
    // pad's X shows "E" or "X" accordingly; if no source fits, the hint has no key name.
    for (const engine::InputSource& source : action->positive) {
        if (pad && source.kind == engine::InputSource::Kind::GamepadButton)
            return std::string(
                engine::GamepadButtonName(static_cast<engine::GamepadButton>(source.code)));
        if (!pad && source.kind == engine::InputSource::Kind::Key)
            return std::string(engine::KeyName(static_cast<engine::Key>(source.code)));
    }
    return {};
}

bool InteractionManager::TapAt(const glm::vec2& screenPosition) {
    // A tap on a button or the joystick is the interface's, not the world's.
    if (auto* events = engine::Runtime::Current().GetSystem<engine::EventSystem>();
        events && events->IsPointerOverUI(screenPosition))
        return false;
    engine::GameObject* object = CastAt(screenPosition, kTapReach);
    if (object)
        Interact(*object);
    // A hit counts even when the time guard in Interact dropped the tap, so Update does not go on
    // to another finger.
    return object != nullptr;
}

engine::GameObject* InteractionManager::CastAt(const glm::vec2& screenPosition, float reach) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return nullptr;
    // Pixels become fractions of the screen: x = 480 on a width of 1920 gives 0.25.
    const glm::vec3 viewport(
        screenPosition.x / static_cast<float>(engine::Application::screenWidth()),
        screenPosition.y / static_cast<float>(engine::Application::screenHeight()), 0.0f);
    // Each cast that has a camera rewrites the ray, while the hit changes only when something is
    // found.
    ray = camera->ViewportPointToRay(viewport);
    auto found =
        engine::Physics::SphereCast(ray.origin, kTapRadius, ray.direction, reach, layerMask);
    if (!found)
        return nullptr;
    hit = *found;
    engine::GameObject& object = hit.collider->gameObject();
    // A blocker that is hit ends the search with null, so it shields the objects behind it.
    if (object.CompareTag(kBlockerTag))
        return nullptr;
    return &object;
}

void InteractionManager::Interact(engine::GameObject& object) {
    const auto now = static_cast<float>(engine::Time::time());
    // After a tap accepted at 10.0 s, one at 10.2 s is dropped and one at 10.3 s passes. A dropped
    // tap leaves the stored time alone, so rapid tapping does not prolong the wait.
    if (now > lastInteraction + kTapGuard) {
        if (auto* interactable = object.GetComponent<Interactable>())
            interactable->TryInteract();
        lastInteraction = now;
    }
}

}  // namespace game
