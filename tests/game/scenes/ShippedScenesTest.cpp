// The level scenes as a player meets them: opened through the game's own registration, the way
// `nokthar --level` opens them, and checked for what each level must carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonFootsteps.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/MoneyBagsVisionEffect.h"
#include "game/abilities/MoreEyesManager.h"
#include "game/abilities/Potion.h"
#include "game/abilities/PotionEffectButton.h"
#include "game/abilities/PotionEffectManager.h"
#include "game/core/EncryptedValuesManager.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TimeCheating.h"
#include "game/death/PauseManager.h"
#include "game/enemies/CharlieManager.h"
#include "game/enemies/CharliePortal.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyParent.h"
#include "game/enemies/Meat.h"
#include "game/enemies/MeatButton.h"
#include "game/house/BlackoutIfSameFloor.h"
#include "game/house/BlackoutManager.h"
#include "game/house/BlackoutPc.h"
#include "game/house/Blink.h"
#include "game/house/Candle.h"
#include "game/house/Interactable.h"
#include "game/house/InteractableHandler.h"
#include "game/house/InteractableHighlight.h"
#include "game/house/InteractionManager.h"
#include "game/house/Lamp.h"
#include "game/house/LightmapBlackoutHandler.h"
#include "game/house/Negatoscope.h"
#include "game/house/ThunderStrikes.h"
#include "game/house/doors/Door.h"
#include "game/house/furniture/Freezer.h"
#include "game/house/furniture/OpeningFurniture.h"
#include "game/house/furniture/Suitcase.h"
#include "game/results/journal/JournalData.h"
#include "game/round/CollectibleAnimationHandler.h"
#include "game/round/MoneyBag.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::Difficulty;
using game::GameState;
using game::Level;

constexpr int kStoredPlayCounter = 500;  ///< rounds an old install has played

// What a player of one level must meet.
struct ShippedLevel {
    Level level;
    Difficulty difficulty;
    int thunderVolumes;  ///< the lightning by a window
    int computers;       ///< screens that flash blue in a blackout
    int xrayViewers;     ///< glow when the lights go out
    bool highlights;     ///< objects glow near the player
    game::Enemy enemy = game::Enemy::Krasue;
};

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << game::ToString(level.level) << " on " << game::ToString(level.difficulty) << " vs "
         << game::ToString(level.enemy);
}

// An axis-aligned box, and whether a segment passes through it (the slab test).
struct Box {
    glm::vec3 min;
    glm::vec3 max;
    bool Crosses(const glm::vec3& from, const glm::vec3& to) const {
        float enter = 0.0f;
        float leave = 1.0f;
        const glm::vec3 span = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(span[axis]) < 1e-6f) {
                if (from[axis] < min[axis] || from[axis] > max[axis])
                    return false;
                continue;
            }
            float a = (min[axis] - from[axis]) / span[axis];
            float b = (max[axis] - from[axis]) / span[axis];
            if (a > b)
                std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
            if (enter > leave)
                return false;
        }
        return true;
    }
};

// Feet within a door's reach open it: its player trigger spans the doorway's cell and a metre
// to either side.
bool InADoorway(const glm::vec3& feet, const std::vector<glm::vec3>& doorways) {
    constexpr float kDoorReach = 1.0f;  ///< [m]
    for (const glm::vec3& door : doorways) {
        if (std::abs(feet.x - door.x) < kDoorReach && std::abs(feet.z - door.z) < kDoorReach &&
            std::abs(feet.y - door.y) < kDoorReach)
            return true;
    }
    return false;
}

// Lies inside a piece of furniture and is taken as it opens.
bool Held(const engine::GameObject& item) {
    for (game::OpeningFurniture* furniture :
         engine::FindObjectsOfType<game::OpeningFurniture>(true)) {
        if (furniture->collectible.Get() == &item)
            return true;
    }
    return false;
}

// The object itself or one of its parts.
bool PartOf(const engine::GameObject& part, const engine::GameObject& whole) {
    for (const engine::GameObject* at = &part; at; at = at->parent()) {
        if (at == &whole)
            return true;
    }
    return false;
}

template <typename T>
int Count() {
    return static_cast<int>(engine::FindObjectsOfType<T>().size());
}

