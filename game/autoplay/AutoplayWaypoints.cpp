/*
 * Boils the navmesh's ground polygons down to a short list of places to walk to. Each polygon
 * scatters sample points into a grid of cells, each cell averages its samples, and the average is
 * snapped back onto the mesh.
 */
#include "game/autoplay/AutoplayWaypoints.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPolygons.h"

namespace game {
namespace {

using CellKey = std::tuple<int, int, int>;

// A running total, so the mean can be taken once all polygons are in.
struct CellSum {
    glm::vec3 sum{0.0f};
    int count = 0;
};

// Floor, not a plain cast, keeps x = -0.5 in cell -1 instead of merging it with cell 0. Height is
// rounded to the nearest step: 0.7 m is level 0, 0.8 m is level 1.
CellKey KeyOf(const glm::vec3& point) {
    return {static_cast<int>(std::floor(point.x / AutoplayWaypoints::kCellSize)),
            static_cast<int>(std::floor(point.z / AutoplayWaypoints::kCellSize)),
            static_cast<int>(std::lround(point.y / AutoplayWaypoints::kStoreyStep))};
}

// The polygon's centre and the points halfway to its corners, so a large hall gets several.
void AddPolygon(const engine::NavMeshPolygon& polygon, std::map<CellKey, CellSum>& cells) {
    glm::vec3 centre(0.0f);
    for (const glm::vec3& corner : polygon.corners)
        centre += corner;
    centre /= static_cast<float>(polygon.corners.size());
    // Indexing the map creates a zeroed cell on first use, so a cell that exists has a count of at
    // least 1 and the later division is sound.
    auto add = [&cells](const glm::vec3& point) {
        CellSum& cell = cells[KeyOf(point)];
        cell.sum += point;
        ++cell.count;
    };
    add(centre);
    for (const glm::vec3& corner : polygon.corners)
        add((centre + corner) * 0.5f);
}

}  // namespace

std::vector<glm::vec3> AutoplayWaypoints::FromNavMesh() {
    std::vector<glm::vec3> points;
    if (!engine::NavMesh::Exists() || !engine::NavMesh::Current().isLoaded())
        return points;
    std::map<CellKey, CellSum> cells;  // ordered: the same mesh gives the same list
    for (const engine::NavMeshPolygon& polygon :
         engine::GroundPolygons(engine::NavMesh::Current().data()))
        AddPolygon(polygon, cells);
    for (const auto& [key, cell] : cells) {
        // The mean of samples around a corner or a gap can lie off the walkable floor, hence the
        // snap to the mesh. A cell whose mean finds no mesh nearby yields no waypoint.
        const glm::vec3 mean = cell.sum / static_cast<float>(cell.count);
        const engine::NavMeshHit onMesh = engine::NavMesh::SamplePosition(mean, 1.0f);
        if (onMesh.hit)
            points.push_back(onMesh.position);
    }
    return points;
}

}  // namespace game
