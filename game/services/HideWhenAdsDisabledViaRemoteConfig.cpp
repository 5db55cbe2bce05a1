/*
 * Deactivates its object in Awake if GameState::adsDisabled is set; later changes go unnoticed
 * here.
 */
#include "game/services/HideWhenAdsDisabledViaRemoteConfig.h"

#include "engine/core/GameObject.h"
#include "game/core/GameState.h"

namespace game {

void HideWhenAdsDisabledViaRemoteConfig::Awake() {
    if (GameState::adsDisabled)
        gameObject().SetActive(false);
}

}  // namespace game
