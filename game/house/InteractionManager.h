#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/InputMap.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/Image.h"
#include "game/core/CustomSingleton.h"
#include "game/house/Interactable.h"

namespace game {

// Turns taps into interactions: each frame the first finger that lands on a nearby object of
// the "Interactable" layer calls that object's TryInteract. Played with keys, mouse or pad, the
// crosshair is the finger: the object it points at gets a hint ("E  Take"), and the interact
// key or a click acts on it; one that acts on nothing in reach makes the crosshair flash.
//
// Also the game's door to the input map: binding handlers to actions and asking for presses.
class InteractionManager : public CustomSingleton<InteractionManager> {
public:
    static constexpr float kTapRadius = 0.05f;  ///< thickness of the tap's sphere cast [m]
    static constexpr float kTapReach = 1.7f;    ///< farthest tappable object [m]
    static constexpr float kTapGuard = 0.25f;   ///< taps closer together than this count once [s]
    // Looking down at a bag on the floor a step ahead is farther than a finger's reach.
    static constexpr float kCrosshairReach = 2.2f;  ///< farthest object the crosshair acts on [m]
    static constexpr float kCrosshairSight = 6.0f;  ///< a miss nearer than this says "too far" [m]
    static constexpr const char* kBlockerTag = "InteractableBlocker";

    engine::LayerMask layerMask;  ///< "Interactable" alone, set at start
    engine::Ref<engine::Image> interactLabel;
    engine::RaycastHit hit;  ///< of the last tap test
    engine::Ray ray;         ///< of the last tap test
    engine::Ref<engine::Camera> mainCamera;
    bool isInputOn = true;         ///< follows INPUT_ON / INPUT_OFF
    float lastInteraction = 0.0f;  ///< game time of the last accepted tap [s]

    // input helpers
    static constexpr int InputPlayer = 0;  ///< the one player every helper acts on
    using HandlerKey = engine::InputMap::HandlerKey;

    // Binds `handler` to the just-pressed event of an action; binding again replaces it.
    static void SetActionMapping(HandlerKey owner, std::function<void()> handler, int actionId);
    static void RemoveActionMapping(HandlerKey owner, int actionId);
    static bool GetButtonDown(int actionId);
    static bool GetNegativeButtonDown(int actionId);
    // Accept or Decline went down this frame.
    static bool DismissDialogButtonPressed();
    // Every map off, then the maps of one category on (InputCategory ids).
    static void ActivateInputCategory(int categoryId);

    void InputOn() { isInputOn = true; }
    void InputOff() { isInputOn = false; }

    // What the crosshair points at this frame, within reach; null with touch input.
    Interactable* aimed() const { return aimed_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // True when this touch decided the frame.
    bool TapAt(const glm::vec2& screenPosition);
    // The interactable object along the ray through a screen point, or null (nothing, a
    // blocker, or a collider without an Interactable).
    engine::GameObject* CastAt(const glm::vec2& screenPosition, float reach);
    void Interact(engine::GameObject& object);
    void UpdateCrosshair();
    bool CrosshairActionPressed() const;
    // The interact key's name for the device in use: "E", or "X" on a pad.
    static std::string KeyHint();

    engine::Ref<Interactable> aimed_;
    engine::Ref<class Crosshair> crosshair_;
};

}  // namespace game
