#include "engine/physics/BoxRaycast.h"

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {

// Entry of the local segment a + t·d, t in [0, 1], into the box [-half, half]: the fraction and
// the axis whose face it crosses; nothing when it misses or starts inside.
struct SlabEntry {
    btScalar fraction;
    int axis;
};

std::optional<SlabEntry> EnterSlabs(const btVector3& a, const btVector3& d, const btVector3& half) {
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar exit = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < SIMD_EPSILON) {
            if (std::abs(a[i]) > half[i])
                return std::nullopt;  // runs beside the slab, never into it
            continue;
        }
        const btScalar inverse = btScalar(1) / d[i];
        btScalar near = (-half[i] - a[i]) * inverse;
        btScalar far = (half[i] - a[i]) * inverse;
        if (near > far)
            std::swap(near, far);
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
    }
    if (axis < 0 || enter > exit || enter < btScalar(0) || enter > btScalar(1))
        return std::nullopt;
    return SlabEntry{enter, axis};
}

// Smallest root in [0, 1] of |p + t·d|² = r² in the axes `first` and `second` (both for a ball,
// two of them for a cylinder round an edge), for a start outside the round shape.
std::optional<btScalar> EnterRound(const btVector3& p, const btVector3& d, btScalar radius,
                                   int first, int second, int third) {
    btScalar a = 0.0f;
    btScalar b = 0.0f;
    btScalar c = -radius * radius;
    for (int axis : {first, second, third}) {
        if (axis < 0)
            continue;
        a += d[axis] * d[axis];
        b += p[axis] * d[axis];
        c += p[axis] * p[axis];
    }
    if (a < SIMD_EPSILON || b >= btScalar(0))
        return std::nullopt;  // not moving towards it
    const btScalar discriminant = b * b - a * c;
    if (discriminant < btScalar(0))
        return std::nullopt;
    const btScalar t = (-b - std::sqrt(discriminant)) / a;
    if (t < btScalar(0) || t > btScalar(1))
        return std::nullopt;
    return t;
}

}  // namespace

std::optional<BoxEntry> SegmentEntersBox(const btTransform& pose, const btVector3& halfExtents,
                                         const btVector3& from, const btVector3& to) {
    const btVector3 a = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - a;
    const auto entry = EnterSlabs(a, d, halfExtents);
    if (!entry)
        return std::nullopt;
    btVector3 local(0.0f, 0.0f, 0.0f);
    local[entry->axis] = d[entry->axis] > btScalar(0) ? btScalar(-1) : btScalar(1);
    return BoxEntry{entry->fraction, pose.getBasis() * local};
}

std::optional<BallContact> BallTouchesBox(const btTransform& pose, const btVector3& halfExtents,
                                          btScalar radius, const btVector3& from,
                                          const btVector3& to) {
    const btVector3 a = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - a;
    const btVector3& h = halfExtents;
    auto closestOnBox = [&h](const btVector3& p) {
        return btVector3(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                         std::clamp(p.z(), -h.z(), h.z()));
    };
    if ((a - closestOnBox(a)).length2() <= radius * radius)
        return std::nullopt;
    // A start in the grown box's corner, outside the round one, may still come to touch.
    const btVector3 grown = h + btVector3(radius, radius, radius);
    const bool startsInGrownBox = std::abs(a.x()) <= grown.x() && std::abs(a.y()) <= grown.y() &&
                                  std::abs(a.z()) <= grown.z();
    if (!startsInGrownBox && !EnterSlabs(a, d, grown))
        return std::nullopt;  // never comes within reach of the box

    // The box grown by the radius with rounded edges: three boxes each grown on one axis, a
    // cylinder round each of the twelve edges and a ball on each corner. The start is outside
    // all of them, so the first touch is the earliest entry into any.
    btScalar first = BT_LARGE_FLOAT;
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 slab = h;
        slab[axis] += radius;
        if (auto entry = EnterSlabs(a, d, slab))
            first = std::min(first, entry->fraction);
    }
    for (int along = 0; along < 3; ++along) {
        const int u = (along + 1) % 3;
        const int v = (along + 2) % 3;
        for (btScalar su : {btScalar(-1), btScalar(1)}) {
            for (btScalar sv : {btScalar(-1), btScalar(1)}) {
                btVector3 edge(0.0f, 0.0f, 0.0f);
                edge[u] = su * h[u];
                edge[v] = sv * h[v];
                const auto t = EnterRound(a - edge, d, radius, u, v, -1);
                if (t && std::abs(a[along] + *t * d[along]) <= h[along])
                    first = std::min(first, *t);
            }
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 at((corner & 1) ? h.x() : -h.x(), (corner & 2) ? h.y() : -h.y(),
                           (corner & 4) ? h.z() : -h.z());
        if (auto t = EnterRound(a - at, d, radius, 0, 1, 2))
            first = std::min(first, *t);
    }
    if (first > btScalar(1))
        return std::nullopt;

    const btVector3 centre = a + first * d;
    const btVector3 touched = closestOnBox(centre);
    btVector3 outwards = centre - touched;
    if (outwards.length2() < SIMD_EPSILON)
        return std::nullopt;
    outwards.normalize();
    return BallContact{first, pose.getBasis() * outwards, pose(touched)};
}

}  // namespace engine::bullet
