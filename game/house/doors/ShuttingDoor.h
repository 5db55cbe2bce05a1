#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/doors/DoorLeaf.h"

namespace game {

// A scare: now and then, when the player walks by while the monster is on another floor, the
// door creaks open by itself and slams shut.
class ShuttingDoor : public engine::Component {
public:
    static constexpr int kSlamChance = 15;        ///< of a hundred passes [%]
    static constexpr float kCreakTime = 1.5f;     ///< the leaf creaking open [s]
    static constexpr float kHoldOpenTime = 1.5f;  ///< from the start of the creak to the slam [s]
    static constexpr float kSlamTime = 0.5f;      ///< the leaf slamming shut [s]

    engine::Ref<engine::GameObject> doorMesh;  ///< the leaf, turning on its hinge
    float baseRotation = 0.0f;                 ///< the leaf's resting local yaw [degrees]
    int rotation = 90;                         ///< how far it creaks open [degrees]

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine CreakAndSlam();

    DoorLeaf leaf_;
};

}  // namespace game
