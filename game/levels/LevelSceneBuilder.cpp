/*
 * Turns one LevelData into the objects of a scene. A Builder makes a root and one holder per floor
 * first, because the structure and most placed objects are parented by floor number. Each placed
 * object is then built from its catalogue kind: special shape, model, collider, settings. That
 * pass also records the floor maps and the player's feet, which the later steps for maps and
 * monsters read. Kinds must be in the catalogue and floor numbers in range, since both are used
 * here without a check.
 */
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
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/FloorPlan.h"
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

// Used by single doors only; each leaf of a pair is half a cell wide instead.
constexpr float kDoorWidth = 0.9f;         ///< one leaf [m]
// Kept just under the 2.2 m box that blocks a closed door.
constexpr float kLeafHeight = 2.15f;       ///< [m]
// The box is centred on the door, so it reaches 1 m to either side.
constexpr float kDoorwayDepth = 2.0f;      ///< the player's trigger reaches this far across [m]
constexpr float kCeilingLightDrop = 0.3f;  ///< below the ceiling when no h is given [m]
// Serves as both the name and the tag of the twins made by Shield.
constexpr const char* kBlockerName = "InteractableBlocker";

// A positive angle turns +Z towards +X: Yaw(90) maps +Z onto +X. This agrees with atan2(x, z),
// which gives the heading of a ramp.
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}
// A positive angle tips +Z downwards, so anything that has to rise towards +Z takes a negative
// angle, as the ramps and the open lid do.
glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

// Good for one Run: the floor list, the maps and the counters are filled as it goes and never
// reset. The scene and the level are held by reference and must outlive it.
class Builder {
public:
    // models_ is given palette_, so palette_ has to stay declared before it: members are
    // initialised in the order of their declaration, not of this list.
    Builder(engine::Scene& scene, const LevelData& level)
        : scene_(scene), level_(level), palette_(level.name), models_(palette_) {}

