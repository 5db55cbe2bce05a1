#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// A lamp: a point light that fades to nothing at its range.
class Light : public Component {
public:
    glm::vec3 color{1.0f, 0.9f, 0.75f};
    float intensity = 1.0f;  ///< multiplier of colour at the lamp
    float range = 10.0f;     ///< no light beyond this distance [m]
    // Which prepared light sets the lamp shines in; the usual lamp goes dark in a blackout.
    std::uint8_t lightSets = LightSets::On;

    bool ShinesInActiveSet() const { return (lightSets & RenderSettings::activeMask()) != 0; }

    // Every active and enabled light of the loaded scenes, in the order they were enabled.
    static const std::vector<Light*>& allLights() { return registry_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    static inline std::vector<Light*> registry_;
};

}  // namespace engine
