#pragma once

#include "game/round/HideWhenGamePaused.h"

namespace game {

// The HUD's map button. Only the Mansion has a map; there, until the map lesson has been learnt,
// the button stays hidden until the first fragment is found and then shows the next time the
// HUD comes back.
class MapButton : public HideWhenGamePaused {
public:
    void ShowButton() { isActive = true; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool TutorialApplies();
    bool waitingForFragment_ = false;
};

}  // namespace game
