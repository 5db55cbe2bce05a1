/*
 * Stands between the game and an ad provider: it settles consent, starts the provider, and answers
 * each request to show an ad through a callback. Init either uses a stored or unattended answer or
 * has the player asked, and all of these paths end in StartAds, which then lets the game load.
 * From there EndFrame drives everything: it runs the manager's own timers and ticks the provider,
 * whose notices come back through the handlers set in Subscribe. The in-flight flags keep one
 * full-screen ad from starting over another.
 */
#include "game/services/AdsManager.h"

#include <string>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefz.h"
#include "game/services/CustomEvents.h"
#include "game/services/HttpAdProvider.h"
#include "game/services/LocalAdProvider.h"

namespace game {

AdsManager::AdsManager(std::unique_ptr<AdProvider> provider, AdSettings settings)
    : provider_(std::move(provider)), settings_(std::move(settings)) {}

// The HTTP provider needs a client as well as the setting; without one the local ads are used. The
// provider keeps its own settings section, and the seed goes to the local one alone.
std::unique_ptr<AdProvider> AdsManager::MakeProvider(const AdSettings& settings,
                                                     engine::HttpClient* http, std::uint64_t seed) {
    if (settings.provider == "http" && http)
        return std::make_unique<HttpAdProvider>(settings.http, *http);
    return std::make_unique<LocalAdProvider>(settings.local, seed);
}

AdsManager* AdsManager::Find() {
    if (!engine::Runtime::Exists())
        return nullptr;
    return engine::Runtime::Current().GetSystem<AdsManager>();
}

// Safe to call again: once ads have started it just runs loadGame, and while a question is pending
// it replaces the stored loadGame, so the latest one runs after the answer.
void AdsManager::Init(ConsentPrompts prompts, std::function<void()> loadGame) {
    if (started_) {
        if (loadGame)
            loadGame();
        return;
    }
    const bool asking = static_cast<bool>(loadGame_);
    loadGame_ = std::move(loadGame);
    if (asking)
        return;  // the question is already on screen
    if (!engine::Preferences::HasKey(kConsentPreference)) {
        if (!settings_.privacyRegulationApplies) {
            PlayerPrefz::SetBool(kConsentPreference, true);
            CustomEvents::LogEvent(CustomEvents::kGdprQuestionNotNeeded);
        }
        CustomEvents::LogEvent(CustomEvents::kGdprQuestionShown);
    }
    // Looks the key up again because the branch above may just have stored an answer.
    if (engine::Preferences::HasKey(kConsentPreference)) {
        StartAds(PlayerPrefz::GetBool(kConsentPreference));
        return;
    }
    // With remember set, the answer is stored like a player's; otherwise it holds for this run and
    // the next run has to settle consent again.
    if (unattended_.answer) {
        if (unattended_.remember) {
            GdprHasConsent(*unattended_.answer);
        } else {
            spdlog::info("ads: nobody to ask for consent; no consent for this run");
            StartAds(*unattended_.answer);
        }
        return;
    }
    if (GameState::gdprConsentVariant == 1 && prompts.toggleDialog) {
        prompts.toggleDialog([this](bool hasConsent) { GdprHasConsent(hasConsent); });
    } else if (prompts.consentScreen) {
        // This prompt takes no callback, so its answer has to come back through GdprHasConsent;
        // until then loadGame waits.
        prompts.consentScreen();
    } else {
        spdlog::warn("ads: no consent screen to ask with; no consent for this run");
        // Nothing is stored here, so a later run can still ask.
        StartAds(false);
    }
}

void AdsManager::GdprHasConsent(bool hasConsent) {
    if (started_)
        return;  // a second press on the screen as it goes
    PlayerPrefz::SetBool(kConsentPreference, hasConsent);
    CustomEvents::LogEvent(hasConsent ? CustomEvents::kGdprYes : CustomEvents::kGdprNo);
    StartAds(hasConsent);
}

// The order matters: started_ is set first because LoadInterstitial does nothing without it,
// consent and metadata reach the provider before Subscribe initializes it, and the game loads
// last.
void AdsManager::StartAds(bool hasConsent) {
    if (started_)
        return;
    started_ = true;
    provider_->SetConsent(hasConsent);
    provider_->SetMetaData("Pangle_COPPA", "0");
    Subscribe();
    if (ShouldDisplayAds()) {
        provider_->LoadBanner();
        LoadInterstitial();
    }
    spdlog::info("ads: started, consent {}, ads {}", hasConsent ? "given" : "refused",
                 ShouldDisplayAds() ? "on" : "off for this version");
    // Emptied before the call, so it runs once even if loading the game leads back into Init.
    if (auto loadGame = std::exchange(loadGame_, nullptr))
        loadGame();
}

void AdsManager::Subscribe() {
    AdProviderEvents events;
    events.interstitialClosed = [this] { InterstitialEnded(true); };
    events.interstitialShowFailed = [this](const std::string& error) {
        spdlog::warn("ads: interstitial show failed: {}", error);
        InterstitialEnded(false);
    };
    events.rewarded = [this](const std::string&) { DeliverRewarded(true); };
    events.rewardedShowFailed = [this](const std::string& error) {
        spdlog::warn("ads: rewarded video show failed: {}", error);
        rewardedInFlight_ = false;
        DeliverRewarded(false);
    };
    // After a full view the reward has already been delivered and this just ends the in-flight
    // state. After an early close the callback is dropped without being called, so a requester
    // must not count on always getting an answer.
    events.rewardedClosed = [this] {
        rewardedInFlight_ = false;
        if (!rewardedCallbackAlreadyFired_) {
            // Closed before the reward: no result, the requesting window stays as it was.
            rewardedCallback_ = nullptr;
            rewardedAdPlacement_.reset();
        }
    };
    events.bannerLoaded = [this] {
        isBannerLoaded_ = true;
        // The banner must stay hidden until asked for, whatever the provider does on load.
        bannerHidesLeft_ = kBannerHidesAfterLoad;
        // Zero makes the first hide happen at the next timer check in EndFrame; the rest follow at
        // the fixed interval.
        nextBannerHideIn_ = 0.0f;
    };
    provider_->Initialize(settings_.mediationAppKey, std::move(events));
}

bool AdsManager::ShouldDisplayAds() const {
    return !GameState::adsDisabled;
}

// Not a plain query: outside the first run each call moves one step along the loop, so call it
// once per occasion. With three entries the index goes 0, 1, 2 and back to 0; the >= also brings
// it back if the loop has become shorter.
bool AdsManager::ShouldDisplayInterstitialAd() {
    if (GameState::firstRun)
        return GameState::interstitialsInFirstSession;
    const auto& loop = GameState::interstitialLoop;
    if (loop.empty())
        return false;
    lastIndex_ = lastIndex_ + 1 >= static_cast<int>(loop.size()) ? 0 : lastIndex_ + 1;
    return loop[static_cast<std::size_t>(lastIndex_)];
}

bool AdsManager::IsInterstitialAdAvailable() {
    return started_ && provider_->IsInterstitialReady();
}

void AdsManager::LoadInterstitial() {
    if (started_ && ShouldDisplayAds())
        provider_->LoadInterstitial();
}

// The callback gets true after the ad closes, or false when no ad is shown. It is stored before
// the availability test so that InterstitialEnded can deliver the refusal too.
void AdsManager::ShowInterstitialAd(std::function<void(bool)> onDone) {
    if (IsShowingAd()) {
        // The ad on screen keeps its own callback.
        if (onDone)
            onDone(false);
        return;
    }
    interstitialCallback_ = std::move(onDone);
    if (!ShouldDisplayAds() || !IsInterstitialAdAvailable()) {
        InterstitialEnded(false);
        return;
    }
    interstitialInFlight_ = true;
    provider_->ShowInterstitial();
    CustomEvents::LogEvent(CustomEvents::kInterstitialAdShown);
}

// Reloads only when an ad had really been requested from the provider: at once after a shown ad,
// after a delay when the show failed. The flag is cleared before the callback runs.
void AdsManager::InterstitialEnded(bool shown) {
    const bool wasShowing = interstitialInFlight_;
    interstitialInFlight_ = false;
    if (wasShowing) {
        if (shown)
            LoadInterstitial();
        else
            reloadInterstitialIn_ = kReloadAfterFailedShowSeconds;
    }
    if (auto callback = std::exchange(interstitialCallback_, nullptr))
        callback(shown);
}

bool AdsManager::IsRewardedAdAvailable(RewardedAd kind) {
    if (GameState::adsDisabled || !started_)
        return false;
    const std::string_view placement = RewardedAdPlacement(kind);
    return !placement.empty() && provider_->IsRewardedAvailable() &&
           !provider_->IsPlacementCapped(std::string(placement));
}

// Does not test availability itself; a video that cannot be shown is reported by the provider's
// failure notice. The state of the previous request is reset before the provider is called.
void AdsManager::ShowRewardedAd(RewardedAd kind, std::function<void(bool)> onResult) {
    if (IsShowingAd() || !started_) {
        // Fails this request alone: the video on screen still answers its own requester.
        if (onResult)
            onResult(false);
        return;
    }
    rewardedCallbackAlreadyFired_ = false;
    rewardedCallback_ = std::move(onResult);
    rewardedAdPlacement_ = kind;
    rewardedInFlight_ = true;
    provider_->ShowRewarded(std::string(RewardedAdPlacement(kind)));
    if (const std::string_view event = RewardedAdButtonEvent(kind); !event.empty())
        CustomEvents::LogEvent(event);
}

// Answers a request at most once. On a reward the video still counts as showing until it closes,
// so another ad requested from inside the callback is refused.
void AdsManager::DeliverRewarded(bool rewarded) {
    if (rewardedCallbackAlreadyFired_)
        return;
    rewardedCallbackAlreadyFired_ = true;
    if (auto callback = std::exchange(rewardedCallback_, nullptr))
        callback(rewarded);
    if (const auto kind = std::exchange(rewardedAdPlacement_, std::nullopt))
        CustomEvents::SendEventRewardedAdShown(*kind);
}

void AdsManager::ShowBanner() {
    if (ShouldDisplayAds() && isBannerLoaded_) {
        // Cancels the hides still pending from the load; otherwise EndFrame would take the banner
        // away again.
        bannerHidesLeft_ = 0;
        provider_->ShowBanner();
    }
}

void AdsManager::HideBanner() {
    provider_->HideBanner();
}

bool AdsManager::IsShowingAd() const {
    return interstitialInFlight_ || rewardedInFlight_ || provider_->IsShowing();
}

void AdsManager::EndFrame() {
    // Unscaled time keeps ads and reloads moving while the game's own time is slowed or stopped.
    const float real = engine::Time::unscaledDeltaTime();
    // A negative value means no reload is waiting; passing below zero triggers one load and leaves
    // the timer idle.
    if (reloadInterstitialIn_ >= 0.0f) {
        reloadInterstitialIn_ -= real;
        if (reloadInterstitialIn_ < 0.0f)
            LoadInterstitial();
    }
    if (bannerHidesLeft_ > 0) {
        nextBannerHideIn_ -= real;
        if (nextBannerHideIn_ <= 0.0f) {
            provider_->HideBanner();
            --bannerHidesLeft_;
            nextBannerHideIn_ = kBannerHideIntervalSeconds;
        }
    }
    // Ticked last, so a timer set by a notice from this call starts counting down in the next
    // frame.
    provider_->Tick(real, engine::Application::isFocused());
}

}  // namespace game
