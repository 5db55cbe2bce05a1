#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "game/services/RewardedAd.h"

namespace game {

// Advertising as the game sees it: interstitials framing a round, rewarded videos for a benefit
// and the loading screen's banner. Installed as a runtime system (the real one is AdsManager);
// without one no video is ever ready and no interstitial is due. Every callback runs on the main
// thread, at most once per show.
class AdsService : public engine::EngineSystem {
public:
    AdsService() { installed_.push_back(this); }
    ~AdsService() override {
        installed_.erase(std::remove(installed_.begin(), installed_.end(), this), installed_.end());
    }
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // The service installed last that still exists, or null: a test's stand-in installed over
    // the game's own answers in its place.
    static AdsService* Find() { return installed_.empty() ? nullptr : installed_.back(); }

    // False when the remote configuration switched advertising off for this version.
    virtual bool ShouldDisplayAds() const = 0;

    // Whether the round about to start is to be framed by an interstitial; moves the loop on
    // (it stands still in the first session).
    virtual bool ShouldDisplayInterstitialAd() = 0;
    virtual bool IsInterstitialAdAvailable() = 0;
    // onDone(true) once a shown interstitial was closed; false at once when none can show
    // (ads off, none ready, another ad on screen) or when the show failed.
    virtual void ShowInterstitialAd(std::function<void(bool shown)> onDone) = 0;
    virtual void LoadInterstitial() = 0;

    virtual bool IsRewardedAdAvailable(RewardedAd kind) = 0;
    // onResult(true) only for a video watched to the end; a failed show, or a show asked for
    // while another ad is on screen, reports false; a video closed early reports nothing.
    virtual void ShowRewardedAd(RewardedAd kind, std::function<void(bool rewarded)> onResult) = 0;

    // The banner shows only once loaded and while ads are to be displayed.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // An ad covers the screen now.
    virtual bool IsShowingAd() const = 0;
    // Whether its ads come over the internet: an offline player is then told to connect. The
    // house ads shipped with the game need none.
    virtual bool NeedsNetwork() const { return false; }

private:
    static inline std::vector<AdsService*> installed_;
};

}  // namespace game
