#pragma once

namespace game {

// Puts the doors' behaviour on the level kinds the loader builds: "Door", "DoorDouble",
// "SecretRoomDoor", "BasementDoor", "ShuttingDoor", "Saw", "SafeFragment", "Safe" and the
// "BasementKey" inside it. Call once at start-up, before a level loads.
void RegisterDoorBehaviours();

}  // namespace game
