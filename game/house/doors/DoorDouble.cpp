/*
 * Extends the door with a second leaf that turns along with the first, from its own resting yaw.
 */
#include "game/house/doors/DoorDouble.h"

namespace game {

void DoorDouble::Start() {
    Door::Start();
    leaf2_.Bind(doorMesh2.Get());
    baseRotation2 = leaf2_.yaw();
}

void DoorDouble::OpenRotateDoorMesh() {
    Door::OpenRotateDoorMesh();
    // With a rotation of 90, the second leaf turns by -90 when reversed.
    const float turn = static_cast<float>(reverseAngle ? -rotation : rotation);
    leaf2_.TurnTo(baseRotation2 + turn, kOpenTime);
}

void DoorDouble::CloseRotateDoorMesh() {
    Door::CloseRotateDoorMesh();
    leaf2_.TurnTo(baseRotation2, kCloseTime);
}

}  // namespace game
