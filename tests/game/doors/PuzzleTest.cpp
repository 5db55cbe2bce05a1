// The Mansion's puzzle chain: the saw and the secret room, the safe's code and the basement key.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DoorScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PlayerPrefz.h"
#include "game/house/doors/BasementDoor.h"
#include "game/house/doors/BasementKey.h"
#include "game/house/doors/Safe.h"
#include "game/house/doors/SafeCode.h"
#include "game/house/doors/SafeCodeFragmentMeshes.h"
#include "game/house/doors/Saw.h"
#include "game/house/doors/SecretRoomDoor.h"

namespace doors_test {
namespace {

using engine::Tr;

// A west room (columns 1-5) holding the saws, the safe and six spots for the code, with the
// secret room (S) and the basement (B) behind doors in its east wall.
constexpr const char* kPuzzleLevel = R"(level Mansion
cell 1
floor1 3.0
floor2 6.4

legend
# wall
. floor
S door type=SecretRoomDoor
B door type=BasementDoor
X exit
end

floor 0 elevation=0 height=3.2
#############
#.....#.....#
#.....S.....#
#.....#.....#
#.....#######
#.....B.....#
#.....#.....#
#X###########
end

objects
PlayerStart 0 3.5 3.5 facing=90
Saw 0 1.5 1.5
Saw 0 4.5 1.5
Saw 0 1.5 6.5
Safe 0 3.5 6.5 facing=0
SafeFragment 0 1.5 3.5
SafeFragment 0 2.5 4.5
SafeFragment 0 4.5 4.5
SafeFragment 0 5.5 2.5
SafeFragment 0 1.5 5.5
SafeFragment 0 5.5 5.5
MoneyBag 0 2.5 1.5
StartingPosition 0 10.5 2.5
end
)";

class PuzzleTest : public DoorScene {
protected:
    void SetUp() override {
        DoorScene::SetUp();
        LoadText(kPuzzleLevel);
    }

