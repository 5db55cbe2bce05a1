#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/house/doors/Door.h"
#include "game/house/doors/DoorLeaf.h"

namespace game {

// A pair of leaves hung on opposite jambs. By default the second turns the other way, so both
// swing to the same side, away from the player.
class DoorDouble : public Door {
public:
    engine::Ref<engine::GameObject> doorMesh2;  ///< the second leaf, turning on its hinge
    bool reverseAngle = true;                   ///< the second leaf turns the opposite way
    float baseRotation2 = 0.0f;                 ///< its resting local yaw [degrees]

protected:
    void Start() override;
    void OpenRotateDoorMesh() override;
    void CloseRotateDoorMesh() override;

private:
    DoorLeaf leaf2_;
};

}  // namespace game