class ShippedScenesTest : public ::testing::TestWithParam<ShippedLevel> {
protected:
    ShippedScenesTest() {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        // An install that has played before and owns a chapter.
        engine::Preferences::SetInt(game::PreferenceKeys::kPlayCounter, kStoredPlayCounter);
        engine::SecurePreferences::SetInt(game::PreferenceKeys::kHospitalLevel, 1);
        GameState::level = GetParam().level;
        GameState::difficulty = GetParam().difficulty;
        GameState::enemy = GetParam().enemy;
        game::StartRoundNow();
        runtime.StepFrames(60);
    }
    ~ShippedScenesTest() override { game::ShutdownGame(); }

    testsupport::GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    testsupport::TemporaryDataDirectory data{"shipped"};
    engine::Runtime runtime;
};

TEST_P(ShippedScenesTest, TheBootsLoadsHaveRunOnTheWayIn) {
    EXPECT_EQ(GameState::playCounter, kStoredPlayCounter + 1) << "the stored count goes on";
    EXPECT_EQ(engine::Preferences::GetInt(game::PreferenceKeys::kPlayCounter, 0),
              kStoredPlayCounter + 1);
    EXPECT_EQ(GameState::hospitalUnlocked, std::optional<bool>(true)) << "unlocks loaded";
    EXPECT_EQ(Count<game::EncryptedValuesManager>(), 1);
    EXPECT_EQ(Count<game::TimeCheating>(), 1);
}

TEST_P(ShippedScenesTest, TheLightSwitchHoldsTheLevelsLightsAndTheirFlicker) {
    ASSERT_EQ(Count<game::BlackoutManager>(), 1);
    const auto& handlers = game::BlackoutManager::Instance().blackoutHandlers;
    EXPECT_EQ(static_cast<int>(handlers.size()), 1 + GetParam().xrayViewers);
    EXPECT_EQ(Count<game::LightmapBlackoutHandler>(), 1);
    EXPECT_EQ(Count<game::Negatoscope>(), GetParam().xrayViewers);
    EXPECT_GE(Count<game::BlackoutIfSameFloor>(), 1);
    EXPECT_GT(Count<game::Lamp>(), 0);
    EXPECT_EQ(Count<game::BlackoutPc>(), GetParam().computers);
    EXPECT_EQ(Count<game::ThunderStrikes>(), GetParam().thunderVolumes);
    EXPECT_GT(Count<game::Candle>(), 0);
    for (game::Candle* candle : engine::FindObjectsOfType<game::Candle>())
        EXPECT_TRUE(candle->fire) << candle->gameObject().name() << " has no flame";
    EXPECT_GT(Count<engine::Light>(), 10);
}

TEST_P(ShippedScenesTest, TheHudCarriesTheRunWarningAndTheFoundItemPulses) {
    ASSERT_EQ(Count<game::Blink>(), 1);
    engine::Text* run = game::Blink::Instance().run.Get();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->text, "RUN!");
    game::Messenger::post(game::Messages::CHASE, true);
    bool shown = false;
    for (int frame = 0; frame < 90 && !shown; ++frame) {
        runtime.StepFrames(1);
        shown = run->enabled();
    }
    EXPECT_TRUE(shown) << "the warning blinks during a chase";

    ASSERT_EQ(Count<game::InteractableHandler>(), 1);
    auto* handler = engine::FindObjectOfType<game::InteractableHandler>();
    for (const auto* animator :
         {&handler->sackAnimator, &handler->eyeAnimator, &handler->meatAnimator,
          &handler->sawAnimator, &handler->safeCodeAnimator})
        EXPECT_TRUE(*animator);

    auto& animations = game::CollectibleAnimationHandler::Instance();
    EXPECT_TRUE(animations.bagAnimationTarget);
    EXPECT_TRUE(animations.eyeAnimationTarget) << "a picked-up eye flies into its icon";
    EXPECT_TRUE(animations.meatAnimationTarget);
}

