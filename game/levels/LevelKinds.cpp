#include "game/levels/LevelKinds.h"

#include <algorithm>

namespace game {

const SettingRule* LevelKind::FindSetting(const std::string& key) const {
    for (const SettingRule& rule : settings) {
        if (rule.key == key)
            return &rule;
    }
    return nullptr;
}

namespace {

using engine::PrimitiveType;
constexpr PrimitiveType kCube = PrimitiveType::Cube;
constexpr PrimitiveType kSphere = PrimitiveType::Sphere;
constexpr PrimitiveType kCylinder = PrimitiveType::Cylinder;
constexpr PrimitiveType kCapsule = PrimitiveType::Capsule;

// Wall-mounted kinds hang this far behind their position, against the wall of a 1 m cell.
constexpr float kWallBack = -0.46f;  ///< [m]

ModelPart P(PrimitiveType shape, glm::vec3 offset, glm::vec3 size, std::string colour,
            std::string name = {}) {
    ModelPart part;
    part.shape = shape;
    part.offset = offset;
    part.size = size;
    part.colour = std::move(colour);
    part.name = std::move(name);
    return part;
}

ModelPart Hidden(ModelPart part) {
    part.active = false;
    return part;
}

ModelPart Tilted(ModelPart part, glm::vec3 euler) {
    part.euler = euler;
    return part;
}

ModelPart Tappable(ModelPart part) {
    part.tappable = true;
    return part;
}

SettingRule Int(std::string key, int minimum, int maximum, bool required = false) {
    return {std::move(key), SettingType::Integer, required, minimum, maximum};
}
SettingRule Num(std::string key, bool required = false) {
    return {std::move(key), SettingType::Number, required, 0, 0};
}
SettingRule Flag(std::string key) {
    return {std::move(key), SettingType::Flag, false, 0, 0};
}
SettingRule Text(std::string key, bool required = false) {
    return {std::move(key), SettingType::Text, required, 0, 0};
}

// Settings every trigger volume understands.
std::vector<SettingRule> VolumeSettings(std::vector<SettingRule> more = {}) {
    std::vector<SettingRule> all{Num("width"), Num("depth"), Num("height")};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

LevelKind Marker(std::string name, std::string tag, bool reachable) {
    LevelKind kind;
    kind.name = std::move(name);
    kind.tag = std::move(tag);
    kind.mustBeReachable = reachable;
    return kind;
}

LevelKind Collectible(std::string name, std::string tag, glm::vec3 box,
                      std::vector<ModelPart> parts) {
    LevelKind kind;
    kind.name = std::move(name);
    kind.tag = std::move(tag);
    kind.layer = "Interactable";
    kind.collider = ColliderRole::Tap;
    kind.colliderSize = box;
    kind.mustBeReachable = true;
    kind.parts = std::move(parts);
    return kind;
}

LevelKind Prop(std::string name, ColliderRole role, glm::vec3 box, std::vector<ModelPart> parts,
               bool blocks = false) {
    LevelKind kind;
    kind.name = std::move(name);
    kind.layer = role == ColliderRole::Tap       ? "Interactable"
                 : role == ColliderRole::Solid   ? "Furniture"
                 : role == ColliderRole::Trigger ? "Ignore Raycast"
                                                 : "Default";
    kind.collider = role;
    kind.colliderSize = box;
    kind.blocksNavigation = blocks;
    kind.parts = std::move(parts);
    return kind;
}

LevelKind Volume(std::string name, std::vector<SettingRule> more = {}) {
    LevelKind kind;
    kind.name = std::move(name);
    kind.layer = "Ignore Raycast";
    kind.collider = ColliderRole::Trigger;
    kind.colliderSize = {2.0f, 2.5f, 2.0f};
    kind.builder = KindBuilder::Volume;
    kind.settings = VolumeSettings(std::move(more));
    return kind;
}

LevelKind Furniture(std::string name, glm::vec3 body, bool blocks, std::vector<SettingRule> more) {
    LevelKind kind;
    kind.name = std::move(name);
    kind.layer = "Furniture";
    kind.collider = ColliderRole::Custom;
    kind.colliderSize = body;
    kind.blocksNavigation = blocks;
    kind.builder = KindBuilder::Furniture;
    kind.settings = {Text("holds"), Text("journal"), Int("angle", -180, 180)};
    kind.settings.insert(kind.settings.end(), more.begin(), more.end());
    return kind;
}

LevelKind Doorway(std::string name, KindBuilder builder, std::string tag = "Untagged") {
    LevelKind kind;
    kind.name = std::move(name);
    kind.tag = std::move(tag);
    kind.layer = "Doors";
    kind.collider = ColliderRole::Custom;
    kind.builder = builder;
    kind.doorway = true;
    kind.mustBeReachable = kind.tag == "ExitDoor";
    kind.settings = {Int("angle", -180, 180), Flag("locked"), Flag("classroom"),
                     Flag("reverseAngle"), Text("type")};
    return kind;
}

LevelKind WallMounted(LevelKind kind, float height) {
    kind.defaultHeight = height;
    return kind;
}

std::vector<LevelKind> MakeKinds() {
    std::vector<LevelKind> kinds;
    auto add = [&kinds](LevelKind kind) { kinds.push_back(std::move(kind)); };

    // where people and monsters stand
    {
        LevelKind start = Marker("PlayerStart", "Untagged", false);
        start.builder = KindBuilder::PlayerStart;
        add(start);
    }
    add(Marker("StartingPosition", "StartingPosition", true));
    add(Marker("Node", "node", true));
    {
        LevelKind portal = Marker("Portal", "portal", true);
        portal.builder = KindBuilder::Portal;
        portal.parts = {P(kCylinder, {0, 1.1f, kWallBack + 0.05f}, {1.1f, 0.05f, 2.0f}, "portal"),
                        P(kCylinder, {0, 1.1f, kWallBack + 0.08f}, {0.8f, 0.05f, 1.6f}, "void")};
        for (ModelPart& part : portal.parts)
            part.euler = {90, 0, 0};
        portal.settings = {Num("reach")};
        add(portal);
    }

    // collectibles
    {
        LevelKind bag = Collectible("MoneyBag", "MoneyBag", {0.45f, 0.5f, 0.45f},
                                    {P(kSphere, {0, 0.2f, 0}, {0.42f, 0.4f, 0.42f}, "sack"),
                                     P(kCylinder, {0, 0.43f, 0}, {0.14f, 0.06f, 0.14f}, "sack"),
                                     P(kSphere, {0, 0.5f, 0}, {0.12f, 0.08f, 0.12f}, "rope"),
                                     P(kCube, {0, 0.22f, 0.2f}, {0.16f, 0.16f, 0.02f}, "gold")});
        bag.builder = KindBuilder::MoneyBag;
        add(bag);
    }
    add(Collectible("Eye", "eyes", {0.25f, 0.25f, 0.25f},
                    {P(kSphere, {0, 0.12f, 0}, {0.22f, 0.22f, 0.22f}, "bone"),
                     P(kSphere, {0, 0.12f, 0.08f}, {0.11f, 0.11f, 0.08f}, "iris"),
                     P(kSphere, {0, 0.12f, 0.11f}, {0.05f, 0.05f, 0.03f}, "black")}));
    {
        LevelKind meat = Collectible(
            "Meat", "Meat", {0.35f, 0.2f, 0.25f},
            {P(kSphere, {0, 0.08f, 0}, {0.3f, 0.14f, 0.22f}, "meat"),
             Tilted(P(kCylinder, {0.18f, 0.08f, 0}, {0.05f, 0.08f, 0.05f}, "bone"), {0, 0, 90})});
        meat.builder = KindBuilder::Meat;
        add(meat);
    }
    {
        LevelKind potion =
            Collectible("Potion", "Potion", {0.2f, 0.35f, 0.2f},
                        {P(kSphere, {0, 0.1f, 0}, {0.18f, 0.18f, 0.18f}, "glass", "bottle"),
                         P(kCylinder, {0, 0.24f, 0}, {0.06f, 0.06f, 0.06f}, "glass"),
                         P(kCylinder, {0, 0.31f, 0}, {0.05f, 0.03f, 0.05f}, "cork")});
        potion.settings = {Int("id", 0, 1, true)};
        add(potion);
    }
    for (int id = 0; id < 2; ++id) {
        LevelKind icon =
            Prop("PotionIcon" + std::to_string(id), ColliderRole::None, {},
                 {P(kCube, {0, 0, kWallBack}, {0.4f, 0.4f, 0.03f}, "paper"),
                  P(kSphere, {0, -0.05f, kWallBack + 0.03f}, {0.2f, 0.2f, 0.04f}, "glass", "icon"),
                  P(kCube, {0, 0.09f, kWallBack + 0.03f}, {0.06f, 0.1f, 0.04f}, "glass")});
        icon.tag = "Potion" + std::to_string(id);
        add(WallMounted(icon, 1.5f));
    }
    add(Collectible("Saw", "Saw", {0.6f, 0.1f, 0.2f},
                    {P(kCube, {0.08f, 0.04f, 0}, {0.45f, 0.02f, 0.14f}, "metal"),
                     P(kCube, {-0.22f, 0.05f, 0}, {0.14f, 0.05f, 0.16f}, "wood")}));
    add(Collectible("SafeFragment", "SafeFragment", {0.25f, 0.05f, 0.2f},
                    {Tilted(P(kCube, {0, 0.01f, 0}, {0.2f, 0.01f, 0.15f}, "paper"), {0, 17, 0})}));
    {
        LevelKind safe = Prop("Safe", ColliderRole::Custom, {0.7f, 0.8f, 0.6f},
                              {P(kCube, {0, 0.4f, 0}, {0.7f, 0.8f, 0.6f}, "iron")}, true);
        safe.builder = KindBuilder::Safe;
        add(safe);
    }
    {
        LevelKind totem =
            Prop("WitchTotem", ColliderRole::Trigger, {1.2f, 2.0f, 1.2f},
                 {P(kCylinder, {0, 0.45f, 0}, {0.3f, 0.45f, 0.3f}, "stone"),
                  P(kSphere, {0, 1.05f, 0}, {0.28f, 0.3f, 0.28f}, "bone", "skull"),
                  P(kSphere, {0.06f, 1.08f, 0.12f}, {0.07f, 0.07f, 0.05f}, "glow"),
                  P(kSphere, {-0.06f, 1.08f, 0.12f}, {0.07f, 0.07f, 0.05f}, "glow"),
                  P(kSphere, {0, 1.05f, 0}, {0.6f, 0.6f, 0.6f}, "witchglow", "particles")});
        totem.tag = "WitchTotem";
        totem.mustBeReachable = true;
        add(totem);
    }

    // Halloween
    {
        LevelKind pumpkin =
            Collectible("RunningPumpkin", "Halloween", {0.45f, 0.5f, 0.45f},
                        {P(kSphere, {0, 0.32f, 0}, {0.42f, 0.34f, 0.42f}, "pumpkin"),
                         P(kCylinder, {0, 0.52f, 0}, {0.05f, 0.05f, 0.05f}, "stem"),
                         P(kCube, {0.07f, 0.36f, 0.19f}, {0.06f, 0.06f, 0.03f}, "glow"),
                         P(kCube, {-0.07f, 0.36f, 0.19f}, {0.06f, 0.06f, 0.03f}, "glow"),
                         P(kCapsule, {0.1f, 0.08f, 0}, {0.06f, 0.08f, 0.06f}, "stem"),
                         P(kCapsule, {-0.1f, 0.08f, 0}, {0.06f, 0.08f, 0.06f}, "stem")});
        add(pumpkin);
    }
    {
        LevelKind jack = Collectible("JackO", "Halloween", {0.5f, 0.5f, 0.5f},
                                     {P(kSphere, {0, 0.22f, 0}, {0.5f, 0.42f, 0.5f}, "pumpkin"),
                                      P(kCylinder, {0, 0.46f, 0}, {0.06f, 0.06f, 0.06f}, "stem"),
                                      P(kCube, {0, 0.2f, 0.24f}, {0.25f, 0.05f, 0.03f}, "glow")});
        jack.mustBeReachable = false;
        jack.settings = {Text("journal")};
        add(jack);
    }
    {
        LevelKind decoration =
            Prop("HalloweenProp", ColliderRole::None, {},
                 {P(kSphere, {0, 0.15f, 0}, {0.32f, 0.26f, 0.32f}, "pumpkin"),
                  P(kSphere, {0.25f, 0.1f, 0.1f}, {0.2f, 0.17f, 0.2f}, "pumpkin"),
                  P(kCylinder, {-0.2f, 0.15f, 0}, {0.06f, 0.15f, 0.06f}, "wax"),
                  P(kSphere, {-0.2f, 0.33f, 0}, {0.04f, 0.06f, 0.04f}, "flame")});
        decoration.tag = "Halloween";
        add(decoration);
    }

    // furniture that opens
    add(Furniture("Cupboard", {1.0f, 2.1f, 0.8f}, true, {}));
    add(Furniture("Wardrobe", {1.2f, 2.2f, 0.7f}, true, {}));
    add(Furniture("Toilet", {1.0f, 2.1f, 1.2f}, true, {}));
    add(Furniture("Freezer", {1.2f, 0.9f, 0.7f}, true, {}));
    add(Furniture("Drawer", {0.9f, 0.9f, 0.5f}, true, {}));
    add(Furniture("Suitcase", {0.7f, 0.25f, 0.45f}, false, {}));
    add(WallMounted(Prop("Bathroom", ColliderRole::Tap, {0.12f, 0.18f, 0.1f},
                         {P(kCube, {0, 0, kWallBack}, {0.1f, 0.16f, 0.03f}, "white"),
                          P(kCube, {0, 0, kWallBack + 0.02f}, {0.03f, 0.06f, 0.03f}, "plastic"),
                          Hidden(P(kSphere, {0, 0, kWallBack + 0.05f}, {0.3f, 0.3f, 0.3f}, "flame",
                                   "sparks"))}),
                    1.3f));

    // furniture to hide behind
    add(Prop("Table", ColliderRole::Solid, {1.4f, 0.8f, 0.8f},
             {P(kCube, {0, 0.76f, 0}, {1.4f, 0.06f, 0.8f}, "wood"),
              P(kCube, {0.62f, 0.37f, 0.32f}, {0.06f, 0.74f, 0.06f}, "darkwood"),
              P(kCube, {-0.62f, 0.37f, 0.32f}, {0.06f, 0.74f, 0.06f}, "darkwood"),
              P(kCube, {0.62f, 0.37f, -0.32f}, {0.06f, 0.74f, 0.06f}, "darkwood"),
              P(kCube, {-0.62f, 0.37f, -0.32f}, {0.06f, 0.74f, 0.06f}, "darkwood")},
             true));
    add(Prop("Desk", ColliderRole::Solid, {1.0f, 0.75f, 0.6f},
             {P(kCube, {0, 0.72f, 0}, {1.0f, 0.05f, 0.6f}, "wood"),
              P(kCube, {0.4f, 0.35f, 0}, {0.2f, 0.7f, 0.56f}, "darkwood"),
              P(kCube, {-0.47f, 0.35f, 0}, {0.04f, 0.7f, 0.56f}, "darkwood")},
             true));
    add(Prop("Bed", ColliderRole::Solid, {1.0f, 0.6f, 2.0f},
             {P(kCube, {0, 0.25f, 0}, {1.0f, 0.3f, 2.0f}, "darkwood"),
              P(kCube, {0, 0.45f, 0}, {0.95f, 0.15f, 1.9f}, "cloth"),
              P(kCube, {0, 0.55f, -0.75f}, {0.6f, 0.1f, 0.3f}, "white"),
              P(kCube, {0, 0.5f, -0.98f}, {1.0f, 1.0f, 0.06f}, "darkwood")},
             true));
    add(Prop("HospitalBed", ColliderRole::Solid, {0.9f, 0.8f, 2.0f},
             {P(kCube, {0, 0.55f, 0}, {0.9f, 0.12f, 2.0f}, "white"),
              P(kCube, {0, 0.3f, 0}, {0.8f, 0.05f, 1.9f}, "metal"),
              P(kCube, {0, 0.7f, -0.98f}, {0.9f, 0.5f, 0.04f}, "metal"),
              P(kCube, {0, 0.6f, 0.98f}, {0.9f, 0.3f, 0.04f}, "metal")},
             true));
    add(Prop("Shelf", ColliderRole::Solid, {1.2f, 1.8f, 0.4f},
             {P(kCube, {0, 0.9f, 0}, {1.2f, 1.8f, 0.4f}, "darkwood"),
              P(kCube, {0, 1.2f, 0.05f}, {1.1f, 0.3f, 0.3f}, "books"),
              P(kCube, {0, 0.6f, 0.05f}, {1.1f, 0.3f, 0.3f}, "books")},
             true));
    add(Prop("Sofa", ColliderRole::Solid, {1.8f, 0.8f, 0.8f},
             {P(kCube, {0, 0.25f, 0}, {1.8f, 0.45f, 0.8f}, "fabric"),
              P(kCube, {0, 0.6f, -0.3f}, {1.8f, 0.5f, 0.2f}, "fabric"),
              P(kCube, {0.85f, 0.45f, 0}, {0.15f, 0.3f, 0.8f}, "fabric"),
              P(kCube, {-0.85f, 0.45f, 0}, {0.15f, 0.3f, 0.8f}, "fabric")},
             true));
    add(Prop("Crate", ColliderRole::Solid, {0.8f, 0.8f, 0.8f},
             {P(kCube, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, "crate")}, true));
    add(Prop("SchoolDesk", ColliderRole::Solid, {0.7f, 0.75f, 0.5f},
             {P(kCube, {0, 0.7f, 0}, {0.7f, 0.04f, 0.5f}, "wood"),
              P(kCube, {0, 0.35f, 0}, {0.05f, 0.7f, 0.05f}, "metal"),
              P(kCube, {0, 0.45f, -0.45f}, {0.4f, 0.04f, 0.35f}, "wood")},
             true));
    add(Prop("Blackboard", ColliderRole::None, {},
             {P(kCube, {0, 0, kWallBack}, {2.4f, 1.1f, 0.04f}, "chalkboard"),
              P(kCube, {0, -0.58f, kWallBack + 0.04f}, {2.4f, 0.05f, 0.08f}, "wood")}));
    kinds.back().defaultHeight = 1.5f;
    add(Prop("Barrier", ColliderRole::Solid, {1.0f, 1.2f, 0.3f},
             {P(kCube, {0, 0.6f, 0}, {1.0f, 1.2f, 0.3f}, "crate")}, true));

    // lights
    {
        LevelKind light = Prop("CeilingLight", ColliderRole::None, {},
                               {P(kCylinder, {0, 0.05f, 0}, {0.35f, 0.03f, 0.35f}, "lampshade"),
                                P(kSphere, {0, 0.0f, 0}, {0.15f, 0.15f, 0.15f}, "bulb", "bulb")});
        light.builder = KindBuilder::Light;
        light.onCeiling = true;
        light.settings = {Num("range"), Num("intensity"), Flag("blackoutOnly")};
        add(light);
    }
    {
        LevelKind lamp = Prop("Lamp", ColliderRole::None, {},
                              {P(kCylinder, {0, 0.02f, 0}, {0.3f, 0.02f, 0.3f}, "brass"),
                               P(kCylinder, {0, 0.75f, 0}, {0.04f, 0.75f, 0.04f}, "brass"),
                               P(kCylinder, {0, 1.5f, 0}, {0.4f, 0.15f, 0.4f}, "lampshade"),
                               P(kSphere, {0, 1.45f, 0}, {0.12f, 0.12f, 0.12f}, "bulb", "bulb")});
        lamp.builder = KindBuilder::Light;
        lamp.settings = {Num("range"), Num("intensity")};
        add(lamp);
    }
    add(Prop("Candle", ColliderRole::Tap, {0.15f, 0.35f, 0.15f},
             {P(kCylinder, {0, 0.01f, 0}, {0.15f, 0.01f, 0.15f}, "brass"),
              P(kCylinder, {0, 0.13f, 0}, {0.06f, 0.12f, 0.06f}, "wax"),
              P(kSphere, {0, 0.29f, 0}, {0.04f, 0.07f, 0.04f}, "flame", "fire")}));
    add(Volume("ThunderStrikes"));
    add(WallMounted(
        Prop("Negatoscope", ColliderRole::None, {},
             {P(kCube, {0, 0, kWallBack}, {0.8f, 0.6f, 0.05f}, "metal"),
              P(kCube, {0, 0, kWallBack + 0.03f}, {0.7f, 0.5f, 0.02f}, "xray", "screen")}),
        1.5f));
    add(Prop("BlackoutPc", ColliderRole::None, {},
             {P(kCube, {0, 0.2f, 0}, {0.5f, 0.35f, 0.05f}, "plastic"),
              P(kCube, {0, 0.2f, 0.03f}, {0.45f, 0.3f, 0.01f}, "screen", "screen"),
              P(kCube, {0, 0.01f, -0.05f}, {0.2f, 0.02f, 0.15f}, "plastic")}));
    kinds.back().defaultHeight = 0.75f;
    add(Prop("StaticTv", ColliderRole::Solid, {0.7f, 1.1f, 0.5f},
             {P(kCube, {0, 0.25f, 0}, {0.7f, 0.5f, 0.5f}, "darkwood"),
              P(kCube, {0, 0.8f, 0}, {0.7f, 0.55f, 0.45f}, "plastic"),
              P(kCube, {0, 0.8f, 0.23f}, {0.58f, 0.42f, 0.01f}, "black"),
              Hidden(P(kCube, {0, 0.8f, 0.24f}, {0.58f, 0.42f, 0.01f}, "static", "staticScreen"))},
             true));

    // ambient props
    {
        LevelKind phone = Volume("Phone");
        phone.colliderSize = {3.0f, 2.5f, 3.0f};
        phone.parts = {P(kCube, {0, 0.75f, 0}, {0.5f, 0.75f, 0.4f}, "darkwood"),
                       P(kCube, {0, 0.8f, 0}, {0.25f, 0.1f, 0.2f}, "black"),
                       Tappable(P(kCapsule, {0, 0.88f, 0}, {0.06f, 0.1f, 0.06f}, "black", "Call"))};
        phone.parts.back().euler = {0, 0, 90};
        phone.parts[0].offset.y = 0.375f;
        add(phone);
    }
    add(Prop("Piano", ColliderRole::Tap, {1.5f, 1.3f, 0.6f},
             {P(kCube, {0, 0.65f, 0}, {1.5f, 1.3f, 0.6f}, "black"),
              P(kCube, {0, 0.75f, 0.35f}, {1.3f, 0.05f, 0.2f}, "white")},
             true));
    add(Prop("MusicBox", ColliderRole::Tap, {0.25f, 0.15f, 0.18f},
             {P(kCube, {0, 0.06f, 0}, {0.25f, 0.12f, 0.18f}, "darkwood"),
              P(kCube, {0, 0.13f, 0}, {0.25f, 0.02f, 0.18f}, "gold", "lid")}));
    kinds.back().defaultHeight = 0.8f;
    add(Prop(
        "Gramofon", ColliderRole::Tap, {0.5f, 0.6f, 0.5f},
        {P(kCube, {0, 0.08f, 0}, {0.45f, 0.16f, 0.45f}, "darkwood"),
         P(kCylinder, {0, 0.17f, 0}, {0.36f, 0.01f, 0.36f}, "black", "teller"),
         P(kCube, {0.15f, 0.2f, 0.1f}, {0.03f, 0.03f, 0.22f}, "brass", "arm"),
         Tilted(P(kCylinder, {-0.1f, 0.38f, -0.1f}, {0.25f, 0.2f, 0.25f}, "brass"), {30, 0, 0})}));
    kinds.back().defaultHeight = 0.8f;
    add(Prop("Radio", ColliderRole::Tap, {0.4f, 0.3f, 0.2f},
             {P(kCube, {0, 0.15f, 0}, {0.4f, 0.3f, 0.2f}, "darkwood"),
              P(kCylinder, {0.08f, 0.15f, 0.1f}, {0.15f, 0.01f, 0.15f}, "cloth")}));
    kinds.back().defaultHeight = 0.8f;
    add(Prop("Printer", ColliderRole::Tap, {0.5f, 0.3f, 0.4f},
             {P(kCube, {0, 0.15f, 0}, {0.5f, 0.3f, 0.4f}, "plastic"),
              Hidden(P(kCube, {0, 0.12f, 0.3f}, {0.21f, 0.01f, 0.3f}, "paper", "page"))}));
    kinds.back().defaultHeight = 0.75f;
    add(Prop("Globe", ColliderRole::Tap, {0.4f, 0.5f, 0.4f},
             {P(kCylinder, {0, 0.05f, 0}, {0.25f, 0.05f, 0.25f}, "brass"),
              P(kSphere, {0, 0.3f, 0}, {0.36f, 0.36f, 0.36f}, "globe")}));
    kinds.back().settings = {Text("journal")};
    kinds.back().defaultHeight = 0.75f;
    add(Prop("ShakingItem", ColliderRole::None, {},
             {P(kCylinder, {0, 0.15f, 0}, {0.18f, 0.15f, 0.18f}, "porcelain"),
              P(kSphere, {0, 0.3f, 0}, {0.12f, 0.08f, 0.12f}, "porcelain")}));
    kinds.back().defaultHeight = 0.8f;
    {
        LevelKind rats = Volume("EatingRats");
        rats.builder = KindBuilder::Rats;
        add(rats);
    }
    add(Volume("SoundTrap",
               {Int("chance", 0, 100, true), Text("soundGroup", true), Num("playingInterval")}));
    {
        LevelKind loop = Marker("PlayRandomSound", "Untagged", false);
        loop.settings = {Text("variationName", true), Int("interval", 0, 3600),
                         Int("schoolIntervalLow", 0, 3600), Int("schoolIntervalHigh", 0, 3600)};
        add(loop);
    }
    add(Volume(
        "PlaySoundWhenPlayerInTrigger",
        {Text("variationName", true), Int("intervalMin", 0, 3600), Int("intervalMax", 0, 3600)}));

    // the portraits puzzle
    {
        LevelKind portrait =
            Prop("Portrait", ColliderRole::Tap, {0.6f, 0.8f, 0.12f},
                 {P(kCube, {0, 0, kWallBack}, {0.6f, 0.8f, 0.05f}, "gold"),
                  P(kCube, {0, 0, kWallBack + 0.03f}, {0.5f, 0.7f, 0.02f}, "canvas", "canvas"),
                  P(kSphere, {0, 0.08f, kWallBack + 0.04f}, {0.18f, 0.22f, 0.02f}, "skin")});
        portrait.settings = {Int("index", 0, 3, true), Text("journal")};
        add(WallMounted(portrait, 1.6f));
    }
    {
        LevelKind sketch =
            Prop("Sketch", ColliderRole::None, {},
                 {P(kCube, {0, 0, kWallBack}, {0.3f, 0.4f, 0.01f}, "paper"),
                  P(kSphere, {0, 0.04f, kWallBack + 0.01f}, {0.1f, 0.13f, 0.01f}, "charcoal")});
        sketch.settings = {Int("index", 0, 3, true)};
        add(WallMounted(sketch, 1.5f));
    }
    {
        LevelKind slot = Marker("SketchSlot", "Untagged", false);
        slot.settings = {Int("index", 0, 3, true)};
        slot.defaultHeight = 1.5f;
        add(slot);
    }
    {
        LevelKind wardrobe = Prop("PortraitsWardrobe", ColliderRole::Solid, {1.2f, 2.2f, 0.6f},
                                  {P(kCube, {0, 1.1f, 0}, {1.2f, 2.2f, 0.6f}, "darkwood"),
                                   P(kCube, {0, 1.1f, 0.31f}, {0.02f, 2.0f, 0.02f}, "black")});
        wardrobe.settings = {Num("slide")};
        add(wardrobe);
    }
    add(Marker("PortraitsMinigame", "Untagged", false));

    // the map
    add(Volume("MapFragment"));
    {
        LevelKind map = Marker("FloorMap", "Untagged", false);
        add(map);
    }

    // the school's bell
    {
        LevelKind clock = Prop("BreakLessonClock", ColliderRole::None, {}, {});
        clock.builder = KindBuilder::Clock;
        add(WallMounted(clock, 2.2f));
    }
    add(Marker("LessonBreakManager", "Untagged", false));
    add(Marker("BreakSoundsManager", "Untagged", false));

    // the monster's wake-up
    add(Volume("ActivateEnemy"));

    // doors drawn in the plans
    add(Doorway("Door", KindBuilder::Door));
    add(Doorway("DoorDouble", KindBuilder::Door));
    {
        LevelKind shutting = Prop("ShuttingDoor", ColliderRole::Trigger, {2.0f, 2.2f, 2.0f}, {});
        shutting.builder = KindBuilder::Door;
        shutting.settings = {Int("rotation", -180, 180)};
        add(shutting);
    }
    add(Doorway("SecretRoomDoor", KindBuilder::Door));
    add(Doorway("BasementDoor", KindBuilder::Door));
    add(Doorway("ExitDoor", KindBuilder::ExitDoor, "ExitDoor"));

    // Things whose behaviour the game does not have yet: the files keep them and the check
    // still reads them, but no scene shows an inert copy. Each comes back with its behaviour.
    for (const char* waiting :
         {"WitchTotem", "RunningPumpkin", "JackO", "HalloweenProp", "Portrait", "Sketch",
          "SketchSlot", "PortraitsWardrobe", "Piano", "MusicBox", "Gramofon", "Radio", "Printer",
          "Globe", "Phone", "ShakingItem", "EatingRats"}) {
        for (LevelKind& kind : kinds) {
            if (kind.name == waiting)
                kind.leftOutOfScenes = true;
        }
    }
    return kinds;
}

}  // namespace

const std::vector<LevelKind>& LevelKinds::All() {
    static const std::vector<LevelKind> kinds = MakeKinds();
    return kinds;
}

const std::vector<SettingRule>& LevelKinds::LevelSettings() {
    static const std::vector<SettingRule> rules = {
        Int("eyesToCollect", 0, 99),  // eyes placed in the level [count]
        Int("eyesAvailable", 0, 99),  // eyes the player holds at the start [count]
        Flag("map"),                  // the level has a map to pick up
    };
    return rules;
}

const SettingRule* LevelKinds::FindLevelSetting(std::string_view key) {
    for (const SettingRule& rule : LevelSettings()) {
        if (rule.key == key)
            return &rule;
    }
    return nullptr;
}

const LevelKind* LevelKinds::Find(std::string_view name) {
    const auto& kinds = All();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [name](const LevelKind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace game
