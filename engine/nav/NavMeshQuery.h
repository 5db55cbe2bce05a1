#pragma once

#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <glm/glm.hpp>

#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// Point, path and ray questions about one navmesh. Every answer says whether it found anything.
class NavMeshQuery {
public:
    // How far from the mesh a path's end points may lie and still be snapped onto it.
    static constexpr glm::vec3 kEndPointHalfExtents{1.0f, 2.0f, 1.0f};  ///< [m]

    explicit NavMeshQuery(const dtNavMesh& mesh);
    ~NavMeshQuery();
    NavMeshQuery(const NavMeshQuery&) = delete;
    NavMeshQuery& operator=(const NavMeshQuery&) = delete;

    // The nearest mesh point within `maxDistance` of `position` (a sphere, not a box).
    NavMeshHit SamplePosition(const glm::vec3& position, float maxDistance) const;
    // Corners of the shortest path; its end points are first snapped onto the mesh.
    NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to) const;
    // Walks a straight line over the mesh from `from` (snapped) towards `to`. `hit` is true when
    // a mesh edge stops it, with the stop point and the wall normal.
    NavMeshHit Raycast(const glm::vec3& from, const glm::vec3& to) const;

    // The polygon nearest to `position` inside the box, or 0; `snapped` gets the point on it.
    dtPolyRef FindNearestPolygon(const glm::vec3& position, const glm::vec3& halfExtents,
                                 glm::vec3& snapped) const;
    // Corners from `from` to `to` along a known polygon corridor.
    std::vector<glm::vec3> StraightPath(const glm::vec3& from, const glm::vec3& to,
                                        const dtPolyRef* corridor, int corridorSize) const;
    // Length of that straight path [m]; 0 when there is none. Asked every frame by monsters
    // that watch how far they still have to go, so it reuses one buffer instead of a list.
    float StraightPathLength(const glm::vec3& from, const glm::vec3& to, const dtPolyRef* corridor,
                             int corridorSize) const;

    const dtQueryFilter& filter() const { return *filter_; }

private:
    static constexpr int kMaxSearchNodes = 8192;
    static constexpr int kMaxPathPolygons = 4096;

    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    // Reused by every path asked for, so planning allocates only the corners it returns.
    mutable std::vector<float> straightPoints_;  // corner coordinates
    mutable std::vector<dtPolyRef> corridor_;    // polygons from start to goal
};

}  // namespace engine
