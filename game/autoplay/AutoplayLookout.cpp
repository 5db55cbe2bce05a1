#include "game/autoplay/AutoplayLookout.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/house/furniture/Cupboard.h"
#include "game/house/furniture/Drawer.h"
#include "game/house/furniture/Freezer.h"

namespace game {
namespace {

constexpr const char* kBagTag = "MoneyBag";
constexpr const char* kEyeTag = "eyes";
constexpr const char* kExitTag = "ExitDoor";
constexpr const char* kMonsterTag = "Enemy";

bool Drawn(const engine::GameObject* object) {
    return object && object->activeInHierarchy() && !object->IsBeingDestroyed();
}

// Cupboards, drawers and freezers are where things are put away; a toilet cubicle or a
// suitcase is not looked in for bags.
bool IsContainer(const engine::GameObject& object) {
    return object.GetComponent<Cupboard>() || object.GetComponent<Drawer>() ||
           object.GetComponent<Freezer>();
}

}  // namespace

glm::vec3 AutoplayLookout::FrontOf(const engine::GameObject& part) {
    const auto* collider = part.GetComponent<engine::Collider>();
    return collider ? part.transform().TransformPoint(collider->ShapeCentre())
                    : part.transform().position();
}

void AutoplayLookout::Catalogue(AutoplayMemory& memory) {
    memory.bags.clear();
    memory.eyes.clear();
    memory.monsters.clear();
    memory.furniture.clear();
    memory.exitDoor = {};
    for (engine::Scene* scene : engine::Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            AutoplayMemory::Thing thing;
            thing.object = object.get();
            if (object->CompareTag(kBagTag))
                memory.bags.push_back(thing);
            else if (object->CompareTag(kEyeTag))
                memory.eyes.push_back(thing);
            else if (object->CompareTag(kMonsterTag) && !object->parent())
                memory.monsters.push_back(thing);
            else if (object->CompareTag(kExitTag) && !memory.exitDoor.object)
                memory.exitDoor = thing;
            else if (IsContainer(*object))
                memory.furniture.push_back(thing);
        }
    }
}

void AutoplayLookout::Look(const engine::Camera& camera, AutoplayMemory& memory,
                           float roundTime) const {
    LookAtBags(camera, memory.bags, bagSightHeight, roundTime);
    LookAtBags(camera, memory.eyes, bagSightHeight, roundTime);
    LookAtDoor(camera, memory.exitDoor, roundTime);
    LookAtFurniture(camera, memory.furniture, roundTime);
    LookForMonsters(camera, memory, roundTime);
    LookOverFloor(camera, memory);
}

void AutoplayLookout::LookAtBags(const engine::Camera& camera,
                                 std::vector<AutoplayMemory::Thing>& things, float height,
                                 float roundTime) const {
    const glm::vec3 eye = camera.transform().position();
    for (AutoplayMemory::Thing& thing : things) {
        engine::GameObject* object = thing.object.Get();
        if (Drawn(object)) {
            const glm::vec3 base = object->transform().position();
            if (sight_.Look(camera, base + glm::vec3(0.0f, height, 0.0f), object)) {
                thing.position = base;
                thing.seen = true;
                thing.gone = false;
                thing.lastSeen = roundTime;
            }
            continue;
        }
        // Not drawn: once its remembered spot is in plain view, it is known to be gone.
        if (!thing.seen || thing.gone)
            continue;
        const glm::vec3 spot = thing.position + glm::vec3(0.0f, height, 0.0f);
        if (glm::distance(eye, spot) <= emptySpotRange && sight_.Look(camera, spot, nullptr))
            thing.gone = true;
    }
}

void AutoplayLookout::LookAtDoor(const engine::Camera& camera, AutoplayMemory::Thing& door,
                                 float roundTime) const {
    engine::GameObject* object = door.object.Get();
    if (door.seen || !Drawn(object))
        return;
    const glm::vec3 base = object->transform().position();
    if (sight_.Look(camera, base + glm::vec3(0.0f, doorSightHeight, 0.0f), object)) {
        door.position = base;
        door.seen = true;
        door.lastSeen = roundTime;
    }
}

// Furniture stays where it stands: once seen, its front is remembered for good.
void AutoplayLookout::LookAtFurniture(const engine::Camera& camera,
                                      std::vector<AutoplayMemory::Thing>& furniture,
                                      float roundTime) const {
    for (AutoplayMemory::Thing& piece : furniture) {
        engine::GameObject* object = piece.object.Get();
        if (piece.seen || !Drawn(object))
            continue;
        const glm::vec3 front = FrontOf(*object);
        if (sight_.Look(camera, front, object)) {
            piece.position = front;
            piece.seen = true;
            piece.lastSeen = roundTime;
        }
    }
}

void AutoplayLookout::LookForMonsters(const engine::Camera& camera, AutoplayMemory& memory,
                                      float roundTime) const {
    for (AutoplayMemory::Thing& monster : memory.monsters) {
        engine::GameObject* object = monster.object.Get();
        if (!Drawn(object))
            continue;
        const glm::vec3 feet = object->transform().position();
        // Its head, its body or what shows over a table: any of them gives it away.
        bool seen = false;
        for (const float height :
             {monsterSightHeight, monsterSightHeight * 0.5f, monsterSightHeight * 1.5f}) {
            seen = seen || sight_.Look(camera, feet + glm::vec3(0.0f, height, 0.0f), object);
        }
        if (seen) {
            monster.position = feet;
            monster.seen = true;
            monster.lastSeen = roundTime;
            memory.monster = AutoplayMemory::Sighting{feet, roundTime};
        }
    }
}

void AutoplayLookout::LookOverFloor(const engine::Camera& camera, AutoplayMemory& memory) const {
    const glm::vec3 eye = camera.transform().position();
    for (std::size_t i = 0; i < memory.waypoints.size(); ++i) {
        if (memory.visited[i])
            continue;
        const glm::vec3 floor = memory.waypoints[i] + glm::vec3(0.0f, 0.5f, 0.0f);
        if (glm::distance(eye, floor) <= lookOverRange && sight_.ClearLine(eye, floor, nullptr))
            memory.visited[i] = true;
    }
}

}  // namespace game
