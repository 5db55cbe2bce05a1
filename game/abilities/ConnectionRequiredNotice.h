#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// Tells an offline player that a video needs the internet. A plain notice on the feedback line
// for now; the full window with its own canvas replaces it.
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
