#include "game/round/CollectibleBlink.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace game {

float CollectibleBlink::ValueAt(double gameTime) {
    return kAmplitude * static_cast<float>(std::sin(kPulseRate * gameTime)) + kAmplitude;
}

void CollectibleBlink::Update() {
    engine::Shader::SetGlobalFloat(kProperty, ValueAt(engine::Time::time()));
}

}  // namespace game
