// The dog and its meat in the shipped School, opened the way `nokthar --level` opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/death/ReviveManager.h"
#include "game/enemies/DogManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/Meat.h"
#include "game/enemies/MeatButton.h"
#include "game/enemies/MeatManager.h"
#include "game/house/FloorManager.h"
#include "game/round/ScreenFader.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/FeedbackLabel.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/ShippedRound.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::Difficulty;
using game::DogManager;
using game::Enemy;
using game::GameState;
using game::Level;
using game::Messages;
using game::Messenger;
using DogState = DogManager::State;

// A piece's origin is the middle of its underside: it stands this high at most when it rests
// on an end or a side [m].
constexpr float kLyingOnAnySide = 0.2f;

// Opens the shipped School with a chosen monster, then drives the dog and the player through
// messages, warps and key presses while a recorder collects what the game posts. Open has to come
// first, since it sets the pointers the helpers use. Most tests then clear the level's meat and
// wake the dog, and hide the player before waking it when it must not see them. Timings are
// differences of the engine's clock, taken from the scene's start or from the last DEATH message.
class ShippedDog : public testsupport::ShippedRound {
protected:
    ShippedDog() : ShippedRound("dog") {}

    void Open(Enemy enemy, Difficulty difficulty = Difficulty::Normal) {
        StartRound(Level::School, enemy, difficulty);
        // The recorder is attached before the first fixed step, so what the scene posts during
        // that step is already collected.
        recorder.Keep(Messages::CHASE, chase);
        recorder.Count(Messages::MEAT_LEFT, meatLeft);
        recorder.Count(Messages::MEAT_CONSUMED, meatConsumed);
        recorder.Keep(Messages::FEEDBACK_LABEL, feedback);
        recorder.On<>(Messages::DEATH, [this] {
            ++deaths;
            lastDeathTime = engine::Time::time();
        });
        // Read before the first step, because the sniff interval is measured from the start of the
        // scene.
        sceneStart = engine::Time::time();
        runtime.StepFixed();
        // Null in a round with another monster, which the last test relies on.
        dog = engine::FindObjectOfType<DogManager>();
        player = engine::GameObject::FindWithTag("Player");
    }

