#pragma once

#include "game/round/HideWhenGamePaused.h"

namespace game {

// The HUD eye button. On the Mansion, until the eye lesson has been learnt, it stays hidden
// until the first eye is found; it then shows the next time the HUD comes back.
class EyeButton : public HideWhenGamePaused {
public:
    void ShowButton() { isActive = true; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static bool TutorialApplies();
    bool waitingForEye_ = false;
};

}  // namespace game