    void Run() {
        // Comes first because the steps below look layers up by name.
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
        // The position in floors_ is the floor number, and later code indexes it directly, so the
        // holders must exist before any wall or object is made.
        for (std::size_t floor = 0; floor < level_.storeys.size(); ++floor)
            floors_.push_back(&scene_.CreateObject("Floor" + std::to_string(floor), &root));

        BuildStructure();
        // The first StartingPosition in file order decides where the monsters begin; later ones
        // are still built but do not move that point.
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
        // Has to follow the loop above, which is what fills maps_ and playerFeet_.
        BuildFloorMaps();
        if (!haveMonsterStart)
            monsterStart = playerFeet_;
        // All three monsters share one point: the first StartingPosition, or else the player's
        // feet, or else the origin if there was no player start either.
        MonsterRig::BuildKrasue(models_, monsterStart);
        MonsterRig::BuildCharlie(models_, monsterStart);
        MonsterRig::BuildDog(models_, monsterStart);
        LoadNavMesh();
    }

private:
    // Each laid box yields a visible cube, a collider and a Shield twin. Cube and collider may
    // differ slightly: the cube follows LevelLayout::Drawn, the collider the box as laid.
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
                // Only the name changes, so a lintel keeps the wall colour and blends into the
                // wall around it.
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
                // Shares the colour of the steps but not their "stairs" tag, which is set below
                // for steps alone.
                case Surface::Banister:
                    name = "Banister";
                    colour = "stairs";
                    break;
            }
            GameObject& object = scene_.CreateObject(name, floors_[box.floor]);
            object.SetLayer(walls);
            if (box.surface == Surface::Step)
                object.SetTag("stairs");
            // The cube mesh is placed by its centre and stretched by the scale to the drawn size.
            // That scale also acts on the collider and its twin.
            object.transform().SetPosition((box.min + box.max) * 0.5f);
            object.transform().SetLocalScale(box.max - box.min);
            auto& renderer = object.AddComponent<engine::MeshRenderer>();
            renderer.mesh = engine::Mesh::SharedPrimitive(PrimitiveType::Cube);
            renderer.SetSharedMaterial(OnStorey(colour, box.floor));
            // The body keeps the laid box: only the picture moves out of shared planes.
            const glm::vec3 drawnSize = box.max - box.min;
            // The collider lives in the cube's scaled space, so the laid centre and size are
            // divided by the drawn size. A side laid 2.0 m but drawn 1.6 m gets 2.0 / 1.6 = 1.25,
            // which the scale of 1.6 turns back into 2.0 m. No drawn side may be zero.
            engine::BoxCollider& solid = ModelBuilder::Box(
                object, ((laid.min + laid.max) * 0.5f - (box.min + box.max) * 0.5f) / drawnSize,
                (laid.max - laid.min) / drawnSize);
            // Must be set before Shield, which copies the flag to the twin.
            solid.isStatic = true;
            Shield(solid);
            // The slab of floor 0 has no storey beneath it to show a ceiling to.
            if (box.surface == Surface::Slab && box.floor > 0)
                AddUnderside(box, walls);
        }
        // A smooth slope under the steps for feet that would catch on their edges.
        for (const LevelRamp& ramp : layout.ramps) {
            // The ramp gets no renderer, so it is felt but not seen, and the steps above it remain
            // the picture.
            GameObject& object = scene_.CreateObject("StairsRamp", floors_[ramp.floor]);
            object.SetLayer(walls);
            object.SetTag("stairs");
            const glm::vec3 run = ramp.top - ramp.bottom;
            const glm::vec3 flat{run.x, 0.0f, run.z};
            const float length = glm::length(run);
            // For a run from (0, 0, 0) to (0, 3, 4) the length is 5, the yaw 0 and the slope about
            // 36.9 degrees. Pitching by minus the slope lifts the box's +Z end towards the top.
            const float yaw = glm::degrees(std::atan2(flat.x, flat.z));
            const float slope = glm::degrees(std::atan2(run.y, glm::length(flat)));
            object.transform().SetPosition((ramp.bottom + ramp.top) * 0.5f);
            object.transform().SetRotation(Yaw(yaw) * Pitch(-slope));
            // The box is 0.1 m thick and sits 0.05 m below its object's origin, so its upper face
            // runs exactly along the line from bottom to top.
            ModelBuilder::Box(object, {0.0f, -0.05f, 0.0f}, {ramp.width, 0.1f, length}).isStatic =
                true;
        }
    }

    // A floor is the ceiling of the storey below: a thin sheet under it shows the ceiling there.
    void AddUnderside(const LevelBox& slab, int layer) {
        // One value serves for both, which is why the centre below lies one and a half sheets
        // under the slab.
        constexpr float kSheet = 0.01f;  ///< its thickness, and its gap to the slab [m]
        // Hung under the holder of the storey below, so the slab must belong to floor 1 or higher.
        GameObject& sheet = scene_.CreateObject("CeilingUnderside", floors_[slab.floor - 1]);
        sheet.SetLayer(layer);
        const glm::vec3 size = slab.max - slab.min;
        const glm::vec3 centre = (slab.min + slab.max) * 0.5f;
        // With the slab's underside at 3.0 m the centre is at 2.985 m: the sheet fills 2.98 to
        // 2.99 m and leaves a 0.01 m gap, so the two faces never share a plane.
        sheet.transform().SetPosition({centre.x, slab.min.y - kSheet * 1.5f, centre.z});
        sheet.transform().SetLocalScale({size.x, kSheet, size.z});
        auto& renderer = sheet.AddComponent<engine::MeshRenderer>();
        renderer.mesh = engine::Mesh::SharedPrimitive(PrimitiveType::Cube);
        renderer.SetSharedMaterial(OnStorey("ceiling", slab.floor - 1));
    }

    // A surface of one storey: its picture starts at the storey's floor, so a wainscot or a band
    // of tiles stands at the same height on every floor.
    std::shared_ptr<engine::Material> OnStorey(const std::string& colour, int floor) {
        // The reference points into the map, where a first request leaves an empty entry. Filling
        // it through the reference stores the material for every later piece of the same colour
        // and floor.
        std::shared_ptr<engine::Material>& made = storeyMaterials_[{colour, floor}];
        if (!made) {
            // A copy, because the tile origin set below belongs to one storey and must not reach
            // the palette's own material.
            made = std::make_shared<engine::Material>(*palette_.Get(colour));
            // Read back first so that only y, the height where the picture starts, is replaced and
            // the other components stay.
            glm::vec4 tile = made->GetColor(engine::Material::kWorldTile);
            tile.y = level_.storeys[static_cast<std::size_t>(floor)].elevation;
            made->SetColor(engine::Material::kWorldTile, tile);
        }
        return made;
    }

    // A tap looks for the "Interactable" layer alone, so each solid piece the level builds (walls,
    // steps, banisters, closed doors, the sides of furniture) gets a twin on that layer that stops
    // it: nothing is taken through them.
    void Shield(engine::BoxCollider& solid) {
        // As a child of the solid's own object, the twin takes over its position, turn and scale,
        // so the same local centre and size cover the same space.
        GameObject& shield = scene_.CreateObject(kBlockerName, &solid.gameObject());
        shield.SetTag(kBlockerName);
        shield.SetLayer(LevelLayers::Index("Interactable"));
        // The static flag is copied at this moment; a caller that wants a static twin has to set
        // it on the solid beforehand.
        ModelBuilder::Box(shield, solid.center(), solid.size()).isStatic = solid.isStatic;
    }

    // Returns the finished object so that Run can read its position. The floor, the kind and the
    // cell are expected to have been checked already.
    GameObject& BuildObject(const LevelObject& object) {
        const LevelKind& kind = *LevelKinds::Find(object.kind);
        // Unnamed objects are numbered per kind from 1, so two unnamed ones of kind K become "K_1"
        // and "K_2". Objects named in the file do not use up a number.
        const std::string name = object.name.empty()
                                     ? kind.name + "_" + std::to_string(++counts_[kind.name])
                                     : object.name;
        glm::vec3 position = level_.WorldPosition(object);
        // A ceiling light hangs from its own floor's ceiling unless the file says how high.
        if (kind.onCeiling && object.height == 0.0f)
            position.y = level_.TopOf(object.floor) - kCeilingLightDrop;
        // The player is made by its own rig and returns early, so the floor holder, tag, layer,
        // model and collider steps below do not apply to it. Its feet are kept as the fallback
        // start for the monsters.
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
        // Adds only what the catalogue cannot describe as plain parts; the common steps after the
        // switch run for these kinds as well.
        switch (kind.builder) {
            case KindBuilder::Furniture:
                BuildFurniture(root, kind);
                break;
            case KindBuilder::Door:
                BuildDoor(root, kind, object);
                break;
            case KindBuilder::ExitDoor:
                // Moves the exit half a cell along its facing, 1 m for a 2 m cell. It reads
                // forward(), so the rotation has to be set before this.
                root.transform().SetPosition(root.transform().position() +
                                             root.transform().forward() * (level_.cellSize * 0.5f));
                if (kind.hasLight)
                    AddLight(root, kind, object);
                break;
            case KindBuilder::Light:
                AddLight(root, kind, object);
                break;
            case KindBuilder::FloorMap:
                // Only remembered here, to be completed by BuildFloorMaps. If a floor has several,
                // the last one built takes the entry.
                maps_[object.floor] = &root;
                break;
            default:
                break;
        }
        // Keep goes last, so that behaviours are applied to an object whose children and colliders
        // already exist.
        BuildModel(root, kind.parts, kind.boxes, kind.children, object);
        AddCollider(root, kind, object);
        Keep(root, kind, object);
        return root;
    }

    // The catalogue's parts, boxes and named children of one holder, children inside children.
    void BuildModel(GameObject& holder, const std::vector<ModelPart>& parts,
                    const std::vector<ModelBox>& boxes, const std::vector<ModelChild>& children,
                    const LevelObject& object) {
        // Calls itself for each child, passing the same placed object down, so settings in the
        // level file can reach children at any depth.
        models_.Parts(holder, parts);
        for (const ModelBox& box : boxes) {
            engine::BoxCollider& collider =
                ModelBuilder::Box(holder, box.centre, box.size, box.trigger);
            if (box.shield)
                Shield(collider);
        }
        for (const ModelChild& child : children) {
            // Each axis may name a setting of the placed object that replaces the catalogue's
            // offset. With an offset of 1.0 and a setting of 1.4 the child sits at 1.4; an axis
            // that names no setting keeps its catalogue value.
            glm::vec3 offset = child.offset;
            for (int axis = 0; axis < 3; ++axis) {
                const std::string& setting = child.offsetSettings[static_cast<std::size_t>(axis)];
                if (!setting.empty())
                    offset[axis] = object.GetFloat(setting, offset[axis]);
            }
            GameObject& made = models_.Point(holder, child.name, offset, child.yaw);
            // Multiplied on the right, so these extra degrees turn the child about its own axes
            // after the yaw it was created with.
            if (child.euler != glm::vec3(0.0f))
                made.transform().SetLocalRotation(made.transform().localRotation() *
                                                  glm::quat(glm::radians(child.euler)));
            if (!child.layer.empty())
                made.SetLayer(LevelLayers::Index(child.layer));
            // The whole subtree is built before the child's behaviour is applied, so the behaviour
            // can find what lies under it.
            BuildModel(made, child.parts, child.boxes, child.children, object);
            // A child with a behaviour of its own gets its own settings component, under the
            // child's behaviour kind but with the floor of the placed object.
            if (!child.behaviourKind.empty()) {
                auto& settings = made.AddComponent<LevelObjectSettings>();
                settings.kind = child.behaviourKind;
                settings.floor = object.floor;
                LevelBehaviours::Apply(child.behaviourKind, made, object);
            }
            // Switched off last, once its parts, colliders and behaviour have been attached.
            if (!child.active)
                made.SetActive(false);
        }
    }

    // The settings component is filled before Apply is called, so it is already complete on the
    // object when the behaviour is set up.
    void Keep(GameObject& object, const LevelKind& kind, const LevelObject& source) {
        auto& settings = object.AddComponent<LevelObjectSettings>();
        settings.kind = kind.name;
        settings.floor = source.floor;
        settings.values = source.settings;
        LevelBehaviours::Apply(kind.name, object, source);
    }

    // Boxes are raised by half their height so that they stand on the object's origin: a 1.8 m box
    // is centred at 0.9 m and spans 0 to 1.8 m.
    void AddCollider(GameObject& root, const LevelKind& kind, const LevelObject& object) {
        const glm::vec3 size = kind.colliderSize;
        switch (kind.collider) {
            // No Shield here: the twin stops taps, and this box is the one meant to receive them.
            case ColliderRole::Tap:
                ModelBuilder::Box(root, {0.0f, size.y * 0.5f, 0.0f}, size);
                break;
            case ColliderRole::Solid:
                Shield(ModelBuilder::Box(root, {0.0f, size.y * 0.5f, 0.0f}, size));
                break;
            // Each side can be set in the level file and otherwise comes from the kind. The centre
            // uses the resulting height, so a "height" of 3 puts it at 1.5 m and the volume still
            // starts at the floor.
            case ColliderRole::Trigger: {
                const glm::vec3 volume{object.GetFloat("width", size.x),
                                       object.GetFloat("height", size.y),
                                       object.GetFloat("depth", size.z)};
                ModelBuilder::Box(root, {0.0f, volume.y * 0.5f, 0.0f}, volume, true);
                break;
            }
            case ColliderRole::None:
            // Nothing is added for these; furniture and doors, for instance, make their boxes in
            // their own builders.
            case ColliderRole::Custom:
                break;
        }
    }

    // A body that hides, with a door, drawer or lid that turns (or slides) on a hinge child; the
    // open pose is a sibling the behaviour turns the door to. The boards follow the body's box.
    void BuildFurniture(GameObject& root, const LevelKind& kind) {
        // The body stands on the root's origin, centred in x and z, with its front towards +Z.
        // Everything below is measured from these three sides.
        const glm::vec3 body = kind.colliderSize;
        const int furniture = LevelLayers::Index("Furniture");
        const int interactable = LevelLayers::Index("Interactable");
        const std::string bodyColour = kind.Colour("body", "darkwood");
        const std::string frontColour = kind.Colour("front", "wood");
        // Adds one board or block that stops both bodies and taps. Where the kind draws its body
        // from catalogue parts, the piece is an empty point that carries only the colliders.
        auto solid = [&](const glm::vec3& centre, const glm::vec3& size) {
            GameObject& part =
                kind.bodyFromParts
                    ? models_.Point(root, "Part", centre)
                    : models_.Part(root, Shape(PrimitiveType::Cube, centre, size, bodyColour));
            // Gives the empty point its size too; the unit box below relies on this scale to
            // become `size`.
            part.transform().SetLocalScale(size);
            part.SetLayer(furniture);
            Shield(ModelBuilder::Box(part, glm::vec3(0.0f), glm::vec3(1.0f)));
        };
        // The centre is relative to the hinge, so turning or sliding the hinge object carries the
        // leaf and its box along. The box has no Shield, which leaves the leaf itself open to
        // taps.
        auto leaf = [&](const char* name, const glm::vec3& hinge, const glm::vec3& centre,
                        const glm::vec3& size) {
            GameObject& door = models_.Point(root, name, hinge);
            door.SetLayer(interactable);
            models_.Part(door, Shape(PrimitiveType::Cube, centre, size, frontColour));
            ModelBuilder::Box(door, centre, size);
        };
        const float w = body.x;
        const float h = body.y;
        const float d = body.z;
        const float t = 0.04f;  // board thickness [m]
        // A back, two sides and a top, leaving the front to the leaf. The hinge is on the front
        // edge at -w/2 and the leaf's centre w/2 further on, so a closed leaf spans the full
        // width. Being 0.05 m shorter than the body, it clears top and bottom by 0.025 m.
        if (kind.opens == "door") {
            solid({0, h * 0.5f, -d * 0.5f + t * 0.5f}, {w, h, t});
            solid({-w * 0.5f + t * 0.5f, h * 0.5f, 0}, {t, h, d});
            solid({w * 0.5f - t * 0.5f, h * 0.5f, 0}, {t, h, d});
            solid({0, h - t * 0.5f, 0}, {w, t, d});
            leaf("door", {-w * 0.5f, 0, d * 0.5f}, {w * 0.5f, h * 0.5f, 0}, {w, h - 0.05f, t});
            models_.Point(root, "doorOpen", {-w * 0.5f, 0, d * 0.5f}, -100.0f);
        } else if (kind.opens == "drawer") {
            // The block stops 0.06 m short of the front and the drawer's board fills that space.
            // With d = 0.5 the block runs from -0.25 to 0.19 and the board from 0.19 to 0.25.
            solid({0, h * 0.5f, -0.03f}, {w, h, d - 0.06f});
            leaf("drawer", {0, h * 0.7f, d * 0.5f - 0.03f}, {0, 0, 0},
                 {w - 0.1f, h * 0.25f, 0.06f});
            // The open pose lies 0.38 m in front of the closed one: from d/2 - 0.03 to d/2 + 0.35.
            models_.Point(root, "drawerOpen", {0, h * 0.7f, d * 0.5f + 0.35f});
        } else {
            // a lid hinged at the back
            solid({0, (h - t) * 0.5f, 0}, {w, h - t, d});
            // Any `opens` value other than "door" and "drawer" ends up here. With h = 0.5 the
            // block reaches 0.46 m and the lid lies on it from 0.46 to 0.50 m, so the closed
            // height is still h.
            leaf("lid", {0, h - t, -d * 0.5f}, {0, t * 0.5f, d * 0.5f}, {w, t, d});
            GameObject& open = models_.Point(root, "lidOpen", {0, h - t, -d * 0.5f});
            // The negative pitch raises the front edge; the hinge stays where the closed lid has
            // it.
            open.transform().SetLocalRotation(Pitch(-80.0f));
        }
    }

    // Doors turn on a hinge child "DoorMesh" (and "DoorMesh2" for a pair). The root's trigger
    // notices the player; "DoorTrigger" notices monsters; "DoorCollider" blocks while closed.
    // Locks across the doorway (planks, the basement's bar) are the kind's children.
    void BuildDoor(GameObject& root, const LevelKind& kind, const LevelObject& object) {
        // In the door's own space the opening runs along x, from -cell/2 to cell/2, and the
        // passage along z.
        const int doors = LevelLayers::Index("Doors");
        const int ignore = LevelLayers::Index("Ignore Raycast");
        const bool pair = kind.leaves == 2;
        const float cell = level_.cellSize;
        ModelBuilder::Box(root, {0, 1.1f, 0}, {cell, 2.2f, kDoorwayDepth}, true);
        GameObject& blocker = models_.Point(root, "DoorCollider", glm::vec3(0.0f));
        blocker.SetLayer(doors);
        // Its twin goes with it: switched off while the door stands open.
        Shield(ModelBuilder::Box(blocker, {0, 1.1f, 0}, {cell, 2.2f, 0.1f}));
        GameObject& monsters = models_.Point(root, "DoorTrigger", glm::vec3(0.0f));
        monsters.SetLayer(ignore);
        // Narrower and much shallower than the player's trigger: 1.8 m by 0.6 m for a 2 m cell.
        ModelBuilder::Box(monsters, {0, 1.0f, 0}, {cell * 0.9f, 2.0f, 0.6f}, true);
        // The leaves of a pair meet in the middle: in a 2 m cell each is 1 m wide, hinged at -1
        // and +1.
        const float leafWidth = pair ? cell * 0.5f : kDoorWidth;
        const std::string leafColour = kind.Colour("leaf", "wood");
        const std::string knobColour = kind.Colour("knob", "brass");
        // `direction` says which way the leaf extends from its hinge, +1 for +X and -1 for -X, so
        // one function makes both mirrored halves.
        auto addLeaf = [&](const char* name, float hingeX, float direction) {
            GameObject& hinge = models_.Point(root, name, {hingeX, 0, 0});
            hinge.SetLayer(doors);
            models_.Part(hinge, Shape(PrimitiveType::Cube,
                                      {direction * leafWidth * 0.5f, kLeafHeight * 0.5f, 0},
                                      {leafWidth, kLeafHeight, 0.05f}, leafColour));
            // The knob sits 0.1 m from the free edge: 0.8 m from the hinge on a 0.9 m leaf.
            models_.Part(hinge,
                         Shape(PrimitiveType::Sphere, {direction * (leafWidth - 0.1f), 1.0f, 0.05f},
                               glm::vec3(0.06f), knobColour));
        };
        addLeaf("DoorMesh", -cell * 0.5f, 1.0f);
        if (pair)
            addLeaf("DoorMesh2", cell * 0.5f, -1.0f);
        // Replaces the name given by BuildObject, even one from the level file, and numbers
        // classroom doors from 1 with a counter of their own.
        if (object.GetBool("classroom", false))
            root.SetName("ClassroomDoor_" + std::to_string(++counts_["ClassroomDoor"]));
    }

    void AddLight(GameObject& root, const LevelKind& kind, const LevelObject& object) {
        GameObject& lamp = models_.Point(root, "Light", kind.lightOffset);
        auto& light = lamp.AddComponent<engine::Light>();
        light.color = kind.lightColour;
        light.range = object.GetFloat("range", kind.lightRange);
        light.intensity = object.GetFloat("intensity", kind.lightIntensity);
        // The order matters: "blackoutOnly" is tested second, so the placed object's setting
        // overrides the kind's choice of both light sets.
        if (kind.lightInBlackout)
            light.lightSets = engine::LightSets::Both;
        if (object.GetBool("blackoutOnly", false))
            light.lightSets = engine::LightSets::Off;
    }

    // One map object per floor carrying the plan as drawn: the map window draws from it.
    void BuildFloorMaps() {
        // Each terrain that can occur needs an entry, because at() below throws for a missing key.
        static const std::map<Terrain, char> kDrawn = {
            {Terrain::Void, FloorPlan::kOutside},  {Terrain::Floor, FloorPlan::kFloor},
            {Terrain::Wall, FloorPlan::kWall},     {Terrain::Door, FloorPlan::kDoor},
            {Terrain::Stairs, FloorPlan::kStairs}, {Terrain::Exit, FloorPlan::kExit}};
        // Floors without a FloorMap object have no entry in maps_ and so get no FloorPlan.
        for (auto& [floor, map] : maps_) {
            map->SetName("map" + std::to_string(floor));
            auto& plan = map->AddComponent<FloorPlan>();
            plan.floor = floor;
            plan.cellSize = level_.cellSize;
            // Sized to the whole level, so all floors have plans of equal shape and can be indexed
            // by the same column and row.
            plan.rows.assign(static_cast<std::size_t>(level_.rows),
                             std::string(static_cast<std::size_t>(level_.columns), ' '));
            for (int row = 0; row < level_.rows; ++row) {
                for (int column = 0; column < level_.columns; ++column)
                    plan.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                        kDrawn.at(level_.TerrainAt(floor, column, row));
            }
        }
    }

    // Prefers the navmesh that came with the level and builds one only when there is none.
    void LoadNavMesh() {
        engine::NavMeshData data;
        if (level_.navMesh && *level_.navMesh) {
            data = std::move(*level_.navMesh);
        } else {
            engine::NavMeshBuildResult built =
                LevelNavigation::Build(level_, LevelLayout::Build(level_));
            // A failed build is logged and leaves NavMesh::Current() untouched; the rest of the
            // scene stays as built.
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
    // Indexed by floor number. These pointers, like those in maps_, refer to objects created in
    // the scene and are not owned here.
    std::vector<GameObject*> floors_;
    std::map<int, GameObject*> maps_;
    // Last number given out, by kind name, plus a "ClassroomDoor" entry used by BuildDoor.
    std::map<std::string, int> counts_;
    // Keyed by colour and floor, so pieces of one storey with the same colour share a material.
    std::map<std::pair<std::string, int>, std::shared_ptr<engine::Material>> storeyMaterials_;
    // Stays at the origin until a player start is built.
    glm::vec3 playerFeet_{0.0f};
};

}  // namespace

// The Builder lives only for this call, and so do its lists of pointers into the scene.
void BuildLevelScene(engine::Scene& scene, const LevelData& level) {
    Builder(scene, level).Run();
}

}  // namespace game
