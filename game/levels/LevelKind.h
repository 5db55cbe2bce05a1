#pragma once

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
    Custom,   ///< the kind's builder makes its own colliders
};

// The special builders; most kinds are a list of parts and need none.
enum class KindBuilder {
    Parts,
    PlayerStart,
    Furniture,  ///< a body with a moving door or lid that the player taps
    Door,
    ExitDoor,
    Portal,
    Light,
    Safe,
    Meat,
    MoneyBag,
    Rats,
    Clock,
    Volume,  ///< a trigger box sized by its width/depth/height settings
};

// One primitive of a kind's model, relative to the object's origin on the floor.
struct ModelPart {
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    glm::vec3 offset{0.0f};  ///< [m]
    glm::vec3 size{1.0f};    ///< scale of the 1 m primitive (cylinders, capsules: 2 m tall)
    std::string colour;      ///< palette name
    std::string name;        ///< child name code looks for; empty for a plain part
    glm::vec3 euler{0.0f};   ///< [degrees]
    bool active = true;
    bool tappable = false;  ///< gets its own box on "Interactable" (a receiver, a lid)
};

// An object kind the level files may place: its scene contract (tag, layer), its shape, and how
// the check treats it.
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
    KindBuilder builder = KindBuilder::Parts;
    std::vector<ModelPart> parts;
    std::vector<SettingRule> settings;

    const SettingRule* FindSetting(const std::string& key) const;
};

}  // namespace game