    // The level's pieces would draw the dog off as it passes them.
    void ClearMeat() {
        // The pieces are switched off, not destroyed. A search for active pieces then finds none
        // of them, so a piece thrown later stands out.
        for (game::Meat* piece : engine::FindObjectsOfType<game::Meat>())
            piece->gameObject().SetActive(false);
    }
    void Hide() { Messenger::post(Messages::CLOAK_EFFECT, true); }
    void Show() { Messenger::post(Messages::CLOAK_EFFECT, false); }
    void Wake() {
        // The step after the post gives the dog a tick to act on being woken before the test goes
        // on.
        Messenger::post(Messages::MONSTER_ACTIVATED);
        runtime.StepFixed();
    }
    // The dog stands still, its eyes `distance` from the player's heart along +X, in the open.
    void StandDogBeforeThePlayer(float distance) {
        // The chase speed is zeroed too; otherwise the dog would run up on seeing the player and
        // the set distance would be lost.
        dog->patrolSpeed = dog->chaseSpeed = dog->agent->speed = 0.0f;
        const glm::vec3 feet = player->transform().position();
        // First warped onto the player, so that the height of its eyes and their offset from its
        // feet can be read on this floor.
        dog->agent->Warp(feet);
        runtime.StepFixed();
        const glm::vec3 eye = dog->raycastOrigin->transform().position();
        const glm::vec3 heart = dog->playerHeart->transform().position();
        const float rise = heart.y - eye.y;
        // The distance is a slant from eye to heart, so the part along the floor follows from
        // Pythagoras: 1.5 m with a rise of 0.9 m leaves 1.2 m. A rise greater than the distance
        // would give a negative root, so it is held at 0 and the eye ends level with the heart's
        // column.
        const float along = std::sqrt(std::max(0.0f, distance * distance - rise * rise));
        // The last term cancels the horizontal offset of the eyes from the feet, so it is the
        // eyes, not the feet, that end up `along` metres from the player. Its height is masked out
        // to keep the dog on the floor.
        dog->agent->Warp(feet - glm::vec3(along, 0.0f, 0.0f) + (feet - eye) * glm::vec3(1, 0, 1));
        runtime.StepFixed();
    }
    // Stands the player a step from `piece`, looks at it and presses E, as in a window.
    bool TakeWithE(game::Meat& piece) {
        engine::Application::SetScreenSize(1280, 720);
        engine::Input::SetMouseAsTouch(false);
        engine::Input::SetCursorLocked(true);
        auto* controller = player->GetComponent<engine::FirstPersonController>();
        auto* head = player->GetComponentInChildren<engine::FirstPersonCamera>();
        // A piece's origin is on its underside, so the aim is raised 0.1 m into its body.
        const glm::vec3 at = piece.transform().position() + glm::vec3(0.0f, 0.1f, 0.0f);
        // Tries up to eight spots one metre around the piece, 45 degrees apart, since furniture or
        // a wall may block some of them. It stops as soon as the piece is gone.
        for (int turn = 0; turn < 8 && piece.gameObject().activeInHierarchy(); ++turn) {
            const float angle = glm::radians(45.0f * static_cast<float>(turn));
            const glm::vec3 probe = at + glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
            // A spot is skipped when the nearest walkable point is over 0.2 m to the side of it,
            // as the player would then not stand where planned. Height is left out of the
            // comparison.
            const engine::NavMeshHit ground = engine::NavMesh::SamplePosition(probe, 1.0f);
            if (!ground.hit || glm::distance(glm::vec2(ground.position.x, ground.position.z),
                                             glm::vec2(probe.x, probe.z)) > 0.2f)
                continue;
            player->transform().SetPosition(ground.position);
            // Measured from 1.6 m above the ground, where the player's eyes are taken to be. For a
            // piece on the floor a metre away that is about 1.5 m down, a pitch near -56 degrees.
            const glm::vec3 look = at - (ground.position + glm::vec3(0.0f, 1.6f, 0.0f));
            // With x before z, yaw 0 looks along +Z and 90 along +X, the same convention as Face
            // and the wall test.
            controller->SetYaw(glm::degrees(std::atan2(look.x, look.z)));
            head->SetPitch(
                glm::degrees(std::atan2(look.y, glm::length(glm::vec2(look.x, look.z)))));
            // The new position and look get two frames to take effect before the key goes down.
            runtime.StepFrames(2);
            engine::Input::QueueKey(engine::Key::E, true);
            runtime.StepFrames(1);
            // Pressed and released in separate frames, so the press is seen and the next attempt
            // starts with the key up.
            engine::Input::QueueKey(engine::Key::E, false);
            runtime.StepFrames(1);
        }
        // A taken piece is switched off, so that is the sign of success. A piece already off on
        // entry also returns true, without a key press.
        return !piece.gameObject().activeInHierarchy();
    }
    // Turns the player to look along `yawDegrees`, level.
    void Face(float yawDegrees) {
        player->GetComponent<engine::FirstPersonController>()->SetYaw(yawDegrees);
        player->GetComponentInChildren<engine::FirstPersonCamera>()->SetPitch(0.0f);
        runtime.StepFrames(2);
    }
    // The thrown piece once it has come to rest, or null.
    engine::GameObject* ThrowAndLetItSettle() {
        // The active pieces are noted before the throw; the thrown one is whichever active piece
        // is not among them afterwards.
        const auto before = engine::FindObjectsOfType<game::Meat>();
        Messenger::post(Messages::THROW_MEAT);
        runtime.StepFixed();
        engine::GameObject* thrown = nullptr;
        for (game::Meat* piece : engine::FindObjectsOfType<game::Meat>())
            if (std::find(before.begin(), before.end(), piece) == before.end())
                thrown = &piece->gameObject();
        // The piece is looked up before this wait, so the pointer is already held if something
        // switches the piece off meanwhile.
        StepSeconds(3.0f);
        return thrown;
    }
    float HeartToEye() const {
        return glm::distance(dog->playerHeart->transform().position(),
                             dog->raycastOrigin->transform().position());
    }

