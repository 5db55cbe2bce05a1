/*
 * Runs two phases from per-frame countdowns: steady light until `untilBurst_` runs out, then a
 * burst that toggles the light each time `untilFlip_` does. Each phase draws a random length when
 * it begins, and Show() applies each change to both the lamp and the bulb.
 */
#include "game/house/lights/FlickeringTube.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void FlickeringTube::Start() {
    // Read once, since Show() overwrites the lamp's intensity and needs the full value to scale
    // from.
    if (engine::Light* lamp = light.Get())
        baseIntensity_ = lamp->intensity;
    untilBurst_ = engine::Random::Range(shortestSteady, longestSteady);
}

void FlickeringTube::Update() {
    const float step = engine::Time::deltaTime();
    if (burstLeft_ <= 0.0f) {
        untilBurst_ -= step;
        if (untilBurst_ > 0.0f)
            return;
        burstLeft_ = engine::Random::Range(shortestBurst, longestBurst);
        // Zero makes the first flip fall in this same frame.
        untilFlip_ = 0.0f;
    }
    burstLeft_ -= step;
    untilFlip_ -= step;
    if (burstLeft_ <= 0.0f) {
        // A burst can run out while the tube is dark, so the steady phase is forced back to lit.
        Show(true);
        untilBurst_ = engine::Random::Range(shortestSteady, longestSteady);
        return;
    }
    if (untilFlip_ <= 0.0f) {
        Show(!lit_);
        untilFlip_ = engine::Random::Range(shortestFlip, longestFlip);
    }
}

void FlickeringTube::Show(bool lit) {
    lit_ = lit;
    if (engine::Light* lamp = light.Get())
        lamp->intensity = baseIntensity_ * (lit ? 1.0f : dropOut);
    if (engine::MeshRenderer* glass = bulb.Get())
        glass->SetEnabled(lit);
}

}  // namespace game
