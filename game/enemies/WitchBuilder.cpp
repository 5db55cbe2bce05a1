/*
 * Turns level objects registered as WitchTotem into working traps and builds the timing dial those
 * traps open. AttachTotem regroups a totem's children, adds the trap component and fills the
 * references it works through. BuildWitchTotems makes the manager, then the dial, whose widgets
 * are handed to TimingMinigame. Nothing starts here: a test opens later, when WitchTotem's trigger
 * calls StartMinigame().
 */
#include "game/enemies/WitchBuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RingArc.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/enemies/TimingMinigame.h"
#include "game/enemies/TotemSound.h"
#include "game/enemies/WitchTotem.h"
#include "game/enemies/WitchTotemManager.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelLayers.h"

namespace game {
namespace {

using engine::GameObject;

constexpr float kHumRadius = 5.0f;      ///< the hum is heard this close [m]
constexpr int kMinigameSortOrder = 35;  ///< over the HUD and the revive window, under pause
constexpr float kDialSize = 560.0f;     ///< [reference units]
constexpr float kPointerSweep = 4.0f;   ///< the needle's width [degrees]
constexpr glm::vec4 kNeutralColour{0.25f, 0.22f, 0.3f, 0.9f};
constexpr glm::vec4 kSuccessColour{0.35f, 0.95f, 0.45f, 0.95f};
constexpr glm::vec4 kDimColour{0.02f, 0.0f, 0.04f, 0.45f};

// The totem's parts go under one model that grows and turns, leaving the trigger on the root.
void AttachTotem(GameObject& root, const LevelObject&) {
    // The children are copied first because SetParent() changes root's list, which must not happen
    // while it is being walked. The model is made after the copy, so it is never among the parts
    // moved under it.
    std::vector<GameObject*> parts;
    for (GameObject* child : root.children())
        parts.push_back(child);
    GameObject& model = GameObject::Create("TotemModel", &root);
    model.SetLayer(root.layer());
    for (GameObject* part : parts)
        part->SetParent(&model, false);

    auto& totem = root.AddComponent<WitchTotem>();
    totem.totemModelT = &model;
    totem.coll = root.GetComponent<engine::Collider>();
    // The glow is searched for under the model, so the parts have to be moved by now. A totem
    // without one keeps an empty material and ps, and WitchTotem checks both before using them.
    if (GameObject* glow = model.FindChild("particles")) {
        if (auto* renderer = glow->GetComponent<engine::MeshRenderer>())
            totem.material = renderer->materials().front();
        auto& particles = glow->AddComponent<engine::ParticleSystem>();
        totem.ps = &particles;
    }

    // Only the witch's rounds arm them; elsewhere they are put away at the start, and the wide
    // hum volume is not made at all.
    const bool witchRound = GameState::enemy == Enemy::Witch;
    if (totem.coll)
        totem.coll->SetEnabled(witchRound);
    if (!witchRound)
        return;
    GameObject& hum = GameObject::Create("TotemHum", &root);
    hum.SetActive(false);  // shaped before it joins the world
    hum.SetLayer(LevelLayers::Index("Ignore Raycast"));
    auto& volume = hum.AddComponent<engine::SphereCollider>();
    volume.SetRadius(kHumRadius);
    volume.SetIsTrigger(true);
    // The sound has to share an object with the sphere: WitchTotem::Light() looks for the hum's
    // collider on totemSound's own object.
    totem.totemSound = &hum.AddComponent<TotemSound>();
    hum.SetActive(true);
}

engine::RingArc& Arc(const char* name, GameObject& parent, float innerRadius,
                     const glm::vec4& colour) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetStretched();
    auto& arc = object.AddComponent<engine::RingArc>();
    arc.innerRadius = innerRadius;
    arc.color = colour;
    // Presses have to reach the dial's face, so the arcs lying over it must not take them.
    arc.raycastTarget = false;
    return arc;
}

void BuildMinigame() {
    GameObject& root = GameObject::Create("TimingMinigame");
    root.AddComponent<engine::RectTransform>();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Canvas>().sortOrder = kMinigameSortOrder;
    auto& minigame = root.AddComponent<TimingMinigame>();
    minigame.canvasGroup = &group;

    // Placed beside the dial and not under it, so that a scale set on the dial leaves the dimming
    // at full size.
    GameObject& background = GameObject::Create("Background", &root);
    background.AddComponent<engine::RectTransform>().SetStretched();
    background.AddComponent<engine::Image>().color = kDimColour;
    minigame.background = &background;

    // The dial is the button: a tap or a click on it presses.
    GameObject& dial = GameObject::Create("Dial", &root);
    auto& dialRect = dial.AddComponent<engine::RectTransform>();
    dialRect.SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f}, {kDialSize, kDialSize});
    auto& face = dial.AddComponent<engine::Image>();
    // Alpha 0 hides the face, yet it remains the button's hit area: the arcs and the hint switch
    // raycastTarget off, this image does not.
    face.color = {0.0f, 0.0f, 0.0f, 0.0f};
    minigame.solvingButton = &dial.AddComponent<engine::Button>();
    minigame.minigameObject = &dialRect;
    minigame.neutralZoneUI = &Arc("NeutralZone", dial, 0.72f, kNeutralColour);
    minigame.successZoneUI = &Arc("SuccessZone", dial, 0.72f, kSuccessColour);

    // An outer transform to turn and an inner arc to show: stretched over the dial, the outer one
    // shares its centre, so turning it carries the needle round the ring.
    GameObject& pointer = GameObject::Create("Pointer", &dial);
    auto& pointerRect = pointer.AddComponent<engine::RectTransform>();
    pointerRect.SetStretched();
    minigame.pointerUI = &pointerRect;
    auto& needle = Arc("PointerImage", pointer, 0.35f, {1.0f, 1.0f, 1.0f, 1.0f});
    needle.sweepDegrees = kPointerSweep;
    minigame.pointerImage = &needle;

    GameObject& tap = GameObject::Create("TapIcon", &dial);
    // The hint's box is 560 * 0.6 = 336 units wide, so it follows the dial's size, while its
    // height is fixed.
    tap.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f},
                                                          {kDialSize * 0.6f, 120.0f});
    auto& hint = tap.AddComponent<engine::Text>();
    hint.text = engine::Tr("TotemMinigameTap");
    hint.fontSize = 40.0f;
    hint.minFontSize = 20.0f;
    hint.alignment = engine::TextAnchor::MiddleCenter;
    hint.raycastTarget = false;
    minigame.tapIcon = &tap;
}

}  // namespace

void RegisterWitchTotemBehaviour() {
    LevelBehaviours::Register("WitchTotem", &AttachTotem);
}

// The manager is given no totems here; its Start() finds them by tag, so they must be in the level
// by then.
void BuildWitchTotems(engine::Scene&) {
    GameObject::Create("WitchTotemManager").AddComponent<WitchTotemManager>();
    BuildMinigame();
}

}  // namespace game
