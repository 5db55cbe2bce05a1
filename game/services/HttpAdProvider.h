#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/services/AdCountdown.h"
#include "game/services/AdProvider.h"
#include "game/services/AdSettings.h"

namespace engine {
class GameObject;
class HttpClient;
struct HttpResponse;
}  // namespace engine

namespace game {

class AdOverlay;

// Ads from an ad server: a load GETs the decision and then its creative, a show POSTs the
// impression and puts the creative on screen with its countdown. Any failure on the way (no
// answer, a status outside 2xx, a decision that cannot be read) is a failed load or show.
class HttpAdProvider : public AdProvider {
public:
    static constexpr std::size_t kMaxDecisionBytes = 16u << 10;  ///< [bytes]
    static constexpr std::size_t kMaxCreativeBytes = 16u << 10;  ///< [bytes]
    static constexpr float kLongestAdSeconds = 120.0f;           ///< a decision asks at most [s]

    HttpAdProvider(HttpAdSettings settings, engine::HttpClient& http);
    ~HttpAdProvider() override;

    void Initialize(const std::string& appKey, AdProviderEvents events) override;
    void SetConsent(bool hasConsent) override { consent_ = hasConsent; }
    void SetMetaData(const std::string&, const std::string&) override {}

    void LoadInterstitial() override { Load(interstitial_, AdFormat::Interstitial); }
    bool IsInterstitialReady() const override { return interstitial_.ad.has_value(); }
    void ShowInterstitial() override;

    bool IsRewardedAvailable() const override { return rewarded_.ad.has_value(); }
    bool IsPlacementCapped(const std::string&) const override { return false; }
    void ShowRewarded(const std::string& placement) override;

    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShown() const override { return false; }

    bool IsShowing() const override { return showing_.has_value() || impressionPending_; }
    bool NeedsNetwork() const override { return true; }
    void Tick(float realSeconds, bool focused) override;

    const AdCountdown* showing() const { return showing_ ? &*showing_ : nullptr; }
    bool loadingInterstitial() const { return interstitial_.loading; }
    void Close();

private:
    struct Ad {
        std::string id;
        std::string creative;
        float seconds = 0.0f;  // [s]
    };
    struct Slot {
        bool loading = false;
        std::optional<Ad> ad;
        float retryIn = -1.0f;  // [s]; < 0 when none waits
    };
    void Load(Slot& slot, AdFormat format);
    void Show(Slot& slot, AdFormat format, const std::string& placement);
    void Fail(AdFormat format, const std::string& error);
    void Queue(std::function<void()> notice);
    std::string DecisionUrl(AdFormat format) const;

    HttpAdSettings settings_;
    engine::HttpClient& http_;
    AdProviderEvents events_;
    bool initialized_ = false;
    bool consent_ = false;
    Slot interstitial_;
    Slot rewarded_;
    bool impressionPending_ = false;
    std::optional<AdCountdown> showing_;
    engine::Ref<AdOverlay> overlay_;
    std::vector<std::function<void()>> notices_;
    // Cleared on destruction, so an answer arriving later finds nobody.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
