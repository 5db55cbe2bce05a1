#include "TestHouse.h"

namespace engine::test {

NavMeshGeometry TestHouse::Build() const {
    NavMeshGeometry geometry;
    geometry.AddBox({0.0f, -0.2f, 0.0f}, {12.2f, 0.0f, 6.0f});  // ground floor
    const float doorLow = kDoorCentreZ - doorWidth * 0.5f;
    const float doorHigh = kDoorCentreZ + doorWidth * 0.5f;
    geometry.AddBox({kWallX0, 0.0f, 0.0f}, {kWallX1, 2.5f, doorLow});
    geometry.AddBox({kWallX0, 0.0f, doorHigh}, {kWallX1, 2.5f, 6.0f});
    geometry.AddBox({kWallX0, 2.1f, doorLow}, {kWallX1, 2.5f, doorHigh});  // lintel

    // The climb runs along +X at z 4..5.2 and ends at the upper floor's edge, x = 12.2.
    const float climbStartX = 8.2f;
    if (climb == Climb::Stairs) {
        const int steps = 6;
        const float rise = kUpperY / steps;               // 0.25 m, under the 0.45 m climb
        const float run = (12.2f - climbStartX) / steps;  // 0.67 m treads
        for (int i = 0; i < steps; ++i) {
            const float x0 = climbStartX + run * static_cast<float>(i);
            geometry.AddBox({x0, 0.0f, 4.0f}, {12.2f, rise * static_cast<float>(i + 1), 5.2f});
        }
    } else {
        geometry.AddRamp({climbStartX, 0.0f, 4.6f}, {12.2f, kUpperY, 4.6f}, 1.2f);
    }
    geometry.AddBox({12.2f, kUpperY - 0.2f, 0.0f}, {16.0f, kUpperY, 6.0f});  // upper floor
    return geometry;
}

}  // namespace engine::test
