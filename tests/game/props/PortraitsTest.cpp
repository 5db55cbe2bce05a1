// The portraits puzzle of the shipped Mansion, opened the way `nokthar --level` opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "game/house/portraits/Portrait.h"
#include "game/house/portraits/PortraitsMinigame.h"
#include "game/house/props/PropJournal.h"
#include "tests/game/props/ShippedRound.h"

namespace {

using game::Messages;
using game::Portrait;
using game::PortraitsMinigame;

// Fixture that finds the puzzle's parts in the opened level and counts its solved and reset
// messages. Tests call OpenMansion first, then Touch portraits by index and read the counters.
class Portraits : public testsupport::ShippedRound {
protected:
    void OpenMansion() {
        Open(game::Level::Mansion);
        // Counting begins once the level is open, so both counters cover what the test itself sets
        // off.
        recorder.Count(Messages::PORTRAITS_MINIGAME_SOLVED, solved);
        recorder.Count(Messages::RESET_PORTRAITS, resets);
        minigame = engine::FindObjectOfType<PortraitsMinigame>();
        ASSERT_NE(minigame, nullptr);
        // Filed by portraitIndex, so portraits[i] is the portrait that the number i in
        // portraitsOrder means. An index that no portrait has leaves a null, which the next loop
        // catches.
        for (Portrait* portrait : engine::FindObjectsOfType<Portrait>())
            portraits[static_cast<std::size_t>(portrait->portraitIndex)] = portrait;
        for (Portrait* portrait : portraits)
            ASSERT_NE(portrait, nullptr);
        ASSERT_NE(minigame->wardrobe.Get(), nullptr);
    }
    void Touch(int index) {
        Portrait& portrait = *portraits[static_cast<std::size_t>(index)];
        // TryInteract is called directly, so the layer is checked here to keep a test from
        // touching a portrait that a player could not.
        ASSERT_EQ(portrait.gameObject().layer(), engine::Layers::NameToLayer("Interactable"))
            << "a touched portrait cannot be touched again";
        portrait.TryInteract();
        runtime.StepFixed();
    }
    // What stands in the gap beside the wardrobe, a metre and a half along it.
    std::optional<engine::RaycastHit> LookThroughTheGap() const {
        const engine::Transform& wardrobe = minigame->wardrobe->transform();
        // The eye is placed from wardrobeStart, not from where the wardrobe is now, so looks
        // before and after the slide go through the same spot. It is 1.5 m back and 1 m up, and
        // the 2.5 m ray ends 1 m beyond the starting point.
        const glm::vec3 eye = wardrobeStart - wardrobe.forward() * 1.5f + glm::vec3(0, 1.0f, 0);
        return engine::Physics::Raycast(eye, wardrobe.forward(), 2.5f,
                                        engine::LayerMask::GetMask({"Furniture", "Walls"}));
    }

