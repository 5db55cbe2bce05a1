/*
 * Checks the stock of eyes in small built scenes: how many stay active per floor once a scene has
 * loaded, what taking, spending and gaining eyes changes, and how an eye hides and returns in the
 * endless mode. Each test loads a scene whose builder makes the eye spots and then the
 * EyesManager, and then acts through taps, messages or direct calls. Results are read from the
 * manager's counters, the static GameState, and the log and sound events of the shared fixture.
 * GameState outlives a test, so a fixture that changes the mode also puts it back.
 */
#include <array>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/abilities/EyesScene.h"

namespace {

using eyes_test::EyesScene;
using game::Eye;
using game::EyesManager;

// The floor number indexes the array directly, so each active eye must lie on floor 0, 1 or 2.
// Surplus eyes are still in the vector but inactive: with spots {6, 5, 7}, 18 pointers come in and
// 12 are counted.
std::array<int, 3> ActivePerFloor(const std::vector<Eye*>& eyes) {
    std::array<int, 3> active{};
    auto& floors = game::FloorManager::Instance();
    for (Eye* eye : eyes) {
        if (eye->gameObject().activeSelf())
            ++active[floors.GetFloor(eye->transform().position())];
    }
    return active;
}

// In each listed case the expected count of a floor is the smaller of its spots and eyesToCollect
// / 3. A floor that falls short is not made up elsewhere: {2, 6, 6} with 12 gives {2, 4, 4}, ten
// eyes in all.
struct PlacementCase {
    const char* name;
    std::array<int, 3> spots;
    int eyesToCollect;
    std::array<int, 3> expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase; without it a failing case is printed as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class EyePlacement : public EyesScene, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(EyePlacement, KeepsAShareOfTheEyesPerFloor) {
    const PlacementCase& c = GetParam();
    std::vector<Eye*> eyes;
    EyesManager* stock = nullptr;
    Load([&](engine::Scene& scene) {
        eyes = Spots(c.spots);
        stock = &scene.CreateObject("EyesManager").AddComponent<EyesManager>();
        // Set inside the builder because the test reads the placement straight after Load; a value
        // set later would miss it.
        stock->eyesToCollect = c.eyesToCollect;
    });
    EXPECT_EQ(ActivePerFloor(eyes), c.expected);
}

// The case name becomes the suffix of the test name, so it must be unique within the suite and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Floors, EyePlacement,
    ::testing::Values(PlacementCase{"Default", {6, 5, 7}, 12, {4, 4, 4}},
                      PlacementCase{"ShortFloor", {2, 6, 6}, 12, {2, 4, 4}},
                      PlacementCase{"EmptyTopFloor", {9, 9, 0}, 12, {4, 4, 0}},
                      PlacementCase{"LevelValue", {5, 5, 5}, 9, {3, 3, 3}},
                      // 10 / 3 keeps three a floor: nine eyes, never the tenth.
                      PlacementCase{"UnevenShare", {5, 5, 5}, 10, {3, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

class EyeStock : public EyesScene {
protected:
    std::vector<Eye*> eyes;
    EyesManager* stock = nullptr;

    // Leaves eyesToCollect at its default, which the tests below show to be 12: four spots on each
    // floor are then all kept. The stock pointer is null until this has run.
    void LoadWith(const std::array<int, 3>& spots, int available = 1) {
        Load([&](engine::Scene& scene) {
            eyes = Spots(spots);
            stock = &scene.CreateObject("EyesManager").AddComponent<EyesManager>();
            stock->eyesAvailable = available;
        });
    }
    // Judges by the active state at the moment of the call, so a test that taps several eyes takes
    // the list once beforehand; a taken eye would drop out of a later one.
    std::vector<Eye*> Placed() const {
        std::vector<Eye*> placed;
        for (Eye* eye : eyes) {
            if (eye->gameObject().activeSelf())
                placed.push_back(eye);
        }
        return placed;
    }
};

TEST_F(EyeStock, TakingAnEyeAddsItCountsItAndSendsItToTheHud) {
    LoadWith({4, 4, 4});
    Eye& eye = *Placed().front();
    Tap(eye);
    EXPECT_EQ(stock->GetAvailableEyes(), 2);
    // The count is kept twice, in the manager and in GameState, and one tap must raise both.
    EXPECT_EQ(stock->eyesCollected, 1);
    EXPECT_EQ(game::GameState::eyesCollected, 1);
    EXPECT_EQ(log->counterUpdates, 1);
    ASSERT_EQ(log->animated.size(), 1u);
    EXPECT_EQ(log->animated.front(), &eye);
    EXPECT_FALSE(eye.gameObject().activeSelf());
    EXPECT_FALSE(game::Interactable::isAnyActive) << "the tap lock is given back";

    // The sound is looked at after one more frame, and only the last event counts, so earlier
    // sounds do not disturb the check.
    runtime.StepFrames(1);
    const auto& events = Sound().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().group, "fx");
    EXPECT_EQ(events.back().variation, "eye");
    EXPECT_EQ(events.back().attachedObject, "Player");
    EXPECT_FLOAT_EQ(events.back().volume, EyesManager::kCollectVolume);
}

TEST_F(EyeStock, AllEyesCollectedOnlyWhenEveryPlacedEyeOfAFullRoundIsTaken) {
    LoadWith({4, 4, 4});
    std::vector<Eye*> placed = Placed();
    ASSERT_EQ(placed.size(), 12u);
    // Stops one short: eleven taps must post nothing and the twelfth posts once. The one eye in
    // hand at the start makes 13 available.
    for (std::size_t i = 0; i + 1 < placed.size(); ++i)
        Tap(*placed[i]);
    EXPECT_EQ(log->allEyesCollected, 0);
    Tap(*placed.back());
    EXPECT_EQ(log->allEyesCollected, 1);
    EXPECT_EQ(stock->GetAvailableEyes(), 13);
}

TEST_F(EyeStock, AShortFloorMeansAllEyesCollectedIsNeverPosted) {
    LoadWith({2, 4, 4});
    std::vector<Eye*> placed = Placed();
    // Ten placed eyes can never reach the twelve to collect, so even taking all of them posts
    // nothing.
    ASSERT_EQ(placed.size(), 10u);
    for (Eye* eye : placed)
        Tap(*eye);
    EXPECT_EQ(stock->eyesCollected, 10);
    EXPECT_EQ(log->allEyesCollected, 0);
}

TEST_F(EyeStock, PotionAddsFiveAtFullVolumeWithoutCountingACollectedEye) {
    LoadWith({1, 0, 0}, 0);
    game::Messenger::post(game::Messages::EXTRA_EYES_EFFECT);
    EXPECT_EQ(stock->GetAvailableEyes(), 5);
    EXPECT_EQ(stock->eyesCollected, 0);
    // All five eyes arrive with a single counter update, not one for each.
    EXPECT_EQ(log->counterUpdates, 1);
    runtime.StepFrames(1);
    ASSERT_FALSE(Sound().events().empty());
    EXPECT_EQ(Sound().events().back().variation, "eye");
    EXPECT_FLOAT_EQ(Sound().events().back().volume, EyesManager::kPotionVolume);
}

TEST_F(EyeStock, OnlyTheFirstSpentEyeMarksTheRound) {
    LoadWith({0, 0, 0}, 3);
    stock->UseEye();
    EXPECT_TRUE(game::GameState::eyeUsedThisRound);
    EXPECT_FALSE(stock->firstUseOfEye);
    // The flag is cleared by hand because a second write of true would otherwise go unnoticed.
    game::GameState::eyeUsedThisRound = false;  // a later use must not write it again
    stock->UseEye();
    EXPECT_FALSE(game::GameState::eyeUsedThisRound);
    EXPECT_EQ(stock->eyesCounter, 2);
    EXPECT_EQ(stock->GetAvailableEyes(), 1);
    EXPECT_EQ(log->counterUpdates, 2);
}

// The endless eye: hidden and untappable, back at the earliest a minute later, and only at a
// check that finds the player on another floor.
class EndlessEye : public EyeStock {
protected:
    // The mode is set in the constructor so that it already holds when LoadWith builds the scene.
    EndlessEye() { game::GameState::mode = game::Mode::ENDLESS; }
    ~EndlessEye() override { game::GameState::mode = game::Mode::STANDARD; }

    // The active state cannot tell here, since a hidden eye stays active. Renderer and collider
    // must always agree, or an eye could be seen but not tapped, or the reverse.
    static bool Shown(Eye& eye) {
        auto* renderer = eye.gameObject().FindChild("ball")->GetComponent<engine::MeshRenderer>();
        auto* collider = eye.gameObject().GetComponent<engine::Collider>();
        EXPECT_EQ(renderer->enabled(), collider->enabled());
        return renderer->enabled();
    }
    void PlayerOnFloor(int floor) {
        player->transform().SetPosition({0.0f, floor * kFloor1, -3.0f});
    }
};

TEST_F(EndlessEye, ComesBackAMinuteLaterWhenThePlayerIsElsewhere) {
    LoadWith({1, 0, 0});
    Eye& eye = *eyes.front();
    PlayerOnFloor(1);
    Tap(eye);
    EXPECT_TRUE(eye.gameObject().activeSelf()) << "stays active to run its wait";
    EXPECT_FALSE(Shown(eye));
    // The two readings, at 59.5 s and 60.5 s, lie on either side of the minute.
    Seconds(59.5f);
    EXPECT_FALSE(Shown(eye));
    Seconds(1.0f);
    EXPECT_TRUE(Shown(eye));
}

TEST_F(EndlessEye, WaitsAnotherMinuteWhileThePlayerStandsOnItsFloor) {
    LoadWith({1, 0, 0});
    Eye& eye = *eyes.front();
    PlayerOnFloor(0);
    Tap(eye);
    Seconds(61.0f);
    EXPECT_FALSE(Shown(eye));
    PlayerOnFloor(2);
    // The check at 60 s found the player on floor 0, so the next one comes at 120 s: still hidden
    // at 119 s, shown at 121 s.
    Seconds(58.0f);
    EXPECT_FALSE(Shown(eye)) << "leaving the floor does not shorten the wait";
    Seconds(2.0f);
    EXPECT_TRUE(Shown(eye));
}

TEST_F(EndlessEye, AHiddenEyeTappedThroughAFreezerIsNotCountedAgain) {
    LoadWith({1, 0, 0}, 0);
    Eye& eye = *eyes.front();
    PlayerOnFloor(1);
    Tap(eye);
    eye.Clicked();  // as a container relays a tap, past the lock and the collider
    EXPECT_EQ(stock->GetAvailableEyes(), 1);
    EXPECT_FALSE(game::Interactable::isAnyActive);
}

}  // namespace
