/*
 * Hides both icons before enabling the mode's own, so at most one shows whatever state the scene
 * gave them; an unset reference is skipped.
 */
#include "game/round/ObjectiveObjectsIcon.h"

#include "engine/ui/Image.h"
#include "game/core/GameState.h"

namespace game {

void ObjectiveObjectsIcon::Start() {
    engine::Image* bag = moneyBag.Get();
    engine::Image* treats = sweets.Get();
    if (bag)
        bag->SetEnabled(false);
    if (treats)
        treats->SetEnabled(false);
    engine::Image* shown = GameState::mode == Mode::HALLOWEEN ? treats : bag;
    if (shown)
        shown->SetEnabled(true);
}

}  // namespace game
