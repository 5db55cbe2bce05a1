// The rewarded offers of a round opened the way `nokthar --level` opens it, answered by the
// game's own advertising: the local house ads of the shipped settings.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/abilities/EyesManager.h"
#include "game/abilities/MoreEyesManager.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/death/ReviveManager.h"
#include "game/results/Score.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalAdProvider.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::GameState;
using game::Messages;

// Seconds and StepUntil turn seconds into whole frames at this rate, dropping any fraction: 0.5 s
// is 30 frames.
constexpr int kFramesPerSecond = 60;

// One Mansion round on the shipped content and settings, nothing stood in.
class ShippedRound {
public:
    ShippedRound() {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        // StartRoundNow takes no arguments, so the round has to be chosen in GameState before it
        // is called.
        GameState::level = game::Level::Mansion;
        GameState::enemy = game::Enemy::Krasue;
        GameState::difficulty = game::Difficulty::Normal;
        game::StartRoundNow();
        recorder.On<>(Messages::REVIVE, [this] { ++revives; });
        Seconds(1.0f);
    }
    // The destructor body runs before any member is destroyed, so the game shuts down while the
    // runtime, the data directory and the environment still exist.
    ~ShippedRound() { game::ShutdownGame(); }

    void Seconds(float seconds) {
        runtime.StepFrames(static_cast<int>(seconds * kFramesPerSecond));
    }
    // Tests the condition before each step and once more after the last, so one met on the final
    // frame still counts and one already true costs no frame.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
            if (done())
                return true;
            runtime.StepFixed();
        }
        return done();
    }
    // Gives null if the object is missing, inactive or without a Button, and also if the canvas
    // above it is switched off, since that hides a button whose object stays active. An object
    // under no canvas counts as shown.
    static engine::Button* ShownButton(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (!object || !object->activeInHierarchy())
            return nullptr;
        const auto* canvas = object->GetComponentInParent<engine::Canvas>();
        if (canvas && !canvas->isActiveAndEnabled())
            return nullptr;
        return object->GetComponent<engine::Button>();
    }
    // Invokes the click handlers directly, and reports a button that isn't shown as false so that
    // the caller can assert on it.
    static bool Press(const char* name) {
        engine::Button* button = ShownButton(name);
        if (button)
            button->onClick.Invoke();
        return button != nullptr;
    }
    // Watches the ad on screen for `seconds`, then presses its close button.
    void WatchAdFor(float seconds) {
        ASSERT_TRUE(StepUntil([] { return ShownButton("AdCloseButton") != nullptr; }, 2.0f))
            << "the house ad shows its close button";
        const engine::GameObject* notice = engine::GameObject::Find("AdNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetComponent<engine::Text>()->text, engine::Tr("AdLocalHouseAd"));
        // The time runs from when the close button is seen. In the tests below 15.2 s earns the
        // reward and 6 s does not.
        Seconds(seconds);
        ASSERT_TRUE(Press("AdCloseButton"));
        // A few frames for the closing to take effect before the overlay is looked for.
        Seconds(0.1f);
        EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
    }

    testsupport::GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    testsupport::TemporaryDataDirectory data{"offers"};
    engine::Runtime runtime;
    testsupport::MessageRecorder recorder;
    int revives = 0;
};

struct ReviveCase {
    float watchedSeconds;
    bool revived;
};

TEST(ShippedOffers, ADeathOffersTheReviveAndOnlyTheWholeVideoRevives) {
    for (const ReviveCase c : {ReviveCase{15.2f, true}, ReviveCase{6.0f, false}}) {
        SCOPED_TRACE(c.watchedSeconds);
        // Built anew for each case, so the second death meets a freshly installed game with no
        // revive counted.
        ShippedRound round;
        // Posting the message stands for a kill, so no monster has to reach the player.
        game::Messenger::post(Messages::DEATH);
        auto& offer = game::ReviveManager::Instance();
        ASSERT_TRUE(round.StepUntil([&] { return offer.IsReviveMenuOpened(); }, 6.0f))
            << "a video is ready, so the offer opens";
        ASSERT_TRUE(ShippedRound::Press("WatchVideoButton"));
        round.WatchAdFor(c.watchedSeconds);
        EXPECT_EQ(round.revives, c.revived ? 1 : 0);
        EXPECT_EQ(offer.IsReviveMenuOpened(), !c.revived) << "closed early, the offer stays";
        // Whether revived or still at the offer, the player has not been sent out of the round.
        EXPECT_EQ(engine::Runtime::Current().scenes().GetActiveScene()->name(), "Mansion");
    }
}

TEST(ShippedOffers, TheMoreEyesWindowOffersThreeEyesForAVideoOrTwentyCoins) {
    ShippedRound round;
    auto& window = game::MoreEyesManager::Instance();
    auto& eyes = game::EyesManager::Instance();
    window.OpenWindow();
    round.Seconds(0.1f);
    ASSERT_TRUE(window.isOpen) << "a video is ready";
    const auto* price = window.moreEyesPriceWithCoinsLabel.Get();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "20");
    // The reward is checked as a difference, so the test does not depend on how many eyes a round
    // starts with.
    const int before = eyes.GetAvailableEyes();
    ASSERT_TRUE(ShippedRound::Press("MoreEyesVideoButton"));
    round.WatchAdFor(15.2f);
    EXPECT_EQ(eyes.GetAvailableEyes(), before + 3);
    EXPECT_FALSE(window.isOpen);
}

TEST(ShippedOffers, TheWinScreenOffersTheDoubledReward) {
    ShippedRound round;
    // Starting from an empty purse makes the balance after the win screen exactly what the round
    // paid.
    engine::SecurePreferences::SetInt("COINS", 0);
    // Stands in for a played round, and is set before the win scene loads so that the scene finds
    // it.
    GameState::roundTime = 200.0f;
    GameState::bagsCollected = 6;
    engine::Runtime::Current().scenes().LoadScene(game::MyScenes::WIN);
    round.Seconds(0.5f);
    auto* score = engine::FindObjectOfType<game::Score>();
    ASSERT_NE(score, nullptr);
    const int paid = engine::SecurePreferences::GetInt("COINS");
    // A payment of zero would satisfy the doubling check below without any reward.
    ASSERT_GT(paid, 0);
    ASSERT_TRUE(ShippedRound::Press("DoubleRewardButton")) << "a video is ready";
    round.WatchAdFor(15.2f);
    // The video adds the same amount once more: a round that paid 50 would end at 100.
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 2 * paid);
}

}  // namespace
