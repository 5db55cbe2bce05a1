#include "game/round/HudManager.h"

#include "engine/ui/Canvas.h"

namespace game {

void HudManager::Awake() {
    if (engine::Canvas* hud = canvas.Get())
        hud->SetEnabled(true);
}

}  // namespace game
