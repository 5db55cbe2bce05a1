#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

// Rats gnawing in a corner: the player walking in hears them, and a second later they scatter
// along the patrol nodes. The volume then switches itself off; the rats, kept outside it,
// run on.
class EatingRats : public engine::Component {
public:
    static constexpr float kScatterDelay = 1.0f;  ///< from the sound to the run [s]

    std::vector<engine::Ref<engine::GameObject>> rats;  ///< each with a switched-off Patrol

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Scatter();
    bool scattering_ = false;
};

}  // namespace game
