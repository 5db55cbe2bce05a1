/*
 * Copies the ground polygons of a Detour mesh into plain corner lists, which hold their own points
 * and so do not depend on the mesh afterwards.
 */
#include "engine/nav/NavMeshPolygons.h"

#include <DetourNavMesh.h>

#include "engine/nav/NavMeshData.h"

namespace engine {

std::vector<NavMeshPolygon> GroundPolygons(const NavMeshData& data) {
    std::vector<NavMeshPolygon> polygons;
    if (!data)
        return polygons;
    const dtNavMesh& mesh = *data.mesh();
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header)
            continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& source = tile->polys[p];
            // Detour keeps off-mesh links in the same array as ground polygons, so the type must
            // be tested.
            if (source.getType() != DT_POLYTYPE_GROUND || source.vertCount == 0)
                continue;
            NavMeshPolygon& polygon = polygons.emplace_back();
            for (unsigned char i = 0; i < source.vertCount; ++i) {
                // Vertices lie as three floats in a row: index 5 starts at verts[15].
                const float* v = &tile->verts[source.verts[i] * 3];
                polygon.corners.emplace_back(v[0], v[1], v[2]);
            }
        }
    }
    return polygons;
}

}  // namespace engine
