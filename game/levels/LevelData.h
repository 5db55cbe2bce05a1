#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class NavMeshData;
}

namespace game {

// Where something was written in a level file (1-based).
struct SourceSpot {
    int line = 0;
    int column = 0;
};

// What a plan cell is made of.
enum class Terrain {
    Void,    ///< outside the building: nothing is built
    Floor,   ///< a walkable floor with a ceiling
    Wall,    ///< solid from floor to ceiling
    Door,    ///< a doorway with a door that opens for the player
    Stairs,  ///< a flight climbing to the next floor
    Exit,    ///< a wall holding the exit door on its inner face
};

using LevelSettings = std::map<std::string, std::string>;

// One symbol of the legend: the terrain it draws and, for a symbol that places an object, the
// object's kind and settings.
struct LegendEntry {
    char symbol = ' ';
    Terrain terrain = Terrain::Floor;
    std::string kind;  ///< empty for plain terrain
    LevelSettings settings;
    SourceSpot where;
};

// Which way a flight of stairs climbs, on the plan.
enum class PlanDirection { North, East, South, West };

// One flight: a rectangle of stair cells on a floor that climbs to the next floor.
struct LevelStairs {
    int floor = 0;
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;  ///< inclusive
    int lastRow = 0;     ///< inclusive
    PlanDirection climb = PlanDirection::North;
    SourceSpot where;
};

// A placed object: from the objects list, or from a legend symbol drawn in a plan.
struct LevelObject {
    std::string kind;
    int floor = 0;
    glm::vec2 cell{0.0f};  ///< plan position: column right, row down the page [cells]
    float height = 0.0f;   ///< above its floor [m]
    float facing = 0.0f;   ///< yaw on the plan: 0 up the page (+Z), 90 to the right (+X) [deg]
    std::string name;
    LevelSettings settings;
    SourceSpot where;
    bool fromLegend = false;
    bool faceAwayFromWall = false;  ///< facing=auto: turn the back to a neighbouring wall

    bool Has(const std::string& key) const { return settings.contains(key); }
    std::string Get(const std::string& key, const std::string& fallback = {}) const;
    // The value was checked by the parser where the kind declares its type.
    float GetFloat(const std::string& key, float fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
};

// One floor of the plan. Row 0 is the top line of the drawing.
struct LevelStorey {
    int index = 0;
    float elevation = 0.0f;  ///< height of the walking surface [m]
    float height = 3.0f;     ///< floor to ceiling [m]
    std::vector<std::string> rows;
    std::vector<int> rowLines;  ///< file line of each row
    SourceSpot where;
};

// A level as read from its file: everything the scene builder needs, plus the navmesh that the
// loader built for it.
struct LevelData {
    std::string file;
    std::string name;
    float cellSize = 1.0f;  ///< edge of one plan cell [m]
    float floor1 = 0.0f;    ///< below this height is floor 0 [m]
    float floor2 = 0.0f;    ///< below this height is floor 1, above it floor 2 [m]
    LevelSettings settings;
    std::map<char, LegendEntry> legend;
    std::vector<LevelStorey> storeys;
    std::vector<LevelObject> objects;
    std::vector<LevelStairs> stairs;
    int columns = 0;                               ///< widest row of any floor [cells]
    int rows = 0;                                  ///< most rows of any floor [cells]
    std::shared_ptr<engine::NavMeshData> navMesh;  ///< handed to the scene's navigation on build

    char SymbolAt(int floor, int column, int row) const;  ///< ' ' outside the drawing
    Terrain TerrainAt(int floor, int column, int row) const;
    const LegendEntry* EntryAt(int floor, int column, int row) const;
    bool InPlan(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows;
    }
    // Plan (column, row) to world X and Z: columns run along +X, rows down the page along -Z.
    glm::vec2 PlanToWorld(const glm::vec2& cell) const;
    glm::vec3 CellCentre(int floor, int column, int row) const;
    glm::vec3 WorldPosition(const LevelObject& object) const;
    // Floor number of a height, as the floor manager counts them.
    int FloorOfHeight(float y) const;
    float TopOf(int floor) const;  ///< elevation plus height [m]
};

}  // namespace game
