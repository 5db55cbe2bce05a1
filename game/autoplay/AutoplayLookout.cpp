/*
 * Turns what the camera can see into remembered positions. Catalogue sorts the objects of the
 * loaded scenes into the memory's lists and needs to run first, as the looks only visit what is
 * listed there. Look then works through those lists and the waypoints as one long circle of turns,
 * spending a limited number of rays per call and keeping its place in nextTurn_ between calls.
 * LookForMonsters runs apart from that circle and its ray limit. Both write what they learn
 * straight into the memory passed in.
 */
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
constexpr const char* kMeatTag = "Meat";
constexpr const char* kMonsterTag = "Enemy";

// Accepts null, which counts as not drawn, so callers pass in what Get() returns unchecked.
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

// The collider's centre is in the part's own space, so it is carried into the world; a part
// without a collider falls back to its own position.
glm::vec3 AutoplayLookout::FrontOf(const engine::GameObject& part) {
    const auto* collider = part.GetComponent<engine::Collider>();
    return collider ? part.transform().TransformPoint(collider->ShapeCentre())
                    : part.transform().position();
}

// Starts over: what was seen, gone or tapped is lost, and a ThingId kept from before may name
// another thing. The waypoints, the visited flags and the latest monster sighting stay as they
// are.
void AutoplayLookout::Catalogue(AutoplayMemory& memory) {
    memory.bags.clear();
    memory.eyes.clear();
    memory.meat.clear();
    memory.monsters.clear();
    memory.furniture.clear();
    memory.exitDoor = {};
    for (engine::Scene* scene : engine::Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            AutoplayMemory::Thing thing;
            thing.object = object.get();
            // The first match decides, so a container tagged as a bag is listed with the bags and
            // not as furniture. An enemy object with a parent, or a second exit door, falls
            // through to the container test.
            if (object->CompareTag(kBagTag))
                memory.bags.push_back(thing);
            else if (object->CompareTag(kEyeTag))
                memory.eyes.push_back(thing);
            else if (object->CompareTag(kMeatTag))
                memory.meat.push_back(thing);
            else if (object->CompareTag(kMonsterTag) && !object->parent())
                memory.monsters.push_back(thing);
            else if (object->CompareTag(kExitTag) && !memory.exitDoor.object)
                memory.exitDoor = thing;
            else if (IsContainer(*object))
                memory.furniture.push_back(thing);
        }
    }
}

// The 1 is the exit door, which keeps its turn even when none was found. The sum has to cover the
// same lists as LookAt, or some waypoints would get no turn or an index would run past the end.
std::size_t AutoplayLookout::TurnCount(const AutoplayMemory& memory) {
    return memory.bags.size() + memory.eyes.size() + memory.meat.size() + 1 +
           memory.furniture.size() + memory.waypoints.size();
}

// Turns run over bags, eyes, the exit door, furniture and floor in that order, round and round;
// things that need no ray (seen already, off screen, too far) give their turn away for nothing.
void AutoplayLookout::Look(const engine::Camera& camera, AutoplayMemory& memory, float roundTime) {
    const std::size_t turns = TurnCount(memory);
    int raysLeft = raysPerLook;
    // Stops after one full circle at the latest, so a look with nothing left to check ends even
    // with rays to spare.
    for (std::size_t taken = 0; taken < turns && raysLeft > 0; ++taken) {
        // Checked before each use, which also covers lists that have shrunk since the last call.
        if (nextTurn_ >= turns)
            nextTurn_ = 0;
        if (LookAt(camera, memory, nextTurn_++, roundTime))
            --raysLeft;
    }
}

// Takes the length of each list off the turn until what is left is an index into one of them. With
// 3 bags, 2 eyes, no meat and 4 pieces of furniture, turn 5 is the door, turn 7 is furniture 1 and
// turn 10 is waypoint 0.
bool AutoplayLookout::LookAt(const engine::Camera& camera, AutoplayMemory& memory, std::size_t turn,
                             float roundTime) const {
    if (turn < memory.bags.size())
        return LookAtBag(camera, memory.bags[turn], bagSightHeight, roundTime);
    turn -= memory.bags.size();
    if (turn < memory.eyes.size())
        return LookAtBag(camera, memory.eyes[turn], bagSightHeight, roundTime);
    turn -= memory.eyes.size();
    if (turn < memory.meat.size())
        return LookAtBag(camera, memory.meat[turn], bagSightHeight, roundTime);
    turn -= memory.meat.size();
    if (turn == 0)
        return LookAtDoor(camera, memory.exitDoor, roundTime);
    turn -= 1;
    if (turn < memory.furniture.size())
        return LookAtFurniture(camera, memory.furniture[turn], roundTime);
    return LookOverFloor(camera, memory, turn - memory.furniture.size());
}

