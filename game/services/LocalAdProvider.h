#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/services/AdCountdown.h"
#include "game/services/AdProvider.h"
#include "game/services/AdSettings.h"

namespace engine {
class GameObject;
}

namespace game {

class AdOverlay;

// House ads the game shows itself: its own chapter promotions in a full-screen overlay that says
// plainly it is a local house ad, with no network and nothing collected. Fill, latency, failures
// and caps are settings, so a run can make it fail on purpose.
class LocalAdProvider : public AdProvider {
public:
    explicit LocalAdProvider(LocalAdSettings settings, std::uint64_t seed);
    ~LocalAdProvider() override;

    void Initialize(const std::string& appKey, AdProviderEvents events) override;
    void SetConsent(bool hasConsent) override { consent_ = hasConsent; }
    void SetMetaData(const std::string& key, const std::string& value) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial_.ready; }
    void ShowInterstitial() override;

    bool IsRewardedAvailable() const override { return rewarded_.ready; }
    bool IsPlacementCapped(const std::string& placement) const override;
    void ShowRewarded(const std::string& placement) override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override;

    bool IsShowing() const override { return showing_.has_value(); }
    void Tick(float realSeconds, bool focused) override;

    // The ad on screen, for tests and the autoplay player.
    const AdCountdown* showing() const { return showing_ ? &*showing_ : nullptr; }
    // Presses the overlay's close button.
    void Close();
    bool consent() const { return consent_; }

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
        float secondsToReady = 0.0f;   // [s] while loading
        float secondsToRetry = -1.0f;  // [s]; < 0 when no retry is waiting
    };
    void StartLoad(Slot& slot);
    // True when the load found an ad.
    bool AdvanceLoad(Slot& slot, float realSeconds);
    bool Roll(float chance);
    void Queue(std::function<void()> notice);
    void Begin(AdFormat format, const std::string& placement);
    std::string NextPromotion();

    LocalAdSettings settings_;
    std::mt19937_64 random_;
    AdProviderEvents events_;
    bool initialized_ = false;
    bool consent_ = false;
    std::map<std::string, std::string> metaData_;

    Slot interstitial_;
    Slot rewarded_;
    Slot banner_;
    bool bannerLoaded_ = false;
    engine::Ref<engine::GameObject> bannerObject_;
    std::map<std::string, int> shownByPlacement_;

    std::optional<AdCountdown> showing_;
    engine::Ref<AdOverlay> overlay_;
    int promotion_ = 0;
    std::vector<std::function<void()>> notices_;  // delivered from the next Tick
};

}  // namespace game
