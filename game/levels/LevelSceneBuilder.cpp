#include "game/levels/LevelSceneBuilder.h"

#include <cmath>
#include <map>
#include <string>

#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelLayers.h"
#include "game/levels/LevelLayout.h"
#include "game/levels/LevelNavigation.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/levels/LevelPalette.h"
#include "game/levels/ModelBuilder.h"
#include "game/levels/MonsterRig.h"
#include "game/levels/PlayerRig.h"

namespace game {

namespace {

using engine::GameObject;
using engine::PrimitiveType;

constexpr float kWallBack = -0.46f;        ///< wall-mounted parts, behind the position [m]
constexpr float kDoorWidth = 0.9f;         ///< one leaf [m]
constexpr float kLeafHeight = 2.15f;       ///< [m]
constexpr float kDoorwayDepth = 2.0f;      ///< the player's trigger reaches this far across [m]
constexpr float kCeilingLightDrop = 0.3f;  ///< below the ceiling when no h is given [m]
constexpr const char* kBlockerName = "InteractableBlocker";

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}
glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

class Builder {
public:
    Builder(engine::Scene& scene, const LevelData& level)
        : scene_(scene), level_(level), palette_(level.name), models_(palette_) {}

    void Run() {
        LevelLayers::Register();
        GameObject& root = scene_.CreateObject("Level");
        auto& info = root.AddComponent<LevelInfo>();
        info.levelName = level_.name;
        info.file = level_.file;
        info.floor1 = level_.floor1;
        info.floor2 = level_.floor2;
        info.cellSize = level_.cellSize;
        info.floorCount = static_cast<int>(level_.storeys.size());
        info.settings = level_.settings;
        for (std::size_t floor = 0; floor < level_.storeys.size(); ++floor)
            floors_.push_back(&scene_.CreateObject("Floor" + std::to_string(floor), &root));

        BuildStructure();
        glm::vec3 monsterStart{0.0f};
        bool haveMonsterStart = false;
        for (const LevelObject& object : level_.objects) {
            if (LevelKinds::Find(object.kind)->leftOutOfScenes)
                continue;
            GameObject& built = BuildObject(object);
            if (object.kind == "StartingPosition" && !haveMonsterStart) {
                monsterStart = built.transform().position();
                haveMonsterStart = true;
            }
        }
        BuildFloorMaps();
        if (!haveMonsterStart)
            monsterStart = playerFeet_;
        MonsterRig::BuildKrasue(models_, monsterStart);
        MonsterRig::BuildCharlie(models_, monsterStart);
        MonsterRig::BuildDog(models_, monsterStart);
        LoadNavMesh();
    }

private:
    void BuildStructure() {
        const LevelLayout layout = LevelLayout::Build(level_);
        const int walls = LevelLayers::Index("Walls");
        for (const LevelBox& laid : layout.boxes) {
            const LevelBox box = LevelLayout::Drawn(laid);
            const char* name = "Wall";
            const char* colour = "wall";
            switch (box.surface) {
                case Surface::Wall:
                    break;
                case Surface::Lintel:
                    name = "Lintel";
                    break;
                case Surface::Slab:
                    name = "Floor";
                    colour = "floor";
                    break;
                case Surface::Ceiling:
                    name = "Ceiling";
                    colour = "ceiling";
                    break;
                case Surface::Step:
                    name = "Step";
                    colour = "stairs";
                    break;
                case Surface::Banister:
                    name = "Banister";
                    colour = "stairs";
                    break;
            }
            GameObject& object = scene_.CreateObject(name, floors_[box.floor]);
            object.SetLayer(walls);
            if (box.surface == Surface::Step)
                object.SetTag("stairs");
            object.transform().SetPosition((box.min + box.max) * 0.5f);
            object.transform().SetLocalScale(box.max - box.min);
            auto& renderer = object.AddComponent<engine::MeshRenderer>();
            renderer.mesh = engine::Mesh::SharedPrimitive(PrimitiveType::Cube);
            renderer.SetSharedMaterial(palette_.Get(colour));
            // The body keeps the laid box: only the picture moves out of shared planes.
            const glm::vec3 drawnSize = box.max - box.min;
            engine::BoxCollider& solid = ModelBuilder::Box(
                object, ((laid.min + laid.max) * 0.5f - (box.min + box.max) * 0.5f) / drawnSize,
                (laid.max - laid.min) / drawnSize);
            solid.isStatic = true;
            Shield(solid);
        }
        // A smooth slope under the steps for feet that would catch on their edges.
        for (const LevelRamp& ramp : layout.ramps) {
            GameObject& object = scene_.CreateObject("StairsRamp", floors_[ramp.floor]);
            object.SetLayer(walls);
            object.SetTag("stairs");
            const glm::vec3 run = ramp.top - ramp.bottom;
            const glm::vec3 flat{run.x, 0.0f, run.z};
            const float length = glm::length(run);
            const float yaw = glm::degrees(std::atan2(flat.x, flat.z));
            const float slope = glm::degrees(std::atan2(run.y, glm::length(flat)));
            object.transform().SetPosition((ramp.bottom + ramp.top) * 0.5f);
            object.transform().SetRotation(Yaw(yaw) * Pitch(-slope));
            ModelBuilder::Box(object, {0.0f, -0.05f, 0.0f}, {ramp.width, 0.1f, length}).isStatic =
                true;
        }
    }