TEST_P(ShippedScenesTest, TappableThingsGlowOnlyOnTheEasyDifficulties) {
    const auto highlights = engine::FindObjectsOfType<game::InteractableHighlight>(true);
    ASSERT_FALSE(highlights.empty());
    for (game::MoneyBag* bag : engine::FindObjectsOfType<game::MoneyBag>()) {
        EXPECT_NE(bag->gameObject().GetComponentInChildren<game::InteractableHighlight>(true),
                  nullptr)
            << bag->gameObject().name();
    }
    // What is out this round has started and knows the difficulty.
    for (game::InteractableHighlight* highlight :
         engine::FindObjectsOfType<game::InteractableHighlight>())
        EXPECT_EQ(highlight->highlightEnabled, GetParam().highlights)
            << highlight->gameObject().name();
}

// One icon shows in the objective, whatever pauses come; the escape takes the bag icon away
// for good.
TEST_P(ShippedScenesTest, TheObjectiveShowsOneIconThroughPauses) {
    engine::GameObject* bag = engine::GameObject::Find("MoneyBagIcon");
    engine::GameObject* sweets = engine::GameObject::Find("SweetsIcon");
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(sweets, nullptr);
    auto visible = [](engine::GameObject* icon) {
        return icon->activeInHierarchy() && icon->GetComponent<engine::Image>()->enabled();
    };
    for (game::Messages pause : {game::Messages::PAUSE, game::Messages::GHOST_VISION}) {
        game::Messenger::post(pause, true);
        EXPECT_FALSE(visible(bag));
        game::Messenger::post(pause, false);
        EXPECT_TRUE(visible(bag));
        EXPECT_FALSE(visible(sweets)) << "the sweets icon stays away outside the Halloween mode";
    }
    bag->GetComponent<engine::Image>()->SetEnabled(false);  // as the escape opening does
    game::Messenger::post(game::Messages::PAUSE, true);
    game::Messenger::post(game::Messages::PAUSE, false);
    EXPECT_FALSE(visible(bag)) << "the escape's hidden icon comes back after a pause";
}

