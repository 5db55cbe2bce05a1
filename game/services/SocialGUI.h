#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The menu's game-services window: sign in or out, and the achievements and leaderboards
// screens, open only while signed in.
class SocialGUI : public engine::Component {
public:
    engine::Ref<engine::Text> errorLabel;
    engine::Ref<engine::GameObject> loginButton;
    engine::Ref<engine::GameObject> logoutButton;
    engine::Ref<engine::Button> buttonAchievements;
    engine::Ref<engine::Button> buttonLeaderboards;
    engine::Ref<engine::Canvas> socialCanvas;

    // The window, hidden, in the current scene.
    static SocialGUI& Build();

    void Show();
    void Hide();
    void OptIn(bool status);
    void ShowAchievements();
    void ShowLeaderboards();
    void UpdateGUI(bool connected);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
