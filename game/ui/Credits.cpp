/*
 * Fills the credits label once at start, using the text component on its own object when none was
 * assigned.
 */
#include "game/ui/Credits.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void Credits::Start() {
    if (!text)
        text = gameObject().GetComponent<engine::Text>();
    if (engine::Text* shown = text.Get())
        shown->text = std::string(kTitle) + "\n\n" + engine::Tr(kBodyTerm);
}

}  // namespace game
