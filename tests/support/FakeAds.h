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
    std::vector<game::RewardedAd> shown;
    std::function<void(bool)> pending;

    bool IsRewardedAdAvailable(game::RewardedAd) override { return videoReady; }
    void ShowRewardedAd(game::RewardedAd kind, std::function<void(bool)> onResult) override {
        shown.push_back(kind);
        pending = std::move(onResult);
    }
    bool ShouldDisplayInterstitialAd() override { return interstitialDue; }

    // Answers the video on show; a second answer finds nothing pending.
    void Finish(bool rewarded) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback)
            callback(rewarded);
    }
};

}  // namespace testsupport
