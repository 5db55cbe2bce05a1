#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The gramophone's moving parts: switched on, the arm swings onto the record in a second while
// the disc spins up; switched off, both come to rest.
class RecordPlayer : public engine::Component {
public:
    enum Mode { Still = 0, Starting = 1, Playing = 2, Stopping = 3 };

    static constexpr float kArmSpeed = 30.0f;     ///< arm swing [degrees/s]
    static constexpr float kArmOnRecord = 30.0f;  ///< the arm's angle over the record [degrees]
    static constexpr float kDiscSpinUp = 80.0f;   ///< the disc's speeding up and down [deg/s²]

    bool recordPlayerActive = false;       ///< written by the gramophone
    engine::Ref<engine::GameObject> disc;  ///< child "teller"
    engine::Ref<engine::GameObject> arm;   ///< child "arm"
    int mode = Still;
    float armAngle = 0.0f;   ///< [degrees]
    float discAngle = 0.0f;  ///< [degrees]
    float discSpeed = 0.0f;  ///< [degrees/s]

    // One frame of motion; Update runs it with the frame's game time.
    void Step(float seconds);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
