/*
 * Owns a Detour mesh through a unique_ptr and counts what it holds. Both counts walk all tile
 * slots and skip those without a header, which are unused; an empty object counts zero.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>

namespace engine {

// Detour allocates the mesh with its own allocator, so it must not be released with delete.
void NavMeshData::Free::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshData::NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings)
    : mesh_(mesh), settings_(settings) {}
NavMeshData::NavMeshData(NavMeshData&&) noexcept = default;
NavMeshData& NavMeshData::operator=(NavMeshData&&) noexcept = default;
NavMeshData::~NavMeshData() = default;

int NavMeshData::tileCount() const {
    if (!mesh_)
        return 0;
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header)
            ++count;
    }
    return count;
}

int NavMeshData::polygonCount() const {
    if (!mesh_)
        return 0;
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Includes off-mesh links, so the sum can exceed the number of GroundPolygons.
        if (tile && tile->header)
            count += tile->header->polyCount;
    }
    return count;
}

}  // namespace engine
