#include "game/autoplay/AutoplayWaypoints.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

namespace game {
namespace {

using CellKey = std::tuple<int, int, int>;

struct CellSum {
    glm::vec3 sum{0.0f};
    int count = 0;
};

CellKey KeyOf(const glm::vec3& point) {
    return {static_cast<int>(std::floor(point.x / AutoplayWaypoints::kCellSize)),
            static_cast<int>(std::floor(point.z / AutoplayWaypoints::kCellSize)),
            static_cast<int>(std::lround(point.y / AutoplayWaypoints::kStoreyStep))};
}

glm::vec3 Vertex(const dtMeshTile& tile, unsigned short index) {
    const float* v = &tile.verts[index * 3];
    return {v[0], v[1], v[2]};
}

// The polygon's centre and the points halfway to its corners, so a large hall gets several.
void AddPolygon(const dtMeshTile& tile, const dtPoly& polygon, std::map<CellKey, CellSum>& cells) {
    glm::vec3 centre(0.0f);
    for (unsigned char i = 0; i < polygon.vertCount; ++i)
        centre += Vertex(tile, polygon.verts[i]);
    centre /= static_cast<float>(polygon.vertCount);
    auto add = [&cells](const glm::vec3& point) {
        CellSum& cell = cells[KeyOf(point)];
        cell.sum += point;
        ++cell.count;
    };
    add(centre);
    for (unsigned char i = 0; i < polygon.vertCount; ++i)
        add((centre + Vertex(tile, polygon.verts[i])) * 0.5f);
}

}  // namespace

std::vector<glm::vec3> AutoplayWaypoints::FromNavMesh() {
    std::vector<glm::vec3> points;
    if (!engine::NavMesh::Exists() || !engine::NavMesh::Current().isLoaded())
        return points;
    const dtNavMesh& mesh = *engine::NavMesh::Current().data().mesh();
    std::map<CellKey, CellSum> cells;  // ordered: the same mesh gives the same list
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header)
            continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& polygon = tile->polys[p];
            if (polygon.getType() == DT_POLYTYPE_GROUND && polygon.vertCount > 0)
                AddPolygon(*tile, polygon, cells);
        }
    }
    for (const auto& [key, cell] : cells) {
        const glm::vec3 mean = cell.sum / static_cast<float>(cell.count);
        const engine::NavMeshHit onMesh = engine::NavMesh::SamplePosition(mean, 1.0f);
        if (onMesh.hit)
            points.push_back(onMesh.position);
    }
    return points;
}

}  // namespace game
