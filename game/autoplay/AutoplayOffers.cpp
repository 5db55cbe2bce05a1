/*
 * Answers video offers and closes ads by queueing taps on the buttons it finds on screen.
 * AfterFrame moves the timers on every frame, but looks at the screen only once per look interval,
 * in a fixed order: ad, revive, more eyes, doubled reward. The first match ends the look, so one
 * look queues one tap at most. A taken offer starts a wait, which busy() reports until an ad shows
 * or the wait runs out.
 */
#include "game/autoplay/AutoplayOffers.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayHud.h"
#include "game/autoplay/AutoplayStats.h"
#include "game/services/AdsService.h"

namespace game {

bool AutoplayOffers::busy() const {
    const AdsService* ads = AdsService::Find();
    return waitingForVideo_ >= 0.0f || (ads && ads->IsShowingAd());
}

bool AutoplayOffers::TapWhenShown(const char* name) {
    if (sinceTap_ < kTapInterval)
        return false;
    const auto centre = AutoplayHud::CentreOf(name);
    if (!centre)
        return false;
    engine::Input::QueueTap(*centre);
    // Restarted only when a tap goes out, so a button not found yet costs no waiting.
    sinceTap_ = 0.0f;
    return true;
}

void AutoplayOffers::Took(const char* offer, AutoplayStats* stats) {
    waitingForVideo_ = 0.0f;
    spdlog::debug("autoplay: watches the video for {}", offer);
    if (stats)
        stats->offersTaken.emplace_back(offer);
}

void AutoplayOffers::AfterFrame(float realSeconds, AutoplayStats* stats) {
    sinceTap_ += realSeconds;
    const AdsService* ads = AdsService::Find();
    const bool adOnScreen = ads && ads->IsShowingAd();
    if (waitingForVideo_ >= 0.0f) {
        waitingForVideo_ += realSeconds;
        if (adOnScreen || waitingForVideo_ > kAnswerWait)
            waitingForVideo_ = -1.0f;  // it came, or it never will
    }
    sinceLook_ += realSeconds;
    if (sinceLook_ < kLookInterval)
        return;
    sinceLook_ = 0.0f;

    // An ad on screen: closed once it may be; a video the policy took is watched to the end.
    if (const engine::Text* close = AutoplayHud::ShownText("AdCloseLabel")) {
        const bool early = close->text == engine::Tr("AdCloseNoReward");
        // Under Take, a label still showing the no-reward text is left alone; under Decline the
        // button is tapped whatever the label says. Either way the offers below are not looked at.
        if (!early || policy_ == Policy::Decline)
            TapWhenShown("AdCloseButton");
        return;
    }
    if (adOnScreen)
        return;

    const bool take = policy_ == Policy::Take;
    if (AutoplayHud::Shown("WatchVideoButton") && AutoplayHud::Shown("GiveUpButton")) {
        if (take && TapWhenShown("WatchVideoButton"))
            Took("revive", stats);
        else if (!take)
            TapWhenShown("GiveUpButton");
        return;
    }
    if (AutoplayHud::Shown("MoreEyesVideoButton")) {
        if (take && TapWhenShown("MoreEyesVideoButton"))
            Took("more eyes", stats);
        else if (!take)
            TapWhenShown("MoreEyesCloseButton");
        return;
    }
    if (!AutoplayHud::Shown("DoubleRewardButton")) {
        doubleTaken_ = false;
        return;
    }
    if (take && !doubleTaken_ && TapWhenShown("DoubleRewardButton")) {
        // Set only once the tap is queued, so a tap held back by the interval is tried again.
        doubleTaken_ = true;
        Took("double reward", stats);
    }
}

}  // namespace game
