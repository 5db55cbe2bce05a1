#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// One floor's plan as the level file draws it, kept on that floor's map object so the map
// window can draw it: one character per cell, rows down the page (north first).
class FloorPlan : public engine::Component {
public:
    static constexpr char kOutside = ' ';
    static constexpr char kFloor = '.';
    static constexpr char kWall = '#';
    static constexpr char kDoor = '+';
    static constexpr char kStairs = '^';
    static constexpr char kExit = 'X';

    int floor = 0;
    float cellSize = 1.0f;          ///< edge of one cell [m]
    std::vector<std::string> rows;  ///< every row as long as the widest

    int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int rowCount() const { return static_cast<int>(rows.size()); }
    char At(int column, int row) const;  ///< kOutside beyond the plan
    // The cell (column, row) under a world point; it may lie beyond the plan.
    glm::ivec2 CellOf(const glm::vec3& world) const;
};

}  // namespace game
