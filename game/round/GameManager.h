#pragma once

#include "engine/core/Component.h"

namespace game {

// Starts the menu scene: its frame rate, its music and the player's volume.
class GameManager : public engine::Component {
public:
    static constexpr int kMenuFrameRate = 60;  ///< [frames/s]

protected:
    void Start() override;
};

}  // namespace game
