#include "game/round/CollectibleBlink.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace game {

float CollectibleBlink::ValueAt(double gameTime) {
    return kAmplitude * static_cast<float>(std::sin(kPulseRate * gameTime)) + kAmplitude;
}

void CollectibleBlink::Update() {
    // Made once: the name is too long for a string's inline buffer and would be allocated anew
    // every frame.
    static const std::string property(kProperty);
    engine::Shader::SetGlobalFloat(property, ValueAt(engine::Time::time()));
}

}  // namespace game
