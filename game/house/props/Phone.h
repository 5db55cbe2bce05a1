#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace game {

// The volume around the telephone: a player who lingers in it hears it ring, and only then can
// the receiver be picked up. Once answered it never rings again. Only the Krasue's story rounds
// have the call.
class Phone : public engine::Component {
public:
    static constexpr float kRingDelay = 15.0f;  ///< lingering before it rings [s]

    engine::RoutineHandle callRoutine;            ///< the wait before the ring
    engine::Ref<engine::Collider> phoneCollider;  ///< the receiver's tap box; on while it rings
    bool firstTime = true;                        ///< the call was never answered

    bool IsWaiting() const;
    // The receiver was picked up for the first time.
    void Answered() { firstTime = false; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Ring();
};

}  // namespace game
