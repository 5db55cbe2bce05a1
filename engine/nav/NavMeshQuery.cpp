/*
 * Answers point, path and ray questions on a Detour mesh. Positions are first snapped to a polygon
 * by FindNearestPolygon, and the search then runs from the snapped point. CalculatePath finds a
 * corridor of polygons and has StraightPath pull it into corners. The const methods still write to
 * shared scratch buffers and to the node pool of the Detour query, so one object can serve only
 * one thread at a time.
 */
#include "engine/nav/NavMeshQuery.h"

#include <cmath>
#include <stdexcept>

#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The Detour query keeps a pointer to `mesh`, which therefore has to outlive this object. Failure
// to allocate or initialise throws, so the other methods need not test query_.
NavMeshQuery::NavMeshQuery(const dtNavMesh& mesh)
    : query_(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery),
      filter_(std::make_unique<dtQueryFilter>()) {
    if (!query_ || dtStatusFailed(query_->init(&mesh, kMaxSearchNodes)))
        throw std::runtime_error("navmesh query could not be initialised");
}

NavMeshQuery::~NavMeshQuery() = default;

// Returns 0 when nothing lies within the search box or the position is not finite; `snapped` is
// then left unset and must not be read.
dtPolyRef NavMeshQuery::FindNearestPolygon(const glm::vec3& position, const glm::vec3& halfExtents,
                                           glm::vec3& snapped) const {
    if (!IsFinite(position))
        return 0;
    // Finding nothing counts as success in Detour, so the reference is tested as well as the
    // status.
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(glm::value_ptr(position),
                                               glm::value_ptr(halfExtents), filter_.get(), &polygon,
                                               nearest)) ||
        polygon == 0)
        return 0;
    snapped = {nearest[0], nearest[1], nearest[2]};
    return polygon;
}

NavMeshHit NavMeshQuery::SamplePosition(const glm::vec3& position, float maxDistance) const {
    NavMeshHit result;
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0.0f))
        return result;
    glm::vec3 snapped;
    if (!FindNearestPolygon(position, glm::vec3(maxDistance), snapped))
        return result;
    // With maxDistance 2 a corner of the search box is about 3.46 away, so the true distance has
    // to be measured.
    const float distance = glm::distance(position, snapped);
    // The search is a box; a corner of it is farther than asked.
    if (distance > maxDistance)
        return result;
    result.hit = true;
    result.position = snapped;
    result.distance = distance;
    return result;
}

// Turns a corridor, the chain of neighbouring polygons from start to end, into the corners of the
// shortest line through it. An empty result stands for both an empty corridor and a Detour
// failure.
std::vector<glm::vec3> NavMeshQuery::StraightPath(const glm::vec3& from, const glm::vec3& to,
                                                  const dtPolyRef* corridor,
                                                  int corridorSize) const {
    std::vector<glm::vec3> corners;
    if (corridorSize <= 0)
        return corners;
    // A straight path has at most one corner per portal plus its two ends.
    straightPoints_.resize(static_cast<std::size_t>(corridorSize + 2) * 3);
    const std::vector<float>& points = straightPoints_;
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), corridor,
                                                corridorSize, straightPoints_.data(), nullptr,
                                                nullptr, &count, corridorSize + 2)))
        return corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    return corners;
}

// Measures the same line as StraightPath without building a vector of corners. Zero can also mean
// an empty corridor or a failed search, not just a path of no length.
float NavMeshQuery::StraightPathLength(const glm::vec3& from, const glm::vec3& to,
                                       const dtPolyRef* corridor, int corridorSize) const {
    if (corridorSize <= 0)
        return 0.0f;
    // Ten polygons need room for 12 points, which is 36 floats. The buffer is kept between calls,
    // so it seldom has to allocate again.
    straightPoints_.resize(static_cast<std::size_t>(corridorSize + 2) * 3);
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), corridor,
                                                corridorSize, straightPoints_.data(), nullptr,
                                                nullptr, &count, corridorSize + 2)))
        return 0.0f;
    float length = 0.0f;
    for (int i = 1; i < count; ++i) {
        const float* previous = &straightPoints_[static_cast<std::size_t>(i - 1) * 3];
        const float* corner = &straightPoints_[static_cast<std::size_t>(i) * 3];
        length += glm::distance(glm::vec3(previous[0], previous[1], previous[2]),
                                glm::vec3(corner[0], corner[1], corner[2]));
    }
    return length;
}

