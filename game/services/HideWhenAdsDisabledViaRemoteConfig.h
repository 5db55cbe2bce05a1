#pragma once

#include "engine/core/Component.h"

namespace game {

// On an offer that needs ads (a video button): hides its object when it is made while the
// remote configuration switched advertising off for this version.
class HideWhenAdsDisabledViaRemoteConfig : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
