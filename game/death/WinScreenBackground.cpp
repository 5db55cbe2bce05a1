/*
 * Shows the background picture that matches GameState::level and hides the others, once, at start.
 */
#include "game/death/WinScreenBackground.h"

#include "engine/ui/Image.h"
#include "game/core/GameState.h"

namespace game {

void WinScreenBackground::Start() {
    // All are switched off first, so at most one is left on, however the scene was saved. Unset
    // pictures are skipped.
    for (engine::Image* background :
         {mansionBackground.Get(), hospitalBackground.Get(), schoolBackground.Get()}) {
        if (background)
            background->SetEnabled(false);
    }
    // Stays null for a level without a picture or an unset Ref, and then nothing is shown.
    engine::Image* shown = nullptr;
    switch (GameState::level) {
        case Level::Mansion:
            shown = mansionBackground.Get();
            break;
        case Level::Hospital:
            shown = hospitalBackground.Get();
            break;
        case Level::School:
            shown = schoolBackground.Get();
            break;
        case Level::Metro:  // never built: no picture
            break;
    }
    if (shown)
        shown->SetEnabled(true);
}

}  // namespace game
