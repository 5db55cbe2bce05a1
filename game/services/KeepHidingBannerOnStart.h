#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// In a scene that must not show the banner: hides it when the scene starts and again every
// second for as long as the scene lives, whatever shows it meanwhile.
class KeepHidingBannerOnStart : public engine::Component {
public:
    static constexpr float kHideIntervalSeconds = 1.0f;  ///< [s] of real time

protected:
    void Start() override;

private:
    engine::Routine KeepHiding();
};

}  // namespace game