// Status starts as Invalid and is set only at the very end, so each early return reports that
// there is no path.
NavMeshPath NavMeshQuery::CalculatePath(const glm::vec3& from, const glm::vec3& to) const {
    NavMeshPath path;
    glm::vec3 start, end;
    const dtPolyRef startPolygon = FindNearestPolygon(from, kEndPointHalfExtents, start);
    const dtPolyRef endPolygon = FindNearestPolygon(to, kEndPointHalfExtents, end);
    if (!startPolygon || !endPolygon)
        return path;
    // Scratch memory shared by calls; its contents matter only until this method returns.
    std::vector<dtPolyRef>& corridor = corridor_;
    corridor.resize(kMaxPathPolygons);
    int corridorSize = 0;
    const dtStatus status =
        query_->findPath(startPolygon, endPolygon, glm::value_ptr(start), glm::value_ptr(end),
                         filter_.get(), corridor.data(), &corridorSize, kMaxPathPolygons);
    if (dtStatusFailed(status) || corridorSize == 0)
        return path;
    // When the goal cannot be reached, findPath still succeeds with a corridor to the closest
    // polygon it found. The last entry shows which case it is.
    const bool reachesEnd = corridor[static_cast<std::size_t>(corridorSize - 1)] == endPolygon;
    glm::vec3 last = end;
    if (!reachesEnd) {
        // Stop at the point of the last polygon reached that is nearest to the goal.
        float closest[3];
        if (dtStatusFailed(
                query_->closestPointOnPoly(corridor[static_cast<std::size_t>(corridorSize - 1)],
                                           glm::value_ptr(end), closest, nullptr)))
            return path;
        last = {closest[0], closest[1], closest[2]};
    }
    path.corners = StraightPath(start, last, corridor.data(), corridorSize);
    if (path.corners.empty())
        return path;
    // Complete needs both: the corridor ends in the goal's polygon and Detour did not mark the
    // result as partial.
    path.status = reachesEnd && !dtStatusDetail(status, DT_PARTIAL_RESULT)
                      ? NavMeshPathStatus::Complete
                      : NavMeshPathStatus::Partial;
    return path;
}

// Walks the mesh surface from the snapped start towards `to` until a wall stops it. A start off
// the mesh gives hit false like a free ray, but with position and distance left at zero.
NavMeshHit NavMeshQuery::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    NavMeshHit result;
    glm::vec3 start;
    const dtPolyRef startPolygon = FindNearestPolygon(from, kEndPointHalfExtents, start);
    if (!startPolygon || !IsFinite(to))
        return result;
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef visited[256];
    int visitedCount = 0;
    if (dtStatusFailed(query_->raycast(startPolygon, glm::value_ptr(start), glm::value_ptr(to),
                                       filter_.get(), &t, normal, visited, &visitedCount, 256)))
        return result;
    const glm::vec3& end = to;
    if (t >= 1.0f) {  // FLT_MAX when nothing was hit
        result.hit = false;
        result.position = end;
        result.distance = glm::distance(start, end);
    } else {
        result.hit = true;
        // Here t is the fraction of the way covered: from x = 2 to x = 10 with t = 0.25 the wall
        // is at x = 4.
        result.position = start + (end - start) * t;
        result.distance = glm::distance(start, result.position);
        result.normal = {normal[0], normal[1], normal[2]};
    }
    // Put the point on the surface of the polygon the ray ended in.
    if (visitedCount > 0) {
        // Detour's ray ignores height, so y so far is only interpolated between the ends. If the
        // lookup fails that value stays. `distance` was measured before this step and is not
        // updated.
        float height = 0.0f;
        if (dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1],
                                                  glm::value_ptr(result.position), &height)))
            result.position.y = height;
    }
    return result;
}

}  // namespace engine
