#pragma once

#include <functional>
#include <string>

namespace game {

// What a provider tells the advertising manager. Every notice is delivered from Tick, on the
// main thread, never from inside the call that caused it.
struct AdProviderEvents {
    std::function<void()> interstitialClosed;
    std::function<void(const std::string& error)> interstitialShowFailed;
    std::function<void(const std::string& placement)> rewarded;  ///< watched to the end
    std::function<void(const std::string& error)> rewardedShowFailed;
    std::function<void()> rewardedClosed;  ///< after `rewarded`, or alone when closed early
    std::function<void()> bannerLoaded;
};

// The back end behind AdsManager, chosen in settings.json: the local house ads or an HTTP ad
// server. Interstitials are loaded on request; rewarded videos keep themselves loaded.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual void Initialize(const std::string& appKey, AdProviderEvents events) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsPlacementCapped(const std::string& placement) const = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    // An ad covers the screen.
    virtual bool IsShowing() const = 0;
    // Whether its ads come over the internet (the house ads shipped with the game do not).
    virtual bool NeedsNetwork() const { return false; }
    // Moves loads and countdowns on by real time; a countdown stands still out of focus.
    virtual void Tick(float realSeconds, bool focused) = 0;
};

}  // namespace game