    testsupport::MessageRecorder recorder;
    std::vector<bool> chase;
    std::vector<std::string> feedback;
    int meatLeft = 0;
    int meatConsumed = 0;
    int deaths = 0;
    double lastDeathTime = -1.0;
    double sceneStart = 0.0;
    DogManager* dog = nullptr;
    engine::GameObject* player = nullptr;
};

struct SniffCase {
    Difficulty difficulty;
    float interval;  ///< between sniffs [s]
};

class Sniff : public ShippedDog, public ::testing::WithParamInterface<SniffCase> {};

// With the player hidden the dog never sees them, yet every interval it comes to where they are.
// It stands still: a door met on the way would restart the interval.
TEST_P(Sniff, TheDogComesToWhereTheHiddenPlayerIsEveryInterval) {
    Open(Enemy::Dog, GetParam().difficulty);
    ASSERT_NE(dog, nullptr);
    EXPECT_FLOAT_EQ(dog->maxPatrolTime, GetParam().interval);
    ClearMeat();
    // Hidden before it is woken, so there is no tick in which the dog could see the player.
    Hide();
    Wake();
    dog->patrolSpeed = dog->agent->speed = 0.0f;
    // An interval of 999 s is not waited out; a minute without a visit shows that the short
    // intervals do not apply.
    if (GetParam().interval > 100.0f) {
        StepSeconds(60.0f);
        EXPECT_NE(dog->CurrentState(), DogState::CheckLastKnownLocation);
        EXPECT_FALSE(dog->checkPlayerLocation) << "nothing due within a minute";
        return;
    }
    // Two seconds of grace over the interval, so 45 s may take up to 47 s before the wait gives
    // up.
    ASSERT_TRUE(StepUntil([&] { return dog->CurrentState() == DogState::CheckLastKnownLocation; },
                          GetParam().interval + 2.0f));
    // Due an interval after the scene began; taken at the next patrol tick.
    EXPECT_NEAR(engine::Time::time() - sceneStart, GetParam().interval, 0.4);
    const glm::vec3 feet = player->transform().position();
    const glm::vec3 goal = dog->agent->destination();
    // Compared on the floor plane, with room for a destination that is near the player rather than
    // exactly under them.
    EXPECT_LT(glm::distance(glm::vec2(goal.x, goal.z), glm::vec2(feet.x, feet.z)), 3.5f);
    // No CHASE message came at all, so the visit is due to the interval and not to sight.
    EXPECT_TRUE(chase.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, Sniff,
    ::testing::Values(SniffCase{Difficulty::Casual, 999.0f}, SniffCase{Difficulty::Easy, 999.0f},
                      SniffCase{Difficulty::Normal, 45.0f}, SniffCase{Difficulty::Hard, 30.0f},
                      SniffCase{Difficulty::Nightmare, 20.0f}),
    [](const auto& info) { return std::string(game::ToString(info.param.difficulty)); });

struct ReachCase {
    const char* name;
    float heartDistance;  ///< eye to heart [m]
    bool attacks;
};

class DogReach : public ShippedDog, public ::testing::WithParamInterface<ReachCase> {};

// The dog stands still in plain sight of the player, so the distance from eye to heart alone
// decides between an attack and none.
TEST_P(DogReach, TheDogAttacksFromTwoMetres) {
    Open(Enemy::Dog, Difficulty::Casual);
    ClearMeat();
    Wake();
    StandDogBeforeThePlayer(GetParam().heartDistance);
    // The tolerance keeps each case on its own side of 2 m: 1.85 is at most 1.95, and 2.2 is at
    // least 2.1.
    ASSERT_NEAR(HeartToEye(), GetParam().heartDistance, 0.1f);
    StepSeconds(0.5f);
    EXPECT_EQ(deaths, GetParam().attacks ? 1 : 0) << "heart to eye " << HeartToEye();
}

INSTANTIATE_TEST_SUITE_P(School, DogReach,
                         ::testing::Values(ReachCase{"JustInside", 1.85f, true},
                                           ReachCase{"JustOutside", 2.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShippedDog, TheKillSoundsAtOnceFadesAtHalfASecondAndEndsAtPointNine) {
    Open(Enemy::Dog, Difficulty::Casual);
    ClearMeat();
    Wake();
    StandDogBeforeThePlayer(1.5f);
    ASSERT_TRUE(StepUntil([&] { return deaths == 1; }, 1.0f));
    // Game time since the DEATH message, against which the fade at 0.5 s and the end of the kill
    // at 0.9 s are both measured.
    auto elapsed = [&] { return static_cast<float>(engine::Time::time() - lastDeathTime); };
    EXPECT_EQ(testsupport::RecordedSounds::Plays("DogFx", "attack"), 1);
    EXPECT_FALSE(dog->haveIKilledThePlayer) << "the dog's kill marks nobody";
    EXPECT_EQ(dog->CurrentState(), DogState::Attack);
    auto& fader = game::ScreenFader::Instance();
    // The fader turning away from fading in marks the moment the screen begins to go dark.
    ASSERT_TRUE(StepUntil([&] { return !fader.fadeIn; }, 1.0f));
    EXPECT_NEAR(elapsed(), 0.5f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !dog->IsKilling(); }, 1.0f));
    EXPECT_NEAR(elapsed(), 0.9f, 0.05f);
    EXPECT_EQ(dog->CurrentState(), DogState::Attack) << "until the revive";

    // The revive puts it at the farthest node of another floor, and it hunts from there.
    auto& offer = game::ReviveManager::Instance();
    // The offer opens some time after the kill, and the ad can be shown only from there; finishing
    // it with true is what earns the revive.
    ASSERT_TRUE(StepUntil([&] { return offer.IsReviveMenuOpened(); }, 6.0f));
    offer.ShowAd();
    ads->Finish(true);
    runtime.StepFixed();
    auto& floors = game::FloorManager::Instance();
    EXPECT_NE(floors.GetFloor(dog->transform().position()), floors.GetPlayerFloor());
    EXPECT_EQ(dog->CurrentState(), DogState::Patrolling);
    // An enabled agent is needed for the dog to walk again after the kill.
    EXPECT_TRUE(dog->agent->enabled());
}

// Taken with E, a piece counts on the HUD's meat icon and the first one tells how to throw it;
// a throw counts down.
TEST_F(ShippedDog, PiecesTakenCountOnTheHudAndTheFirstTellsHowToThrow) {
    Open(Enemy::Dog, Difficulty::Casual);
    // The list is taken once and used for both pickups; the pieces in it are switched off when
    // taken, so the pointers still serve afterwards.
    const auto pieces = engine::FindObjectsOfType<game::Meat>();
    ASSERT_GE(pieces.size(), 2u);
    engine::GameObject* countObject = engine::GameObject::Find("MeatCount");
    auto* feedbackLine = engine::FindObjectOfType<game::FeedbackLabel>();
    ASSERT_NE(countObject, nullptr);
    ASSERT_NE(feedbackLine, nullptr);
    engine::Text* count = countObject->GetComponent<engine::Text>();
    engine::Text* hint = feedbackLine->textField.Get();
    const std::string howToThrow = engine::Tr("PressTheMeatButton");
    // Without this check an untranslated key would satisfy the comparisons below just as well.
    ASSERT_NE(howToThrow, "PressTheMeatButton") << "the hint has its English text";

    ASSERT_TRUE(TakeWithE(*pieces[0]));
    runtime.StepFixed();
    EXPECT_EQ(count->text, "1");
    EXPECT_EQ(hint->text, howToThrow);
    // The label shows the latest text, so the collected messages are counted to see how often the
    // hint was really sent.
    EXPECT_EQ(std::count(feedback.begin(), feedback.end(), howToThrow), 1);
    EXPECT_EQ(testsupport::RecordedSounds::Plays("DogFx", "meatCollect"), 1);

    ASSERT_TRUE(TakeWithE(*pieces[1]));
    runtime.StepFixed();
    EXPECT_EQ(count->text, "2");
    EXPECT_EQ(std::count(feedback.begin(), feedback.end(), howToThrow), 1) << "only the first";
    // The manager's own stock must agree with the number drawn on the HUD.
    EXPECT_EQ(engine::FindObjectOfType<game::MeatManager>()->GetAvailableMeat(), 2);

    Messenger::post(Messages::THROW_MEAT);
    runtime.StepFixed();
    EXPECT_EQ(count->text, "1");
    EXPECT_EQ(meatLeft, 1);
}

// A piece thrown in the open lands on the floor ahead; the dog that comes by notices it, eats
// for 5.25 s blind to the player, and then hunts again.
TEST_F(ShippedDog, AThrownPieceTheDogNoticesIsEatenAndThenItHuntsAgain) {
    Open(Enemy::Dog, Difficulty::Casual);
    ClearMeat();
    Hide();
    Wake();
    // Keeps the dog where it is until it is warped to the piece, so it cannot find the meat early.
    dog->patrolSpeed = dog->agent->speed = 0.0f;
    // Puts one piece in the player's stock directly, since the level's own pieces have been
    // switched off.
    Messenger::post(Messages::MEAT_COLLECTED);
    const glm::vec3 feet = player->transform().position();
    Face(0.0f);  // north, along the staff room from the way out
    engine::GameObject* piece = ThrowAndLetItSettle();
    ASSERT_NE(piece, nullptr);
    const glm::vec3 rest = piece->transform().position();
    EXPECT_NEAR(rest.y, feet.y, kLyingOnAnySide) << "lies on the floor";
    // Yaw 0 looks along +Z, so a throw ahead shows as a greater z.
    EXPECT_GT(rest.z - feet.z, 1.5f) << "landed ahead";
    const auto thrown = testsupport::RecordedSounds::PlaysOf("DogFx", "meatThrow");
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_LT(glm::distance(thrown.front().position, feet), 0.1f) << "heard where the player is";
    ASSERT_TRUE(chase.empty());

    // The dog comes by, on the far side of the piece.
    dog->agent->Warp(rest + glm::vec3(0.0f, 0.0f, 0.6f));
    // The dog stands 0.6 m from the piece and cannot walk, so noticing it must happen from this
    // spot.
    ASSERT_TRUE(StepUntil([&] { return dog->CurrentState() == DogState::Eating; }, 1.0f));
    const double eatingFrom = engine::Time::time();
    EXPECT_EQ(meatConsumed, 1);
    // From the first bite the player can no longer pick the piece up from under the dog.
    EXPECT_FALSE(piece->GetComponent<game::Meat>()->canBeCollected);
    Show();  // in plain sight now, yet it eats on
    // The piece disappears partway through the meal; the state is checked right after to show that
    // the dog is still busy when it has gone.
    ASSERT_TRUE(StepUntil([&] { return !piece->activeSelf(); }, 2.5f)) << "gone once eaten";
    EXPECT_EQ(dog->CurrentState(), DogState::Eating);
    ASSERT_TRUE(StepUntil([&] { return dog->CurrentState() != DogState::Eating; }, 5.0f));
    EXPECT_NEAR(engine::Time::time() - eatingFrom, 5.25, 0.15);
    const auto eating = testsupport::RecordedSounds::PlaysOf("DogFx", "eat");
    ASSERT_EQ(eating.size(), 1u) << "on the player's floor";
    // The sound is not heard at once but 1.25 s into the meal, and a single time.
    EXPECT_NEAR(eating.front().time - eatingFrom, 1.25, 0.1);
    EXPECT_TRUE(chase.empty()) << "blind while eating";
    // The player has been visible since Show, so the first CHASE comes as soon as the dog can see
    // again; true means a chase that begins.
    ASSERT_TRUE(StepUntil([&] { return !chase.empty(); }, 1.0f)) << "it hunts again";
    EXPECT_TRUE(chase.front());
}

// Facing a wall half a metre away, the piece starts short of it and lands in the room.
TEST_F(ShippedDog, AThrowAtAWallLandsBeforeIt) {
    Open(Enemy::Dog, Difficulty::Casual);
    ClearMeat();
    const glm::vec3 start = player->transform().position();
    const glm::vec3 chest(0.0f, game::MeatManager::kThrowHeight, 0.0f);
    // Limits the ray to the wall layer, and triggers are ignored below, so neither furniture on
    // other layers nor an invisible zone is taken for the wall.
    const engine::LayerMask walls = engine::LayerMask::GetMask({"Walls"});
    std::optional<engine::RaycastHit> wall;
    float yaw = 0.0f;
    // Looks in four directions and ends at the first hit. The yaw is stored after the ray is cast
    // and before the loop's condition is tested again, so it belongs to the wall that was found.
    for (float turn = 0.0f; turn < 360.0f && !wall; turn += 90.0f) {
        const glm::vec3 along(std::sin(glm::radians(turn)), 0.0f, std::cos(glm::radians(turn)));
        wall = engine::Physics::Raycast(start + chest, along, 6.0f, walls,
                                        engine::QueryTriggerInteraction::Ignore);
        yaw = turn;
    }
    ASSERT_TRUE(wall) << "a wall within 6 m of the start";
    const glm::vec3 along(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw)));
    // The hit point is at throwing height, so the chest offset is taken off again, and half a
    // metre back along the ray. A wall 4 m ahead puts the player 3.5 m from the start.
    const glm::vec3 feet = wall->point - chest - along * 0.5f;
    player->transform().SetPosition({feet.x, start.y, feet.z});
    Face(yaw);
    Messenger::post(Messages::MEAT_COLLECTED);
    engine::GameObject* piece = ThrowAndLetItSettle();
    ASSERT_NE(piece, nullptr);
    const glm::vec3 rest = piece->transform().position();
    // The dot product measures how far past the wall the piece lies along the throw: 0.3 m short
    // of it gives -0.3, and anything positive would be behind it.
    EXPECT_LT(glm::dot(rest - wall->point, along), 0.0f) << "on the player's side of the wall";
    EXPECT_NEAR(rest.y, start.y, kLyingOnAnySide) << "on the floor";
}

