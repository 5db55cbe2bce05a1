#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/services/AdProvider.h"
#include "game/services/AdSettings.h"
#include "game/services/AdsService.h"

namespace engine {
class HttpClient;
}

namespace game {

// How the player is asked for privacy consent, by remote variant.
struct ConsentPrompts {
    // Variant 1: one toggle section ("GDPRconsentPopup", on at first); answers with the toggle's
    // state when the dialog closes.
    std::function<void(std::function<void(bool hasConsent)> answer)> toggleDialog;
    // Any other variant: the in-scene consent screen, whose buttons call GdprHasConsent.
    std::function<void()> consentScreen;
};

// A consent answer given without asking anybody: --consent yes|no (kept like a player's), or
// a headless run with nobody to ask (this run only).
struct UnattendedConsent {
    std::optional<bool> answer;
    bool remember = true;
};

// Advertising and rewarded videos over one provider: privacy consent at first launch and the
// start-up after it, the interstitial loop, rewarded videos with one result per show, and the
// banner. Lives as long as the run, across every scene.
class AdsManager : public AdsService {
public:
    static constexpr const char* kConsentPreference = "GDPRConsentAppodeal";
    static constexpr const char* kConsentToggleId = "GDPRconsentPopup";
    static constexpr float kReloadAfterFailedShowSeconds = 3.0f;  ///< [s] of real time
    static constexpr int kBannerHidesAfterLoad = 10;
    static constexpr float kBannerHideIntervalSeconds = 0.1f;  ///< [s] of real time

    AdsManager(std::unique_ptr<AdProvider> provider, AdSettings settings);
    // The provider that settings.json chooses; the HTTP one sends through `http`.
    static std::unique_ptr<AdProvider> MakeProvider(const AdSettings& settings,
                                                    engine::HttpClient* http, std::uint64_t seed);
    // The installed manager of the current runtime, or null.
    static AdsManager* Find();

    void SetUnattendedConsent(UnattendedConsent consent) { unattended_ = consent; }
    // Settles consent (asking when it was never answered), then starts the ads and calls
    // loadGame. Once per run; a second call only calls loadGame once the ads have started.
    void Init(ConsentPrompts prompts, std::function<void()> loadGame);
    // The consent screen's two buttons.
    void GdprHasConsent(bool hasConsent);
    bool started() const { return started_; }
    bool waitingForConsent() const { return static_cast<bool>(loadGame_) && !started_; }

    bool ShouldDisplayAds() const override;
    bool ShouldDisplayInterstitialAd() override;
    bool IsInterstitialAdAvailable() override;
    void ShowInterstitialAd(std::function<void(bool shown)> onDone) override;
    void LoadInterstitial() override;
    bool IsRewardedAdAvailable(RewardedAd kind) override;
    void ShowRewardedAd(RewardedAd kind, std::function<void(bool rewarded)> onResult) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsShowingAd() const override;
    bool NeedsNetwork() const override { return provider_ && provider_->NeedsNetwork(); }

    bool isBannerLoaded() const { return isBannerLoaded_; }
    int lastIndex() const { return lastIndex_; }
    AdProvider& provider() { return *provider_; }

    void EndFrame() override;

private:
    void StartAds(bool hasConsent);
    void Subscribe();
    void DeliverRewarded(bool rewarded);
    void InterstitialEnded(bool shown);

    std::unique_ptr<AdProvider> provider_;
    AdSettings settings_;
    UnattendedConsent unattended_;
    std::function<void()> loadGame_;
    bool started_ = false;
    bool isBannerLoaded_ = false;
    int lastIndex_ = -1;  // position in the interstitial loop

    std::function<void(bool)> interstitialCallback_;
    bool interstitialInFlight_ = false;
    float reloadInterstitialIn_ = -1.0f;  // [s]; < 0 when none is due

    std::function<void(bool)> rewardedCallback_;
    bool rewardedCallbackAlreadyFired_ = false;
    std::optional<RewardedAd> rewardedAdPlacement_;
    bool rewardedInFlight_ = false;

    int bannerHidesLeft_ = 0;
    float nextBannerHideIn_ = 0.0f;  // [s]
};

}  // namespace game
