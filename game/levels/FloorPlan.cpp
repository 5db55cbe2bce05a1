#include "game/levels/FloorPlan.h"

#include <cmath>

namespace game {

char FloorPlan::At(int column, int row) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return kOutside;
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// The plan's top row is north (+Z): row r spans z from (rows - r - 1) to (rows - r) cells.
glm::ivec2 FloorPlan::CellOf(const glm::vec3& world) const {
    const float column = std::floor(world.x / cellSize);
    const float row = std::floor(static_cast<float>(rowCount()) - world.z / cellSize);
    return {static_cast<int>(column), static_cast<int>(row)};
}

}  // namespace game
