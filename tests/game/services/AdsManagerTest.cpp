/*
 * Plays the advertising manager against the local ad provider in stepped time and checks both what
 * is on screen and what the callbacks report. Most tests begin with StartedAds, where consent is
 * already stored; the consent tests call InstallAds and Init themselves. An ad is asked for
 * through the manager, frames are stepped, and the ad is closed through the provider, as its close
 * button would do. Preferences and the event log survive NewRuntime, but manager and provider do
 * not, so references to them must not be used after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/services/AdsManager.h"
#include "game/services/HideWhenAdsDisabledViaRemoteConfig.h"
#include "game/services/KeepHidingBannerOnStart.h"
#include "game/services/LocalAdProvider.h"
#include "tests/game/services/AdsFixture.h"
#include "tests/support/AnalyticsRecord.h"

namespace {

using game::AdsManager;
using game::GameState;
using game::RewardedAd;
using ::testing::ElementsAreArray;
using testsupport::AnalyticsRecord;

class AdsManagerTest : public nokthar_test::AdsFixture {
protected:
    // Returns the names in the order of the log, which the callers compare exactly. The log in
    // dataDir grows across launches, so a test that wants only its own events has to remove the
    // file first.
    std::vector<std::string> GdprEvents() const {
        std::vector<std::string> gdpr;
        for (const std::string& name : AnalyticsRecord::GameEventNames(dataDir)) {
            if (name.rfind("gdpr_", 0) == 0)
                gdpr.push_back(name);
        }
        return gdpr;
    }
    // Watches whatever ad is on screen for `seconds`, then presses its close button.
    void WatchAndClose(float seconds) {
        Seconds(seconds);
        // A failed ASSERT leaves only this helper; the calling test goes on. The last three frames
        // after Close let the provider's result reach the callback.
        ASSERT_NE(engine::GameObject::Find("AdCloseButton"), nullptr);
        localAds->Close();
        Seconds(0.05f);
    }
};

// How a fresh install is asked, by remote variant and whether the privacy rules apply.
struct ConsentCase {
    const char* name;
    int variant;
    bool regulationApplies;
    bool answer;
    const char* expectedPrompt;  // "toggle", "screen" or "none"
    std::vector<std::string> expectedEvents;
};

TEST_F(AdsManagerTest, FreshInstallIsAskedOnceAndTheGameLoadsOnlyAfterTheAnswer) {
    // Variant 1 asks with the toggle dialog, 0 and 2 with the consent screen. Where the rules do
    // not apply nobody is asked, yet the stored answer is yes.
    const ConsentCase cases[] = {
        {"toggle dialog, agreed", 1, true, true, "toggle", {"gdpr_question_shown", "gdpr_yes"}},
        {"toggle dialog, switched off",
         1,
         true,
         false,
         "toggle",
         {"gdpr_question_shown", "gdpr_no"}},
        {"consent screen, no", 0, true, false, "screen", {"gdpr_question_shown", "gdpr_no"}},
        {"consent screen, yes", 2, true, true, "screen", {"gdpr_question_shown", "gdpr_yes"}},
        {"rules do not apply",
         0,
         false,
         true,
         "none",
         {"gdpr_question_not_needed", "gdpr_question_shown"}},
    };
    for (const ConsentCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Preferences::DeleteKey(AdsManager::kConsentPreference);
        // The old runtime has to be gone before its event file is removed, so that it cannot write
        // to it afterwards. Without the removal the previous case's gdpr events would spoil the
        // exact comparison.
        runtime.reset();
        std::filesystem::remove(dataDir / engine::AnalyticsClient::kEventsFileName);
        NewRuntime(R"({"GDPRconsentVariant": )" + std::to_string(c.variant) + "}");
        game::AdSettings settings;
        settings.privacyRegulationApplies = c.regulationApplies;
        AdsManager& ads = InstallAds(Quick(), settings);

        // Declared outside the prompt callbacks and captured by reference, so the same prompts can
        // serve the second launch below once the variables are reset.
        std::string prompt = "none";
        std::function<void(bool)> toggleAnswer;
        game::ConsentPrompts prompts;
        prompts.toggleDialog = [&](std::function<void(bool)> answer) {
            prompt = "toggle";
            toggleAnswer = std::move(answer);
        };
        prompts.consentScreen = [&] { prompt = "screen"; };
        int loads = 0;
        ads.Init(prompts, [&] { ++loads; });
        EXPECT_EQ(prompt, c.expectedPrompt);
        if (prompt != "none") {
            EXPECT_EQ(loads, 0) << "the game waits for the answer";
            EXPECT_FALSE(ads.started());
            // The two prompts are answered by different routes: the toggle dialog hands over a
            // callback, while the consent screen reports back through GdprHasConsent.
            if (toggleAnswer)
                toggleAnswer(c.answer);
            else
                ads.GdprHasConsent(c.answer);
        }
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(ads.started());
        EXPECT_EQ(localAds->consent(), c.answer);
        // A stored no is 0, so the default of -1 tells a refusal from an answer that was never
        // stored.
        EXPECT_EQ(engine::Preferences::GetInt(AdsManager::kConsentPreference, -1), c.answer);
        EXPECT_THAT(GdprEvents(), ElementsAreArray(c.expectedEvents));

        // The next launch asks nothing and starts with the kept answer.
        NewRuntime(R"({"GDPRconsentVariant": )" + std::to_string(c.variant) + "}");
        AdsManager& again = InstallAds();
        prompt = "none";
        loads = 0;
        again.Init(prompts, [&] { ++loads; });
        EXPECT_EQ(prompt, "none");
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(localAds->consent(), c.answer);
        // The same list as after the first launch: the log is kept, so this shows that the second
        // launch added no gdpr event.
        EXPECT_THAT(GdprEvents(), ElementsAreArray(c.expectedEvents));
    }
}

TEST_F(AdsManagerTest, AnAnswerGivenUnaskedIsKeptOnlyWhenSomebodyGaveIt) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "--consent yes" : "headless, nobody to ask");
        engine::Preferences::DeleteKey(AdsManager::kConsentPreference);
        NewRuntime();
        AdsManager& ads = InstallAds();
        // Both members follow `remember`. In either pass the game loads once without a prompt, but
        // only the remembered answer leaves a preference behind, so a headless run does not settle
        // the question for later launches.
        ads.SetUnattendedConsent({remember, remember});
        bool asked = false;
        int loads = 0;
        // Either prompt sets `asked`, so the check below catches both.
        ads.Init({[&](auto) { asked = true; }, [&] { asked = true; }}, [&] { ++loads; });
        EXPECT_FALSE(asked);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(engine::Preferences::HasKey(AdsManager::kConsentPreference), remember);
    }
}

// Rounds started one after the other: which of them the loop frames with an interstitial.
struct LoopCase {
    // A comma-separated list with one digit for each round, 1 for an interstitial, starting over
    // when it runs out.
    const char* displayEachRuns;
    int firstSession;  // the remote "FirstSession": 1 keeps interstitials out of it
    bool firstRun;
    std::vector<bool> expected;
};

TEST_F(AdsManagerTest, TheLoopAndTheFirstSessionDecideWhichRoundsGetAnInterstitial) {
    // With "1,0,0" rounds 0, 3 and 6 of seven get an interstitial. In a first session the list is
    // not used: "FirstSession" 1 gives none at all, and 0 gives one in every round, even with
    // "1,0,0".
    const LoopCase cases[] = {
        {"1,1,1,1", 0, false, {true, true, true, true, true}},
        {"1,0,0", 0, false, {true, false, false, true, false, false, true}},
        {"1,0", 0, false, {true, false, true, false, true}},
        {"1,0", 1, true, {false, false, false}},
        {"1,0,0", 0, true, {true, true, true}},
        {"0,1", 0, false, {false, true, false, true}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::string(c.displayEachRuns) + (c.firstRun ? " first session" : ""));
        NewRuntime(std::string(R"({"DisplayEachRuns": ")") + c.displayEachRuns +
                   R"(", "FirstSession": )" + std::to_string(c.firstSession) + "}");
        // Static state that a new runtime does not own, so each case sets it, and does so before
        // the manager is installed.
        GameState::firstRun = c.firstRun;
        engine::Preferences::SetInt(AdsManager::kConsentPreference, 1);
        AdsManager& ads = InstallAds();
        ads.Init({}, nullptr);
        Seconds(0.1f);
        std::vector<bool> shown;
        for (std::size_t round = 0; round < c.expected.size(); ++round) {
            bool closed = false;
            // Asking is what moves the loop on: a round answered with false shows nothing, yet the
            // next round gets the next digit. It must therefore be asked exactly once for each
            // round.
            if (ads.ShouldDisplayInterstitialAd()) {
                ads.ShowInterstitialAd([&](bool ok) { closed = ok; });
                Seconds(0.05f);
                ASSERT_NE(localAds->showing(), nullptr) << "round " << round;
                WatchAndClose(5.0f);
            }
            // `closed` turns true only through the callback, so a round counts as shown only when
            // the ad also reported success.
            shown.push_back(closed);
        }
        EXPECT_EQ(shown, c.expected);
        if (c.firstRun) {
            EXPECT_EQ(ads.lastIndex(), -1) << "the loop stands still in the first session";
        }
    }
}

TEST_F(AdsManagerTest, AnInterstitialClosesOnlyAfterItsCountdownAndNotWhileOutOfFocus) {
    AdsManager& ads = StartedAds();
    std::optional<bool> result;
    ads.ShowInterstitialAd([&](bool shown) { result = shown; });
    Seconds(4.0f);
    // At 4 s of 5 the request to close is ignored and not kept for later, which is why Close is
    // called again further down.
    localAds->Close();
    Seconds(0.05f);
    EXPECT_FALSE(result) << "not closable before its 5 s";
    EXPECT_EQ(engine::GameObject::Find("AdCloseButton"), nullptr) << "no close button yet";
    // Focus is lost with about 4.05 s counted. The ten seconds that follow would be more than
    // enough to finish the countdown if it went on.
    runtime->SetFocus(false);
    Seconds(10.0f);
    localAds->Close();
    EXPECT_FALSE(localAds->showing()->closable()) << "the countdown stands still out of focus";
    runtime->SetFocus(true);
    // 4.05 s and 1.1 s in focus make 5.15 s, just past the 5 s, so the ad can now be closed.
    Seconds(1.1f);
    localAds->Close();
    Seconds(0.05f);
    EXPECT_EQ(result, true);
    EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
}

// A rewarded video closed after so many seconds of its 15.
struct RewardedCase {
    float watchedSeconds;
    std::optional<bool> expected;  // none: no result at all
};

TEST_F(AdsManagerTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    // Closing at exactly 15 s already earns the reward. Closing at 14 s or 0.5 s gives no callback
    // at all rather than false, so game code must not wait for an answer after every video.
    const RewardedCase cases[] = {{15.0f, true}, {14.0f, std::nullopt}, {0.5f, std::nullopt}};
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.watchedSeconds);
        AdsManager& ads = StartedAds();
        ASSERT_TRUE(ads.IsRewardedAdAvailable(RewardedAd::REVIVE));
        int results = 0;
        std::optional<bool> result;
        ads.ShowRewardedAd(RewardedAd::REVIVE, [&](bool rewarded) {
            ++results;
            result = rewarded;
        });
        WatchAndClose(c.watchedSeconds);
        // Leaves time for a late or second answer to arrive before the count is checked, and for
        // the next video to load.
        Seconds(1.0f);
        EXPECT_EQ(result, c.expected);
        EXPECT_LE(results, 1);
        EXPECT_FALSE(ads.IsShowingAd());
        EXPECT_TRUE(ads.IsRewardedAdAvailable(RewardedAd::REVIVE)) << "the next one loads";
        // StartedAds adds a manager to the current runtime, so each case needs a runtime of its
        // own.
        NewRuntime();
    }
}

TEST_F(AdsManagerTest, AShowAskedForWhileOneIsOnScreenFailsAloneAndTheFirstStillAnswers) {
    AdsManager& ads = StartedAds();
    std::vector<std::string> answers;
    ads.ShowRewardedAd(RewardedAd::MORE_EYES,
                       [&](bool r) { answers.push_back(std::string("first ") + (r ? "1" : "0")); });
    // The first video has to be on screen when the next two requests come, or they would not be
    // turned down.
    Seconds(1.0f);
    ads.ShowRewardedAd(RewardedAd::REVIVE, [&](bool r) {
        answers.push_back(std::string("second ") + (r ? "1" : "0"));
    });
    // Starts as true, so that the false expected below can only come from the callback.
    bool interstitial = true;
    ads.ShowInterstitialAd([&](bool shown) { interstitial = shown; });
    // No frame has been stepped since the requests, so both refusals were delivered inside the
    // Show calls themselves.
    EXPECT_EQ(answers, std::vector<std::string>{"second 0"});
    EXPECT_FALSE(interstitial);
    // Together with the second above this makes 15.5 s, past the 15 s needed. The refused requests
    // have neither stopped the first video nor taken its callback.
    WatchAndClose(14.5f);
    EXPECT_EQ(answers, (std::vector<std::string>{"second 0", "first 1"}));
}

TEST_F(AdsManagerTest, FailedShowsAnswerFalseAndAFailedInterstitialReloadsThreeSecondsLater) {
    game::LocalAdSettings failing = Quick();
    // Only showing fails. Loading still succeeds, as the availability check further down requires.
    failing.failureRate = 1.0f;
    AdsManager& ads = StartedAds(failing);
    std::optional<bool> rewarded;
    ads.ShowRewardedAd(RewardedAd::DOUBLE_SCORE, [&](bool r) { rewarded = r; });
    Seconds(0.05f);
    EXPECT_EQ(rewarded, false);

    ASSERT_TRUE(ads.IsInterstitialAdAvailable());
    std::optional<bool> interstitial;
    ads.ShowInterstitialAd([&](bool shown) { interstitial = shown; });
    Seconds(0.05f);
    EXPECT_EQ(interstitial, false);
    EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
    // 0.05 s and 2.8 s since the show make 2.85 s, still under the 3 s; the 0.3 s after that bring
    // it to 3.15 s.
    Seconds(2.8f);
    EXPECT_FALSE(ads.IsInterstitialAdAvailable()) << "no reload before 3 s";
    Seconds(0.3f);
    EXPECT_TRUE(ads.IsInterstitialAdAvailable());
}

TEST_F(AdsManagerTest, NoFillMeansNoVideoAndACappedPlacementStopsOnlyItself) {
    game::LocalAdSettings empty = Quick();
    // Nothing ever loads at this rate. The 30 s give any repeated attempts time to run, and they
    // have to stay empty too.
    empty.fillRate = 0.0f;
    AdsManager& none = StartedAds(empty);
    Seconds(30.0f);
    EXPECT_FALSE(none.IsRewardedAdAvailable(RewardedAd::REVIVE));
    EXPECT_FALSE(none.IsInterstitialAdAvailable());
    std::optional<bool> interstitial;
    none.ShowInterstitialAd([&](bool shown) { interstitial = shown; });
    EXPECT_EQ(interstitial, false) << "answered at once when none is ready";

    NewRuntime();
    game::LocalAdSettings capped = Quick();
    // One show uses up the cap of "revive". Its next video is then unavailable, while MORE_EYES,
    // which has no cap, still has one.
    capped.placementCaps = {{"revive", 1}};
    AdsManager& ads = StartedAds(capped);
    EXPECT_FALSE(ads.IsRewardedAdAvailable(RewardedAd::OPEN_MAP)) << "never requested";
    ads.ShowRewardedAd(RewardedAd::REVIVE, [](bool) {});
    WatchAndClose(15.0f);
    EXPECT_FALSE(ads.IsRewardedAdAvailable(RewardedAd::REVIVE));
    EXPECT_TRUE(ads.IsRewardedAdAvailable(RewardedAd::MORE_EYES));
}

TEST_F(AdsManagerTest, AdsDisabledOnThisVersionShowNothingAndHideTheirTaggedObjects) {
    // The configuration names the version that is running, so the flag is already set when
    // NewRuntime returns, before any ads are installed.
    NewRuntime(R"({"DisableAdsOnVersion": ")" + engine::Application::version() + R"("})");
    ASSERT_TRUE(GameState::adsDisabled);
    engine::GameObject& videoButton = engine::GameObject::Create("VideoButton");
    videoButton.AddComponent<game::HideWhenAdsDisabledViaRemoteConfig>();
    AdsManager& ads = StartedAds();
    // Two seconds are enough for the banner to load when ads are on, as the banner test below
    // relies on, so a missing banner here means it was held back.
    Seconds(2.0f);
    EXPECT_FALSE(videoButton.activeSelf());
    EXPECT_FALSE(ads.isBannerLoaded());
    ads.ShowBanner();
    EXPECT_EQ(engine::GameObject::Find("AdBanner"), nullptr);
    EXPECT_FALSE(ads.IsInterstitialAdAvailable());
    std::optional<bool> interstitial;
    ads.ShowInterstitialAd([&](bool shown) { interstitial = shown; });
    EXPECT_EQ(interstitial, false);
    // Goes through the kinds by number. It relies on them being consecutive from 0 with IMMERSIVE
    // last; a kind added after that one would not be covered.
    for (int kind = 0; kind <= static_cast<int>(RewardedAd::IMMERSIVE); ++kind)
        EXPECT_FALSE(ads.IsRewardedAdAvailable(static_cast<RewardedAd>(kind))) << kind;
}

TEST_F(AdsManagerTest, TheBannerStaysHiddenUntilAskedAndASceneCanKeepItHidden) {
    AdsManager& ads = StartedAds();
    Seconds(2.0f);
    ASSERT_TRUE(ads.isBannerLoaded());
    // Loading and showing are separate steps: the banner is ready here but stays out of sight
    // until ShowBanner.
    EXPECT_FALSE(localAds->IsBannerShown());
    ads.ShowBanner();
    EXPECT_TRUE(localAds->IsBannerShown());
    ads.HideBanner();
    EXPECT_FALSE(localAds->IsBannerShown());

    ads.ShowBanner();
    engine::GameObject::Create("Loading").AddComponent<game::KeepHidingBannerOnStart>();
    Seconds(0.1f);
    EXPECT_FALSE(localAds->IsBannerShown());
    localAds->ShowBanner();  // shown behind the scene's back
    // Hiding once at the start would not be enough. The component has to notice within about a
    // second that the banner is back, although the manager was not told.
    Seconds(1.1f);
    EXPECT_FALSE(localAds->IsBannerShown());
}

}  // namespace
