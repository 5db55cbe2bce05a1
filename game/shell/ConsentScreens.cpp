/*
 * Puts up two consent boxes, one with a toggle and one with yes and no buttons, and reports the
 * choice as a bool through a callback. Both are assembled from Box, Label and Button, and both
 * wrap the caller's callback in AnswerOnce, which the button handlers call. A box therefore
 * delivers one answer at most and is removed with it. Without a press the callback is not run.
 */
#include "game/shell/ConsentScreens.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {
namespace {

using engine::GameObject;

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr int kSortOrder = 900;  ///< over the boot screens
constexpr glm::vec4 kCurtain{0.02f, 0.02f, 0.03f, 0.92f};
constexpr glm::vec4 kPanel{0.12f, 0.10f, 0.12f, 1.0f};
constexpr glm::vec4 kButton{0.35f, 0.08f, 0.08f, 1.0f};
constexpr glm::vec4 kCheck{0.85f, 0.8f, 0.7f, 1.0f};

// Returns the inner panel, not the root, so callers place content on it directly; AnswerOnce
// climbs back to the root by the parent link.
GameObject& Box(const char* name, glm::vec2 size) {
    GameObject& root = GameObject::Create(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    GameObject& curtain = GameObject::Create("Curtain", &root);
    curtain.AddComponent<engine::RectTransform>().SetStretched();
    curtain.AddComponent<engine::Image>().color = kCurtain;
    GameObject& panel = GameObject::Create("Panel", &root);
    panel.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, {0.0f, 0.0f}, size);
    panel.AddComponent<engine::Image>().color = kPanel;
    return panel;
}

engine::Text& Label(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                    const std::string& text, float fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, at, size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    // Half size is the lower limit, so the question's 38 may shrink to 19.
    label.minFontSize = fontSize * 0.5f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

void Button(GameObject& parent, const char* name, glm::vec2 at, const std::string& caption,
            std::function<void()> onClick) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, at, {380.0f, 100.0f});
    auto& back = object.AddComponent<engine::Image>();
    back.color = kButton;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &back;
    button.onClick.AddListener(std::move(onClick));
    Label(object, "Caption", {0.0f, 0.0f}, {360.0f, 90.0f}, caption, 42.0f);
}

// Answers once, then takes the box away.
std::function<void(bool)> AnswerOnce(GameObject& box, std::function<void(bool)> answer) {
    // Shared by all copies of the returned function, so the yes and no handlers draw on the same
    // single answer.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // The panel's parent is the root that also holds the curtain; destroying just the panel would
    // leave the curtain up. A box without a parent is destroyed itself.
    engine::Ref<GameObject> root(box.transform().parent() ? &box.transform().parent()->gameObject()
                                                          : &box);
    return [pending, root](bool hasConsent) {
        // Emptied before anything else, so a second press, or one made while the callback runs,
        // finds nothing to call. If yes and no are both pressed before the box is gone, only the
        // first counts.
        auto callback = std::exchange(*pending, nullptr);
        if (GameObject* shown = root.Get())
            GameObject::Destroy(shown);
        // Runs last, from a local copy, so the callback can open another screen once this one has
        // been told to go. It runs even if the box had already disappeared.
        if (callback)
            callback(hasConsent);
    };
}

}  // namespace

void ConsentScreens::ShowToggleDialog(std::function<void(bool)> answer) {
    GameObject& panel = Box("ConsentDialog", {1200.0f, 560.0f});
    Label(panel, "ConsentTitle", {0.0f, 180.0f}, {1120.0f, 90.0f}, engine::Tr("GDPR_Title"), 54.0f);

    GameObject& row = GameObject::Create("GDPRconsentPopup", &panel);
    row.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, {0.0f, 20.0f},
                                                          {1100.0f, 150.0f});
    GameObject& box = GameObject::Create("ToggleBox", &row);
    box.AddComponent<engine::RectTransform>().SetAnchored({0.0f, 0.5f}, {60.0f, 0.0f},
                                                          {80.0f, 80.0f});
    auto& boxImage = box.AddComponent<engine::Image>();
    boxImage.color = {0.3f, 0.28f, 0.3f, 1.0f};
    GameObject& check = GameObject::Create("Check", &box);
    check.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, {0.0f, 0.0f}, {50.0f, 50.0f});
    auto& checkImage = check.AddComponent<engine::Image>();
    checkImage.color = kCheck;
    // The tick lies over the box, so it lets presses through to the image the toggle uses.
    checkImage.raycastTarget = false;
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &boxImage;
    toggle.checkGraphic = &checkImage;
    // Starts ticked, so pressing Continue at once answers true.
    toggle.SetIsOnWithoutNotify(true);
    Label(row, "ToggleTitle", {60.0f, 0.0f}, {940.0f, 150.0f}, engine::Tr("GDPR_AppodealAgree"),
          38.0f);

    auto done = AnswerOnce(panel, std::move(answer));
    // The toggle is read at the press, not now, so its final position counts; one that no longer
    // exists counts as no consent.
    engine::Ref<engine::Toggle> state(&toggle);
    Button(panel, "ConsentClose", {0.0f, -190.0f}, engine::Tr("GDPR_Continue"),
           [done, state] { done(state && state->isOn()); });
}

void ConsentScreens::ShowConsentScreen(std::function<void(bool)> answer) {
    GameObject& panel = Box("ConsentScreen", {1300.0f, 620.0f});
    Label(panel, "ConsentTitle", {0.0f, 220.0f}, {1200.0f, 90.0f}, engine::Tr("GDPR_Title"), 54.0f);
    Label(panel, "ConsentQuestion", {0.0f, 40.0f}, {1200.0f, 240.0f}, engine::Tr("GDPR_Question"),
          38.0f);
    auto done = AnswerOnce(panel, std::move(answer));
    // The two positions are 500 apart and a button is 380 wide, which leaves 120 between them.
    Button(panel, "ConsentYes", {-250.0f, -210.0f}, engine::Tr("GDPR_Yes"), [done] { done(true); });
    Button(panel, "ConsentNo", {250.0f, -210.0f}, engine::Tr("GDPR_No"), [done] { done(false); });
}

}  // namespace game