// The more-eyes window pauses the round as the pause menu does, and Escape closes it. The
// game has no advertising yet, so a video that can be shown is lent for the offer.
TEST_P(ShippedScenesTest, TheMoreEyesWindowPausesTheRoundAndEscapeClosesIt) {
    runtime.AddSystem(std::make_unique<testsupport::FakeAds>()).interstitialDue = false;
    auto& window = game::MoreEyesManager::Instance();
    window.OpenWindow();
    ASSERT_TRUE(window.isOpen);
    EXPECT_TRUE(game::PauseManager::Instance().IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the monster cannot hunt a frozen player";
    const double before = engine::Time::time();
    runtime.StepFrames(30);
    EXPECT_EQ(engine::Time::time(), before);

    engine::Input::QueueKey(engine::Key::Escape, true);
    runtime.StepFrames(1);
    engine::Input::QueueKey(engine::Key::Escape, false);
    runtime.StepFrames(1);
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(game::PauseManager::Instance().IsPauseMenuOpen()) << "no pause menu over it";
    EXPECT_FALSE(game::PauseManager::Instance().IsPaused());
    runtime.StepFrames(30);
    EXPECT_GT(engine::Time::time(), before);
}

// From every spot a player can stand on near a tappable thing, the tap that reaches it must not
// pass through a wall, a closed door, a banister or the sides of a cabinet on its way.
TEST_P(ShippedScenesTest, NothingIsTakenThroughAWallADoorOrABanister) {
    constexpr float kEyeHeight = 1.6f;  ///< of the player's camera above the feet [m]
    constexpr float kSearch = 2.4f;     ///< around each object, past the crosshair's reach [m]
    constexpr float kStep = 0.12f;      ///< between two standing spots tried [m]
    constexpr float kGround = 0.25f;    ///< a spot this close to the navmesh stands on it [m]
    constexpr float kOverRail = 1.2f;   ///< no reaching over a banister below this [m]
    constexpr float kTapRadius = game::InteractionManager::kTapRadius;
    const engine::LayerMask tappable = engine::LayerMask::GetMask({"Interactable"});
    const engine::LayerMask solid = engine::LayerMask::GetMask({"Walls", "Doors", "Furniture"});
    std::vector<glm::vec3> doorways;
    for (game::Door* door : engine::FindObjectsOfType<game::Door>())
        doorways.push_back(door->transform().position());
    // Every spot a bag or an eye may lie on, not only this round's draw.
    for (game::Interactable* item : engine::FindObjectsOfType<game::Interactable>(true))
        item->gameObject().SetActive(true);
    runtime.StepFrames(1);
    // Over a banister counts too: up to a doorway's height above its rail.
    std::vector<Box> banisterScreens;
    for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
        const engine::GameObject* banister = &box->gameObject();
        if (banister->name() != "Banister")
            continue;
        const glm::vec3 half = banister->transform().localScale() * 0.5f;
        const glm::vec3 at = banister->transform().position();
        banisterScreens.push_back({at - half, at + half + glm::vec3(0.0f, kOverRail, 0.0f)});
    }
    std::vector<std::string> reachedThrough;
    std::vector<std::string> lockedAway;
    for (game::Interactable* item : engine::FindObjectsOfType<game::Interactable>()) {
        auto* renderer = item->gameObject().GetComponentInChildren<engine::MeshRenderer>();
        if (!renderer)
            continue;
        const glm::vec3 target = renderer->worldBounds().center;
        bool takeable = false;
        for (float dx = -kSearch; dx <= kSearch; dx += kStep) {
            for (float dz = -kSearch; dz <= kSearch; dz += kStep) {
                const glm::vec3 probe = target + glm::vec3(dx, -1.0f, dz);
                const engine::NavMeshHit ground = engine::NavMesh::SamplePosition(probe, 1.5f);
                if (!ground.hit || glm::length(glm::vec2(ground.position.x - probe.x,
                                                         ground.position.z - probe.z)) > kGround)
                    continue;
                const glm::vec3 eye = ground.position + glm::vec3(0.0f, kEyeHeight, 0.0f);
                // A head inside a flight or a wall is no place a player stands; in a doorway
                // the door stands open for them.
                if (!engine::Physics::OverlapSphere(eye, kTapRadius, solid).empty() ||
                    InADoorway(ground.position, doorways))
                    continue;
                const glm::vec3 toTarget = target - eye;
                const float distance = glm::length(toTarget);
                if (distance > game::InteractionManager::kCrosshairReach)
                    continue;
                const glm::vec3 direction = toTarget / distance;
                const auto tap = engine::Physics::SphereCast(
                    eye, kTapRadius, direction, game::InteractionManager::kCrosshairReach,
                    tappable);
                if (!tap || &tap->collider->gameObject() != &item->gameObject() ||
                    tap->collider->gameObject().CompareTag(game::InteractionManager::kBlockerTag))
                    continue;
                const auto wall = engine::Physics::Raycast(eye, direction, tap->distance, solid);
                std::string through;
                if (wall && !PartOf(wall->collider->gameObject(), item->gameObject()))
                    through = wall->collider->gameObject().name();
                for (const Box& screen : banisterScreens) {
                    if (through.empty() && screen.Crosses(eye, eye + direction * tap->distance))
                        through = "over a banister";
                }
                if (through.empty()) {
                    takeable = true;
                } else {
                    reachedThrough.push_back(item->gameObject().name() + " through " + through);
                    dx = dz = kSearch + 1.0f;  // one report per object
                }
            }
        }
        // The shields must not lock a bag or an eye away: each is taken from somewhere.
        const std::string& tag = item->gameObject().tag();
        if (!takeable && (tag == "MoneyBag" || tag == "eyes") && !Held(item->gameObject()))
            lockedAway.push_back(item->gameObject().name());
    }
    EXPECT_TRUE(reachedThrough.empty()) << ::testing::PrintToString(reachedThrough);
    EXPECT_TRUE(lockedAway.empty()) << ::testing::PrintToString(lockedAway);
}

