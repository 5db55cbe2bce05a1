#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

// The privacy settings: the limit-ad-tracking toggle (the opposite of the stored advertising
// consent, which the ads take up at the next launch) and the privacy and opt-out pages.
class GDPRUrls : public engine::Component {
public:
    static constexpr const char* kConsentKey = "GDPRConsentAppodeal";

    engine::Ref<engine::Toggle> limitAdTracking;

    void LimitDataTracking(bool isLimited);
    void OpenPrivacyPolicy();
    void OpenFirstOptOut();
    void OpenSecondOptOut();

protected:
    void Start() override;
};

}  // namespace game