    // A tap looks for the "Interactable" layer alone, so each solid piece the level builds (walls,
    // steps, banisters, closed doors, the sides of furniture) gets a twin on that layer that stops
    // it: nothing is taken through them.
    void Shield(engine::BoxCollider& solid) {
        GameObject& shield = scene_.CreateObject(kBlockerName, &solid.gameObject());
        shield.SetTag(kBlockerName);
        shield.SetLayer(LevelLayers::Index("Interactable"));
        ModelBuilder::Box(shield, solid.center(), solid.size()).isStatic = solid.isStatic;
    }

    GameObject& BuildObject(const LevelObject& object) {
        const LevelKind& kind = *LevelKinds::Find(object.kind);
        const std::string name = object.name.empty()
                                     ? kind.name + "_" + std::to_string(++counts_[kind.name])
                                     : object.name;
        glm::vec3 position = level_.WorldPosition(object);
        // A ceiling light hangs from its own floor's ceiling unless the file says how high.
        if (kind.onCeiling && object.height == 0.0f)
            position.y = level_.TopOf(object.floor) - kCeilingLightDrop;
        if (kind.builder == KindBuilder::PlayerStart) {
            playerFeet_ = position;
            GameObject& player = PlayerRig::Build(position, object.facing);
            Keep(player, kind, object);
            return player;
        }
        GameObject& root = scene_.CreateObject(name, floors_[object.floor]);
        root.SetTag(kind.tag);
        root.SetLayer(LevelLayers::Index(kind.layer));
        root.transform().SetPosition(position);
        root.transform().SetRotation(Yaw(object.facing));
        switch (kind.builder) {
            case KindBuilder::Furniture:
                BuildFurniture(root, kind);
                break;
            case KindBuilder::Door:
                BuildDoor(root, kind, object);
                break;
            case KindBuilder::ExitDoor:
                BuildExit(root);
                break;
            case KindBuilder::Safe:
                BuildSafe(root, kind, object);
                break;
            case KindBuilder::Clock:
                BuildClock(root);
                break;
            default:
                models_.Parts(root, kind.parts);
                break;
        }
        switch (kind.builder) {
            case KindBuilder::Portal:
                models_.Point(root, "entryPoint", {0.0f, 0.0f, object.GetFloat("reach", 0.6f)});
                break;
            case KindBuilder::Light:
                AddLight(root, kind, object);
                break;
            case KindBuilder::Meat: {
                GameObject& trigger = models_.Point(root, "MeatDogTrigger", glm::vec3(0.0f));
                trigger.SetLayer(LevelLayers::Index("Ignore Raycast"));
                ModelBuilder::Box(trigger, {0.0f, 0.5f, 0.0f}, {1.5f, 1.0f, 1.5f}, true);
                break;
            }
            case KindBuilder::MoneyBag: {
                // Sweets shown instead of the bag in the Halloween mode.
                GameObject& treats = models_.Point(root, "treats", glm::vec3(0.0f));
                models_.Parts(
                    treats,
                    {Shape(PrimitiveType::Sphere, {0.05f, 0.06f, 0}, glm::vec3(0.12f), "pumpkin"),
                     Shape(PrimitiveType::Sphere, {-0.06f, 0.06f, 0.04f}, glm::vec3(0.1f), "cloth"),
                     Shape(PrimitiveType::Cylinder, {0, 0.05f, -0.06f}, {0.06f, 0.05f, 0.06f},
                           "stem")});
                treats.SetActive(false);
                break;
            }
            case KindBuilder::Parts:
                if (kind.name == "PortraitsWardrobe")
                    models_.Point(root, "wardrobeEnd",
                                  {object.GetFloat("slide", 1.2f), 0.0f, 0.0f});
                break;
            case KindBuilder::Rats:
                for (int i = 0; i < 3; ++i) {
                    GameObject& rat = models_.Point(
                        root, "Rat", {0.3f * (i - 1), 0.0f, 0.2f * (i % 2)}, 40.0f * i);
                    models_.Parts(rat, {Shape(PrimitiveType::Sphere, {0, 0.05f, 0},
                                              {0.08f, 0.07f, 0.16f}, "fur"),
                                        Shape(PrimitiveType::Sphere, {0, 0.06f, 0.09f},
                                              {0.05f, 0.05f, 0.06f}, "fur"),
                                        Shape(PrimitiveType::Cylinder, {0, 0.03f, -0.15f},
                                              {0.01f, 0.08f, 0.01f}, "skin", {}, {90, 0, 0})});
                }
                break;
            default:
                break;
        }
        AddCollider(root, kind, object);
        Keep(root, kind, object);
        if (kind.name == "MapFragment")
            fragments_.push_back(&root);
        if (kind.name == "FloorMap")
            maps_[object.floor] = &root;
        return root;
    }

