#pragma once

#include "engine/core/Component.h"

namespace game {

// Drives the pulse that the shaders of collectible items share: "_CollectibleBlink" swings
// between 0 and 0.6.
class CollectibleBlink : public engine::Component {
public:
    static constexpr float kAmplitude = 0.3f;  ///< half the swing [shader units]
    static constexpr float kPulseRate = 5.0f;  ///< [rad/s]
    static constexpr const char* kProperty = "_CollectibleBlink";

    static float ValueAt(double gameTime);

protected:
    void Update() override;
};

}  // namespace game
