/*
 * Moves an object each frame along a sine and a cosine around its starting local position.
 */
#include "game/enemies/MeanderGirl.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void MeanderGirl::Start() {
    if (objectToMeander)
        startingPos = objectToMeander->transform().localPosition();
}

void MeanderGirl::Update() {
    if (!objectToMeander)
        return;
    // Each offset is added to startingPos, not to the last position, so errors never build up.
    const float t = static_cast<float>(engine::Time::time());
    objectToMeander->transform().SetLocalPosition(
        startingPos + glm::vec3(meanderRadiusSideways * std::sin(meanderFreqSideways * t),
                                meanderRadiusUpDown * std::cos(meanderFreqUpDown * t), 0.0f));
}

}  // namespace game
