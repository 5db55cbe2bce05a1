/*
 * Answers questions about a loaded level: typed object settings, what a plan cell holds, and where
 * cells and objects lie in the world. Cell lookups run from symbol to legend entry to terrain, and
 * accept positions outside the drawing. World positions go through PlanToWorld, which needs rows
 * and cellSize filled in; they index storeys directly, so the floor must exist.
 */
#include "game/levels/LevelData.h"

#include <charconv>

namespace game {

std::string LevelObject::Get(const std::string& key, const std::string& fallback) const {
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second;
}

float LevelObject::GetFloat(const std::string& key, float fallback) const {
    const auto found = settings.find(key);
    if (found == settings.end())
        return fallback;
    float value = fallback;
    const std::string& text = found->second;
    // from_chars leaves value alone on failure, so "abc" gives the fallback, while "2.5m" gives
    // 2.5.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int LevelObject::GetInt(const std::string& key, int fallback) const {
    const auto found = settings.find(key);
    if (found == settings.end())
        return fallback;
    int value = fallback;
    const std::string& text = found->second;
    // Parsing stops at the first non-digit: "3.7" gives 3.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool LevelObject::GetBool(const std::string& key, bool fallback) const {
    const auto found = settings.find(key);
    if (found == settings.end())
        return fallback;
    // Other stored text, even "True", reads as false whatever the fallback.
    return found->second == "true" || found->second == "yes" || found->second == "1";
}

char LevelData::SymbolAt(int floor, int column, int row) const {
    if (floor < 0 || floor >= static_cast<int>(storeys.size()) || column < 0 || row < 0)
        return ' ';
    const auto& plan = storeys[floor].rows;
    // Rows may differ in length, so the width is checked per row, after the row itself.
    if (row >= static_cast<int>(plan.size()) || column >= static_cast<int>(plan[row].size()))
        return ' ';
    return plan[row][column];
}

const LegendEntry* LevelData::EntryAt(int floor, int column, int row) const {
    const auto found = legend.find(SymbolAt(floor, column, row));
    return found == legend.end() ? nullptr : &found->second;
}

Terrain LevelData::TerrainAt(int floor, int column, int row) const {
    const LegendEntry* entry = EntryAt(floor, column, row);
    return entry ? entry->terrain : Terrain::Void;
}

glm::vec2 LevelData::PlanToWorld(const glm::vec2& cell) const {
    // Row 0 lies farthest along +Z: with 10 rows and cellSize 2, cell (3, 4) becomes (6, 12).
    return {cell.x * cellSize, (static_cast<float>(rows) - cell.y) * cellSize};
}

glm::vec3 LevelData::CellCentre(int floor, int column, int row) const {
    const glm::vec2 xz = PlanToWorld({column + 0.5f, row + 0.5f});
    return {xz.x, storeys[floor].elevation, xz.y};
}

glm::vec3 LevelData::WorldPosition(const LevelObject& object) const {
    const glm::vec2 xz = PlanToWorld(object.cell);
    return {xz.x, storeys[object.floor].elevation + object.height, xz.y};
}

int LevelData::FloorOfHeight(float y) const {
    // A height equal to floor1 is already past floor 0.
    if (y < floor1)
        return 0;
    return y < floor2 ? 1 : 2;
}

float LevelData::TopOf(int floor) const {
    return storeys[floor].elevation + storeys[floor].height;
}

}  // namespace game
