#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// A trigger volume by a window: the first time the player walks in, thunder cracks and the
// lights flash off and on twice. It works once per level.
class ThunderStrikes : public engine::Component {
public:
    bool firstTime = true;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Strike();
};

}  // namespace game
