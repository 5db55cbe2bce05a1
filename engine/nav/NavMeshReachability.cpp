/*
 * Floods the navmesh once from the polygon nearest the start and keeps the polygons it meets in a
 * set, so a later question costs one nearest-polygon search and one lookup. The constructor and
 * Of() snap with the same box, which judges the start and the queried points alike.
 */
#include "engine/nav/NavMeshReachability.h"

#include <vector>

namespace engine {

NavMeshReachability::NavMeshReachability(const dtNavMesh& mesh, const glm::vec3& start,
                                         const glm::vec3& halfExtents)
    : query_(mesh), halfExtents_(halfExtents) {
    glm::vec3 snapped;
    const dtPolyRef first = query_.FindNearestPolygon(start, halfExtents_, snapped);
    if (!first)
        return;
    reached_.insert(first);
    std::vector<dtPolyRef> open{first};
    while (!open.empty()) {
        const dtPolyRef current = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(current, &tile, &polygon);
        for (unsigned int link = polygon->firstLink; link != DT_NULL_LINK;
             link = tile->links[link].next) {
            const dtPolyRef next = tile->links[link].ref;
            // A link without a target has ref 0. insert().second is true only for a polygon not
            // met before, so none is queued twice and cycles in the links still come to an end.
            if (next && reached_.insert(next).second)
                open.push_back(next);
        }
    }
}

NavMeshReach NavMeshReachability::Of(const glm::vec3& point) const {
    glm::vec3 snapped;
    const dtPolyRef polygon = query_.FindNearestPolygon(point, halfExtents_, snapped);
    if (!polygon)
        return NavMeshReach::OffMesh;
    return reached_.contains(polygon) ? NavMeshReach::Reachable : NavMeshReach::Unreachable;
}

}  // namespace engine
