#include "HouseLayout.h"

#include <cmath>

namespace engine::bench {

namespace {

constexpr float kSlab = 0.2f;        // floor thickness [m]
constexpr float kWall = 0.2f;        // wall thickness [m]
constexpr float kDoor = 0.9f;        // door width [m]
constexpr float kStepRise = 0.25f;   // [m]
constexpr float kStepRun = 0.3f;     // [m]
constexpr float kStairWidth = 1.2f;  // [m]

// A wall along X (alongX) or Z from `from` to `to` at `across`, with a door in the middle.
void AddWallWithDoor(NavMeshGeometry& g, bool alongX, float across, float from, float to,
                     float floorY, float height) {
    const float middle = (from + to) * 0.5f;
    const float segments[2][2] = {{from, middle - kDoor * 0.5f}, {middle + kDoor * 0.5f, to}};
    for (const auto& segment : segments) {
        if (alongX)
            g.AddBox({segment[0], floorY, across - kWall * 0.5f},
                     {segment[1], floorY + height, across + kWall * 0.5f});
        else
            g.AddBox({across - kWall * 0.5f, floorY, segment[0]},
                     {across + kWall * 0.5f, floorY + height, segment[1]});
    }
}

}  // namespace

NavMeshGeometry HouseLayout::Build() const {
    NavMeshGeometry g;
    const int columns = static_cast<int>(std::round(width / roomWidth));
    const int rows = static_cast<int>(std::round(depth / roomDepth));
    const int steps = static_cast<int>(std::round(storeyHeight / kStepRise));
    const float stairLength = kStepRun * static_cast<float>(steps);
    const float wallHeight = storeyHeight - kSlab;

    for (int floor = 0; floor < floors; ++floor) {
        const float y = storeyHeight * static_cast<float>(floor);
        // The stairs that arrive on this floor come up through a hole in its slab; each flight
        // sits in a different room so the floors stack.
        const float holeX0 = roomWidth * static_cast<float>(floor) + 1.0f;
        const float holeZ0 = 1.0f;
        const float holeX1 = holeX0 + stairLength;  // the top step meets the slab here
        const float holeZ1 = holeZ0 + kStairWidth;
        if (floor == 0) {
            g.AddBox({0.0f, y - kSlab, 0.0f}, {width, y, depth});
        } else {
            g.AddBox({0.0f, y - kSlab, 0.0f}, {width, y, holeZ0});
            g.AddBox({0.0f, y - kSlab, holeZ1}, {width, y, depth});
            g.AddBox({0.0f, y - kSlab, holeZ0}, {holeX0, y, holeZ1});
            g.AddBox({holeX1, y - kSlab, holeZ0}, {width, y, holeZ1});
        }
        // Outer walls, then the inner walls between rooms, each with a door.
        g.AddBox({-kWall, y, -kWall}, {width + kWall, y + wallHeight, 0.0f});
        g.AddBox({-kWall, y, depth}, {width + kWall, y + wallHeight, depth + kWall});
        g.AddBox({-kWall, y, 0.0f}, {0.0f, y + wallHeight, depth});
        g.AddBox({width, y, 0.0f}, {width + kWall, y + wallHeight, depth});
        for (int c = 1; c < columns; ++c) {
            for (int r = 0; r < rows; ++r)
                AddWallWithDoor(g, false, roomWidth * static_cast<float>(c),
                                roomDepth * static_cast<float>(r),
                                roomDepth * static_cast<float>(r + 1), y, wallHeight);
        }
        for (int r = 1; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                AddWallWithDoor(g, true, roomDepth * static_cast<float>(r),
                                roomWidth * static_cast<float>(c),
                                roomWidth * static_cast<float>(c + 1), y, wallHeight);
        }
        // A bed along the back wall and a table in the middle of every room.
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                const float x0 = roomWidth * static_cast<float>(c);
                const float z0 = roomDepth * static_cast<float>(r);
                if (r == 0 && (c == floor || c == floor + 1))
                    continue;  // the rooms the stairs arrive in and leave from
                g.AddBox({x0 + 0.5f, y, z0 + roomDepth - 2.2f},
                         {x0 + 1.5f, y + 0.6f, z0 + roomDepth - 0.2f});
                g.AddBox({x0 + 3.0f, y, z0 + 2.0f}, {x0 + 4.2f, y + 0.8f, z0 + 2.8f});
            }
        }
        // Stairs up to the next floor, climbing along +X under that floor's hole.
        if (floor + 1 < floors) {
            const float nextHoleX0 = roomWidth * static_cast<float>(floor + 1) + 1.0f;
            for (int s = 0; s < steps; ++s) {
                const float x0 = nextHoleX0 + kStepRun * static_cast<float>(s);
                g.AddBox({x0, y, holeZ0},
                         {nextHoleX0 + stairLength, y + kStepRise * static_cast<float>(s + 1),
                          holeZ0 + kStairWidth});
            }
        }
    }
    return g;
}

}  // namespace engine::bench
