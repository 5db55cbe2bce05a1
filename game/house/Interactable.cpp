/*
 * Lends one shared lock to the tapped object and frees it when the action ends or the holder is
 * destroyed.
 */
#include "game/house/Interactable.h"

namespace game {

void Interactable::TryInteract() {
    if (isAnyActive)
        return;
    // Taken before Clicked, because an override may give it back within that very call.
    isAnyActive = true;
    lockHolder_ = this;
    Clicked();
}

void Interactable::InteractionEnd() {
    isAnyActive = false;
    lockHolder_ = nullptr;
}

void Interactable::OnDestroy() {
    // Without the holder check, destroying an idle object would end another one's running
    // interaction.
    if (isAnyActive && lockHolder_.Get() == this)
        InteractionEnd();
}

}  // namespace game
