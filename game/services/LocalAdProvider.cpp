/*
 * Plays house ads behind the ad provider interface, with timers and random rolls in place of a
 * network. A slot goes from loading to ready in Tick, a full-screen show uses it up, and Begin
 * puts a countdown and an overlay up until Close removes both. Outcomes are queued and handed to
 * the listener at the end of a Tick, so without Ticks nothing loads, counts down or is reported.
 * Initialize has to come first, because StartLoad refuses to work before it.
 */
#include "game/services/LocalAdProvider.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/services/AdOverlay.h"

namespace game {
namespace {

// The chapter promotions are texts "HouseAdPromo1", "HouseAdPromo2", ... as far as they go.
constexpr const char* kPromotionTerm = "HouseAdPromo";
constexpr int kMostPromotions = 32;

}  // namespace

LocalAdProvider::LocalAdProvider(LocalAdSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {}

// The overlay's close callback holds this provider, so the overlay must not outlive it.
LocalAdProvider::~LocalAdProvider() {
    if (AdOverlay* overlay = overlay_.Get())
        overlay->Dismiss();
    if (engine::GameObject* banner = bannerObject_.Get())
        engine::GameObject::Destroy(banner);
}

void LocalAdProvider::Initialize(const std::string& appKey, AdProviderEvents events) {
    events_ = std::move(events);
    // Must be set before StartLoad, which otherwise returns without loading.
    initialized_ = true;
    spdlog::info("ads: local house ads started (key {}), no network, nothing collected", appKey);
    StartLoad(rewarded_);  // rewarded videos keep one loaded
}

void LocalAdProvider::SetMetaData(const std::string& key, const std::string& value) {
    metaData_[key] = value;
}

// A chance of 1 or more, or 0 or less, is settled without a draw and leaves the random sequence
// where it was. At 0.25, a draw of 0.2 succeeds and one of 0.25 does not.
bool LocalAdProvider::Roll(float chance) {
    if (chance >= 1.0f)
        return true;
    if (chance <= 0.0f)
        return false;
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < chance;
}

void LocalAdProvider::Queue(std::function<void()> notice) {
    if (notice)
        notices_.push_back(std::move(notice));
}

void LocalAdProvider::StartLoad(Slot& slot) {
    if (!initialized_ || slot.loading || slot.ready)
        return;
    slot.loading = true;
    slot.secondsToRetry = -1.0f;
    slot.secondsToReady = settings_.latencySeconds;
}

bool LocalAdProvider::AdvanceLoad(Slot& slot, float realSeconds) {
    if (slot.secondsToRetry >= 0.0f) {
        slot.secondsToRetry -= realSeconds;
        // This only starts the load; its latency counts down from the next Tick. With 0.1 s left
        // and a step of 0.25 s the wait ends at -0.15, and StartLoad sets it back to -1.
        if (slot.secondsToRetry < 0.0f)
            StartLoad(slot);
        return false;
    }
    if (!slot.loading)
        return false;
    slot.secondsToReady -= realSeconds;
    if (slot.secondsToReady > 0.0f)
        return false;
    slot.loading = false;
    slot.ready = Roll(settings_.fillRate);
    return slot.ready;
}

void LocalAdProvider::LoadInterstitial() {
    StartLoad(interstitial_);
}

void LocalAdProvider::ShowInterstitial() {
    if (showing_ || !interstitial_.ready) {
        Queue([this] {
            if (events_.interstitialShowFailed)
                events_.interstitialShowFailed(showing_ ? "another ad is showing"
                                                        : "no interstitial loaded");
        });
        return;
    }
    // Spent before the roll, so a failed show costs the loaded ad too. No new load starts here:
    // LoadInterstitial has to be called again.
    interstitial_.ready = false;
    if (Roll(settings_.failureRate)) {
        Queue([this] {
            if (events_.interstitialShowFailed)
                events_.interstitialShowFailed("the house ad failed to show");
        });
        return;
    }
    Begin(AdFormat::Interstitial, "interstitial");
}

bool LocalAdProvider::IsPlacementCapped(const std::string& placement) const {
    const auto cap = settings_.placementCaps.find(placement);
    if (cap == settings_.placementCaps.end())
        return false;
    const auto shown = shownByPlacement_.find(placement);
    // With a cap of 2, the third show is refused once two have been counted.
    return shown != shownByPlacement_.end() && shown->second >= cap->second;
}

void LocalAdProvider::ShowRewarded(const std::string& placement) {
    std::string refusal;
    // The first reason that applies is the one reported, and none of these three uses up a loaded
    // ad.
    if (showing_)
        refusal = "another ad is showing";
    else if (!rewarded_.ready)
        refusal = "no rewarded video loaded";
    else if (IsPlacementCapped(placement))
        refusal = "placement \"" + placement + "\" is capped";
    if (refusal.empty()) {
        rewarded_.ready = false;
        if (Roll(settings_.failureRate))
            refusal = "the house ad failed to show";
    }
    if (!refusal.empty()) {
        Queue([this, refusal] {
            if (events_.rewardedShowFailed)
                events_.rewardedShowFailed(refusal);
        });
        // Replaces an ad lost to a failed roll; if one is still ready or loading, StartLoad
        // changes nothing.
        StartLoad(rewarded_);
        return;
    }
    // Counted when the ad opens, so closing it early still uses up one of the placement's shows.
    ++shownByPlacement_[placement];
    Begin(AdFormat::Rewarded, placement);
}

std::string LocalAdProvider::NextPromotion() {
    auto& texts = engine::Localization::Instance();
    int count = 0;
    // Counting stops at the first gap: with texts 1, 2 and 4 the count is 2.
    while (count < kMostPromotions && texts.Has(kPromotionTerm + std::to_string(count + 1)))
        ++count;
    // With three texts, promotion_ values 0, 1, 2, 3 give numbers 1, 2, 3, 1. Banners and
    // full-screen ads share this counter. With no texts, number 1 is still looked up and the
    // counter stays put.
    const int number = count == 0 ? 1 : promotion_++ % count + 1;
    return texts.Get(kPromotionTerm + std::to_string(number));
}

void LocalAdProvider::Begin(AdFormat format, const std::string& placement) {
    const float seconds =
        format == AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    showing_.emplace(format, placement, seconds);
    AdOverlay& overlay =
        AdOverlay::Open({engine::Tr("AdLocalHouseAd"), NextPromotion()}, [this] { Close(); });
    overlay.Show(*showing_);
    overlay_ = &overlay;
    spdlog::info("ads: house ad on screen ({}, {} s)", placement, seconds);
}

void LocalAdProvider::Close() {
    if (!showing_ || !showing_->closable())
        return;
    // Copied because the reset destroys the countdown, while its format, placement and result are
    // still needed below.
    const AdCountdown ended = *showing_;
    showing_.reset();
    if (AdOverlay* overlay = overlay_.Get())
        overlay->Dismiss();
    overlay_ = nullptr;
    if (ended.format() == AdFormat::Interstitial) {
        Queue(events_.interstitialClosed);
        return;
    }
    // The reward is queued ahead of the closed notice, so the listener hears of it first. Leaving
    // early brings the closed notice alone.
    if (ended.watchedToTheEnd()) {
        const std::string placement = ended.placement();
        Queue([this, placement] {
            if (events_.rewarded)
                events_.rewarded(placement);
        });
    }
    Queue(events_.rewardedClosed);
    StartLoad(rewarded_);
}

void LocalAdProvider::LoadBanner() {
    StartLoad(banner_);
}

void LocalAdProvider::ShowBanner() {
    if (!bannerLoaded_)
        return;
    if (!bannerObject_)
        bannerObject_ = &AdOverlay::OpenBanner({engine::Tr("AdLocalHouseAd"), NextPromotion()});
    bannerObject_->SetActive(true);
}

void LocalAdProvider::HideBanner() {
    if (engine::GameObject* banner = bannerObject_.Get())
        banner->SetActive(false);
}

bool LocalAdProvider::IsBannerShown() const {
    const engine::GameObject* banner = bannerObject_.Get();
    return banner && banner->activeSelf();
}

void LocalAdProvider::Tick(float realSeconds, bool focused) {
    // Only the rewarded slot looks again by itself after finding no ad; the other two wait for
    // another load call.
    if (AdvanceLoad(rewarded_, realSeconds))
        spdlog::debug("ads: rewarded house ad ready");
    else if (!rewarded_.loading && !rewarded_.ready && rewarded_.secondsToRetry < 0.0f &&
             initialized_)
        rewarded_.secondsToRetry = settings_.retrySeconds;  // nothing found: look again later
    AdvanceLoad(interstitial_, realSeconds);
    if (AdvanceLoad(banner_, realSeconds)) {
        // Set before the notice goes out, so that a ShowBanner called from the listener gets
        // through.
        bannerLoaded_ = true;
        Queue(events_.bannerLoaded);
    }
    if (showing_) {
        showing_->Tick(realSeconds, focused);
        if (AdOverlay* overlay = overlay_.Get())
            overlay->Show(*showing_);
    }
    // The list is moved out first because a notice may show or close an ad and so queue more.
    // Those land in notices_ for the next Tick and do not disturb this loop.
    auto notices = std::move(notices_);
    notices_.clear();
    for (auto& notice : notices)
        notice();
}

}  // namespace game
