#pragma once

#include "engine/core/Component.h"

namespace game {

// Outside the Halloween mode the level's pumpkins and decorations (tagged "Halloween") go away;
// every round starts with the pumpkin multiplier at 1.
class HalloweenManager : public engine::Component {
public:
    static constexpr const char* kTag = "Halloween";

protected:
    void Start() override;
};

}  // namespace game
