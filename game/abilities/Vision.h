#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
}

namespace game {

// The player's look through the monster's eyes: one eye buys four seconds with the player's
// camera off, the monster's camera on and the player's input held. The cancel button, the
// EnemyVision action and the player's death end it early; a spent eye is never given back.
class Vision : public engine::Component {
public:
    static constexpr float kVisionDuration = 4.0f;  ///< one look, game time [s]

    engine::Ref<engine::Camera> playerCamera;  ///< the player's camera component
    engine::RoutineHandle visionRoutine;       ///< the running look
    bool isVisionActive = false;
    engine::Ref<engine::GameObject> cancelButton;  ///< HUD object shown during a look

    // The request to look, bound to the HUD eye button.
    void EnemyVision();
    // Ends a running look at once; bound to the cancel button.
    void TurnOffVision();
    // The EnemyVision action toggles the look.
    void EnemyVisionActionUsed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine VisionRoutine();
    void EndVision();
    static bool LevelAllowsVision();
};

}  // namespace game
