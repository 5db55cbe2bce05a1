/*
 * Builds the sprint's HUD button with its caption and small plus button, and the window that the
 * plus opens. All clicks go to one SprintManager on the HUD's root, which in turn gets references
 * to the widgets it drives. The manager is therefore created before the buttons, and the
 * components on the sprint button before the code that looks them up. The Run key is also taken
 * away from the player's input here.
 */
#include "game/abilities/SprintBuilder.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/abilities/SprintAnimatorHandler.h"
#include "game/abilities/SprintManager.h"
#include "game/abilities/Stamina.h"
#include "game/round/HideWhenGamePaused.h"
#include "game/round/PlayerManager.h"

namespace game {
namespace {

using engine::GameObject;

// Canvases are ordered by these numbers, so the window at 40 lies over the buttons at 20.
constexpr int kHudSortOrder = 20;     ///< with the other ability buttons
constexpr int kWindowSortOrder = 40;  ///< the upgrade window covers the HUD
constexpr int kNoAction = -1;         ///< an input action id nothing is bound to
constexpr glm::vec4 kSprintColour{0.3f, 0.65f, 0.9f, 1.0f};
constexpr glm::vec4 kPlusColour{0.3f, 0.8f, 0.35f, 1.0f};
constexpr glm::vec4 kPanel{0.08f, 0.06f, 0.09f, 0.94f};
constexpr glm::vec4 kButton{0.35f, 0.08f, 0.08f, 1.0f};

// Creates a child with a fixed size; `anchor` is a share of the parent, with (0, 0) and (1, 1) as
// opposite corners.
GameObject& Element(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

// Adds the text as a child stretched over its parent, so it follows the parent's size. The label
// is returned for callers that change it later.
engine::Text& Caption(GameObject& parent, const char* text, float fontSize) {
    GameObject& object = GameObject::Create("Caption", &parent);
    object.AddComponent<engine::RectTransform>().SetStretched();
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// Adds the image before the button, since the button needs it as its target graphic. Callers may
// fetch that Image from the object afterwards.
engine::Button& AddButton(GameObject& object, const glm::vec4& colour) {
    auto& background = object.AddComponent<engine::Image>();
    background.color = colour;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &background;
    return button;
}

// Builds the window hidden, under a root of its own, so that it can have a sort order different
// from the HUD's.
void BuildBoostWindow(engine::Scene& scene, SprintManager& sprint) {
    GameObject& root = scene.CreateObject("SprintBoostCanvas");
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = kWindowSortOrder;
    GameObject& panel = Element("Panel", root, {0.5f, 0.5f}, {0, 0}, {900, 600});
    panel.AddComponent<engine::Image>().color = kPanel;
    Caption(Element("Title", panel, {0.5f, 1.0f}, {0, -90}, {820, 120}), "6 s / 40 s", 72.0f);
    GameObject& video = Element("VideoButton", panel, {0.5f, 0.45f}, {0, 0}, {340, 160});
    // The listener keeps a reference to the SprintManager, which sits on another root, so the
    // manager must live for as long as this button can be clicked. The same holds for the close
    // button.
    AddButton(video, kButton).onClick.AddListener([&sprint] {
        sprint.ShowRewardedAdToGetSprintBoost();
    });
    Caption(video, "\u25B6", 64.0f);
    GameObject& close = Element("CloseButton", panel, {1.0f, 1.0f}, {-60, -60}, {90, 90});
    AddButton(close, kButton).onClick.AddListener([&sprint] { sprint.CloseWindow(); });
    Caption(close, "X", 48.0f);
    sprint.backToMenuButton = &close;
    // The manager gets the canvas, not the root object, as its handle on the window; the canvas is
    // what is switched off below.
    sprint.sprintBoostWindow = &canvas;
    canvas.SetEnabled(false);
}

}  // namespace

void BuildSprint(engine::Scene& scene) {
    // The Run key is the sprint's: it starts a timed run and holding it adds nothing.
    if (GameObject* player = PlayerManager::Instance().Player()) {
        // A missing player or input component is passed over, and the HUD is built all the same.
        if (auto* input = player->GetComponent<engine::FirstPersonInput>())
            input->runAction = kNoAction;
    }
    GameObject& root = scene.CreateObject("SprintHud");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kHudSortOrder;
    auto& sprint = root.AddComponent<SprintManager>();

    GameObject& button = Element("SprintButton", root, {1.0f, 0.0f}, {-160, 510}, {150, 150});
    engine::Button& pressed = AddButton(button, kSprintColour);
    // `sprint` is itself a reference, so the capture refers to the component and stays valid after
    // this function returns.
    pressed.onClick.AddListener([&sprint] { sprint.SprintButton(); });
    // Starts empty; the manager receives this label as its counter below.
    engine::Text& label = Caption(button, "", 44.0f);
    // Must be added before SprintAnimatorHandler is given its animator further down.
    button.AddComponent<engine::Animator>();
    button.AddComponent<Stamina>();
    sprint.buttonSprint = &pressed;
    // This is the background that AddButton put on the object.
    sprint.buttonImage = button.GetComponent<engine::Image>();
    sprint.counter = &label;

    // A child of the sprint button, anchored to its corner, so it moves along with it.
    GameObject& plus = Element("BoostPlusButton", button, {1.0f, 1.0f}, {0, 0}, {64, 64});
    AddButton(plus, kPlusColour).onClick.AddListener([&sprint] { sprint.OpenWindow(); });
    Caption(plus, "+", 48.0f);
    sprint.boostPlusButton = &plus;

    auto& hiding = button.AddComponent<HideWhenGamePaused>();
    // Only the sprint button's image and caption are listed here; the plus button's are not.
    hiding.images = {button.GetComponent<engine::Image>()};
    hiding.text = &label;
    root.AddComponent<SprintAnimatorHandler>().animator = button.GetComponent<engine::Animator>();
    // Comes last, as it needs the manager and fills in its two window references.
    BuildBoostWindow(scene, sprint);
}

}  // namespace game
