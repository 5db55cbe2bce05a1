/*
 * Checks that transforms compose along the parent chain, that reparenting keeps or changes the
 * right pose, and that change stamps and kept world poses stay correct. Simple cases compare with
 * poses worked out by hand. The last test instead multiplies the local poses into a matrix itself
 * and compares every world value read from the leaf with that matrix. Each test creates its
 * Runtime before any GameObject. Two groups of pure math helpers are checked here as well.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"

namespace {

using engine::GameObject;

// Compares each component within 1e-4, so rounding from rotations does not fail a test.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, ChildFollowsParentPoseAndKeepsWorldPoseWhenReparented) {
    engine::Runtime runtime;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    GameObject& child = GameObject::Create("Child", &parent);
    // The quarter turn takes the local offset (0, 0, 1) to (1, 0, 0), and the parent's position
    // adds 10 to x, giving (11, 0, 0).
    child.transform().SetLocalPosition({0, 0, 1});
    // Turned 90 degrees about up, the parent's forward is +X.
    ExpectNear(child.transform().position(), {11, 0, 0});
    ExpectNear(parent.transform().forward(), {1, 0, 0});

    // By default SetParent keeps the world pose and recomputes the local one. Detached, the child
    // stays at (11, 0, 0); attached again, its local position comes back as (0, 0, 1).
    child.SetParent(nullptr);
    ExpectNear(child.transform().position(), {11, 0, 0});
    child.SetParent(&parent);
    ExpectNear(child.transform().localPosition(), {0, 0, 1});
}

TEST(TransformTest, ReparentingUnderADescendantIsRefused) {
    engine::Runtime runtime;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a);
    // Accepting this would close a loop, and a walk up the parents would never end. The refusal
    // leaves both links as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    engine::Runtime runtime;
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetPosition({1, 2, 3});
    // The target differs from the eye only by -10 in z, so the direction is exactly -Z. An
    // unrotated transform looks along +Z, which makes this a half turn with up unchanged.
    eye.transform().LookAt({1, 2, -7});
    ExpectNear(eye.transform().forward(), {0, 0, -1});
    ExpectNear(eye.transform().up(), {0, 1, 0});
}

struct MathCase {
    float t, length, expected;
};

// The value rises to length and falls back, repeating every 2 * length. With length 2, an input of
// 2.5 has come back by 0.5 to 1.5, and 5.0 is 1.0 into the second round.
TEST(MathTest, PingPongBouncesBetweenZeroAndLength) {
    for (MathCase c : {MathCase{0.0f, 2.0f, 0.0f},
                       {1.5f, 2.0f, 1.5f},
                       {2.5f, 2.0f, 1.5f},
                       {4.0f, 2.0f, 0.0f},
                       {5.0f, 2.0f, 1.0f}}) {
        EXPECT_NEAR(engine::math::PingPong(c.t, c.length), c.expected, 1e-5f) << c.t;
    }
}

TEST(MathTest, AngleAndMoveTowards) {
    EXPECT_NEAR(engine::math::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    // The second vector has length 2, so this also shows that the inputs need not be normalized.
    // Angles are in degrees.
    EXPECT_NEAR(engine::math::Angle({1, 0, 0}, {2, 0, 0}), 0.0f, 1e-3f);
    ExpectNear(engine::math::MoveTowards(glm::vec3(0), glm::vec3(10, 0, 0), 3.0f), {3, 0, 0});
    // The step of 3 is longer than the distance of 1, so the result stops at the target rather
    // than passing it.
    ExpectNear(engine::math::MoveTowards(glm::vec3(0), glm::vec3(1, 0, 0), 3.0f), {1, 0, 0});
}

}  // namespace

namespace {

// Physics mirrors only transforms stamped as changed: setting the pose a transform already has
// must not stamp it, and every real change must.
TEST(TransformTest, OnlyARealChangeIsStampedAsAMove) {
    engine::Runtime runtime;
    runtime.scenes().Register({"Test", [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Test");
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({1.0f, 2.0f, 3.0f});
    GameObject& child = GameObject::Create("Child", &parent);
    engine::Transform& transform = child.transform();
    // Under a parent at (1, 2, 3) this gives a local position of (3, 3, 3). World and local
    // differ, so writing the world position back below has to go through the parent and still
    // count as no change.
    transform.SetPosition({4.0f, 5.0f, 6.0f});
    transform.SetRotation(glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f)));

    // Taken after the setup, so only the four writes below could raise it.
    const std::uint64_t stamp = transform.changeStamp();
    transform.SetPosition(transform.position());
    transform.SetLocalPosition(transform.localPosition());
    transform.SetLocalRotation(transform.localRotation());
    transform.SetLocalScale(transform.localScale());
    EXPECT_EQ(transform.changeStamp(), stamp);

    // Even a nudge of 0.001 counts as a real change. Each later stamp is compared with the one
    // just before it, so every setter has to raise it by itself.
    transform.SetLocalPosition(transform.localPosition() + glm::vec3(0.0f, 0.001f, 0.0f));
    EXPECT_GT(transform.changeStamp(), stamp);
    const std::uint64_t moved = transform.changeStamp();
    transform.SetLocalRotation(glm::angleAxis(0.6f, glm::vec3(0.0f, 1.0f, 0.0f)));
    EXPECT_GT(transform.changeStamp(), moved);
    const std::uint64_t turned = transform.changeStamp();
    transform.SetLocalScale({2.0f, 1.0f, 1.0f});
    EXPECT_GT(transform.changeStamp(), turned);
}

// World poses are kept between changes: a pose read before any change on the chain (the object,
// an ancestor, a new parent) must not be what is read after it.
TEST(TransformTest, AKeptWorldPoseFollowsEveryChangeOnTheChain) {
    // One edit to the hierarchy, with a label for failure output. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    struct Change {
        const char* what;
        void (*apply)(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& other);
    };
    const Change changes[] = {
        {"root moved",
         [](GameObject& root, GameObject&, GameObject&, GameObject&) {
             root.transform().SetLocalPosition({3, 0, 0});
         }},
        {"root turned",
         [](GameObject& root, GameObject&, GameObject&, GameObject&) {
             root.transform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"middle scaled",
         [](GameObject&, GameObject& middle, GameObject&, GameObject&) {
             middle.transform().SetLocalScale({2, 2, 2});
         }},
        {"leaf moved",
         [](GameObject&, GameObject&, GameObject& leaf, GameObject&) {
             leaf.transform().SetLocalPosition({0, 1, 0});
         }},
        {"middle under another parent, world pose kept",
         [](GameObject&, GameObject& middle, GameObject&, GameObject& other) {
             middle.SetParent(&other);
         }},
        {"middle under another parent, local pose kept",
         [](GameObject&, GameObject& middle, GameObject&, GameObject& other) {
             middle.SetParent(&other, false);
         }},
        {"the other parent moved after the leaf was read",
         [](GameObject&, GameObject& middle, GameObject& leaf, GameObject& other) {
             // Reading the leaf between the two edits makes it keep a pose under the new parent.
             // Moving that parent from (0, 5, 0) to (0, 0, -4) must then shift the leaf by (0, -5,
             // -4); a stale pose would miss it.
             middle.SetParent(&other, false);
             (void)leaf.transform().position();
             other.transform().SetLocalPosition({0, 0, -4});
         }},
    };
    // What the chain's local poses make, multiplied out here rather than asked of the cache.
    auto expectedWorld = [](const GameObject& object) {
        glm::mat4 world(1.0f);
        // Walks from the object up to the root, putting each parent's translation * rotation *
        // scale on the left, so the object's own scale acts first and the root's translation last.
        for (const GameObject* at = &object; at; at = at->parent()) {
            const engine::Transform& t = at->transform();
            world = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                    glm::mat4_cast(t.localRotation()) *
                    glm::scale(glm::mat4(1.0f), t.localScale()) * world;
        }
        return world;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Built anew for each case, so no edit leaks into the next. The runtime ends with each
        // pass, as two may not exist together.
        engine::Runtime runtime;
        GameObject& root = GameObject::Create("Root");
        GameObject& middle = GameObject::Create("Middle", &root);
        GameObject& leaf = GameObject::Create("Leaf", &middle);
        GameObject& other = GameObject::Create("Other");
        other.transform().SetLocalPosition({0, 5, 0});
        other.transform().SetLocalEulerAngles({0, 0, 90});
        middle.transform().SetLocalPosition({0, 0, 2});
        leaf.transform().SetLocalPosition({1, 0, 0});
        // Read first, so the old pose is kept.
        (void)leaf.transform().position();
        (void)leaf.transform().rotation();
        (void)leaf.transform().lossyScale();

        change.apply(root, middle, leaf, other);

        const glm::mat4 expected = expectedWorld(leaf);
        // Column 3 of the matrix is the world position. Column 2 is the forward axis still
        // stretched by scale, hence the normalize, and the lengths of the first three columns are
        // the scales. With the root moved, the leaf's (1, 0, 2) becomes (4, 0, 2).
        ExpectNear(leaf.transform().position(), glm::vec3(expected[3]));
        ExpectNear(leaf.transform().forward(), glm::normalize(glm::vec3(expected[2])));
        ExpectNear(leaf.transform().lossyScale(),
                   {glm::length(glm::vec3(expected[0])), glm::length(glm::vec3(expected[1])),
                    glm::length(glm::vec3(expected[2]))});
        // The w of 1 lets the translation act on the point. With the middle scaled by 2 the leaf
        // sits at (2, 0, 2), and its local (0, 0, 1) lands on (2, 0, 4).
        ExpectNear(leaf.transform().TransformPoint({0, 0, 1}),
                   glm::vec3(expected * glm::vec4(0, 0, 1, 1)));
    }
}

}  // namespace
