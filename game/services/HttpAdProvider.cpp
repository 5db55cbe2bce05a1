/*
 * Fetches ads over HTTP into one slot per format and shows them one at a time. A load requests a
 * decision, checks it, then requests the creative; only then does the slot count as ready. A show
 * empties the slot, posts the impression and opens the overlay once that post succeeds. Tick
 * drives the retry timer, the countdown and the queued notices, so without it no event reaches the
 * game. Initialize must come first, since loads before it are ignored.
 */
#include "game/services/HttpAdProvider.h"

#include <cmath>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/text/Localization.h"
#include "game/services/AdOverlay.h"

namespace game {
namespace {

const char* FormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string Describe(const engine::HttpResponse& response) {
    if (response.result == engine::HttpResult::HttpStatus)
        return "status " + std::to_string(response.status);
    return std::string(engine::ToString(response.result)) +
           (response.error.empty() ? "" : ": " + response.error);
}

}  // namespace

// The HTTP client is held by reference and must outlive the provider.
HttpAdProvider::HttpAdProvider(HttpAdSettings settings, engine::HttpClient& http)
    : settings_(std::move(settings)), http_(http) {}

HttpAdProvider::~HttpAdProvider() {
    *alive_ = false;
    // The overlay's close callback captures this provider, so the overlay may not stay open after
    // it.
    if (AdOverlay* overlay = overlay_.Get())
        overlay->Dismiss();
}

void HttpAdProvider::Initialize(const std::string&, AdProviderEvents events) {
    events_ = std::move(events);
    initialized_ = true;
    spdlog::info("ads: served by {}", settings_.decisionUrl);
    // Load does nothing until initialized_ is set, hence the order. Only the rewarded ad is
    // fetched ahead; an interstitial waits for LoadInterstitial.
    Load(rewarded_, AdFormat::Rewarded);
}

std::string HttpAdProvider::DecisionUrl(AdFormat format) const {
    // Keeps a query already in the setting: a URL ending in "?app=1" continues with
    // "&format=rewarded&consent=0".
    const char separator = settings_.decisionUrl.find('?') == std::string::npos ? '?' : '&';
    return settings_.decisionUrl + separator + "format=" + FormatName(format) +
           "&consent=" + (consent_ ? "1" : "0");
}

// Notices wait for the next Tick, so no event fires inside the call that caused it. Empty handlers
// are dropped because calling an empty std::function throws.
void HttpAdProvider::Queue(std::function<void()> notice) {
    if (notice)
        notices_.push_back(std::move(notice));
}

void HttpAdProvider::Load(Slot& slot, AdFormat format) {
    // One request chain or one ad per slot: loading stays true across both requests until the
    // creative arrives or something fails.
    if (!initialized_ || slot.loading || slot.ad)
        return;
    slot.loading = true;
    slot.retryIn = -1.0f;
    // Copied into both response callbacks. It uses this and the slot, so those callbacks must
    // check alive before calling it. Only a rewarded load retries by itself; a failed interstitial
    // needs another LoadInterstitial.
    auto fail = [this, &slot, format](const std::string& why) {
        slot.loading = false;
        spdlog::warn("ads: no {} ad from the server: {}", FormatName(format), why);
        if (format == AdFormat::Rewarded)
            slot.retryIn = settings_.rewardedRetrySeconds;
    };
    engine::HttpRequest decision;
    decision.url = DecisionUrl(format);
    decision.timeoutSeconds = settings_.timeoutSeconds;
    decision.maxBodyBytes = kMaxDecisionBytes;
    std::weak_ptr<bool> alive = alive_;
    http_.Send(decision, [this, alive, &slot, fail](const engine::HttpResponse& answer) {
        if (alive.expired())
            return;
        if (!answer.ok())
            return fail("decision " + Describe(answer));
        Ad ad;
        std::string creativeUrl;
        try {
            // Broken JSON, a missing key and a wrong type all throw types derived from the
            // exception caught below.
            const auto document = nlohmann::json::parse(answer.body);
            ad.id = document.at("id").get<std::string>();
            creativeUrl = document.at("creativeUrl").get<std::string>();
            ad.seconds = document.at("seconds").get<float>();
        } catch (const nlohmann::json::exception& error) {
            return fail(std::string("decision unreadable: ") + error.what());
        }
        if (!IsHttpUrl(creativeUrl))
            return fail("creative URL must be http:// or https://");
        // NaN would pass both comparisons, so finiteness is tested first. 0 and 120 are accepted,
        // 121 is not.
        if (!std::isfinite(ad.seconds) || ad.seconds < 0.0f || ad.seconds > kLongestAdSeconds)
            return fail("decision asks for " + std::to_string(ad.seconds) + " s");
        engine::HttpRequest creative;
        creative.url = creativeUrl;
        creative.timeoutSeconds = settings_.timeoutSeconds;
        creative.maxBodyBytes = kMaxCreativeBytes;
        http_.Send(creative, [alive, &slot, ad, fail](const engine::HttpResponse& body) mutable {
            if (alive.expired())
                return;
            if (!body.ok())
                return fail("creative " + Describe(body));
            ad.creative = body.body;
            slot.loading = false;
            slot.ad = std::move(ad);
        });
    });
}

// The handler is picked when the notice runs, not when it is queued.
void HttpAdProvider::Fail(AdFormat format, const std::string& error) {
    Queue([this, format, error] {
        auto& failed = format == AdFormat::Rewarded ? events_.rewardedShowFailed
                                                    : events_.interstitialShowFailed;
        if (failed)
            failed(error);
    });
}

void HttpAdProvider::ShowInterstitial() {
    Show(interstitial_, AdFormat::Interstitial, "interstitial");
}

void HttpAdProvider::ShowRewarded(const std::string& placement) {
    Show(rewarded_, AdFormat::Rewarded, placement);
}

void HttpAdProvider::Show(Slot& slot, AdFormat format, const std::string& placement) {
    // This also covers the wait for an impression's answer, when nothing is on screen yet.
    if (IsShowing())
        return Fail(format, "another ad is showing");
    if (!slot.ad)
        return Fail(format, "no ad loaded");
    // The ad is spent from here on, even if its impression fails. The slot must be empty for the
    // Load below to do anything.
    const Ad ad = *std::exchange(slot.ad, std::nullopt);
    if (format == AdFormat::Rewarded)
        Load(rewarded_, AdFormat::Rewarded);
    if (settings_.impressionUrl.empty()) {
        Fail(format, "no impression URL in the settings");
        return;
    }
    // Keeps IsShowing true until the answer arrives, so a second show cannot start meanwhile.
    impressionPending_ = true;
    const nlohmann::json impression = {
        {"id", ad.id}, {"format", FormatName(format)}, {"placement", placement}};
    engine::HttpRequest post;
    post.method = engine::HttpMethod::Post;
    post.url = settings_.impressionUrl;
    post.body = impression.dump();
    post.headers = {{"Content-Type", "application/json"}};
    post.timeoutSeconds = settings_.timeoutSeconds;
    std::weak_ptr<bool> alive = alive_;
    http_.Send(post, [this, alive, ad, format, placement](const engine::HttpResponse& answer) {
        if (alive.expired())
            return;
        impressionPending_ = false;
        if (!answer.ok())
            return Fail(format, "impression " + Describe(answer));
        // The countdown must exist before the overlay, which draws it and whose close callback
        // reads it.
        showing_.emplace(format, placement, ad.seconds);
        AdOverlay& overlay =
            AdOverlay::Open({engine::Tr("AdSponsored"), ad.creative}, [this] { Close(); });
        overlay.Show(*showing_);
        overlay_ = &overlay;
    });
}

// Has no effect until the countdown allows closing, whoever calls it.
void HttpAdProvider::Close() {
    if (!showing_ || !showing_->closable())
        return;
    // Cleared first, so a repeated Close returns early and the queued handlers can already start
    // another show.
    const AdCountdown ended = *std::exchange(showing_, std::nullopt);
    if (AdOverlay* overlay = overlay_.Get())
        overlay->Dismiss();
    overlay_ = nullptr;
    if (ended.format() == AdFormat::Interstitial) {
        Queue(events_.interstitialClosed);
        return;
    }
    // The reward is queued ahead of the closed notice, and the queue keeps that order. An ad left
    // early brings only the closed notice.
    if (ended.watchedToTheEnd()) {
        const std::string placement = ended.placement();
        Queue([this, placement] {
            if (events_.rewarded)
                events_.rewarded(placement);
        });
    }
    Queue(events_.rewardedClosed);
}

void HttpAdProvider::Tick(float realSeconds, bool focused) {
    // A negative value means no retry is waiting. With 0.5 s left, a 0.6 s tick gives -0.1 and
    // starts the load, which resets the timer.
    if (rewarded_.retryIn >= 0.0f) {
        rewarded_.retryIn -= realSeconds;
        if (rewarded_.retryIn < 0.0f)
            Load(rewarded_, AdFormat::Rewarded);
    }
    if (showing_) {
        showing_->Tick(realSeconds, focused);
        if (AdOverlay* overlay = overlay_.Get())
            overlay->Show(*showing_);
    }
    // A handler may show an ad and so queue another notice; pushing into the vector being looped
    // over could invalidate its iterators. Such notices run on the next Tick.
    auto notices = std::move(notices_);
    notices_.clear();
    for (auto& notice : notices)
        notice();
}

}  // namespace game
