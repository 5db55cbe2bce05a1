#pragma once

#include <optional>

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine::bullet {

// Where a segment first enters a box, worked out exactly on the box's flat faces (Bullet's
// general cast rounds a box's edges by its margin and costs an iterative search per box).
struct BoxEntry {
    btScalar fraction = 0.0f;  ///< along the segment, 0 at its start and 1 at its end
    btVector3 normal;          ///< world normal of the face it crosses, unit length
};

// The segment from `from` to `to` against the box of `halfExtents` [m] posed by `pose`. A segment
// that starts inside the box does not enter it.
std::optional<BoxEntry> SegmentEntersBox(const btTransform& pose, const btVector3& halfExtents,
                                         const btVector3& from, const btVector3& to);

// A ball of `radius` [m] moved from `from` to `to`: where it first touches the box, as a fraction
// of the move, with the normal at the touching point of the box's surface. A ball that already
// touches the box where it starts does not hit it.
struct BallContact {
    btScalar fraction = 0.0f;
    btVector3 normal;  ///< world, unit length, from the box towards the ball
    btVector3 point;   ///< world point of the box's surface touched
};
std::optional<BallContact> BallTouchesBox(const btTransform& pose, const btVector3& halfExtents,
                                          btScalar radius, const btVector3& from,
                                          const btVector3& to);

}  // namespace engine::bullet