bool AutoplayLookout::LookAtBag(const engine::Camera& camera, AutoplayMemory::Thing& thing,
                                float height, float roundTime) const {
    engine::GameObject* object = thing.object.Get();
    if (Drawn(object)) {
        // A thing marked gone that is drawn again gets past this, and a clear line to it brings it
        // back.
        if (thing.seen && !thing.gone)
            return false;  // it lies where it was seen until it is taken
        const glm::vec3 base = object->transform().position();
        const glm::vec3 point = base + glm::vec3(0.0f, height, 0.0f);
        if (!sight_.InView(camera, point))
            return false;
        if (sight_.ClearLine(camera.transform().position(), point, object)) {
            thing.position = base;
            thing.seen = true;
            thing.gone = false;
            thing.lastSeen = roundTime;
        }
        // A blocked line has cost its ray as well, so it counts against the limit.
        return true;
    }
    // Not drawn: once its remembered spot is in plain view, it is known to be gone.
    if (!thing.seen || thing.gone)
        return false;
    const glm::vec3 eye = camera.transform().position();
    // The object may no longer exist here, so the test goes by the remembered position alone.
    const glm::vec3 spot = thing.position + glm::vec3(0.0f, height, 0.0f);
    if (glm::distance(eye, spot) > emptySpotRange || !sight_.InView(camera, spot))
        return false;
    if (sight_.ClearLine(eye, spot, nullptr))
        thing.gone = true;
    return true;
}

bool AutoplayLookout::LookAtDoor(const engine::Camera& camera, AutoplayMemory::Thing& door,
                                 float roundTime) const {
    engine::GameObject* object = door.object.Get();
    // A memory without an exit door holds no object, so its turn ends here too.
    if (door.seen || !Drawn(object))
        return false;
    const glm::vec3 base = object->transform().position();
    const glm::vec3 point = base + glm::vec3(0.0f, doorSightHeight, 0.0f);
    if (!sight_.InView(camera, point))
        return false;
    if (sight_.ClearLine(camera.transform().position(), point, object)) {
        door.position = base;
        door.seen = true;
        door.lastSeen = roundTime;
    }
    return true;
}

// Furniture stays where it stands: once seen, its front is remembered for good.
bool AutoplayLookout::LookAtFurniture(const engine::Camera& camera, AutoplayMemory::Thing& piece,
                                      float roundTime) const {
    // The gone flag is left alone here, since for furniture it means searched, not missing.
    engine::GameObject* object = piece.object.Get();
    if (piece.seen || !Drawn(object))
        return false;
    const glm::vec3 front = FrontOf(*object);
    if (!sight_.InView(camera, front))
        return false;
    if (sight_.ClearLine(camera.transform().position(), front, object)) {
        piece.position = front;
        piece.seen = true;
        piece.lastSeen = roundTime;
    }
    return true;
}

// Goes through the whole list in each call. When no monster is in sight the old sighting stays,
// and its time tells how stale it is.
void AutoplayLookout::LookForMonsters(const engine::Camera& camera, AutoplayMemory& memory,
                                      float roundTime) const {
    for (AutoplayMemory::Thing& monster : memory.monsters) {
        engine::GameObject* object = monster.object.Get();
        if (!Drawn(object))
            continue;
        const glm::vec3 feet = object->transform().position();
        // Its head, its body or what shows over a table: any of them gives it away.
        bool seen = false;
        // With the default of 1.2 m these are 1.2, 0.6 and 1.8 m above the feet. Once one height
        // shows, the || below skips the remaining looks.
        for (const float height :
             {monsterSightHeight, monsterSightHeight * 0.5f, monsterSightHeight * 1.5f}) {
            seen = seen || sight_.Look(camera, feet + glm::vec3(0.0f, height, 0.0f), object);
        }
        if (seen) {
            monster.position = feet;
            monster.seen = true;
            monster.lastSeen = roundTime;
            // With two monsters in sight, the later one in the list is the one kept here.
            memory.monster = AutoplayMemory::Sighting{feet, roundTime};
        }
    }
}

// Expects visited to be as long as waypoints, since one index serves both.
bool AutoplayLookout::LookOverFloor(const engine::Camera& camera, AutoplayMemory& memory,
                                    std::size_t waypoint) const {
    if (memory.visited[waypoint])
        return false;
    const glm::vec3 eye = camera.transform().position();
    // The range is measured to this raised point: from an eye 1.6 m above the waypoint, 4 m
    // reaches about 3.8 m across the floor.
    const glm::vec3 floor = memory.waypoints[waypoint] + glm::vec3(0.0f, 0.5f, 0.0f);
    if (glm::distance(eye, floor) > lookOverRange)
        return false;
    if (sight_.ClearLine(eye, floor, nullptr))
        memory.visited[waypoint] = true;
    return true;
}

}  // namespace game
