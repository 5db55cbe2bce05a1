#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

// An eye lying in the level. Tapped, it joins the stock and flies to the HUD; in the endless
// mode it comes back a while after the player has left its floor, otherwise it is gone.
class Eye : public Interactable {
public:
    static constexpr float kEndlessRespawnWait = 60.0f;  ///< between return checks [s]

    // The eye's visible mesh: every part's renderer, found among the children when unset.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    engine::Ref<engine::Collider> eyeCollider;  ///< the tap collider, found on the object

    void Clicked() override;
    bool IsShown() const { return isShown_; }

protected:
    void Awake() override;

private:
    engine::Routine Respawn();
    void SetShown(bool shown);

    bool isShown_ = true;
};

}  // namespace game