TEST_F(ShippedDog, AThrowWithNoMeatDoesNothing) {
    Open(Enemy::Dog);
    // Switched-off pieces are counted too, so a piece that appeared and vanished again within the
    // second would still show.
    const std::size_t before = engine::FindObjectsOfType<game::Meat>(true).size();
    Messenger::post(Messages::THROW_MEAT);
    StepSeconds(1.0f);
    EXPECT_EQ(meatLeft, 0);
    EXPECT_EQ(engine::FindObjectsOfType<game::Meat>(true).size(), before);
    EXPECT_EQ(testsupport::RecordedSounds::Plays("DogFx", "meatThrow"), 0);
}

TEST_F(ShippedDog, OutsideDogRoundsMeatAndItsButtonAreOff) {
    Open(Enemy::Krasue);
    EXPECT_TRUE(engine::FindObjectsOfType<game::Meat>().empty());
    // The plain search skips inactive objects and this one does not; together they show that the
    // pieces are in the level but off.
    EXPECT_FALSE(engine::FindObjectsOfType<game::Meat>(true).empty()) << "placed, switched off";
    for (game::MeatButton* button : engine::FindObjectsOfType<game::MeatButton>(true))
        EXPECT_FALSE(button->gameObject().activeInHierarchy());
    EXPECT_EQ(dog, nullptr);
}

}  // namespace
