#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

// One bag spot. Tapped, the bag is counted and flies to the HUD; in the endless mode it comes
// back once the player has left its floor, otherwise it is gone for the round.
class MoneyBag : public Interactable {
public:
    static constexpr float kEndlessCheckInterval = 60.0f;  ///< between return checks [s]

    // The bag's visible mesh: its parts, found among the children (treats excluded) when unset.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    engine::Ref<engine::Collider> bagCollider;
    engine::Ref<engine::GameObject> treats;                  ///< sweets shown at Halloween
    engine::Ref<engine::MeshRenderer> potionEffectRenderer;  ///< the bags-vision glow, optional
    bool isCooldownActive = false;                           ///< endless: taken, not back yet

    void Clicked() override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Cooldown();
    void SetMeshShown(bool shown);
};

}  // namespace game
