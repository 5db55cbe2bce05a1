/*
 * Ties furniture kinds named in the level data to their behaviours. Register stores one builder
 * per kind; a builder receives the object's root and its level source, finds the moving child and
 * adds the component there. Most of the kinds go through AttachOpening, which sets up the fields
 * OpeningFurniture works with, while Wardrobe and Bathroom are put together by hand. A missing
 * moving part is logged and that object gets no behaviour.
 */
#include "game/house/furniture/FurnitureBehaviours.h"

#include <memory>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/furniture/Bathroom.h"
#include "game/house/furniture/Cupboard.h"
#include "game/house/furniture/Drawer.h"
#include "game/house/furniture/Freezer.h"
#include "game/house/furniture/Suitcase.h"
#include "game/house/furniture/Toilet.h"
#include "game/house/furniture/Wardrobe.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"
#include "game/results/journal/JournalData.h"

namespace game {
namespace {

using engine::GameObject;

constexpr float kSearchedShade = 0.7f;  ///< a searched part's colour against its own [share]

// Returns null after logging, so callers test the result before they use it.
GameObject* Part(GameObject& root, const char* name) {
    GameObject* part = root.FindChild(name);
    if (!part)
        spdlog::error("{}: no child \"{}\", its furniture stays still", root.name(), name);
    return part;
}

// The part's own look, darkened: what a searched door or drawer turns to.
std::shared_ptr<engine::Material> SearchedLook(const engine::MeshRenderer* renderer) {
    // A null look is allowed: OpeningFurniture::Clicked then leaves the material as it is.
    if (!renderer || !renderer->sharedMaterial())
        return nullptr;
    // A copy, because the shared material may be on other objects that have not been searched.
    auto searched = std::make_shared<engine::Material>(*renderer->sharedMaterial());
    const glm::vec4 colour = searched->color();
    // Only the colour is scaled, alpha stays: (1.0, 0.5, 0.2, 1.0) becomes (0.7, 0.35, 0.14, 1.0).
    searched->SetColor(glm::vec4(glm::vec3(colour) * kSearchedShade, colour.a));
    searched->SetName(renderer->sharedMaterial()->name() + " (searched)");
    return searched;
}

// The level check has made sure the name is an entry's.
std::optional<JournalData> JournalOf(const LevelObject& source) {
    return JournalData::Find(source.Get("journal"));
}

// The moving part with its behaviour, a kinematic body that carries it, and its open pose.
template <typename T>
T* AttachOpening(GameObject& root, const LevelObject& source, const char* partName,
                 const char* openName, bool searchable) {
    GameObject* part = Part(root, partName);
    if (!part)
        return nullptr;
    // Kinematic and without gravity, the body goes only where the furniture's pose steps move it.
    auto& body = part->AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    T& furniture = part->AddComponent<T>();
    // References set here are kept: OpeningFurniture::Start looks up a collider, body or renderer
    // only where the field is still empty.
    furniture.rigidb = &body;
    furniture.furnitureCollider = part->GetComponent<engine::Collider>();
    furniture.furnitureRenderer = part->GetComponentInChildren<engine::MeshRenderer>(true);
    // The open pose is a child of the root, not of the moving part, so it doesn't travel with the
    // part. If it is missing, the furniture still takes taps but ApplyPose does nothing.
    furniture.endTransform = Part(root, openName);
    // Parts that are not searchable keep their look after a tap and hold no item by name.
    if (searchable) {
        furniture.materialAfterInteraction = SearchedLook(furniture.furnitureRenderer.Get());
        furniture.collectibleName = source.Get("holds");
    }
    return &furniture;
}

}  // namespace

void FurnitureBehaviours::Register() {
    LevelBehaviours::Register("Cupboard", [](GameObject& root, const LevelObject& source) {
        AttachOpening<Cupboard>(root, source, "door", "doorOpen", true);
    });
    LevelBehaviours::Register("Toilet", [](GameObject& root, const LevelObject& source) {
        if (Toilet* toilet = AttachOpening<Toilet>(root, source, "door", "doorOpen", false)) {
            // The detector is looked up under the root, beside the door. Without it the toilet
            // still opens.
            if (GameObject* detector = Part(root, "enemyDetectorCollider"))
                toilet->enemyDetectorCollider = detector->GetComponent<engine::Collider>();
        }
    });
    LevelBehaviours::Register("Freezer", [](GameObject& root, const LevelObject& source) {
        if (Freezer* freezer = AttachOpening<Freezer>(root, source, "lid", "lidOpen", true))
            freezer->journalEntry = JournalOf(source);
    });
    LevelBehaviours::Register("Drawer", [](GameObject& root, const LevelObject& source) {
        AttachOpening<Drawer>(root, source, "drawer", "drawerOpen", true);
    });
    LevelBehaviours::Register("Suitcase", [](GameObject& root, const LevelObject& source) {
        if (Suitcase* suitcase = AttachOpening<Suitcase>(root, source, "lid", "lidOpen", false))
            suitcase->suitcase = JournalOf(source);
    });
    LevelBehaviours::Register("Wardrobe", [](GameObject& root, const LevelObject& source) {
        if (GameObject* door = Part(root, "door")) {
            auto& wardrobe = door->AddComponent<Wardrobe>();
            // The component's own angle is the fallback, so a level without the setting keeps the
            // default.
            wardrobe.angle = source.GetInt("angle", wardrobe.angle);
        }
    });
    LevelBehaviours::Register("Bathroom", [](GameObject& root, const LevelObject&) {
        // Nothing moves here, so the behaviour sits on the root, whose collider takes the tap. The
        // sparks are looked up without Part, so a switch without them logs nothing.
        auto& lightSwitch = root.AddComponent<Bathroom>();
        lightSwitch.coll = root.GetComponent<engine::Collider>();
        lightSwitch.sparks = root.FindChild("sparks");
    });
}

}  // namespace game
