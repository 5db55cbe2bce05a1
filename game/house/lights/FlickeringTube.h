#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

namespace game {

// A failing tube in a ceiling light: long stretches of steady light broken by bursts where it
// drops out and catches again, its bulb going dark with it.
class FlickeringTube : public engine::Component {
public:
    // references
    engine::Ref<engine::Light> light;
    engine::Ref<engine::MeshRenderer> bulb;

    // tuning
    float shortestSteady = 2.0f;  ///< steady light before a burst, at least [s]
    float longestSteady = 9.0f;   ///< and at most [s]
    float shortestBurst = 0.3f;   ///< a burst lasts at least [s]
    float longestBurst = 1.4f;    ///< and at most [s]
    float shortestFlip = 0.04f;   ///< between two flickers of a burst [s]
    float longestFlip = 0.12f;    ///< [s]
    float dropOut = 0.08f;        ///< what is left of the light when it drops out [share]

    bool lit() const { return lit_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool lit);

    // state
    float baseIntensity_ = 1.0f;
    float untilBurst_ = 0.0f;  ///< [s]
    float burstLeft_ = 0.0f;   ///< [s]
    float untilFlip_ = 0.0f;   ///< [s]
    bool lit_ = true;
};

}  // namespace game