    void Keep(GameObject& object, const LevelKind& kind, const LevelObject& source) {
        auto& settings = object.AddComponent<LevelObjectSettings>();
        settings.kind = kind.name;
        settings.floor = source.floor;
        settings.values = source.settings;
        LevelBehaviours::Apply(kind.name, object, source);
    }

    void AddCollider(GameObject& root, const LevelKind& kind, const LevelObject& object) {
        const glm::vec3 size = kind.colliderSize;
        switch (kind.collider) {
            case ColliderRole::Tap:
                ModelBuilder::Box(root, {0.0f, size.y * 0.5f, 0.0f}, size);
                break;
            case ColliderRole::Solid:
                Shield(ModelBuilder::Box(root, {0.0f, size.y * 0.5f, 0.0f}, size));
                break;
            case ColliderRole::Trigger: {
                const glm::vec3 volume{object.GetFloat("width", size.x),
                                       object.GetFloat("height", size.y),
                                       object.GetFloat("depth", size.z)};
                ModelBuilder::Box(root, {0.0f, volume.y * 0.5f, 0.0f}, volume, true);
                break;
            }
            case ColliderRole::None:
            case ColliderRole::Custom:
                break;
        }
    }

    // A body that hides, with a door or lid that turns (or slides) on a hinge child; the open
    // pose is a sibling the behaviour turns the door to.
    void BuildFurniture(GameObject& root, const LevelKind& kind) {
        const glm::vec3 body = kind.colliderSize;
        const int furniture = LevelLayers::Index("Furniture");
        const int interactable = LevelLayers::Index("Interactable");
        auto solid = [&](const glm::vec3& centre, const glm::vec3& size, const char* colour) {
            GameObject& part = models_.Part(root, Shape(PrimitiveType::Cube, centre, size, colour));
            part.SetLayer(furniture);
            Shield(ModelBuilder::Box(part, glm::vec3(0.0f), glm::vec3(1.0f)));
        };
        auto leaf = [&](const char* name, const glm::vec3& hinge, const glm::vec3& centre,
                        const glm::vec3& size, const char* colour) -> GameObject& {
            GameObject& door = models_.Point(root, name, hinge);
            door.SetLayer(interactable);
            models_.Part(door, Shape(PrimitiveType::Cube, centre, size, colour));
            ModelBuilder::Box(door, centre, size);
            return door;
        };
        const float w = body.x;
        const float h = body.y;
        const float d = body.z;
        const float t = 0.04f;  // board thickness [m]
        if (kind.name == "Cupboard" || kind.name == "Wardrobe" || kind.name == "Toilet") {
            const char* colour = kind.name == "Toilet" ? "tile" : "darkwood";
            solid({0, h * 0.5f, -d * 0.5f + t * 0.5f}, {w, h, t}, colour);
            solid({-w * 0.5f + t * 0.5f, h * 0.5f, 0}, {t, h, d}, colour);
            solid({w * 0.5f - t * 0.5f, h * 0.5f, 0}, {t, h, d}, colour);
            solid({0, h - t * 0.5f, 0}, {w, t, d}, colour);
            leaf("door", {-w * 0.5f, 0, d * 0.5f}, {w * 0.5f, h * 0.5f, 0}, {w, h - 0.05f, t},
                 kind.name == "Toilet" ? "plastic" : "wood");
            models_.Point(root, "doorOpen", {-w * 0.5f, 0, d * 0.5f}, -100.0f);
            if (kind.name == "Toilet") {
                models_.Parts(root, {Shape(PrimitiveType::Cylinder, {0, 0.2f, -d * 0.25f},
                                           {0.4f, 0.2f, 0.5f}, "porcelain")});
                GameObject& detector =
                    models_.Point(root, "enemyDetectorCollider", glm::vec3(0.0f));
                detector.SetLayer(LevelLayers::Index("Furniture"));
                ModelBuilder::Box(detector, {0, h * 0.5f, d * 0.5f}, {w, h, 0.1f});
            }
        } else if (kind.name == "Drawer") {
            solid({0, h * 0.5f, -0.03f}, {w, h, d - 0.06f}, "darkwood");
            GameObject& drawer = leaf("drawer", {0, h * 0.7f, d * 0.5f - 0.03f}, {0, 0, 0},
                                      {w - 0.1f, h * 0.25f, 0.06f}, "wood");
            (void)drawer;
            models_.Point(root, "drawerOpen", {0, h * 0.7f, d * 0.5f + 0.35f});
        } else {
            // Freezers and suitcases open a lid hinged at the back.
            const char* colour = kind.name == "Freezer" ? "white" : "leather";
            solid({0, (h - t) * 0.5f, 0}, {w, h - t, d}, kind.name == "Freezer" ? "white" : "sack");
            leaf("lid", {0, h - t, -d * 0.5f}, {0, t * 0.5f, d * 0.5f}, {w, t, d}, colour);
            GameObject& open = models_.Point(root, "lidOpen", {0, h - t, -d * 0.5f});
            open.transform().SetLocalRotation(Pitch(-80.0f));
        }
    }

