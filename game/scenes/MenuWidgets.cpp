/*
 * Builds the menus' panels, labels and buttons as child objects of a given parent. TextButton is
 * composed of the other two: a Panel for its background, with a Label as the caption inside it.
 * The returned references point to what now lives in the scene, not to copies.
 */
#include "game/scenes/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr glm::vec4 kButtonColor{0.35f, 0.08f, 0.08f, 1.0f};
// A 36 point label gets a box 36 * 1.6 = 57.6 px high.
constexpr float kLineHeight = 1.6f;  ///< of a label, per point of its font size

}  // namespace

engine::GameObject& Panel(const char* name, engine::GameObject& parent, glm::vec2 at,
                          glm::vec2 size, glm::vec4 color) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, at, size);
    object.AddComponent<engine::Image>().color = color;
    return object;
}

engine::Text& Label(const char* name, engine::GameObject& parent, const std::string& text,
                    glm::vec2 at, float fontSize, float width) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, at,
                                                             {width, fontSize * kLineHeight});
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::Button& TextButton(const char* name, engine::GameObject& parent, const std::string& caption,
                           glm::vec2 at, glm::vec2 size, float fontSize) {
    engine::GameObject& object = Panel(name, parent, at, size, kButtonColor);
    auto& button = object.AddComponent<engine::Button>();
    // Panel has just added this Image, so the lookup finds the button's own background.
    button.targetGraphic = object.GetComponent<engine::Image>();
    // A child at the middle, so the caption moves with the button.
    Label("Caption", object, caption, {0.0f, 0.0f}, fontSize, size.x);
    return button;
}

}  // namespace game
