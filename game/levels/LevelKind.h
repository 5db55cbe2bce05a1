#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace game {

enum class SettingType { Text, Number, Integer, Flag };

// A setting that a kind understands. Settings nobody declared are kept as text, so content can
// carry values for behaviour that is still being written.
struct SettingRule {
    std::string key;
    SettingType type = SettingType::Text;
    bool required = false;
    int minimum = 0;  ///< for integers, when maximum > minimum
    int maximum = 0;
};

// How the shaped object of a kind takes part in physics.
enum class ColliderRole {
    None,     ///< a marker or a bare visual
    Tap,      ///< a solid box on "Interactable": the player taps it
    Solid,    ///< a solid box on "Furniture": blocks the player and the monster's sight
    Trigger,  ///< a volume on "Ignore Raycast" that notices who walks in
    Custom,   ///< the kind's boxes and builder make its own colliders
};

// The builders that shape what the catalogue cannot say alone; most kinds are parts and
// children and need none.
enum class KindBuilder {
    Parts,
    PlayerStart,
    Furniture,    ///< a body with a moving door, drawer or lid that the player taps
    Door,         ///< a door in a doorway of the plan, sized by the cell
    ExitDoor,     ///< moved onto the inner face of its wall
    Light,        ///< a point light at the kind's light offset
    Volume,       ///< a trigger box sized by its width/depth/height settings
    MapFragment,  ///< a volume that clears its shadow on the floor's map
    FloorMap,     ///< the map of one floor, kept out of sight
};

// One drawn piece of a kind's model, relative to its holder's origin: a primitive, or a mesh
// file of content/models scaled by `size`.
struct ModelPart {
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    std::string mesh;        ///< a model file in content/models; empty for a primitive
    glm::vec3 offset{0.0f};  ///< [m]
    glm::vec3 size{1.0f};    ///< scale of the 1 m primitive (cylinders, capsules: 2 m tall)
    std::string colour;      ///< palette name; a mesh keeps its own colours when empty
    std::string name;        ///< child name code looks for; empty for a plain part
    glm::vec3 euler{0.0f};   ///< [degrees]
    bool active = true;
    bool tappable = false;  ///< gets its own box on "Interactable" (a receiver, a lid)
};

// A box collider of a model node.
struct ModelBox {
    glm::vec3 centre{0.0f};  ///< [m]
    glm::vec3 size{1.0f};    ///< [m]
    bool trigger = false;
    bool shield = false;  ///< gets a twin on "Interactable" so nothing is taken through it
};

// A named child of a kind's model that behaviour finds by name: a hinge, a door, a key, a
// hidden alternative look.
struct ModelChild {
    std::string name;
    glm::vec3 offset{0.0f};  ///< [m]
    float yaw = 0.0f;        ///< [degrees]
    glm::vec3 euler{0.0f};   ///< [degrees], turned after the yaw
    std::string layer;       ///< empty: the holder's layer
    bool active = true;
    // An axis of the offset that an object's setting may replace (x, y, z): "reach", "slide".
    std::array<std::string, 3> offsetSettings;
    // The child carries its own settings component under this kind name, so behaviour that
    // looks for that kind finds it ("BasementKey" in the safe).
    std::string behaviourKind;
    std::vector<ModelPart> parts;
    std::vector<ModelBox> boxes;
    std::vector<ModelChild> children;
};

// An object kind the level files may place, as its catalogue file in content/kinds describes
// it: its scene contract (tag, layer), its model, its colliders, and how the check treats it.
struct LevelKind {
    std::string name;
    std::string tag = "Untagged";
    std::string layer = "Default";
    ColliderRole collider = ColliderRole::None;
    glm::vec3 colliderSize{0.5f};   ///< box of the collider, standing on the floor [m]
    float defaultHeight = 0.0f;     ///< above the floor when the file gives no h [m]
    bool mustBeReachable = false;   ///< the player must be able to walk there
    bool blocksNavigation = false;  ///< its collider box is an obstacle of the navmesh
    bool onCeiling = false;         ///< hangs under the ceiling: exempt from the floor test
    bool doorway = false;           ///< stands in a door cell of the plan, never in the list
    bool leftOutOfScenes = false;   ///< checked in the files, not built: no behaviour yet
    bool bodyFromParts = false;     ///< furniture: its parts draw the body, the boards only block
    KindBuilder builder = KindBuilder::Parts;
    std::vector<ModelPart> parts;
    std::vector<ModelBox> boxes;
    std::vector<ModelChild> children;
    std::vector<SettingRule> settings;

    // builder values
    std::map<std::string, std::string> colours;  ///< a builder's surfaces: "body", "front"...
    std::string opens;                           ///< furniture: "door", "drawer" or "lid"
    int leaves = 1;                              ///< doors: leaves in the doorway
    bool hasLight = false;                       ///< a `light` line: the object shines
    glm::vec3 lightOffset{0.0f};                 ///< where the light sits [m]
    float lightRange = 8.0f;                     ///< when the file gives no range [m]
    float lightIntensity = 1.0f;                 ///< when the file gives none
    glm::vec3 lightColour{1.0f, 0.9f, 0.75f};    ///< [linear RGB]
    bool lightInBlackout = false;                ///< an emergency light: lit in a blackout too

    std::string file;  ///< the catalogue file it came from

    const SettingRule* FindSetting(const std::string& key) const;
    const ModelChild* FindChild(const std::string& childName) const;
    // The palette name of a builder surface; `fallback` when the catalogue names none.
    std::string Colour(const std::string& role, const std::string& fallback) const;
};

}  // namespace game
