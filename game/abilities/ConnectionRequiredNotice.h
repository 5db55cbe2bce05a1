#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// Tells an offline player that a video needs the internet, as a notice on the feedback line.
class ConnectionRequiredNotice : public CustomSingleton<ConnectionRequiredNotice> {
public:
    static constexpr const char* kTerm = "InternetConnectionRequired";

    bool isWindowOpen = false;  ///< shown and not dismissed yet

    void ShowWindow();
    void CloseWindow();
    bool IsInternetConnectionCanvasOpened() const { return isWindowOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
