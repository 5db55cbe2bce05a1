#pragma once

#include "engine/core/Component.h"

namespace game {

// The hum of a totem, heard while the player stands in the volume round it.
class TotemSound : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1.0f;  ///< [s]

    void StopSoundLoop();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
