#pragma once

#include "engine/core/Component.h"

namespace game {

// Placed in every scene that registers observers: when the scene unloads, every message table is
// emptied, so no handler bound to a destroyed component is ever called.
class MessageTablesCleaner : public engine::Component {
protected:
    void OnDestroy() override;
};

}  // namespace game