// Furniture holds bags and eyes that are taken as it opens, and notes for the journal.
TEST_P(ShippedScenesTest, FurnitureHoldsThingsAndNotes) {
    int holding = 0;
    int taken = 0;
    for (game::OpeningFurniture* furniture :
         engine::FindObjectsOfType<game::OpeningFurniture>(true)) {
        engine::GameObject* inside = furniture->collectible.Get();
        if (!inside)
            continue;
        ++holding;
        inside->SetActive(true);  // as if this round drew it
        runtime.StepFrames(1);
        furniture->Clicked();
        runtime.StepFrames(60);
        EXPECT_FALSE(inside->activeInHierarchy()) << inside->name() << " is taken as it opens";
        ++taken;
    }
    EXPECT_GE(holding, 2);
    EXPECT_EQ(taken, holding);
    int notes = 0;
    for (game::Suitcase* suitcase : engine::FindObjectsOfType<game::Suitcase>(true)) {
        if (!suitcase->suitcase)
            continue;
        ++notes;
        suitcase->Clicked();
        EXPECT_TRUE(suitcase->suitcase->IsUnlocked()) << "the note is read into the journal";
    }
    for (game::Freezer* freezer : engine::FindObjectsOfType<game::Freezer>(true))
        notes += freezer->journalEntry ? 1 : 0;
    EXPECT_GE(notes, 1);
}

// The effect the scheduler runs now, by its object's name.
std::string RunningEffect() {
    game::PotionEffect* effect = game::PotionEffectManager::Instance().currentEffect.Get();
    return effect ? effect->gameObject().name() : "none";
}

// The kinds to drink, one after the other, for the effect named: alone or in a combination.
std::vector<int> DrinksFor(const std::string& effect) {
    auto& manager = game::PotionEffectManager::Instance();
    const int kinds = manager.basicEffectsCount;
    for (int id = 0; id < kinds; ++id) {
        if (manager.basicEffects[static_cast<std::size_t>(id)]->gameObject().name() == effect)
            return {id};
    }
    for (std::size_t index = 0; index < manager.compoundEffects.size(); ++index) {
        if (manager.compoundEffects[index]->gameObject().name() == effect)
            return {static_cast<int>(index) / kinds, static_cast<int>(index) % kinds};
    }
    return {};
}

// Drinks the kinds that give the effect named, a second apart; false when none gives it.
bool DrinkFor(engine::Runtime& runtime, const std::string& effect) {
    const std::vector<int> drinks = DrinksFor(effect);
    for (int kind : drinks) {
        game::Messenger::post(game::Messages::POTION_CONSUMED, kind);
        runtime.StepFrames(60);
    }
    return !drinks.empty();
}

// Bottles stand in the level, coloured as the icons on the walls tell. One is drunk with E: its
// effect's icon and countdown show, a second bottle combines, and the end fades back.
TEST_P(ShippedScenesTest, APotionIsDrunkWithEAndItsEffectShowsAndEnds) {
    const auto bottles = engine::FindObjectsOfType<game::Potion>();
    ASSERT_FALSE(bottles.empty());
    EXPECT_LE(bottles.size(), static_cast<std::size_t>(game::PotionEffectManager::kMostBottles));
    const auto zeroIcons = engine::GameObject::FindGameObjectsWithTag("Potion0");
    ASSERT_FALSE(zeroIcons.empty());
    const glm::vec4 kindZero = zeroIcons.front()
                                   ->FindChild("icon")
                                   ->GetComponent<engine::MeshRenderer>()
                                   ->sharedMaterial()
                                   ->color();
    for (game::Potion* bottle : bottles) {
        const glm::vec4 glass = bottle->meshRenderer->sharedMaterial()->color();
        EXPECT_EQ(glass == kindZero, bottle->id == 0) << bottle->gameObject().name();
    }

    // Stand a step from a bottle, look at it and press E, as in a window.
    engine::Application::SetScreenSize(1280, 720);
    engine::Input::SetMouseAsTouch(false);
    engine::Input::SetCursorLocked(true);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    auto* controller = player->GetComponent<engine::FirstPersonController>();
    auto* head = player->GetComponentInChildren<engine::FirstPersonCamera>();
    ASSERT_NE(head, nullptr);
    const float clearFog = engine::Shader::GetGlobalFloat("_FalloffFactor");
    game::Potion* drunk = nullptr;
    for (game::Potion* bottle : bottles) {
        const glm::vec3 glass = bottle->meshRenderer->worldBounds().center;
        for (int turn = 0; turn < 8 && !drunk; ++turn) {
            const float angle = glm::radians(45.0f * static_cast<float>(turn));
            const glm::vec3 probe = glass + glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
            const engine::NavMeshHit ground = engine::NavMesh::SamplePosition(probe, 1.0f);
            if (!ground.hit || glm::distance(glm::vec2(ground.position.x, ground.position.z),
                                             glm::vec2(probe.x, probe.z)) > 0.2f)
                continue;
            player->transform().SetPosition(ground.position);
            const glm::vec3 eye = ground.position + glm::vec3(0.0f, 1.6f, 0.0f);
            const glm::vec3 look = glass - eye;
            controller->SetYaw(glm::degrees(std::atan2(look.x, look.z)));
            head->SetPitch(
                glm::degrees(std::atan2(look.y, glm::length(glm::vec2(look.x, look.z)))));
            runtime.StepFrames(2);
            engine::Input::QueueKey(engine::Key::E, true);
            runtime.StepFrames(1);
            engine::Input::QueueKey(engine::Key::E, false);
            runtime.StepFrames(1);
            if (!bottle->gameObject().activeSelf())
                drunk = bottle;
        }
        if (drunk)
            break;
    }
    ASSERT_NE(drunk, nullptr) << "no bottle could be drunk with E";
    runtime.StepFrames(30);
    const std::string first = RunningEffect();
    EXPECT_NE(first, "none");
    auto* button = engine::FindObjectOfType<game::PotionEffectButton>();
    ASSERT_NE(button, nullptr);
    const std::string countdown = button->counter->text;
    EXPECT_EQ(countdown.rfind("0:", 0), 0u) << "the countdown shows: " << countdown;
    if (first != "SprintEffect" && first != "ExtraEyesEffect") {
        EXPECT_TRUE(button->circle->enabled()) << first << " shows its icon";
    }

    game::Messenger::post(game::Messages::POTION_CONSUMED, 1 - drunk->id);
    runtime.StepFrames(30);
    EXPECT_NE(RunningEffect(), first) << "a second potion combines";
    runtime.StepFrames(60 * 120);
    EXPECT_EQ(RunningEffect(), "none");
    EXPECT_FALSE(button->circle->enabled());
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_FalloffFactor"), clearFog);
}

