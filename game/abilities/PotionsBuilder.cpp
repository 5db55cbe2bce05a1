/*
 * Adds everything the potion effects need to a scene that already has its bottles, bags and
 * player. BuildPotions first makes sure that each bottle has a Potion, then builds the bags' glow
 * and camera, the effect objects, the manager and the HUD. The effects are made under their table
 * names, and the manager's two lists are filled by looking those names up. The parts are linked
 * here by references; at run time the HUD and the manager hear of changes through messages.
 */
#include "game/abilities/PotionsBuilder.h"

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/abilities/CloakEffect.h"
#include "game/abilities/CopyPlayerCameraTransform.h"
#include "game/abilities/Countdown.h"
#include "game/abilities/DrunkEffect.h"
#include "game/abilities/ExtraEyesEffect.h"
#include "game/abilities/LimitedVisionEffect.h"
#include "game/abilities/MoneyBagsVisionEffect.h"
#include "game/abilities/Potion.h"
#include "game/abilities/PotionEffectButton.h"
#include "game/abilities/PotionEffectManager.h"
#include "game/abilities/SprintEffect.h"
#include "game/round/MoneyBag.h"
#include "game/round/MoneyBagsManager.h"
#include "game/round/PlayerManager.h"

namespace game {
namespace {

using engine::GameObject;

constexpr const char* kBagsVisionLayer = "MoneyBagsVision";
constexpr int kHudSortOrder = 20;          ///< with the eyes' HUD, below the pause menu
constexpr float kBagsCameraDepth = 40.0f;  ///< after the player's view, before the pick-ups
constexpr float kGlowScale = 1.15f;        ///< the glow wraps the bag [share of its size]
constexpr glm::vec4 kGlowColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr glm::vec4 kCircleColour{0.1f, 0.08f, 0.12f, 0.85f};

std::shared_ptr<engine::Material> Paint(const glm::vec4& colour, const char* shader = "Standard") {
    auto material = std::make_shared<engine::Material>(std::string(shader));
    material->SetColor(colour);
    return material;
}

// Creates one effect under the shared holder. `name` serves twice: "Cloak" gives the object name
// "CloakEffect" and is the key for its duration.
template <typename Effect>
Effect& MakeEffect(GameObject& holder, const std::string& name, const PotionEffectTable& table) {
    GameObject& object = GameObject::Create(name + "Effect", &holder);
    Effect& effect = object.AddComponent<Effect>();
    effect.duration = table.DurationOf(name);
    return effect;
}

// Builds all six effects, whether or not the table uses them, and returns them by name. The keys
// must match PotionEffectTable::EffectNames. The map only points to the components; their objects
// own them. `bagsCamera` may be null.
std::map<std::string, PotionEffect*> BuildEffects(const PotionEffectTable& table,
                                                  GameObject* bagsCamera) {
    GameObject& holder = GameObject::Create("PotionEffects");
    std::map<std::string, PotionEffect*> effects;
    auto& cloak = MakeEffect<CloakEffect>(holder, "Cloak", table);
    cloak.cloakFalloffColor = table.cloakFalloffColor;
    effects["Cloak"] = &cloak;
    effects["Drunk"] = &MakeEffect<DrunkEffect>(holder, "Drunk", table);
    effects["ExtraEyes"] = &MakeEffect<ExtraEyesEffect>(holder, "ExtraEyes", table);
    auto& limited = MakeEffect<LimitedVisionEffect>(holder, "LimitedVision", table);
    limited.limitedFallOffValue = table.limitedFallOffValue;
    effects["LimitedVision"] = &limited;
    auto& bags = MakeEffect<MoneyBagsVisionEffect>(holder, "MoneyBagsVision", table);
    bags.moneyBagsCamera = bagsCamera;
    effects["MoneyBagsVision"] = &bags;
    effects["Sprint"] = &MakeEffect<SprintEffect>(holder, "Sprint", table);
    return effects;
}

// Every bag carries a glow on a layer of its own that only the bags camera draws; that camera
// clears depth only, so the glow shows through every wall. Switched off until the effect.
GameObject* BuildBagsVision() {
    const int layer = engine::Layers::NameToLayer(kBagsVisionLayer);
    // Without the layer the glow could not be kept out of the player's view, so neither glow nor
    // camera is built.
    if (layer < 0)
        return nullptr;
    // One material serves every glow, so a change to it shows on all bags.
    auto glow = Paint(kGlowColour, "Unlit/Color");
    for (GameObject* spot : GameObject::FindGameObjectsWithTag(MoneyBagsManager::kBagTag)) {
        // Looked up before the glow becomes a child of the bag, or the search could find the
        // glow's own renderer.
        auto* body = spot->GetComponentInChildren<engine::MeshRenderer>();
        engine::MeshRenderer& halo = engine::MeshRenderer::CreatePrimitive(
            engine::PrimitiveType::Sphere, "BagsVisionGlow", glow);
        GameObject& haloObject = halo.gameObject();
        // Parented before it is placed, because the scale set below is local to the bag. The
        // position is set in world space, at the centre of the bag's bounds.
        haloObject.SetParent(spot, false);
        haloObject.SetLayer(layer);
        if (body) {
            const auto bounds = body->worldBounds();
            haloObject.transform().SetPosition(bounds.center);
            const glm::vec3 extents = bounds.extents;
            // The longest side decides, so the sphere is not squeezed along the others. Extents
            // are half sizes: (0.2, 0.3, 0.1) gives 0.6, and the scale becomes 0.6 * 1.15 = 0.69.
            const float size = 2.0f * glm::max(extents.x, glm::max(extents.y, extents.z));
            haloObject.transform().SetLocalScale(glm::vec3(size * kGlowScale));
        }
        if (auto* bag = spot->GetComponent<MoneyBag>())
            bag->potionEffectRenderer = &halo;
    }
    GameObject* eyes = GameObject::FindWithTag(PlayerManager::kCameraTag);
    if (!eyes)
        return nullptr;
    auto* playerCamera = eyes->GetComponent<engine::Camera>();
    // Takes the glow's layer out of the player's own view and leaves its other bits alone. For
    // layer 9 this clears bit 9.
    if (playerCamera)
        playerCamera->cullingMask &= ~(1u << layer);
    GameObject& cameraObject = GameObject::Create("MoneyBagsCamera");
    // Starts in the player's pose; the component added below is given the player's camera object
    // to copy from.
    cameraObject.transform().SetPosition(eyes->transform().position());
    cameraObject.transform().SetRotation(eyes->transform().rotation());
    cameraObject.AddComponent<CopyPlayerCameraTransform>().playerCameraT = eyes;
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // Both pictures lie on top of each other, so the glow sits on its bag only while the two views
    // match. The values are copied once, at build time.
    if (playerCamera) {
        camera.fieldOfView = playerCamera->fieldOfView;
        camera.nearClipPlane = playerCamera->nearClipPlane;
        camera.farClipPlane = playerCamera->farClipPlane;
    }
    camera.depth = kBagsCameraDepth;
    // The colour already drawn stays as the background, while the emptied depth lets nothing drawn
    // earlier hide the glow.
    camera.clearFlags = engine::CameraClearFlags::Depth;
    camera.cullingMask = 1u << layer;
    // The whole object is off, not just the camera; the pointer goes to the MoneyBagsVision effect
    // through BuildEffects.
    cameraObject.SetActive(false);
    return &cameraObject;
}

GameObject& Element(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

// An icon: a coloured disc with the effect's letter, switched off until its effect runs.
engine::Ref<GameObject> Icon(const char* name, GameObject& parent, const glm::vec4& colour,
                             const char* letter) {
    GameObject& icon = Element(name, parent, {0.5f, 0.5f}, {0, 0}, {96, 96});
    icon.AddComponent<engine::Image>().color = colour;
    GameObject& caption = GameObject::Create("Letter", &icon);
    caption.AddComponent<engine::RectTransform>().SetStretched();
    auto& text = caption.AddComponent<engine::Text>();
    text.text = letter;
    text.fontSize = 56.0f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    icon.SetActive(false);
    return &icon;
}

// Builds the panel for the running effect. The panel is the ring itself, the icons are its
// children and the countdown hangs below its lower edge.
void BuildHud(engine::Scene& scene) {
    GameObject& root = scene.CreateObject("PotionHud");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kHudSortOrder;
    GameObject& panel = Element("PotionEffectButton", root, {0.0f, 1.0f}, {110, -250}, {130, 130});
    auto& circle = panel.AddComponent<engine::Image>();
    circle.color = kCircleColour;
    // Only the image is disabled. The panel's object stays active, as it also carries the
    // PotionEffectButton and holds the icons. The counter below is treated the same way, since its
    // object carries the Countdown.
    circle.SetEnabled(false);
    GameObject& count = Element("Countdown", panel, {0.5f, 0.0f}, {0, -40}, {160, 60});
    auto& counter = count.AddComponent<engine::Text>();
    counter.fontSize = 44.0f;
    counter.alignment = engine::TextAnchor::MiddleCenter;
    counter.SetEnabled(false);

    // Every reference that Show switches is set here; one left out would simply not be shown.
    auto& button = panel.AddComponent<PotionEffectButton>();
    button.circle = &circle;
    button.counter = &counter;
    button.drunk = Icon("DrunkIcon", panel, {0.55f, 0.3f, 0.6f, 1.0f}, "~");
    button.moneyBags = Icon("MoneyBagsIcon", panel, kGlowColour, "$");
    button.limitedVision = Icon("LimitedVisionIcon", panel, {0.4f, 0.4f, 0.45f, 1.0f}, "?");
    button.cloak = Icon("CloakIcon", panel, {0.2f, 0.3f, 0.7f, 1.0f}, "C");
    count.AddComponent<Countdown>().text = &counter;
}

}  // namespace

void BuildPotions(engine::Scene& scene, const PotionEffectTable& table) {
    // A bottle that already has a Potion keeps it, so its settings survive. PotionEffectManager
    // skips bottles without one when it deals out the kinds.
    for (GameObject* bottle : GameObject::FindGameObjectsWithTag(PotionEffectManager::kBottleTag)) {
        if (!bottle->GetComponent<Potion>())
            bottle->AddComponent<Potion>();
    }
    // BuildBagsVision runs first, as its camera is an argument for the effects.
    std::map<std::string, PotionEffect*> effects = BuildEffects(table, BuildBagsVision());
    auto& manager = scene.CreateObject("PotionEffectManager").AddComponent<PotionEffectManager>();
    // The order of the names is the potion id: the first name is kind 0. A name that is not in the
    // map would add a null entry, which the manager logs when that potion is drunk.
    for (const std::string& name : table.basicEffects)
        manager.basicEffects.emplace_back(effects[name]);
    // The place in the list is the new potion's id plus 2 times the running kind. In the built-in
    // table, kind 1 drunk during kind 0 gives 1, "MoneyBagsVision".
    for (const std::string& name : table.compoundEffects)
        manager.compoundEffects.emplace_back(effects[name]);
    // Bottles and icons get separate materials of the same colour, so one can be restyled without
    // the other.
    manager.redBottle = Paint(table.redColor);
    manager.greenBottle = Paint(table.greenColor);
    manager.redIcon = Paint(table.redColor);
    manager.greenIcon = Paint(table.greenColor);
    BuildHud(scene);
}

}  // namespace game
