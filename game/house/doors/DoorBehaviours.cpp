#include "game/house/doors/DoorBehaviours.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/house/doors/BasementDoor.h"
#include "game/house/doors/BasementKey.h"
#include "game/house/doors/Door.h"
#include "game/house/doors/DoorDouble.h"
#include "game/house/doors/DoorTrigger.h"
#include "game/house/doors/Safe.h"
#include "game/house/doors/SafeCode.h"
#include "game/house/doors/SafeCodeFragmentMeshes.h"
#include "game/house/doors/Saw.h"
#include "game/house/doors/SecretRoomDoor.h"
#include "game/house/doors/ShuttingDoor.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelLayers.h"

namespace game {

namespace {

using engine::GameObject;

GameObject* Part(GameObject& root, const char* name) {
    GameObject* part = root.FindChild(name);
    if (!part)
        spdlog::error("{}: no child \"{}\"", root.name(), name);
    return part;
}

// The box that notices the player walking into the doorway.
engine::BoxCollider* DoorwayVolume(GameObject& root) {
    for (engine::BoxCollider* box : root.GetComponents<engine::BoxCollider>()) {
        if (box->isTrigger())
            return box;
    }
    spdlog::error("{}: no trigger volume in the doorway", root.name());
    return nullptr;
}

template <typename T>
T& AttachDoor(GameObject& root, const LevelObject& source) {
    T& door = root.AddComponent<T>();
    door.doorCollider = Part(root, "DoorCollider");
    door.doorMesh = Part(root, "DoorMesh");
    door.angle = source.GetInt("angle", door.angle);
    door.isLocked = source.GetBool("locked", false);
    if (GameObject* monsters = Part(root, "DoorTrigger"))
        monsters->AddComponent<DoorTrigger>();
    return door;
}

void AttachDoubleDoor(GameObject& root, const LevelObject& source) {
    DoorDouble& door = AttachDoor<DoorDouble>(root, source);
    door.doorMesh2 = Part(root, "DoorMesh2");
    door.reverseAngle = source.GetBool("reverseAngle", door.reverseAngle);
}

// The door behind the planks is dead until the saw takes them down.
void AttachSecretRoomDoor(GameObject& root, const LevelObject& source) {
    AttachDoor<Door>(root, source);
    GameObject* planks = Part(root, "planks");
    if (!planks)
        return;
    auto& boards = planks->AddComponent<SecretRoomDoor>();
    boards.planks = planks;
    if (engine::BoxCollider* volume = DoorwayVolume(root)) {
        volume->SetEnabled(false);
        boards.doorCollider = volume;
    }
}

// The lock's own box is only a tap target, which the player walks through; a bar on the doors'
// layer really shuts the way until the lock goes.
void AttachBasementDoor(GameObject& root, const LevelObject& source) {
    AttachDoor<Door>(root, source);
    GameObject* lock = Part(root, "basementLock");
    if (!lock)
        return;
    lock->AddComponent<BasementDoor>();
    if (const auto* tapBox = lock->GetComponent<engine::BoxCollider>()) {
        GameObject& bar = GameObject::Create("basementBar", lock);
        bar.SetLayer(LevelLayers::Index("Doors"));
        auto& box = bar.AddComponent<engine::BoxCollider>();
        box.SetCenter(tapBox->center());
        box.SetSize(tapBox->size());
    }
}

// The loader gives this kind its volume twice; two volumes would mean two draws of the
// scare's chance per pass, so only the first listens.
void AttachShuttingDoor(GameObject& root, const LevelObject& source) {
    bool first = true;
    for (engine::BoxCollider* box : root.GetComponents<engine::BoxCollider>()) {
        if (!box->isTrigger())
            continue;
        if (!first)
            box->SetEnabled(false);
        first = false;
    }
    auto& door = root.AddComponent<ShuttingDoor>();
    door.doorMesh = Part(root, "DoorMesh");
    door.rotation = source.GetInt("rotation", door.rotation);
}

void AttachSafe(GameObject& root, const LevelObject&) {
    GameObject* door = Part(root, "safeDoor");
    if (!door)
        return;
    auto& safe = door->AddComponent<Safe>();
    safe.safeCollider = door->GetComponent<engine::Collider>();
    safe.endTransform = Part(root, "safeDoorOpen");
    safe.key = Part(root, "BasementKey");
    safe.codeFragmentMesh = SafeCodeFragmentMeshes::All();
}

// Shut in the safe, the key cannot be tapped through its walls; opening the safe hands it over.
void AttachBasementKey(GameObject& key, const LevelObject&) {
    key.AddComponent<BasementKey>();
    if (auto* box = key.GetComponent<engine::BoxCollider>())
        box->SetEnabled(false);
}

}  // namespace

void RegisterDoorBehaviours() {
    LevelBehaviours::Register("Door", &AttachDoor<Door>);
    LevelBehaviours::Register("DoorDouble", &AttachDoubleDoor);
    LevelBehaviours::Register("SecretRoomDoor", &AttachSecretRoomDoor);
    LevelBehaviours::Register("BasementDoor", &AttachBasementDoor);
    LevelBehaviours::Register("ShuttingDoor", &AttachShuttingDoor);
    LevelBehaviours::Register("Saw",
                              [](GameObject& saw, const LevelObject&) { saw.AddComponent<Saw>(); });
    LevelBehaviours::Register("SafeFragment", [](GameObject& fragment, const LevelObject&) {
        fragment.AddComponent<SafeCode>();
    });
    LevelBehaviours::Register("Safe", &AttachSafe);
    LevelBehaviours::Register("BasementKey", &AttachBasementKey);
}

}  // namespace game
