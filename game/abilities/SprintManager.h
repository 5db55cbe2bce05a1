#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Canvas;
class FirstPersonCamera;
class FirstPersonController;
class Image;
class Text;
}  // namespace engine

namespace game {

// The sprint: the HUD button or the Run key (Shift, the pad's stick press) gives a few seconds
// of running, then the button cools down for most of a minute. A rewarded video upgrades both
// for the rest of the round; the sprint potion gives one long run at once. Running is the
// controller's "Run" state, on only while a run lasts; holding the key does nothing more.
class SprintManager : public engine::Component {
public:
    static constexpr int kSprintTime = 4;             ///< a run from the button [s]
    static constexpr int kCooldownTime = 59;          ///< the wait after it [s]
    static constexpr int kUpgradedSprintTime = 6;     ///< [s]
    static constexpr int kUpgradedCooldownTime = 40;  ///< [s]

    // the HUD
    engine::Ref<engine::Text> counter;  ///< seconds left of the phase
    engine::Ref<engine::Button> buttonSprint;
    engine::Ref<engine::Image> buttonImage;
    glm::vec4 sprintButtonImageAfterUpgrade{0.95f, 0.75f, 0.2f, 1.0f};  ///< the upgraded look
    engine::Ref<engine::GameObject> boostPlusButton;  ///< offers the upgrade while cooling down
    engine::Ref<engine::GameObject> backToMenuButton;
    engine::Ref<engine::Canvas> sprintBoostWindow;
    // the player, found at start
    engine::Ref<engine::FirstPersonController> playerController;
    engine::Ref<engine::FirstPersonCamera> playerCamera;

    // tuning
    int sprintTime = kSprintTime;      ///< [s]
    int cooldownTime = kCooldownTime;  ///< [s]
    int sprintPotionTime = 45;         ///< the potion's run [s]

    // state
    bool isActive = false;          ///< a run is going on
    bool isCooldownActive = false;  ///< the button is cooling down
    bool isRewardAcquired = false;

    void SprintButton() { StartSprint(sprintTime); }
    void StartSprint(int t);
    void StartCooldown(int t);
    void CountdownFinished();
    void StartSprintEffect(bool shouldStart);
    void HideSprintButton(bool flag);
    void OpenWindow();
    void CloseWindow();
    void ShowRewardedAdToGetSprintBoost();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown(int seconds);
    void StartCountdown(int seconds);
    void StopCountdown();
    void SetRun(bool on);
    void SetButtonReady(bool ready);
    void ShowUpgradedIcon();
    void GetReward();

    engine::RoutineHandle countdown_;
    bool countdownRunning_ = false;
    bool isHidden_ = false;  ///< paused or looking through the monster's eyes
    std::string sb;          ///< reused for the counter text
};

}  // namespace game
