/*
 * Keeps the toggle and the stored consent as opposites, and opens the policy and opt-out pages.
 */
#include "game/ui/GDPRUrls.h"

#include "engine/ui/Toggle.h"
#include "game/core/PlayerPrefz.h"
#include "game/ui/UrlStrings.h"

namespace game {

void GDPRUrls::Start() {
    if (engine::Toggle* toggle = limitAdTracking.Get()) {
        // Without a stored consent the toggle starts on. Setting it quietly keeps this first value
        // from being written back as a choice.
        toggle->SetIsOnWithoutNotify(!PlayerPrefz::GetBool(kConsentKey, false));
        toggle->onValueChanged.AddListener([this](bool on) { LimitDataTracking(on); });
    }
}

void GDPRUrls::LimitDataTracking(bool isLimited) {
    PlayerPrefz::SetBool(kConsentKey, !isLimited);
}

void GDPRUrls::OpenPrivacyPolicy() {
    OpenLink(UrlStrings::PrivacyPolicy);
}

void GDPRUrls::OpenFirstOptOut() {
    OpenLink(UrlStrings::FirstAdsOptOut);
}

void GDPRUrls::OpenSecondOptOut() {
    OpenLink(UrlStrings::SecondAdsOptOut);
}

}  // namespace game
