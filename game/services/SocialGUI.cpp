/*
 * Builds the game-services window in code and keeps its buttons in line with the sign-in state. A
 * press on sign in or sign out goes to SocialManager, and the SOCIAL_CONNECTION_STATUS message it
 * posts comes back to UpdateGUI, so those buttons do not redraw the window themselves. Build
 * leaves the window hidden, Show activates and refreshes it, and Awake and OnDestroy pair up the
 * message subscription.
 */
#include "game/services/SocialGUI.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"
#include "game/services/GameServices.h"
#include "game/services/SocialManager.h"

namespace game {
namespace {

using engine::GameObject;

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr int kSortOrder = 40;  ///< over the menu
constexpr glm::vec4 kPanel{0.12f, 0.10f, 0.12f, 0.98f};
constexpr glm::vec4 kButton{0.35f, 0.08f, 0.08f, 1.0f};

engine::Text& Label(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                    const std::string& text, float fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, at, size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    // Text may shrink to half its size, so the title's 54 can go down to 27 for a long
    // translation.
    label.minFontSize = fontSize * 0.5f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // Keeps a caption from catching the presses meant for the button behind it.
    label.raycastTarget = false;
    return label;
}

engine::Button& Button(GameObject& parent, const char* name, glm::vec2 at,
                       const std::string& caption, std::function<void()> onClick) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, at, {560.0f, 100.0f});
    auto& back = object.AddComponent<engine::Image>();
    back.color = kButton;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &back;
    button.onClick.AddListener(std::move(onClick));
    Label(object, "Caption", {0.0f, 0.0f}, {540.0f, 90.0f}, caption, 40.0f);
    return button;
}

}  // namespace

SocialGUI& SocialGUI::Build() {
    GameObject& root = GameObject::Create("SocialWindow");
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = kSortOrder;
    auto& gui = root.AddComponent<SocialGUI>();
    // Click handlers hold this Ref instead of a plain reference to gui and ask it for the window
    // at each press, so a press does nothing once the window is gone.
    engine::Ref<SocialGUI> self(&gui);
    // Turns a member function without arguments into a click handler; OptIn takes a bool and so
    // needs its own lambdas below.
    auto call = [self](void (SocialGUI::*action)()) {
        return [self, action] {
            if (SocialGUI* live = self.Get())
                (live->*action)();
        };
    };
    GameObject& panel = GameObject::Create("SocialPanel", &root);
    panel.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, {0.0f, 0.0f},
                                                            {900.0f, 800.0f});
    panel.AddComponent<engine::Image>().color = kPanel;
    Label(panel, "SocialTitle", {0.0f, 320.0f}, {840.0f, 90.0f}, engine::Tr("GameServicesTitle"),
          54.0f);
    gui.errorLabel = &Label(panel, "SocialError", {0.0f, 210.0f}, {840.0f, 110.0f}, "", 32.0f);
    // Sign in and sign out share one place at y 90; UpdateGUI keeps just one of them active.
    gui.loginButton =
        &Button(panel, "SignInButton", {0.0f, 90.0f}, engine::Tr("SignInYes"), [self] {
             if (SocialGUI* live = self.Get())
                 live->OptIn(true);
         }).gameObject();
    gui.logoutButton =
        &Button(panel, "SignOutButton", {0.0f, 90.0f}, engine::Tr("SignOut"), [self] {
             if (SocialGUI* live = self.Get())
                 live->OptIn(false);
         }).gameObject();
    // The rows go from 90 to -30 to -150, a step of 120 that leaves 20 between buttons 100 high.
    gui.buttonAchievements =
        &Button(panel, "AchievementsButton", {0.0f, -30.0f}, engine::Tr("GameServicesAchievements"),
                call(&SocialGUI::ShowAchievements));
    gui.buttonLeaderboards =
        &Button(panel, "LeaderboardsButton", {0.0f, -150.0f},
                engine::Tr("GameServicesLeaderboards"), call(&SocialGUI::ShowLeaderboards));
    Button(panel, "SocialClose", {0.0f, -300.0f}, engine::Tr("GameServicesClose"),
           call(&SocialGUI::Hide));
    gui.socialCanvas = &canvas;
    // Hidden last, once the children and Refs are in place.
    root.SetActive(false);
    return gui;
}

void SocialGUI::Awake() {
    // Build sets socialCanvas only after adding this component, so an Awake that runs before that
    // takes the canvas already on the same object.
    if (!socialCanvas)
        socialCanvas = gameObject().GetComponent<engine::Canvas>();
    Messenger::addObserver(Messages::SOCIAL_CONNECTION_STATUS, this, &SocialGUI::UpdateGUI);
}

void SocialGUI::OnDestroy() {
    Messenger::removeObserver(Messages::SOCIAL_CONNECTION_STATUS, this, &SocialGUI::UpdateGUI);
}

// The window is switched off whole while hidden, so none of its texts counts as on screen.
void SocialGUI::Show() {
    gameObject().SetActive(true);
    UpdateGUI(SocialManager::IsAuthenticated());
}

void SocialGUI::Hide() {
    gameObject().SetActive(false);
}

void SocialGUI::UpdateGUI(bool connected) {
    // Each Ref is checked on its own, so a window lacking one of these parts still updates the
    // others.
    if (engine::Button* button = buttonAchievements.Get())
        button->SetInteractable(connected);
    if (engine::Button* button = buttonLeaderboards.Get())
        button->SetInteractable(connected);
    if (engine::Text* label = errorLabel.Get())
        label->text = connected ? "" : engine::Tr("GameServicesRequired");
    if (engine::GameObject* login = loginButton.Get())
        login->SetActive(!connected);
    if (engine::GameObject* logout = logoutButton.Get())
        logout->SetActive(connected);
}

void SocialGUI::OptIn(bool status) {
    // Only starts the change; the window follows when the status message arrives.
    if (status)
        SocialManager::SignIn();
    else
        SocialManager::SignOut();
}

void SocialGUI::ShowAchievements() {
    // Checked again at the press, since the button's state dates from the last UpdateGUI and the
    // sign-in may have ended since.
    GameServices* services = GameServices::Find();
    if (services && services->IsAuthenticated())
        services->ShowAchievementsUI();
}

void SocialGUI::ShowLeaderboards() {
    GameServices* services = GameServices::Find();
    if (services && services->IsAuthenticated())
        services->ShowLeaderboardsUI();
}

}  // namespace game
