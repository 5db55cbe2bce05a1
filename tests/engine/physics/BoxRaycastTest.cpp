#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/physics/BoxRaycast.h"

namespace {

using engine::bullet::BallTouchesBox;
using engine::bullet::SegmentEntersBox;

btScalar DistanceToBox(const btTransform& pose, const btVector3& half, const btVector3& world) {
    const btVector3 local = pose.invXform(world);
    const btVector3 closest(std::clamp(local.x(), -half.x(), half.x()),
                            std::clamp(local.y(), -half.y(), half.y()),
                            std::clamp(local.z(), -half.z(), half.z()));
    return (local - closest).length();
}

// Walks the move in small steps and narrows the first step that comes within reach: slow, and
// right by construction, as the distance to a box changes convexly along a straight move.
std::optional<btScalar> FirstTouchByWalking(const btTransform& pose, const btVector3& half,
                                            btScalar radius, const btVector3& from,
                                            const btVector3& to) {
    auto gap = [&](btScalar t) { return DistanceToBox(pose, half, from.lerp(to, t)) - radius; };
    if (gap(0.0f) <= 0.0f)
        return std::nullopt;
    constexpr int kSteps = 4000;
    for (int i = 1; i <= kSteps; ++i) {
        btScalar t = btScalar(i) / kSteps;
        if (gap(t) > 0.0f)
            continue;
        btScalar low = btScalar(i - 1) / kSteps;
        for (int k = 0; k < 30; ++k) {
            const btScalar middle = 0.5f * (low + t);
            (gap(middle) > 0.0f ? low : t) = middle;
        }
        return t;
    }
    return std::nullopt;
}

// A ball swept at a turned box from every side: the first touch agrees with a slow walk along
// the move, faces, edges and corners alike, and the normal points from the touched point to
// the ball's centre.
TEST(BoxCasts, BallTouchAgreesWithAWalkAlongTheMove) {
    std::mt19937 random(28);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const btVector3 half(0.6f, 1.0f, 0.3f);
    const btTransform pose(btQuaternion(btVector3(0.3f, 1.0f, 0.2f).normalized(), 0.7f),
                           btVector3(2.0f, 1.0f, -1.0f));
    int touches = 0;
    for (int i = 0; i < 1500; ++i) {
        const btScalar radius = 0.05f + 0.3f * (unit(random) + 1.0f);
        const btVector3 from = pose(btVector3(unit(random), unit(random), unit(random)) * 3.0f);
        // Aimed near the box so that many moves graze an edge or a corner.
        const btVector3 target =
            pose(btVector3(unit(random) * 1.2f, unit(random) * 1.6f, unit(random) * 0.9f));
        const btVector3 to = from + (target - from) * 2.0f;
        SCOPED_TRACE(i);
        const auto expected = FirstTouchByWalking(pose, half, radius, from, to);
        const auto contact = BallTouchesBox(pose, half, radius, from, to);
        if (expected.has_value() != contact.has_value()) {
            // Only a move that just grazes the box may come out either way.
            btScalar closest = BT_LARGE_FLOAT;
            for (int k = 0; k <= 2000; ++k)
                closest = std::min(closest, DistanceToBox(pose, half, from.lerp(to, k / 2000.0f)));
            EXPECT_NEAR(closest, radius, 2e-3f);
            continue;
        }
        if (!contact)
            continue;
        ++touches;
        EXPECT_NEAR(contact->fraction, *expected, 1e-3f);
        const btVector3 centre = from.lerp(to, contact->fraction);
        EXPECT_NEAR(DistanceToBox(pose, half, contact->point), 0.0f, 1e-4f);
        EXPECT_NEAR((centre - contact->point).length(), radius, 2e-3f);
        EXPECT_NEAR(contact->normal.dot((centre - contact->point).normalized()), 1.0f, 1e-3f);
    }
    EXPECT_GT(touches, 300);  // the table really tried touches, not only misses
}

TEST(BoxCasts, SegmentEntryFaceAndMisses) {
    const btVector3 half(1.0f, 1.0f, 1.0f);
    const btTransform turned(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI), btVector3(0, 0, 5));
    struct Case {
        const char* name;
        btVector3 from, to;
        bool enters;
        btScalar fraction;
        btVector3 normal;
    };
    const Case cases[] = {
        {"straight at the face", {0, 0, 0}, {0, 0, 8}, true, 0.5f, {0, 0, -1}},
        // 1 mm inside the edge: the face itself, not a rounded edge.
        {"along the edge", {0.999f, 0.999f, 0}, {0.999f, 0.999f, 8}, true, 0.5f, {0, 0, -1}},
        {"1 mm beside the edge", {1.001f, 0, 0}, {1.001f, 0, 8}, false, 0, {}},
        {"from above at a slant", {0, 4, 5}, {0, -4, 5}, true, 3.0f / 8.0f, {0, 1, 0}},
        {"too short", {0, 0, 0}, {0, 0, 3.9f}, false, 0, {}},
        {"going away", {0, 0, 0}, {0, 0, -8}, false, 0, {}},
        {"starting inside", {0, 0, 5}, {0, 0, 13}, false, 0, {}},
        {"beyond it", {0, 0, 7}, {0, 0, 13}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = SegmentEntersBox(turned, half, c.from, c.to);
        ASSERT_EQ(entry.has_value(), c.enters);
        if (!entry)
            continue;
        EXPECT_NEAR(entry->fraction, c.fraction, 1e-5f);
        EXPECT_NEAR(entry->normal.dot(c.normal), 1.0f, 1e-5f);
    }
}

TEST(BoxCasts, ABallAlreadyTouchingOrMovingAwayDoesNotHit) {
    const btVector3 half(1.0f, 1.0f, 1.0f);
    const btTransform still(btQuaternion::getIdentity(), btVector3(0, 0, 0));
    EXPECT_FALSE(BallTouchesBox(still, half, 0.1f, {0, 0, 1.05f}, {0, 0, -3}));  // touching
    EXPECT_FALSE(BallTouchesBox(still, half, 0.1f, {0, 0, 0}, {0, 0, 3}));       // inside
    EXPECT_FALSE(BallTouchesBox(still, half, 0.1f, {0, 0, 2}, {0, 0, 5}));       // away
    // Past a corner by a hair more than the radius along the diagonal: no touch.
    const btScalar beside = 0.1f / std::sqrt(2.0f) + 1e-3f;
    EXPECT_FALSE(BallTouchesBox(still, half, 0.1f, {1 + beside - 3, 0, -1 - beside - 3},
                                {1 + beside + 3, 0, -1 - beside + 3}));
    const auto edge = BallTouchesBox(still, half, 0.1f, {1.05f, 0, -4}, {1.05f, 0, 4});
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->point.x(), 1.0f, 1e-5f);
    EXPECT_NEAR(edge->point.z(), -1.0f, 1e-5f);
    EXPECT_NEAR(edge->fraction * 8.0f, 3.0f - std::sqrt(0.01f - 0.0025f), 1e-4f);
}

}  // namespace
