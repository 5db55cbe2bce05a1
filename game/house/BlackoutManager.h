#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"
#include "game/house/BlackoutHandler.h"

namespace game {

// The level's one light switch: turns every light handler of the scene on or off at once. The
// level starts lit.
class BlackoutManager : public CustomSingleton<BlackoutManager> {
public:
    std::vector<engine::Ref<BlackoutHandler>> blackoutHandlers;  ///< in the order found

    void On();
    void Off();

protected:
    void Start() override;
};

}  // namespace game
