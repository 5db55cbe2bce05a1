#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// Watches whether the device can reach the internet, for the screens that need a connection.
// It asks the platform every 15 s and when the game regains focus, never twice within 2 s.
class TimeCheating : public CustomSingleton<TimeCheating> {
public:
    float recheckInterval = 15.0f;  ///< a check falls due this long after the last one [s]
    float minimumGap = 2.0f;        ///< checks closer together than this are skipped [s]

    bool IsInternetConnectionAvailable() const { return isInternetAvailable; }
    // A check now, unless one ran less than minimumGap ago.
    void CheckTimeCheatingAgain();

    bool isInternetAvailable = true;
    double lastCheckTime = 0.0;  ///< unscaled time of the last check [s]

protected:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace game
