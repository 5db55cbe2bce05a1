#pragma once

#include "engine/nav/NavMeshGeometry.h"

namespace engine::bench {

// A large house for timing: three floors of 60 x 40 m, each a grid of 6 x 5 m rooms with a
// 0.9 m door in every wall, two pieces of furniture per room and a flight of stairs between
// each pair of floors (through a hole in the slab above).
struct HouseLayout {
    float width = 60.0f;  ///< along X [m]
    float depth = 40.0f;  ///< along Z [m]
    int floors = 3;
    float storeyHeight = 3.0f;  ///< floor to floor [m]
    float roomWidth = 6.0f;     ///< [m]
    float roomDepth = 5.0f;     ///< [m]

    NavMeshGeometry Build() const;
    // Points on the ground floor's first room and the top floor's last room.
    glm::vec3 GroundCorner() const { return {1.5f, 0.0f, 1.5f}; }
    glm::vec3 TopCorner() const {
        return {width - 1.5f, storeyHeight * static_cast<float>(floors - 1), depth - 1.5f};
    }
};

}  // namespace engine::bench
