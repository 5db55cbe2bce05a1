#pragma once

#include <glm/glm.hpp>

namespace game {

// Where the player's picture lies on the Custom monster's face: a shift and a zoom, the zoom
// taken about the picture's centre.
struct UVConfig {
    float xTrans = 0.0f;
    float yTrans = 0.0f;
    float xScale = 1.0f;
    float yScale = 1.0f;

    void Set(float x, float y, float scaleX, float scaleY) {
        xTrans = x;
        yTrans = y;
        xScale = scaleX;
        yScale = scaleY;
    }
    glm::vec2 GetOffset() const {
        return {xTrans - xScale * 0.5f + 0.5f, yTrans - yScale * 0.5f + 0.5f};
    }
    glm::vec2 GetScale() const { return {xScale, yScale}; }
};

}  // namespace game
