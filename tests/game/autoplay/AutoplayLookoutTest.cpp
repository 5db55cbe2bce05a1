// The lookout shares a few rays a look among the things in view, picking up where the last look
// stopped, and looks for the monster whatever the share.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/autoplay/AutoplayLookout.h"
#include "tests/game/autoplay/SightTestRoom.h"

namespace {

// A camera at head height looking down +Z. First in the catalogue, a bag behind a wall that no
// look will ever make out; then five bags in plain view 5 m ahead; the monster 8 m ahead.
class AutoplayLookoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.scenes().Register(
            {"Room", [this](engine::Scene&) {
                 camera = &SightTestCamera();
                 SightTestBox("HiddenBag", "Interactable", {-2.0f, 0.0f, 9.0f}, glm::vec3(0.4f),
                              "MoneyBag");
                 SightTestBox("Wall", "Walls", {-2.0f, 1.5f, 7.0f}, {2.0f, 3.0f, 0.2f});
                 for (int i = 0; i < kBagsInView; ++i) {
                     const float x = -1.6f + 0.8f * static_cast<float>(i);
                     SightTestBox("Bag", "Interactable", {x, 0.0f, 5.0f}, glm::vec3(0.4f),
                                  "MoneyBag");
                 }
                 monster = &SightTestBox("Monster", "Default", {1.5f, 0.0f, 8.0f},
                                         {0.6f, 1.8f, 0.6f}, "Enemy");
             }});
        runtime.scenes().LoadSceneNow("Room");
        runtime.StepFrames(1);
        game::AutoplayLookout::Catalogue(memory);
    }
    int BagsSeen() const {
        int seen = 0;
        for (const auto& bag : memory.bags)
            seen += bag.seen ? 1 : 0;
        return seen;
    }

    static constexpr int kBagsInView = 5;
    engine::Runtime runtime;
    game::AutoplayLookout lookout;
    game::AutoplayMemory memory;
    engine::Camera* camera = nullptr;
    engine::GameObject* monster = nullptr;
};

TEST_F(AutoplayLookoutTest, RaysAreSharedSoEveryBagInViewIsSeenInTurn) {
    ASSERT_EQ(memory.bags.size(), 1u + kBagsInView);
    ASSERT_EQ(memory.bags.front().object.Get()->name(), "HiddenBag");
    struct Case {
        int raysPerLook;
        std::vector<int> seenAfterEachLook;  // the hidden bag takes a ray whenever its turn comes
    };
    const Case cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 5}},
        {2, {1, 3, 5, 5}},
        {6, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raysPerLook);
        game::AutoplayLookout fresh;
        fresh.raysPerLook = c.raysPerLook;
        game::AutoplayLookout::Catalogue(memory);
        for (std::size_t look = 0; look < c.seenAfterEachLook.size(); ++look) {
            fresh.Look(*camera, memory, static_cast<float>(look));
            EXPECT_EQ(BagsSeen(), c.seenAfterEachLook[look]) << "after look " << look + 1;
        }
        EXPECT_FALSE(memory.bags.front().seen) << "seen through the wall";
    }
}

TEST_F(AutoplayLookoutTest, TheMonsterIsLookedForWhateverTheShareOfRays) {
    lookout.raysPerLook = 0;
    lookout.Look(*camera, memory, 1.0f);
    EXPECT_EQ(BagsSeen(), 0);
    lookout.LookForMonsters(*camera, memory, 1.0f);
    ASSERT_TRUE(memory.monster.has_value()) << "a monster in plain view went unseen";
    EXPECT_FLOAT_EQ(memory.monster->time, 1.0f);
    EXPECT_FLOAT_EQ(memory.monster->position.z, 8.0f);
}

}  // namespace
