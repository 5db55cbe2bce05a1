#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/services/AdsService.h"

namespace testsupport {

// Advertising as a test wants it: videos ready or not, an interstitial due or not, and a video's
// outcome answered when the test says. Header-only, so that only the tests that show ads link
// the advertising code.
class FakeAds : public game::AdsService {
public:
    bool videoReady = true;
    bool interstitialDue = true;
    bool interstitialReady = true;
    bool displayAds = true;
    bool bannerShown = false;
    bool needsNetwork = false;
    std::vector<game::RewardedAd> shown;
    std::function<void(bool)> pending;
    std::function<void(bool)> pendingInterstitial;

    bool ShouldDisplayAds() const override { return displayAds; }
    bool ShouldDisplayInterstitialAd() override { return interstitialDue; }
    bool IsInterstitialAdAvailable() override { return interstitialReady; }
    void ShowInterstitialAd(std::function<void(bool)> onDone) override {
        pendingInterstitial = std::move(onDone);
    }
    void LoadInterstitial() override {}
    bool IsRewardedAdAvailable(game::RewardedAd) override { return videoReady; }
    void ShowRewardedAd(game::RewardedAd kind, std::function<void(bool)> onResult) override {
        shown.push_back(kind);
        pending = std::move(onResult);
    }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsShowingAd() const override {
        return static_cast<bool>(pending) || static_cast<bool>(pendingInterstitial);
    }
    bool NeedsNetwork() const override { return needsNetwork; }

    // Answers the video on show; a second answer finds nothing pending.
    void Finish(bool rewarded) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback)
            callback(rewarded);
    }
};

}  // namespace testsupport
