/*
 * Start launches an endless routine that looks up the ads service afresh each round, so one
 * installed later also gets its banner hidden.
 */
#include "game/services/KeepHidingBannerOnStart.h"

#include "engine/routine/Waits.h"
#include "game/services/AdsService.h"

namespace game {

void KeepHidingBannerOnStart::Start() {
    StartRoutine(KeepHiding());
}

engine::Routine KeepHidingBannerOnStart::KeepHiding() {
    while (true) {
        if (AdsService* ads = AdsService::Find())
            ads->HideBanner();
        co_await engine::WaitRealtime(kHideIntervalSeconds);
    }
}

}  // namespace game
