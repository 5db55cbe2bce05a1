#pragma once

#include "engine/core/Component.h"

namespace game {

// When its boot scene ends, a first-time player's difficulty becomes the one named by the
// remote settings, if that is exactly a difficulty's name.
class SetInitialDifficultyFromRemoteSettings : public engine::Component {
protected:
    void OnDestroy() override;
};

}  // namespace game
