#include "game/core/TimeCheating.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace game {

void TimeCheating::Update() {
    if (engine::Time::unscaledTime() - lastCheckTime > recheckInterval)
        CheckTimeCheatingAgain();
}

void TimeCheating::OnApplicationFocus(bool focused) {
    if (focused)
        CheckTimeCheatingAgain();
}

void TimeCheating::CheckTimeCheatingAgain() {
    const double now = engine::Time::unscaledTime();
    if (now - lastCheckTime <= minimumGap)
        return;
    lastCheckTime = now;
    // Any route to the network counts; whether it is metered does not matter here.
    isInternetAvailable =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace game
