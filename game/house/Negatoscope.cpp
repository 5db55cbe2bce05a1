/*
 * Switches the material's main texture against the lights; without a material nothing happens.
 */
#include "game/house/Negatoscope.h"

namespace game {

void Negatoscope::On() {
    if (negatoscope)
        negatoscope->SetMainTexture(darkTexture);
}

void Negatoscope::Off() {
    if (negatoscope)
        negatoscope->SetMainTexture(lightTexture);
}

}  // namespace game
