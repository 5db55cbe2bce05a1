/*
 * Builds pieces of user interface in code, as trees of game objects. A window is a root object of
 * its own, and the rest is hung under a parent the caller passes in. Panels, labels, buttons and
 * sliders get their rectangle from one shared helper, anchored to the parent's middle, while
 * backdrops and button captions stretch over their parent. Each helper returns a reference to the
 * piece it made, so the caller can go on adjusting it or use it as the next parent.
 */
#include "game/ui/WindowBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

using engine::GameObject;

namespace {
constexpr glm::vec2 kMiddle{0.5f, 0.5f};
}  // namespace

engine::Canvas& WindowBuilder::Window(const std::string& name, int sortOrder) {
    GameObject& root = GameObject::Create(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::CanvasGroup>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

GameObject& WindowBuilder::Backdrop(GameObject& window, const glm::vec4& colour) {
    GameObject& backdrop = GameObject::Create("Backdrop", &window);
    // Stretched rather than sized, so it follows the window's own rectangle.
    backdrop.AddComponent<engine::RectTransform>().SetStretched();
    backdrop.AddComponent<engine::Image>().color = colour;
    return backdrop;
}

// Adds a rectangle and no graphic, so on its own the object draws nothing; the callers add the
// image, text or widget. The position is an offset from the anchor point.
GameObject& WindowBuilder::Element(const std::string& name, GameObject& parent, glm::vec2 anchor,
                                   glm::vec2 position, glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

GameObject& WindowBuilder::Panel(const std::string& name, GameObject& parent, glm::vec2 position,
                                 glm::vec2 size) {
    GameObject& panel = Element(name, parent, kMiddle, position, size);
    panel.AddComponent<engine::Image>().color = kPanel;
    return panel;
}

engine::Text& WindowBuilder::Label(const std::string& name, GameObject& parent, glm::vec2 position,
                                   glm::vec2 size, const std::string& text, float fontSize) {
    auto& label = Element(name, parent, kMiddle, position, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    // With a font size of 40 the text may go down to 20.
    label.minFontSize = fontSize * 0.5f;  // a longer translation shrinks instead of spilling
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::Button& WindowBuilder::Button(const std::string& name, GameObject& parent,
                                      glm::vec2 position, const std::string& caption,
                                      std::function<void()> onClick) {
    GameObject& object = Element(name, parent, kMiddle, position, kButtonSize);
    auto& background = object.AddComponent<engine::Image>();
    background.color = kButton;
    auto& button = object.AddComponent<engine::Button>();
    // The image sits on the same object as the button, and has to exist before it can be linked
    // here.
    button.targetGraphic = &background;
    button.onClick.AddListener(std::move(onClick));
    // The caption is a child object named after the button, so "Play" gets "PlayLabel", and it
    // fills the button's whole area.
    GameObject& captionObject = GameObject::Create(name + "Label", &object);
    captionObject.AddComponent<engine::RectTransform>().SetStretched();
    auto& label = captionObject.AddComponent<engine::Text>();
    label.text = caption;
    label.fontSize = 42.0f;
    label.minFontSize = 24.0f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return button;
}

engine::Slider& WindowBuilder::Slider(const std::string& name, GameObject& parent,
                                      glm::vec2 position, glm::vec2 size) {
    GameObject& object = Element(name, parent, kMiddle, position, size);
    auto& track = object.AddComponent<engine::Image>();
    track.color = {0.25f, 0.22f, 0.25f, 1.0f};
    GameObject& fill = GameObject::Create(name + "Fill", &object);
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = kButton;
    fillImage.raycastTarget = false;  // the bar takes the drag
    GameObject& handle = GameObject::Create(name + "Handle", &object);
    auto& handleRect = handle.AddComponent<engine::RectTransform>();
    // The handle is a square with the slider's height as its side, starting at the middle of the
    // left edge: a size of 600 by 40 gives a 40 by 40 handle.
    handleRect.SetAnchored({0.0f, 0.5f}, {0.0f, 0.0f}, {size.y, size.y});
    auto& handleImage = handle.AddComponent<engine::Image>();
    handleImage.color = {0.9f, 0.88f, 0.85f, 1.0f};
    handleImage.raycastTarget = false;
    auto& slider = object.AddComponent<engine::Slider>();
    slider.targetGraphic = &track;
    // Both child rectangles are linked by address, so code that rebuilds the fill or the handle
    // must set its link again.
    slider.fillRect = &fillRect;
    slider.handleRect = &handleRect;
    return slider;
}

}  // namespace game
