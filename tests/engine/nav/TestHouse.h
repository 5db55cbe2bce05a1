#pragma once

#include "engine/nav/NavMeshGeometry.h"

namespace engine::test {

enum class Climb { Stairs, Ramp };

// Two ground rooms, A (x 0..6) and B (x 6.2..12.2), both z 0..6, split by a wall at x 6..6.2
// with one door centred on z = 3. From room B a flight of stairs or a ramp climbs along +X to
// an upper floor at y = 1.5 (x 12.2..16).
struct TestHouse {
    static constexpr float kWallX0 = 6.0f;
    static constexpr float kWallX1 = 6.2f;
    static constexpr float kDoorCentreZ = 3.0f;
    static constexpr float kUpperY = 1.5f;

    float doorWidth = 0.9f;  ///< [m]
    Climb climb = Climb::Stairs;

    NavMeshGeometry Build() const;
};

}  // namespace engine::test