    // Doors turn on a hinge child "DoorMesh" (and "DoorMesh2" for a pair). The root's trigger
    // notices the player; "DoorTrigger" notices monsters; "DoorCollider" blocks while closed.
    void BuildDoor(GameObject& root, const LevelKind& kind, const LevelObject& object) {
        const int doors = LevelLayers::Index("Doors");
        const int ignore = LevelLayers::Index("Ignore Raycast");
        if (kind.name == "ShuttingDoor") {
            root.SetLayer(ignore);
            GameObject& hinge =
                models_.Point(root, "DoorMesh", {-kDoorWidth * 0.5f, 0, kWallBack + 0.03f});
            hinge.SetLayer(doors);
            models_.Part(hinge,
                         Shape(PrimitiveType::Cube, {kDoorWidth * 0.5f, kLeafHeight * 0.5f, 0},
                               {kDoorWidth, kLeafHeight, 0.05f}, "darkwood"));
            ModelBuilder::Box(root, {0, 1.1f, 0}, {2.0f, 2.2f, 2.0f}, true);
            return;
        }
        const bool pair = kind.name == "DoorDouble";
        const float cell = level_.cellSize;
        ModelBuilder::Box(root, {0, 1.1f, 0}, {cell, 2.2f, kDoorwayDepth}, true);
        GameObject& blocker = models_.Point(root, "DoorCollider", glm::vec3(0.0f));
        blocker.SetLayer(doors);
        // Its twin goes with it: switched off while the door stands open.
        Shield(ModelBuilder::Box(blocker, {0, 1.1f, 0}, {cell, 2.2f, 0.1f}));
        GameObject& monsters = models_.Point(root, "DoorTrigger", glm::vec3(0.0f));
        monsters.SetLayer(ignore);
        ModelBuilder::Box(monsters, {0, 1.0f, 0}, {cell * 0.9f, 2.0f, 0.6f}, true);
        const float leafWidth = pair ? cell * 0.5f : kDoorWidth;
        auto addLeaf = [&](const char* name, float hingeX, float direction) {
            GameObject& hinge = models_.Point(root, name, {hingeX, 0, 0});
            hinge.SetLayer(doors);
            models_.Part(hinge, Shape(PrimitiveType::Cube,
                                      {direction * leafWidth * 0.5f, kLeafHeight * 0.5f, 0},
                                      {leafWidth, kLeafHeight, 0.05f}, "wood"));
            models_.Part(hinge,
                         Shape(PrimitiveType::Sphere, {direction * (leafWidth - 0.1f), 1.0f, 0.05f},
                               glm::vec3(0.06f), "brass"));
        };
        addLeaf("DoorMesh", -cell * 0.5f, 1.0f);
        if (pair)
            addLeaf("DoorMesh2", cell * 0.5f, -1.0f);
        if (kind.name == "SecretRoomDoor") {
            // Boards nailed across the doorway; the saw takes them down.
            GameObject& planks = models_.Point(root, "planks", {0, 0, 0.12f});
            planks.SetLayer(LevelLayers::Index("Interactable"));
            models_.Parts(planks, {Shape(PrimitiveType::Cube, {0, 0.6f, 0}, {cell, 0.15f, 0.04f},
                                         "crate", {}, {0, 0, 8}),
                                   Shape(PrimitiveType::Cube, {0, 1.2f, 0}, {cell, 0.15f, 0.04f},
                                         "crate", {}, {0, 0, -6}),
                                   Shape(PrimitiveType::Cube, {0, 1.8f, 0}, {cell, 0.15f, 0.04f},
                                         "crate", {}, {0, 0, 4})});
            ModelBuilder::Box(planks, {0, 1.1f, 0}, {cell, 2.2f, 0.06f});
        } else if (kind.name == "BasementDoor") {
            GameObject& blocker2 = models_.Point(root, "basementLock", {0, 0, 0.1f});
            blocker2.SetLayer(LevelLayers::Index("Interactable"));
            models_.Parts(
                blocker2,
                {Shape(PrimitiveType::Cube, {0.3f, 1.0f, 0}, {0.12f, 0.16f, 0.06f}, "iron"),
                 Shape(PrimitiveType::Cube, {0, 1.0f, 0}, {cell, 0.05f, 0.03f}, "iron")});
            ModelBuilder::Box(blocker2, {0, 1.1f, 0}, {cell, 2.2f, 0.06f});
        }
        if (object.GetBool("classroom", false))
            root.SetName("ClassroomDoor_" + std::to_string(++counts_["ClassroomDoor"]));
    }

