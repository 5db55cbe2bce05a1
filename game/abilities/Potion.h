#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

// A bottle standing in the level. Drunk, it starts its kind's effect; in the endless mode it
// stands again once the player is on another floor, otherwise it is gone.
class Potion : public Interactable {
public:
    static constexpr float kEndlessRespawnWait = 60.0f;  ///< between return checks [s]

    int id = 0;                                      ///< the potion kind, 0 or 1
    engine::Ref<engine::MeshRenderer> meshRenderer;  ///< the coloured glass
    engine::Ref<engine::Collider> potionCollider;
    bool isEndlessModeActive = false;

    void SetId(int i) { id = i; }
    void Clicked() override;
    std::string_view HintTerm() const override { return "HintDrink"; }
    bool IsShown() const { return isShown_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Respawn();
    void SetShown(bool shown);

    bool isShown_ = true;
};

}  // namespace game