// Bags vision: every bag carries a glow that only the bags camera draws, over every wall. The
// cloak: the monster's sight lets the player by.
TEST_P(ShippedScenesTest, TheBagsGlowThroughWallsAndTheCloakHidesThePlayer) {
    auto* bagsVision = engine::FindObjectOfType<game::MoneyBagsVisionEffect>();
    ASSERT_NE(bagsVision, nullptr);
    engine::GameObject* cameraObject = bagsVision->GetEffectCamera();
    ASSERT_NE(cameraObject, nullptr);
    auto* bagsCamera = cameraObject->GetComponent<engine::Camera>();
    const int layer = engine::Layers::NameToLayer("MoneyBagsVision");
    EXPECT_EQ(bagsCamera->cullingMask, 1u << layer);
    EXPECT_EQ(bagsCamera->clearFlags, engine::CameraClearFlags::Depth) << "drawn over the walls";
    EXPECT_FALSE(engine::Camera::main()->DrawsLayer(layer)) << "the eyes alone never see it";
    const auto bags = engine::FindObjectsOfType<game::MoneyBag>(true);
    ASSERT_FALSE(bags.empty());
    for (game::MoneyBag* bag : bags) {
        ASSERT_TRUE(bag->potionEffectRenderer) << bag->gameObject().name();
        EXPECT_EQ(bag->potionEffectRenderer->gameObject().layer(), layer);
    }

    ASSERT_TRUE(DrinkFor(runtime, "MoneyBagsVisionEffect")) << "some potion gives bags vision";
    EXPECT_EQ(RunningEffect(), "MoneyBagsVisionEffect");
    EXPECT_TRUE(cameraObject->activeSelf());
    EXPECT_TRUE(bagsCamera->enabled());

    game::Messenger::post(game::Messages::COUNTDOWN, 0);
    game::Messenger::post(game::Messages::COUNTDOWN_FINISHED);  // the bags vision ends first
    runtime.StepFrames(30);
    EXPECT_FALSE(cameraObject->activeSelf());
    ASSERT_TRUE(DrinkFor(runtime, "CloakEffect")) << "some potion cloaks";
    EXPECT_EQ(RunningEffect(), "CloakEffect");
    game::EnemyParent* monster = game::EnemyManager::Instance().CurrentEnemy();
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(monster->isPlayerCloaked);
    runtime.StepFrames(60 * 60);
    EXPECT_FALSE(monster->isPlayerCloaked) << "the cloak wears off";
}

