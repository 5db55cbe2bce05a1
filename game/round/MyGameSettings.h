#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class FirstPersonInput;
}

namespace game {

// Sets a round up when its level starts: clears the round's state, applies the player's volume
// and look sensitivity, counts the round and reports its start.
class MyGameSettings : public CustomSingleton<MyGameSettings> {
public:
    static constexpr const char* kSensitivityKey = "sensitivity";
    static constexpr float kDefaultSensitivity = 5.0f;  ///< [degrees per look unit]
    // The controller sets its own state up first; later resets then restore the player's value.
    static constexpr float kSensitivityDelay = 0.5f;  ///< [s]

    engine::Ref<engine::FirstPersonInput> playerInput;  ///< found on the player at start

protected:
    void Start() override;

private:
    engine::Routine ApplySensitivity();
};

}  // namespace game