    template <typename T>
    static std::vector<T*> Active() {
        return engine::FindObjectsOfType<T>();  // inactive objects are skipped
    }
    static game::Door* DoorNamed(const std::string& kind) {
        for (game::Door* door : engine::FindObjectsOfType<game::Door>()) {
            if (door->gameObject().name().rfind(kind, 0) == 0)
                return door;
        }
        return nullptr;
    }
    // Walks from `metres` in front of the door to as far behind it; true when through.
    bool WalkThrough(game::Door& door, float metres) {
        const engine::Transform& frame = door.transform();
        glm::vec3 from = frame.position() + frame.forward() * metres;
        glm::vec3 to = frame.position() - frame.forward() * metres;
        from.y = to.y = 0.0f;
        Place(from);
        return WalkTo(to, 4.0f);
    }
    void Tap(game::Interactable& item) {
        item.TryInteract();
        runtime.StepFixed();
    }
};

TEST_F(PuzzleTest, TheSawOpensTheSecretRoom) {
    const std::vector<game::Saw*> saws = Active<game::Saw>();
    ASSERT_EQ(saws.size(), 1u) << "one saw of the three spots";
    game::Door* door = DoorNamed("SecretRoomDoor");
    auto* planks = engine::FindObjectOfType<game::SecretRoomDoor>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(planks, nullptr);

    // Without the saw the planks stay and the door behind them is dead.
    Tap(*planks);
    EXPECT_EQ(log->feedback, std::vector<std::string>{Tr("YouNeedASaw")});
    EXPECT_NE(Tr("YouNeedASaw"), "YouNeedASaw");
    EXPECT_TRUE(planks->gameObject().activeSelf());
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_FALSE(WalkThrough(*door, 1.5f));
    EXPECT_FALSE(door->isOpen);

    Sounds().ClearEvents();
    Tap(*saws.front());
    EXPECT_EQ(log->sawFound, 1);
    EXPECT_EQ(log->collected, std::vector<game::Interactable*>{saws.front()});
    EXPECT_EQ(log->feedback.back(), Tr("ThisSawMight"));
    EXPECT_FALSE(saws.front()->gameObject().activeSelf());
    EXPECT_EQ(Plays("fx", "teleportJump"), 1);
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_TRUE(planks->hasPlayerASaw);

    Tap(*planks);
    EXPECT_EQ(Plays("fx", "saw"), 1);
    EXPECT_FALSE(planks->gameObject().activeSelf());
    EXPECT_TRUE(WalkThrough(*door, 1.5f)) << "the secret room stays shut after the saw";
}

TEST_F(PuzzleTest, TheBasementStaysBarredUntilTheKeyIsFound) {
    game::Door* door = DoorNamed("BasementDoor");
    auto* lock = engine::FindObjectOfType<game::BasementDoor>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(lock, nullptr);
    Tap(*lock);
    EXPECT_EQ(log->feedback, std::vector<std::string>{Tr("YouNeedToFindAKey")});
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_FALSE(WalkThrough(*door, 1.5f)) << "walked into the basement without the key";

    game::Messenger::post(game::Messages::BASEMENT_KEY_FOUND);
    EXPECT_FALSE(lock->gameObject().activeSelf());
    EXPECT_TRUE(WalkThrough(*door, 1.5f));
}

// Four of the six spots hold a scrap, each with its own look; the texts follow the order of
// finding; the fourth unlocks the safe, and opening it takes the key inside without a tap.
TEST_F(PuzzleTest, FourCodeScrapsUnlockTheSafeAndOpeningItTakesTheBasementKey) {
    const std::vector<game::SafeCode*> scraps = Active<game::SafeCode>();
    ASSERT_EQ(scraps.size(), 4u);
    std::set<const engine::Mesh*> looks;
    for (game::SafeCode* scrap : scraps) {
        auto* renderer = scrap->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        looks.insert(renderer->mesh.get());
    }
    std::set<const engine::Mesh*> expected;
    for (const auto& mesh : game::SafeCodeFragmentMeshes::All())
        expected.insert(mesh.get());
    EXPECT_EQ(looks, expected);

    auto* safe = engine::FindObjectOfType<game::Safe>();
    auto* key = engine::FindObjectOfType<game::BasementKey>();
    auto* lock = engine::FindObjectOfType<game::BasementDoor>();
    ASSERT_NE(safe, nullptr);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(lock, nullptr);

    // Found back to front: the first found still reads as the first part.
    for (int i = 3; i >= 1; --i)
        Tap(*scraps[static_cast<std::size_t>(i)]);
    EXPECT_EQ(log->safeCodeFound, 3);
    Tap(*safe);
    EXPECT_EQ(log->feedback, (std::vector<std::string>{Tr("safe_code_1"), Tr("safe_code_2"),
                                                       Tr("safe_code_3"), Tr("SafeLocked")}));
    EXPECT_TRUE(safe->isLocked);
    EXPECT_TRUE(safe->safeCollider->enabled());
    EXPECT_TRUE(log->journal.empty());

    Tap(*scraps[0]);
    EXPECT_EQ(log->feedback.back(), Tr("safe_code_4"));
    EXPECT_FALSE(safe->isLocked);
    EXPECT_EQ(log->journal, std::vector<std::string>{"SAFE_CODE"});
    EXPECT_TRUE(game::PlayerPrefz::GetBool("journal_SAFE_CODE"));
    EXPECT_EQ(log->collected.size(), 4u);
    for (game::SafeCode* scrap : scraps)
        EXPECT_FALSE(scrap->gameObject().activeSelf());

    ASSERT_TRUE(key->gameObject().activeSelf());
    Tap(*safe);
    EXPECT_FALSE(safe->safeCollider->enabled());
    EXPECT_TRUE(key->gameObject().activeSelf()) << "taken before the door swung open";
    StepSeconds(game::Safe::kOpenTime + 0.1f);
    const glm::quat open = safe->endTransform->transform().rotation();
    const float offDegrees =
        glm::degrees(glm::angle(safe->transform().rotation() * glm::inverse(open)));
    EXPECT_LT(offDegrees, 2.0f);
    EXPECT_FALSE(key->gameObject().activeSelf());
    EXPECT_EQ(log->keyFound, 1);
    EXPECT_EQ(log->feedback.back(), Tr("KeyFound"));
    EXPECT_EQ(log->collected.back(), key);
    EXPECT_FALSE(lock->gameObject().activeSelf()) << "the key did not unbar the basement";
}

// A level with more scraps found than the code has parts shows each text once and unlocks once.
TEST_F(PuzzleTest, ScrapsPastTheFourthChangeNothing) {
    for (int i = 0; i < 6; ++i)
        game::Messenger::post(game::Messages::SAFE_CODE_FOUND);
    EXPECT_EQ(log->feedback, (std::vector<std::string>{Tr("safe_code_1"), Tr("safe_code_2"),
                                                       Tr("safe_code_3"), Tr("safe_code_4")}));
    EXPECT_EQ(log->journal.size(), 1u);
}

class ShortCodeTest : public DoorScene {};

// Fewer spots than parts: every spot shows a scrap and the level still loads.
TEST_F(ShortCodeTest, ALevelWithTooFewSpotsShowsThemAll) {
    std::string level = kPuzzleLevel;
    for (const char* spot : {"SafeFragment 0 5.5 2.5\n", "SafeFragment 0 1.5 5.5\n",
                             "SafeFragment 0 5.5 5.5\n", "SafeFragment 0 4.5 4.5\n"})
        level.erase(level.find(spot), std::string(spot).size());
    LoadText(level);
    EXPECT_EQ(engine::FindObjectsOfType<game::SafeCode>().size(), 2u);
}

}  // namespace
}  // namespace doors_test
