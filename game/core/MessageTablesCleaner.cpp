/*
 * Its destruction clears handlers of every signature, whichever scene registered them.
 */
#include "game/core/MessageTablesCleaner.h"

#include "game/core/MessageTableRegistry.h"

namespace game {

void MessageTablesCleaner::OnDestroy() {
    MessageTableRegistry::clearAllTables();
}

}  // namespace game
