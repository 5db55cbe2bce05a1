/*
 * Runs the HTTP ad provider under an AdsManager against a loopback server that plays the ad
 * service. A test sets what the server will answer, builds the manager with HttpAds, steps the
 * runtime until ads have loaded, then shows one and looks at the result given to the callback. The
 * handlers run on the server's threads while the test steps frames, so the answers, the counter
 * and the recorded impressions share one mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/HttpAdProvider.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using game::AdsManager;
using game::RewardedAd;
using nokthar_test::StepUntil;

// An ad server on the loopback: its decision, its creative and the status it gives impressions.
class HttpAdProviderTest : public nokthar_test::AdsFixture {
protected:
    // Requests are answered from the members as they stand on arrival, so a test can change the
    // decision or a status between loads. The decision is built after Start because it carries the
    // running server's own creative URL.
    HttpAdProviderTest() {
        server.server.Get("/decision",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              std::lock_guard lock(mutex);
                              // Rewarded ads ask at the same address; counting them too would blur
                              // the checks for exactly one or two interstitial loads.
                              if (request.get_param_value("format") == "interstitial")
                                  ++interstitialDecisions;
                              response.status = decisionStatus;
                              response.set_content(decision, "application/json");
                          });
        server.server.Get("/creative", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("Visit the Mansion tonight", "text/plain");
        });
        server.server.Post("/impression",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               std::lock_guard lock(mutex);
                               impressions.push_back(nlohmann::json::parse(request.body));
                               response.status = impressionStatus;
                           });
        server.Start();
        decision =
            nlohmann::json{{"id", "ad-1"}, {"creativeUrl", server.Url("/creative")}, {"seconds", 2}}
                .dump();
    }

    // Call once per runtime, after the answers are set. The consent preference is written before
    // Init so that the manager starts with it in place. http is borrowed from the provider the
    // manager owns, so it is valid only until that runtime is replaced.
    AdsManager& HttpAds() {
        game::HttpAdSettings settings;
        settings.decisionUrl = server.Url("/decision");
        settings.impressionUrl = server.Url("/impression");
        auto provider =
            std::make_unique<game::HttpAdProvider>(settings, game::OnlineServices::Find()->http());
        http = provider.get();
        engine::Preferences::SetInt(AdsManager::kConsentPreference, 1);
        auto& ads = runtime->AddSystem(
            std::make_unique<AdsManager>(std::move(provider), game::AdSettings{}));
        ads.Init({}, nullptr);
        return ads;
    }
    int InterstitialDecisions() {
        std::lock_guard lock(mutex);
        return interstitialDecisions;
    }

    nokthar_test::LoopbackServer server;
    std::mutex mutex;
    std::string decision;
    int decisionStatus = 200;
    int impressionStatus = 200;
    int interstitialDecisions = 0;
    std::vector<nlohmann::json> impressions;
    game::HttpAdProvider* http = nullptr;
};

TEST_F(HttpAdProviderTest, AServedAdShowsItsCreativeCountsItsImpressionAndCloses) {
    AdsManager& ads = HttpAds();
    ASSERT_TRUE(StepUntil(*runtime, [&] {
        return ads.IsInterstitialAdAvailable() && ads.IsRewardedAdAvailable(RewardedAd::REVIVE);
    }));
    std::optional<bool> shown;
    ads.ShowInterstitialAd([&](bool ok) { shown = ok; });
    ASSERT_TRUE(StepUntil(*runtime, [&] { return http->showing() != nullptr; }));
    const auto* body = engine::GameObject::Find("AdBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<engine::Text>()->text, "Visit the Mansion tonight");
    EXPECT_EQ(engine::GameObject::Find("AdNotice")->GetComponent<engine::Text>()->text,
              engine::Tr("AdSponsored"));
    // The decision gave the ad 2 seconds, so it is closed only after these have run.
    Seconds(2.0f);
    http->Close();
    Seconds(0.05f);
    EXPECT_EQ(shown, true);

    std::optional<bool> rewarded;
    ads.ShowRewardedAd(RewardedAd::REVIVE, [&](bool ok) { rewarded = ok; });
    ASSERT_TRUE(StepUntil(*runtime, [&] { return http->showing() != nullptr; }));
    Seconds(2.0f);
    http->Close();
    Seconds(0.05f);
    EXPECT_EQ(rewarded, true);
    std::lock_guard lock(mutex);
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[0]["id"], "ad-1");
    EXPECT_EQ(impressions[0]["format"], "interstitial");
    EXPECT_EQ(impressions[1]["placement"], "revive");
}

TEST_F(HttpAdProviderTest,
       AFailedImpressionIsAFailedShowAndTheInterstitialReloadsThreeSecondsLater) {
    // Set before the first request. Decision and creative still load, so the impression is the
    // only step that fails.
    impressionStatus = 500;
    AdsManager& ads = HttpAds();
    ASSERT_TRUE(StepUntil(*runtime, [&] { return ads.IsInterstitialAdAvailable(); }));
    std::optional<bool> shown;
    ads.ShowInterstitialAd([&](bool ok) { shown = ok; });
    ASSERT_TRUE(StepUntil(*runtime, [&] { return shown.has_value(); }));
    EXPECT_EQ(shown, false);
    EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
    EXPECT_EQ(InterstitialDecisions(), 1);
    // At 2.8 s after the failure there is still one decision; 0.3 s more makes 3.1 s, past the
    // delay, and the second request follows.
    Seconds(2.8f);
    EXPECT_EQ(InterstitialDecisions(), 1) << "no reload before 3 s";
    Seconds(0.3f);
    EXPECT_TRUE(StepUntil(*runtime, [&] { return ads.IsInterstitialAdAvailable(); }));
    EXPECT_EQ(InterstitialDecisions(), 2);
}

struct BrokenDecision {
    const char* name;
    int status;
    std::string body;
};

TEST_F(HttpAdProviderTest, ADecisionThatCannotBeUsedLoadsNothing) {
    // The first row keeps the good decision and breaks the status alone; the others keep 200 and
    // break the body. That row copies the decision here, before the loop overwrites it.
    const BrokenDecision cases[] = {
        {"server error", 500, decision},
        {"not JSON", 200, "<html>"},
        {"no creative", 200, R"({"id": "x", "seconds": 5})"},
        {"a local file as creative", 200,
         R"({"id": "x", "creativeUrl": "file:///etc/passwd", "seconds": 5})"},
        {"an endless ad", 200,
         nlohmann::json{{"id", "x"}, {"creativeUrl", server.Url("/creative")}, {"seconds", 1e6}}
             .dump()},
    };
    for (const BrokenDecision& c : cases) {
        SCOPED_TRACE(c.name);
        // The new runtime comes before the reset of the counter, so that the count of 1 below
        // belongs to this case's provider.
        NewRuntime();
        {
            std::lock_guard lock(mutex);
            decisionStatus = c.status;
            decision = c.body;
            interstitialDecisions = 0;
        }
        AdsManager& ads = HttpAds();
        // Both halves are needed: the count shows that the request arrived, the flag that its
        // answer was dealt with. The flag alone could be false before loading has begun.
        ASSERT_TRUE(StepUntil(*runtime, [&] {
            return InterstitialDecisions() == 1 && !http->loadingInterstitial();
        }));
        EXPECT_FALSE(ads.IsInterstitialAdAvailable());
        std::optional<bool> shown;
        ads.ShowInterstitialAd([&](bool ok) { shown = ok; });
        // No frame is stepped between the call and this check, so the callback has to run inside
        // ShowInterstitialAd.
        EXPECT_EQ(shown, false) << "answered at once";
    }
}

}  // namespace