    PortraitsMinigame* minigame = nullptr;
    std::array<Portrait*, PortraitsMinigame::kPortraits> portraits{};
    // Has to be set by the test, after OpenMansion and before LookThroughTheGap or any touch;
    // otherwise the look starts near the origin.
    glm::vec3 wardrobeStart{0.0f};
    int solved = 0;
    int resets = 0;
};

TEST_F(Portraits, EachSlotShowsTheSketchOfThePortraitToTouchFlatOnItsWall) {
    OpenMansion();
    ASSERT_EQ(minigame->portraitsOrder.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The order holds portrait numbers by place, so sketches are indexed through it and slots
        // directly. With the order 2, 0, 3, 1, slot 0 must show sketch 2 and slot 1 sketch 0.
        const engine::GameObject& sketch = *minigame->sketches[minigame->portraitsOrder[i]];
        const engine::GameObject& slot = *minigame->slots[i];
        EXPECT_EQ(sketch.transform().position(), slot.transform().position()) << "slot " << i;
        EXPECT_EQ(sketch.transform().rotation(), slot.transform().rotation()) << "slot " << i;
    }
}

TEST_F(Portraits, TheRightOrderSlidesTheWardrobeOffTheGapIntoTheSecretRoom) {
    OpenMansion();
    wardrobeStart = minigame->wardrobe->transform().position();
    const auto blocked = LookThroughTheGap();
    ASSERT_TRUE(blocked.has_value());
    bool wardrobeInTheWay = false;
    // The ray may hit a collider on a child object, so the parents are searched up to the root for
    // the wardrobe.
    for (const engine::GameObject* hit = &blocked->collider->gameObject(); hit; hit = hit->parent())
        wardrobeInTheWay = wardrobeInTheWay || hit == minigame->wardrobe.Get();
    ASSERT_TRUE(wardrobeInTheWay) << "the gap is shut by "
                                  << blocked->collider->gameObject().name();
    const glm::vec3 end = minigame->wardrobeEnd->transform().position();
    // A copy, so the touches follow the order as drawn whatever the puzzle does to its own list.
    const std::vector<int> order = minigame->portraitsOrder;
    for (int i = 0; i < 4; ++i) {
        // Read before each touch, so three right portraits must not be enough to solve the puzzle.
        ASSERT_EQ(solved, 0);
        Touch(order[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(game::PropJournal::IsUnlocked("SECRET_ROOM"));
    // Gives the slide and the tipping time to finish; the positions and rotations below are
    // compared exactly.
    StepSeconds(0.6f);
    EXPECT_EQ(minigame->wardrobe->transform().position(), end);
    EXPECT_NEAR(glm::distance(end, wardrobeStart), 1.3f, 1e-3f) << "slide=1.3 in the level";
    const auto open = LookThroughTheGap();
    EXPECT_FALSE(open.has_value()) << "the way in is clear";
    // Solved, the portraits stay tipped and dead.
    for (Portrait* portrait : portraits) {
        EXPECT_EQ(portrait->gameObject().layer(), engine::Layers::NameToLayer("Default"));
        // Each portrait has its own endRotation object, whose pose the finished swing must match.
        EXPECT_EQ(portrait->transform().rotation(), portrait->endRotation->transform().rotation());
    }
}

struct WrongOrder {
    const char* name;
    // These are places, not portrait numbers: with the order 2, 0, 3, 1, the row 3, 2, 1, 0
    // touches portraits 1, 3, 0 and 2. Each row is therefore wrong whatever order was drawn.
    std::array<int, 4> positions;  ///< which place of the right order each touch takes
};

class WrongOrders : public Portraits, public ::testing::WithParamInterface<WrongOrder> {};

TEST_P(WrongOrders, SwingAllFourBackAfterTheFourthTouchOnly) {
    OpenMansion();
    wardrobeStart = minigame->wardrobe->transform().position();
    const std::vector<int> order = minigame->portraitsOrder;
    // The hanging poses are recorded before the first touch, to check afterwards that every
    // portrait swung back exactly.
    std::array<glm::quat, 4> hung{};
    for (std::size_t i = 0; i < 4; ++i)
        hung[i] = portraits[i]->transform().rotation();
    for (int touch = 0; touch < 4; ++touch) {
        ASSERT_EQ(resets, 0) << "judged before the fourth touch";
        Touch(order[static_cast<std::size_t>(GetParam().positions[touch])]);
    }
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(solved, 0);
    // The list of touches must be empty again, or the next attempt would begin with old choices in
    // it.
    EXPECT_TRUE(minigame->portraitsChosen.empty());
    // The swing back takes time, and Touch refuses a portrait that is not yet on the Interactable
    // layer.
    StepSeconds(0.6f);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(portraits[i]->gameObject().layer(), engine::Layers::NameToLayer("Interactable"));
        EXPECT_EQ(portraits[i]->transform().rotation(), hung[i]);
        EXPECT_EQ(portraits[i]->mesh->sharedMaterial(), portraits[i]->interactable.get());
    }
    EXPECT_EQ(minigame->wardrobe->transform().position(), wardrobeStart);
    EXPECT_FALSE(game::PropJournal::IsUnlocked("SECRET_ROOM"));
    // Then the right order still solves it.
    for (int index : order)
        Touch(index);
    // Solved with the order copied at the start, so a wrong attempt must not draw a new one.
    EXPECT_EQ(solved, 1);
}

INSTANTIATE_TEST_SUITE_P(Mansion, WrongOrders,
                         ::testing::Values(WrongOrder{"Reversed", {3, 2, 1, 0}},
                                           WrongOrder{"LastTwoSwapped", {0, 1, 3, 2}},
                                           WrongOrder{"FirstTwoSwapped", {1, 0, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Portraits, ATouchedPortraitTipsGreysAndGivesItsNoteOnlyTheFirstTimeEver) {
    OpenMansion();
    Portrait& portrait = *portraits[0];
    const glm::quat hung = portrait.transform().rotation();
    Touch(0);
    StepSeconds(0.6f);
    EXPECT_EQ(portrait.transform().rotation(), portrait.endRotation->transform().rotation());
    // The inverse of the old rotation times the new one is the turn between them. More than 5
    // degrees shows that the end pose really differs from the hanging one, which the comparison
    // with endRotation alone would not.
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(hung) * portrait.transform().rotation())), 5.0f);
    EXPECT_EQ(portrait.mesh->sharedMaterial(), portrait.nonInteractable.get());
    EXPECT_EQ(portrait.gameObject().layer(), engine::Layers::NameToLayer("Default"));
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_TRUE(game::PropJournal::IsUnlocked(portrait.journalEntry));
    // A wrong round and the same portrait again: no second note.
    Touch(1);
    Touch(2);
    Touch(3);
    StepSeconds(0.6f);
    // The other portraits may have given notes of their own by now, so the count is taken afresh
    // just before portrait 0 is touched again.
    const std::size_t notes = feedback.size();
    Touch(0);
    EXPECT_EQ(feedback.size(), notes);
}

TEST_F(Portraits, TheOrderIsDrawnAnewEveryRound) {
    OpenMansion();
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 12; ++round) {
        // Reloading replaces the scene's objects, so the puzzle is looked up anew each round and
        // the fixture's own pointers are not used here.
        runtime.scenes().LoadSceneNow("Mansion");
        runtime.StepFrames(2);
        auto* fresh = engine::FindObjectOfType<PortraitsMinigame>();
        ASSERT_NE(fresh, nullptr);
        // Sorted as a copy, to check that each portrait occurs exactly once while the drawn order
        // stays intact for the set.
        std::vector<int> sorted = fresh->portraitsOrder;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
        orders.insert(fresh->portraitsOrder);
    }
    // Four portraits have 24 possible orders. If all are equally likely, twelve draws giving fewer
    // than four different ones is far rarer than one in a million, so chance will hardly fail
    // this.
    EXPECT_GE(orders.size(), 4u) << "twelve rounds drew " << orders.size() << " orders";
}

}  // namespace
