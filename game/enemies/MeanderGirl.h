#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Makes a floating figure bob: side to side and up and down about where it started, on two
// slow waves of game time.
class MeanderGirl : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToMeander;
    float meanderRadiusSideways = 0.25f;  ///< [m]
    float meanderRadiusUpDown = 0.25f;    ///< [m]
    float meanderFreqSideways = 3.0f;     ///< [rad/s]
    float meanderFreqUpDown = 2.5f;       ///< [rad/s]
    glm::vec3 startingPos{0.0f};          ///< the object's local position at start [m]

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
