#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"
#include "game/round/DisplayCopyPool.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class Interactable;

// Plays the pick-up of every collected item: a copy of the item's display template appears
// where the item was, flies to the middle of the screen, swells and shrinks back, and flies into
// its HUD icon (or just shrinks away). The copies are drawn by the collectible camera, on top.
class CollectibleAnimationHandler : public CustomSingleton<CollectibleAnimationHandler> {
public:
    static constexpr const char* kAnimationLayer = "CollectibleAnimation";
    static constexpr float kToCentreSpeed = 6.0f;    ///< 1/6 s to the centre [1/s]
    static constexpr float kGrowShrinkSpeed = 2.0f;  ///< [1/s]
    static constexpr float kToTargetSpeed = 6.0f;    ///< [1/s]
    static constexpr float kVanishSpeed = 3.0f;      ///< [1/s]
    static constexpr float kGrowFactor = 2.5f;       ///< largest size, of the start size

    // How an item class is animated.
    struct Kind {
        engine::GameObject* displayTemplate = nullptr;
        engine::RectTransform* target = nullptr;  ///< null: shrinks away where it is
        bool facesCamera = false;
    };

    // 0..1 over the grow-and-shrink stage; the scale swells by growShrinkCurve of it.
    std::function<float(float)> growShrinkCurve = [](float t) { return t * t * (3.0f - 2.0f * t); };

    // display templates, inactive in the scene
    engine::Ref<engine::GameObject> bagTemplate;
    engine::Ref<engine::GameObject> eyeTemplate;
    engine::Ref<engine::GameObject> meatTemplate;
    engine::Ref<engine::GameObject> safeCodeTemplate;
    engine::Ref<engine::GameObject> sawTemplate;
    engine::Ref<engine::GameObject> keyTemplate;

    // HUD icons the copies fly into
    engine::Ref<engine::RectTransform> bagAnimationTarget;
    engine::Ref<engine::RectTransform> eyeAnimationTarget;
    engine::Ref<engine::RectTransform> meatAnimationTarget;

    engine::Ref<engine::Camera> mainCamera;         ///< the player's, taken at start
    engine::Ref<engine::Camera> collectibleCamera;  ///< draws only the animation layer

    void StartPickupAnimation(Interactable* item);
    // The animation of an item's class ("MoneyBag", "Eye"...); none for other classes.
    std::optional<Kind> KindOf(std::string_view className) const;
    static std::string ClassNameOf(const Interactable& item);

    DisplayCopyPool& pool() { return pool_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Animate(engine::Ref<engine::GameObject> copy, Kind kind);
    glm::vec3 ScreenPointOf(const engine::RectTransform& target) const;
    DisplayCopyPool pool_;
};

}  // namespace game
