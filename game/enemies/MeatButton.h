#pragma once

#include "game/round/HideWhenGamePaused.h"

namespace game {

// The HUD's throw button, also pressed by the throw key and pad button. Outside dog rounds it
// is not there.
class MeatButton : public HideWhenGamePaused {
public:
    void TryToThrowMeat();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
