// The level scenes as a player meets them: opened through the game's own registration, the way
// `nokthar --level` opens them, and checked for what each level must carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/MoreEyesManager.h"
#include "game/core/EncryptedValuesManager.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TimeCheating.h"
#include "game/death/PauseManager.h"
#include "game/house/BlackoutIfSameFloor.h"
#include "game/house/BlackoutManager.h"
#include "game/house/BlackoutPc.h"
#include "game/house/Blink.h"
#include "game/house/Candle.h"
#include "game/house/InteractableHandler.h"
#include "game/house/InteractableHighlight.h"
#include "game/house/Lamp.h"
#include "game/house/LightmapBlackoutHandler.h"
#include "game/house/Negatoscope.h"
#include "game/house/ThunderStrikes.h"
#include "game/round/CollectibleAnimationHandler.h"
#include "game/round/MoneyBag.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"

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
};

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << game::ToString(level.level) << " on " << game::ToString(level.difficulty);
}

template <typename T>
int Count() {
    return static_cast<int>(engine::FindObjectsOfType<T>().size());
}

class ShippedScenesTest : public ::testing::TestWithParam<ShippedLevel> {
protected:
    ShippedScenesTest() {
        dataDirectory = std::filesystem::temp_directory_path() /
                        ("nokthar-shipped-" + std::string(game::ToString(GetParam().level)) + "-" +
                         std::string(game::ToString(GetParam().difficulty)));
        std::filesystem::remove_all(dataDirectory);
        game::InstallGame(runtime, {dataDirectory, NOKTHAR_CONTENT_DIR});
        // An install that has played before and owns a chapter.
        engine::Preferences::SetInt(game::PreferenceKeys::kPlayCounter, kStoredPlayCounter);
        engine::SecurePreferences::SetInt(game::PreferenceKeys::kHospitalLevel, 1);
        GameState::level = GetParam().level;
        GameState::difficulty = GetParam().difficulty;
        game::StartRoundNow();
        runtime.StepFrames(60);
    }
    ~ShippedScenesTest() override {
        game::ShutdownGame();
        std::filesystem::remove_all(dataDirectory);
    }

    testsupport::GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    engine::Runtime runtime;
    std::filesystem::path dataDirectory;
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

INSTANTIATE_TEST_SUITE_P(
    Levels, ShippedScenesTest,
    ::testing::Values(ShippedLevel{Level::Mansion, Difficulty::Normal, 1, 1, 0, false},
                      ShippedLevel{Level::Mansion, Difficulty::Casual, 1, 1, 0, true},
                      ShippedLevel{Level::Hospital, Difficulty::Easy, 0, 2, 2, true},
                      ShippedLevel{Level::School, Difficulty::Hard, 0, 0, 0, false}));

}  // namespace