// The drunk potion: the player's walk, head and steps all take the drunk state, and lose it
// when the potion wears off.
TEST_P(ShippedScenesTest, TheDrunkPotionMakesThePlayersWalkHeadAndStepsDrunk) {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* walk = player->GetComponent<engine::FirstPersonController>();
    auto* head = player->GetComponentInChildren<engine::FirstPersonCamera>();
    auto* steps = player->GetComponent<engine::FirstPersonFootsteps>();
    ASSERT_TRUE(walk && head && steps);
    ASSERT_TRUE(DrinkFor(runtime, "DrunkEffect")) << "some potion makes the player drunk";
    ASSERT_EQ(RunningEffect(), "DrunkEffect");
    EXPECT_TRUE(walk->IsStateOn("Drunk"));
    EXPECT_TRUE(head->IsStateOn("Drunk"));
    EXPECT_TRUE(steps->IsStateOn("Drunk"));
    runtime.StepFrames(60 * 60);
    EXPECT_EQ(RunningEffect(), "none");
    EXPECT_FALSE(walk->IsStateOn("Drunk"));
    EXPECT_FALSE(head->IsStateOn("Drunk"));
    EXPECT_FALSE(steps->IsStateOn("Drunk"));
}

// The round's monster hunts; the portals stand only where Charlie travels, the meat and its
// throw button only where the dog eats.
TEST_P(ShippedScenesTest, TheRoundsMonsterHuntsAndPortalsStandOnlyForCharlie) {
    const game::Enemy enemy = GetParam().enemy;
    game::EnemyParent* monster = game::EnemyManager::Instance().CurrentEnemy();
    ASSERT_NE(monster, nullptr);
    const char* expected = enemy == game::Enemy::Charlie ? "Enemy_Charlie"
                           : enemy == game::Enemy::Dog   ? "Enemy_Dog"
                                                         : "Enemy_Krasue";
    EXPECT_EQ(monster->gameObject().name(), expected);
    const bool charlieTravels = enemy == game::Enemy::Charlie || enemy == game::Enemy::Double;
    EXPECT_EQ(Count<game::CharlieManager>(), charlieTravels ? 1 : 0);
    const auto portals = engine::FindObjectsOfType<game::CharliePortal>(true);
    EXPECT_GE(portals.size(), 2u) << "every level has its portals";
    for (game::CharliePortal* portal : portals) {
        EXPECT_EQ(portal->gameObject().activeInHierarchy(), charlieTravels)
            << portal->gameObject().name();
        EXPECT_TRUE(portal->entryPoint);
    }
    const bool dogRound = enemy == game::Enemy::Dog;
    const auto meat = engine::FindObjectsOfType<game::Meat>(true);
    EXPECT_GE(meat.size(), 2u) << "every level has its meat";
    for (game::Meat* piece : meat)
        EXPECT_EQ(piece->gameObject().activeInHierarchy(), dogRound) << piece->gameObject().name();
    const auto buttons = engine::FindObjectsOfType<game::MeatButton>(true);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->gameObject().activeInHierarchy(), dogRound);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ShippedScenesTest,
    ::testing::Values(
        ShippedLevel{Level::Mansion, Difficulty::Normal, 1, 1, 0, false},
        ShippedLevel{Level::Mansion, Difficulty::Casual, 1, 1, 0, true},
        ShippedLevel{Level::Hospital, Difficulty::Easy, 0, 2, 2, true},
        ShippedLevel{Level::School, Difficulty::Hard, 0, 0, 0, false},
        ShippedLevel{Level::Hospital, Difficulty::Normal, 0, 2, 2, false, game::Enemy::Charlie},
        ShippedLevel{Level::Mansion, Difficulty::Normal, 1, 1, 0, false, game::Enemy::Double},
        ShippedLevel{Level::School, Difficulty::Normal, 0, 0, 0, false, game::Enemy::Dog}));

}  // namespace
