/*
 * Switches the HUD canvas on, first in Awake and again in Start, falling back to the object's own
 * canvas.
 */
#include "game/round/HudManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace game {

void HudManager::Awake() {
    if (!canvas)
        canvas = gameObject().GetComponent<engine::Canvas>();
    if (engine::Canvas* hud = canvas.Get())
        hud->SetEnabled(true);
}

void HudManager::Start() {
    if (engine::Canvas* hud = canvas.Get())
        hud->SetEnabled(true);
}

}  // namespace game
