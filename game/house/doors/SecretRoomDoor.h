#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/house/Interactable.h"

namespace game {

// The planks nailed over the secret room's doorway. The door behind them stays dead until the
// player brings the saw; it also picks where the saw lies this round.
class SecretRoomDoor : public Interactable {
public:
    static constexpr const char* kSawTag = "Saw";

    bool hasPlayerASaw = false;
    engine::Ref<engine::Collider> doorCollider;  ///< what lets the door behind the planks work
    engine::Ref<engine::GameObject> planks;      ///< the boards

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintOpen"; }
    void SawFound() { hasPlayerASaw = true; }

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
