#pragma once

#include <functional>

#include "engine/core/EngineSystem.h"
#include "game/services/RewardedAd.h"

namespace game {

// What the result screens need from advertising, installed as a runtime system by whoever runs
// the ads. Without one no video is ever ready and no interstitial is due.
class AdsService : public engine::EngineSystem {
public:
    // The installed service of the current runtime, or null.
    static AdsService* Find();

    virtual bool IsRewardedAdAvailable(RewardedAd kind) = 0;
    // onResult(true) only for a video watched to the end; a failed show reports false, a video
    // closed early may report nothing.
    virtual void ShowRewardedAd(RewardedAd kind, std::function<void(bool rewarded)> onResult) = 0;
    // Whether the round about to start is to be framed by an interstitial; moves the loop on.
    virtual bool ShouldDisplayInterstitialAd() = 0;
};

}  // namespace game
