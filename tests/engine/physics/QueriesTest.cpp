/*
 * Checks ray casts, sphere casts and overlap queries against small scenes whose distances can be
 * worked out by hand. Each fixture fills a scene on top of PhysicsScene and keeps pointers to its
 * colliders, so tests can compare which one was hit. Between queries the tests switch, move,
 * relayer or destroy colliders, and the next answer must reflect that, with a frame run only after
 * a destroy. Other cases cover masks, the trigger rule and its per-call override, result order,
 * and reused result buffers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using ::testing::UnorderedElementsAre;

constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// The monster's eye at z = 0 and the player 6 m ahead, with a wardrobe between them.
class SightLine : public PhysicsScene {
protected:
    // The base SetUp has to run first, since the callback uses the layer numbers it registers.
    void SetUp() override {
        PhysicsScene::SetUp();
        Load([this](engine::Scene&) {
            wardrobe = &Box("Wardrobe", {0.0f, 1.0f, 3.0f}, {1.2f, 2.0f, 0.6f}, furniture);
            target = &Box("Player", {0.0f, 1.0f, 6.0f}, {0.5f, 1.8f, 0.5f}, player);
        });
    }
    std::optional<engine::RaycastHit> Look(LayerMask mask = LayerMask::Everything()) {
        return Physics::SphereCast(eye, 0.1f, kForward, 18.0f, mask);
    }
    glm::vec3 eye{0.0f, 1.0f, 0.0f};
    engine::BoxCollider* wardrobe = nullptr;
    engine::BoxCollider* target = nullptr;
};

TEST_F(SightLine, ClosedWardrobeBlocksTheSphereCast) {
    auto hit = Look();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wardrobe);
    EXPECT_NEAR(hit->distance, 3.0f - 0.3f - 0.1f, 1e-3f);  // the ball's surface meets the door
    // The contact point lies on the wardrobe's front face, 3.0 less half its depth of 0.6, while
    // the distance above is 0.1 shorter because it measures the ball centre's travel.
    EXPECT_NEAR(hit->point.z, 2.7f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(SightLine, WardrobeOutOfTheWayLetsTheCastReachThePlayer) {
    const std::vector<std::pair<const char*, std::function<void(engine::BoxCollider&)>>> ways = {
        {"collider disabled", [](engine::BoxCollider& box) { box.SetEnabled(false); }},
        {"object deactivated", [](engine::BoxCollider& box) { box.gameObject().SetActive(false); }},
        {"turned into a trigger", [](engine::BoxCollider& box) { box.SetIsTrigger(true); }},
    };
    // Each way is applied to the same wardrobe and then undone, so every round starts from a
    // blocked view.
    for (const auto& [way, clear] : ways) {
        SCOPED_TRACE(way);
        clear(*wardrobe);
        auto hit = Look();
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, target);
        // The player is 0.5 deep, so the ball stops at 6.0 - 0.25 - 0.1 = 5.65.
        EXPECT_NEAR(hit->distance, 6.0f - 0.25f - 0.1f, 1e-3f);
        // And back in the way again.
        wardrobe->SetEnabled(true);
        // All three switches are restored whichever one was changed, which keeps the loop free of
        // special cases. The second look proves that the collider really came back.
        wardrobe->gameObject().SetActive(true);
        wardrobe->SetIsTrigger(false);
        auto blocked = Look();
        ASSERT_TRUE(blocked);
        EXPECT_EQ(blocked->collider, wardrobe);
    }
}

TEST_F(SightLine, DestroyedWardrobeIsGoneFromQueries) {
    engine::GameObject::Destroy(&wardrobe->gameObject());
    // Destruction is allowed to wait for the frame, so one is run before the query.
    runtime.StepFrames(1);
    auto hit = Look();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
}

TEST_F(SightLine, MaskWithoutTheFurnitureLayerSeesThroughIt) {
    // Inverting the mask keeps every layer but the furniture, so the cast passes the wardrobe and
    // stops at the player.
    auto hit = Look(~LayerMask::GetMask({"Furniture"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
    EXPECT_FALSE(Look(LayerMask::GetMask({"Walls"})));  // nothing on the walls layer here
    // A layer change counts at once.
    wardrobe->gameObject().SetLayer(walls);
    auto walled = Look(LayerMask::GetMask({"Walls"}));
    ASSERT_TRUE(walled);
    EXPECT_EQ(walled->collider, wardrobe);
}

TEST_F(SightLine, MovedTransformIsSeenByTheNextQueryWithoutAStep) {
    // Centred at x 5 and 1.2 wide, the wardrobe now begins at x 4.4, well clear of a ball of
    // radius 0.1 moving along x 0.
    wardrobe->transform().SetPosition({5.0f, 1.0f, 3.0f});
    auto hit = Look();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
    // Moving a parent moves the collider too.
    engine::GameObject& room = engine::GameObject::Create("Room");
    // The room still sits at the origin here, so parenting does not move the wardrobe. Moving the
    // room afterwards shifts it from (5, 1, 3) to (0, 1, 2).
    wardrobe->gameObject().SetParent(&room);
    room.transform().SetPosition({-5.0f, 0.0f, -1.0f});  // wardrobe back to x 0, z 2
    auto again = Look();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->collider, wardrobe);
    EXPECT_NEAR(again->distance, 2.0f - 0.3f - 0.1f, 1e-3f);
}

TEST_F(SightLine, CastIsLimitedByItsDistance) {
    // Contact comes after 2.6 m of travel, as 3.0 - 0.3 - 0.1, so a limit of 2.5 falls short and
    // 2.7 reaches.
    EXPECT_FALSE(Physics::SphereCast(eye, 0.1f, kForward, 2.5f));
    EXPECT_TRUE(Physics::SphereCast(eye, 0.1f, kForward, 2.7f));
    EXPECT_FALSE(Physics::SphereCast(eye, 0.1f, -kForward, 18.0f));
    // A direction of zero length gives no hit, although a wardrobe and a player stand in the
    // scene.
    EXPECT_FALSE(Physics::SphereCast(eye, 0.1f, glm::vec3(0.0f), 18.0f));
}

// A 2 m cube centred at (0, 1, 5): faces at x ±1, y 0 and 2, z 4 and 6.
class RayOnBox : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Load([this](engine::Scene&) { box = &Box("Crate", {0.0f, 1.0f, 5.0f}, glm::vec3(2.0f)); });
    }
    engine::BoxCollider* box = nullptr;
};

TEST_F(RayOnBox, HitPointNormalAndDistance) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;  // not necessarily unit length
        glm::vec3 point;
        glm::vec3 normal;
        float distance;
    };
    // Distances are in world metres whatever the length of the direction. The slanted ray runs
    // from (-3, 1, 0) along (3, 0, 4), which has length 5, and meets the front face exactly one
    // such vector later, so 5 is expected and not 1.
    const Case cases[] = {
        {"front face",
         {0.0f, 1.0f, 0.0f},
         {0.0f, 0.0f, 1.0f},
         {0.0f, 1.0f, 4.0f},
         {0, 0, -1},
         4.0f},
        {"back face", {0.0f, 1.0f, 9.0f}, {0.0f, 0.0f, -3.0f}, {0.0f, 1.0f, 6.0f}, {0, 0, 1}, 3.0f},
        {"off centre",
         {0.5f, 1.5f, 0.0f},
         {0.0f, 0.0f, 1.0f},
         {0.5f, 1.5f, 4.0f},
         {0, 0, -1},
         4.0f},
        {"top from above", {0.3f, 10.0f, 5.2f}, {0, -1, 0}, {0.3f, 2.0f, 5.2f}, {0, 1, 0}, 8.0f},
        {"side", {-4.0f, 1.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, 5.0f}, {-1, 0, 0}, 3.0f},
        {"slanted onto the front",
         {-3.0f, 1.0f, 0.0f},
         {3.0f, 0.0f, 4.0f},
         {0.0f, 1.0f, 4.0f},
         {0, 0, -1},
         5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = Physics::Raycast(c.origin, c.direction, 100.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, box);
        EXPECT_NEAR(glm::distance(hit->point, c.point), 0.0f, 1e-3f);
        // The expected normals have unit length, so a dot product of 1 means that a unit-length
        // hit normal points the same way.
        EXPECT_NEAR(glm::dot(hit->normal, c.normal), 1.0f, 1e-4f);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
}

TEST_F(RayOnBox, MissesAndShortRays) {
    // The front face is 4 m away, so 3.9 stops just before it. The next ray runs at x 1.1, just
    // outside the side face at x 1.
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 0.0f}, kForward, 3.9f));
    EXPECT_FALSE(Physics::Raycast({1.1f, 1.0f, 0.0f}, kForward, 100.0f));  // passes beside it
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 0.0f}, -kForward));
    EXPECT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, kForward));  // unlimited
}

TEST_F(RayOnBox, RotationAndScaleOfTheTransformApply) {
    // Turned 90° about Y and stretched: local size 2 x 2 x 2 times scale (1, 1, 3) now spans
    // 6 m along world X and 2 m along world Z.
    box->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Scale applies in the box's own frame, before the turn, so stretching local Z lengthens the
    // box along world X.
    box->transform().SetLocalScale({1.0f, 1.0f, 3.0f});
    auto side = Physics::Raycast({-10.0f, 1.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, -3.0f, 1e-3f);
    // At x 2.5 this ray would miss the unscaled cube, which ends at x 1. The front face is still
    // at z 4, because the half size along world Z stays 1.
    auto front = Physics::Raycast({2.5f, 1.0f, 0.0f}, kForward, 100.0f);
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->distance, 4.0f, 1e-3f);
    // The box centre is offset in the scaled, turned frame.
    box->SetCenter({0.0f, 0.0f, 1.0f});  // local +Z is world +X after the turn, times 3
    auto shifted = Physics::Raycast({-10.0f, 1.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(shifted);
    // The offset of 1 becomes 3 m after scaling, so the box now spans x 0 to 6 and its near side
    // is at 0.
    EXPECT_NEAR(shifted->point.x, 0.0f, 1e-3f);
}

// A query that begins inside a collider does not report it, not even the far face on the way out.
TEST_F(RayOnBox, RayStartingInsideTheBoxDoesNotHitIt) {
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 5.0f}, kForward, 100.0f));
    EXPECT_FALSE(Physics::SphereCast({0.0f, 1.0f, 5.0f}, 0.1f, kForward, 100.0f));
}

// Three colliders in a row along +Z: a glass pane at z 1 on the Ignore Raycast layer, a trigger
// ball from z 1.5 to 2.5 on the default layer, and a wall from z 4.9 to 5.1. Each test filters out
// a different part of this row.
class QueryFilters : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Load([this](engine::Scene&) {
            volume = &Ball("PhoneVolume", {0.0f, 1.0f, 2.0f}, 0.5f, true);
            wall = &Box("Wall", {0.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 0.2f}, walls);
            ignored = &Box("Glass", {0.0f, 1.0f, 1.0f}, {4.0f, 2.0f, 0.05f},
                           engine::Layers::IgnoreRaycast);
        });
    }
    engine::SphereCollider* volume = nullptr;
    engine::BoxCollider* wall = nullptr;
    engine::BoxCollider* ignored = nullptr;
};

TEST_F(QueryFilters, TriggersAreSkippedUnlessAskedFor) {
    // Starts behind the glass pane, so only the trigger and the wall lie ahead.
    glm::vec3 origin{0.0f, 1.0f, 1.2f};
    auto plain = Physics::Raycast(origin, kForward, 10.0f);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->collider, wall);
    auto asked = Physics::Raycast(origin, kForward, 10.0f, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Collide);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->collider, volume);
    // The global setting decides for calls that name no trigger rule. The last cast shows that an
    // explicit Ignore still wins over it.
    Physics::SetQueriesHitTriggers(true);
    auto global = Physics::Raycast(origin, kForward, 10.0f);
    ASSERT_TRUE(global);
    EXPECT_EQ(global->collider, volume);
    auto refused = Physics::Raycast(origin, kForward, 10.0f, Physics::DefaultRaycastLayers,
                                    QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->collider, wall);
}

TEST_F(QueryFilters, DefaultRaycastLayersSkipIgnoreRaycast) {
    glm::vec3 origin{0.0f, 1.0f, 0.0f};
    auto hit = Physics::Raycast(origin, kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    // With all layers allowed the glass pane counts again, and being nearest it is the one
    // returned.
    auto everything = Physics::Raycast(origin, kForward, 10.0f, Physics::AllLayers);
    ASSERT_TRUE(everything);
    EXPECT_EQ(everything->collider, ignored);
}

TEST_F(QueryFilters, RaycastAllListsNearestFirst) {
    auto hits = Physics::RaycastAll({0.0f, 1.0f, 0.0f}, kForward, 10.0f, Physics::AllLayers,
                                    QueryTriggerInteraction::Collide);
    // Asserted because the lines below index the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, ignored);
    EXPECT_EQ(hits[1].collider, volume);
    EXPECT_EQ(hits[2].collider, wall);
    // The trigger ball's near surface is at 2.0 - 0.5 = 1.5, measured from an origin at z 0.
    EXPECT_NEAR(hits[1].distance, 1.5f, 1e-3f);
}

TEST_F(QueryFilters, OverlapSphereFindsWhatItTouches) {
    using Found = std::vector<engine::Collider*>;
    // The query ball reaches z 5.0, just past the wall's front at 4.9.
    EXPECT_THAT(Physics::OverlapSphere({0.0f, 1.0f, 4.0f}, 1.0f), UnorderedElementsAre(wall));
    EXPECT_THAT(Physics::OverlapSphere({0.0f, 1.0f, 1.5f}, 1.0f, Physics::AllLayers,
                                       QueryTriggerInteraction::Collide),
                UnorderedElementsAre(ignored, volume));
    // No mask is given, yet the pane is found: unlike a ray cast, an overlap query does not leave
    // out the Ignore Raycast layer by default. The trigger ball is dropped, as no rule asks for
    // it.
    EXPECT_THAT(Physics::OverlapSphere({0.0f, 1.0f, 1.5f}, 1.0f), UnorderedElementsAre(ignored));
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 1.0f, 4.0f}, 1.0f, LayerMask::GetMask({"Default"})),
              Found{});
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 1.0f, 3.5f}, 1.0f), Found{});  // a gap of 0.4 m
}

TEST_F(QueryFilters, OverlapsIntoABufferReplaceWhatItHeld) {
    // Filled with stale entries on purpose, so that a query which appended instead of replacing
    // would be caught. The second query finds nothing and must still clear the buffer.
    std::vector<engine::Collider*> found{volume, volume, volume};
    Physics::OverlapBounds({-0.5f, 0.5f, 4.5f}, {0.5f, 1.5f, 5.5f}, found);
    EXPECT_THAT(found, UnorderedElementsAre(wall));
    Physics::OverlapBounds({-0.5f, 0.5f, 3.5f}, {0.5f, 1.5f, 4.5f}, found);
    EXPECT_TRUE(found.empty());  // the wall's box starts at 4.9 m
}

// Boxes only: a corner of the query box finds what a ball of the same reach would miss, and the
// mask, the trigger rule and a switched-off collider apply as in every query.
TEST_F(QueryFilters, OverlapBoundsFindsBoxesThatMeet) {
    std::vector<engine::Collider*> found;
    // The wall's cross-section ends at the corner (2, 2), so this box overlaps it by 0.05 m in x
    // and y. The ball below has the same centre and a reach of 0.3, but that corner is 0.25 times
    // the root of 2 away, about 0.354, so it misses.
    Physics::OverlapBounds({1.95f, 1.95f, 4.7f}, {2.55f, 2.55f, 5.3f}, found);
    EXPECT_THAT(found, UnorderedElementsAre(wall));
    EXPECT_TRUE(Physics::OverlapSphere({2.25f, 2.25f, 5.0f}, 0.3f).empty());
    // These bounds take in all three colliders, so what is missing from each result below is due
    // to the filter alone.
    Physics::OverlapBounds({-1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, found);
    EXPECT_THAT(found, UnorderedElementsAre(wall, ignored));
    Physics::OverlapBounds({-1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, found, Physics::AllLayers,
                           QueryTriggerInteraction::Collide);
    EXPECT_THAT(found, UnorderedElementsAre(wall, ignored, volume));
    Physics::OverlapBounds({-1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, found,
                           LayerMask::GetMask({"Default"}));
    EXPECT_TRUE(found.empty());  // the trigger is on "Default" but triggers are left out
    // Switching the collider off counts for the next query without a step, leaving only the pane.
    wall->SetEnabled(false);
    Physics::OverlapBounds({-1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, found);
    EXPECT_THAT(found, UnorderedElementsAre(ignored));
}

TEST(PhysicsShapes, CapsuleAndMeshAnswerRays) {
    engine::Runtime runtime;
    engine::CapsuleCollider* capsule = nullptr;
    engine::MeshCollider* floor = nullptr;
    // The callback fills the two pointers through captured references, and loading runs it at
    // once, so both are set before the first ray.
    runtime.scenes().Register(
        {"Test", [&](engine::Scene&) {
             auto& body = engine::GameObject::Create("Player");
             body.transform().SetPosition({0.0f, 1.0f, 0.0f});
             capsule = &body.AddComponent<engine::CapsuleCollider>();
             capsule->SetRadius(0.3f);
             capsule->SetHeight(1.8f);
             auto& ground = engine::GameObject::Create("Floor");
             // Doubling x and z turns the mesh's range of -5 to 5 into -10 to 10, which the rays
             // at 8 and 11 probe from either side of the edge.
             ground.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
             floor = &ground.AddComponent<engine::MeshCollider>();
             // Four corners and two triangles, with three indices for each triangle.
             floor->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
         }});
    runtime.scenes().LoadSceneNow("Test");

    auto top = Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider, capsule);
    // The height of 1.8 includes the round caps, so the top is at 1.0 + 0.9 = 1.9.
    EXPECT_NEAR(top->point.y, 1.9f, 1e-3f);
    auto side = Physics::Raycast({-3.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, -0.3f, 1e-3f);
    auto ground = Physics::Raycast({8.0f, 3.0f, 8.0f}, {0.0f, -1.0f, 0.0f});  // inside 10 m x 2
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->collider, floor);
    EXPECT_NEAR(ground->distance, 3.0f, 1e-3f);
    // The absolute value accepts a normal on either side, so the test does not depend on the
    // triangles' winding.
    EXPECT_NEAR(std::abs(ground->normal.y), 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({11.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}));

    // Two indices make no whole triangle, and in the next call index 3 points past the single
    // vertex. Both are refused with an exception.
    EXPECT_THROW(floor->SetMesh({{0, 0, 0}}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(floor->SetMesh({{0, 0, 0}}, {0, 0, 3}), std::invalid_argument);
    // x and z of 8 lie inside the old floor, so a hit shows that the refused calls left the
    // earlier mesh in place.
    EXPECT_TRUE(Physics::Raycast({8.0f, 3.0f, 8.0f}, {0.0f, -1.0f, 0.0f}));  // mesh kept
}

}  // namespace