    // The way out: a closed door on the inner face of its wall, with a lit sign above.
    void BuildExit(GameObject& root) {
        root.transform().SetPosition(root.transform().position() +
                                     root.transform().forward() * (level_.cellSize * 0.5f));
        models_.Parts(
            root, {Shape(PrimitiveType::Cube, {0, kLeafHeight * 0.5f, 0.03f},
                         {kDoorWidth, kLeafHeight, 0.06f}, "darkwood"),
                   Shape(PrimitiveType::Sphere, {0.35f, 1.0f, 0.08f}, glm::vec3(0.07f), "brass"),
                   Shape(PrimitiveType::Cube, {0, 2.4f, 0.03f}, {0.5f, 0.18f, 0.04f}, "eyeglow",
                         "sign")});
        ModelBuilder::Box(root, {0, 1.1f, 0.05f}, {kDoorWidth, 2.2f, 0.1f});
    }

    // The safe with its door, and the basement key waiting inside.
    void BuildSafe(GameObject& root, const LevelKind& kind, const LevelObject& object) {
        const glm::vec3 body = kind.colliderSize;
        models_.Parts(root, kind.parts);
        Shield(
            ModelBuilder::Box(root, {0, body.y * 0.5f, -0.02f}, {body.x, body.y, body.z - 0.04f}));
        root.SetLayer(LevelLayers::Index("Furniture"));
        GameObject& door = models_.Point(root, "safeDoor", {-body.x * 0.5f, 0, body.z * 0.5f});
        door.SetLayer(LevelLayers::Index("Interactable"));
        models_.Parts(door, {Shape(PrimitiveType::Cube, {body.x * 0.5f, body.y * 0.5f, 0.02f},
                                   {body.x - 0.04f, body.y - 0.04f, 0.04f}, "iron"),
                             Shape(PrimitiveType::Cylinder, {body.x * 0.5f, body.y * 0.5f, 0.05f},
                                   {0.15f, 0.02f, 0.15f}, "brass", "dial", {90, 0, 0})});
        ModelBuilder::Box(door, {body.x * 0.5f, body.y * 0.5f, 0.02f}, {body.x, body.y, 0.05f});
        models_.Point(root, "safeDoorOpen", {-body.x * 0.5f, 0, body.z * 0.5f}, -110.0f);
        GameObject& key = models_.Point(root, "BasementKey", {0, 0.2f, 0});
        key.SetLayer(LevelLayers::Index("Interactable"));
        models_.Parts(
            key,
            {Shape(PrimitiveType::Cylinder, {0, 0.02f, 0}, {0.06f, 0.01f, 0.06f}, "brass"),
             Shape(PrimitiveType::Cube, {0, 0.02f, 0.09f}, {0.02f, 0.02f, 0.14f}, "brass"),
             Shape(PrimitiveType::Cube, {0.02f, 0.02f, 0.15f}, {0.03f, 0.02f, 0.02f}, "brass")});
        ModelBuilder::Box(key, {0, 0.02f, 0.05f}, {0.1f, 0.06f, 0.25f});
        auto& keySettings = key.AddComponent<LevelObjectSettings>();
        keySettings.kind = "BasementKey";
        keySettings.floor = object.floor;
        LevelBehaviours::Apply("BasementKey", key, object);
    }

    // A wall clock whose dial shows lessons and breaks; its two hands turn about local X.
    void BuildClock(GameObject& root) {
        models_.Parts(root, {Shape(PrimitiveType::Cylinder, {0, 0, kWallBack + 0.02f},
                                   {0.45f, 0.02f, 0.45f}, "white", "dial", {90, 0, 0}),
                             Shape(PrimitiveType::Cylinder, {0, 0, kWallBack + 0.01f},
                                   {0.5f, 0.015f, 0.5f}, "black", {}, {90, 0, 0})});
        for (const char* name : {"clockHand", "clockHand2"}) {
            GameObject& hand = models_.Point(root, name, {0, 0, kWallBack + 0.05f});
            const bool minute = std::string(name) == "clockHand";
            models_.Part(hand, Shape(PrimitiveType::Cube, {0, minute ? 0.09f : 0.06f, 0},
                                     {0.015f, minute ? 0.18f : 0.12f, 0.01f}, "black"));
        }
    }

    void AddLight(GameObject& root, const LevelKind& kind, const LevelObject& object) {
        GameObject& lamp =
            models_.Point(root, "Light", {0, kind.name == "Lamp" ? 1.45f : -0.1f, 0});
        auto& light = lamp.AddComponent<engine::Light>();
        light.range = object.GetFloat("range", kind.name == "Lamp" ? 5.0f : 8.0f);
        light.intensity = object.GetFloat("intensity", 1.0f);
        if (object.GetBool("blackoutOnly", false))
            light.lightSets = engine::LightSets::Off;
    }

    // One map per floor, kept out of sight; each fragment on the floor has a shadow on it that
    // the fragment clears.
    void BuildFloorMaps() {
        for (auto& [floor, map] : maps_) {
            map->SetName("map" + std::to_string(floor));
            map->transform().SetPosition({0.0f, -50.0f - 5.0f * floor, 0.0f});
            const glm::vec2 size{level_.columns * level_.cellSize, level_.rows * level_.cellSize};
            models_.Part(*map, Shape(PrimitiveType::Cube, {size.x * 0.5f, 0, size.y * 0.5f},
                                     {size.x, 0.01f, size.y}, "map", "paper"));
            for (GameObject* fragment : fragments_) {
                auto* settings = fragment->GetComponent<LevelObjectSettings>();
                if (settings->floor != floor)
                    continue;
                const glm::vec3 at = fragment->transform().position();
                const std::string shadowName = "mapShadow_" + fragment->name();
                models_.Part(*map, Shape(PrimitiveType::Cube, {at.x, 0.02f, at.z},
                                         {settings->GetFloat("width", 2.0f) * 2.0f, 0.01f,
                                          settings->GetFloat("depth", 2.0f) * 2.0f},
                                         "shadow", shadowName));
                settings->values["mapShadow"] = shadowName;
            }
            map->SetActive(false);
        }
    }

    void LoadNavMesh() {
        engine::NavMeshData data;
        if (level_.navMesh && *level_.navMesh) {
            data = std::move(*level_.navMesh);
        } else {
            engine::NavMeshBuildResult built =
                LevelNavigation::Build(level_, LevelLayout::Build(level_));
            if (!built.ok()) {
                spdlog::error("{}: the navmesh could not be built: {}", level_.file, built.message);
                return;
            }
            data = std::move(built.data);
        }
        engine::NavMesh::Current().Load(std::move(data), &scene_);
    }

    engine::Scene& scene_;
    const LevelData& level_;
    LevelPalette palette_;
    ModelBuilder models_;
    std::vector<GameObject*> floors_;
    std::vector<GameObject*> fragments_;
    std::map<int, GameObject*> maps_;
    std::map<std::string, int> counts_;
    glm::vec3 playerFeet_{0.0f};
};

}  // namespace

void BuildLevelScene(engine::Scene& scene, const LevelData& level) {
    Builder(scene, level).Run();
}

}  // namespace game
