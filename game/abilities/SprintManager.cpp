/*
 * Runs the sprint as a cycle of ready, running and cooling down, driven by a single countdown
 * routine. The button, the Run key and the potion enter through StartSprint; when the seconds run
 * out, CountdownFinished reads isActive and isCooldownActive to choose the next phase. The reward
 * cuts the current phase short through the same function, so both flags must be right before it is
 * called. The "+" and its window depend on the cooldown and on whether the upgrade is already
 * taken.
 */
#include "game/abilities/SprintManager.h"

#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/death/PauseManager.h"
#include "game/house/InteractionManager.h"
#include "game/round/InputActions.h"
#include "game/round/PlayerManager.h"
#include "game/services/AdsService.h"
#include "game/services/CustomEvents.h"
#include "game/services/RewardedAd.h"

namespace game {

void SprintManager::Start() {
    if (engine::Text* label = counter.Get())
        label->text.clear();
    if (engine::GameObject* player = PlayerManager::Instance().Player()) {
        if (!playerController)
            playerController = player->GetComponent<engine::FirstPersonController>();
        if (!playerCamera)
            playerCamera = player->GetComponentInChildren<engine::FirstPersonCamera>();
    }
    Messenger::addObserver(Messages::SPRINT_EFFECT, this, &SprintManager::StartSprintEffect);
    // An upgrade already taken sets the better times at once. The "+" then stays hidden for good,
    // so the two observers that hide and show it are needed only in the other branch.
    if (GameState::sprintUpgraded) {
        sprintTime = kUpgradedSprintTime;
        cooldownTime = kUpgradedCooldownTime;
        isRewardAcquired = true;
        ShowUpgradedIcon();
    } else {
        Messenger::addObserver(Messages::PAUSE, this, &SprintManager::HideSprintButton);
        Messenger::addObserver(Messages::GHOST_VISION, this, &SprintManager::HideSprintButton);
    }
    if (engine::GameObject* plus = boostPlusButton.Get())
        plus->SetActive(false);
    InteractionManager::SetActionMapping(
        this, [this] { SprintButton(); }, InputActions::Run);
}

void SprintManager::OnDestroy() {
    // Clears the upgrade flag, so a sprint started afterwards has its normal times unless the flag
    // is set anew.
    GameState::sprintUpgraded = false;
    Messenger::removeObserver(Messages::SPRINT_EFFECT, this, &SprintManager::StartSprintEffect);
    Messenger::removeObserver(Messages::PAUSE, this, &SprintManager::HideSprintButton);
    Messenger::removeObserver(Messages::GHOST_VISION, this, &SprintManager::HideSprintButton);
    InteractionManager::RemoveActionMapping(this, InputActions::Run);
}

void SprintManager::StartSprint(int t) {
    // A press during a run or a cooldown is dropped, not queued. The potion clears both flags
    // beforehand to get past this.
    if (isActive || isCooldownActive)
        return;
    SetRun(true);
    StartCountdown(t);
    isActive = true;
}

void SprintManager::StartCooldown(int t) {
    SetRun(false);
    isCooldownActive = true;
    SetButtonReady(false);
    // A cooldown that begins while the "+" has to stay hidden leaves it off;
    // HideSprintButton(false) brings it up later.
    if (engine::GameObject* plus = boostPlusButton.Get(); plus && !isRewardAcquired)
        plus->SetActive(!isHidden_);
    StartCountdown(t);
}

void SprintManager::CountdownFinished() {
    if (isActive) {
        StartCooldown(cooldownTime);
        isActive = false;
    } else if (isCooldownActive) {
        isCooldownActive = false;
        // Countdown has already cleared the text when it ran out by itself; this matters when
        // GetReward cuts a cooldown short.
        if (engine::Text* label = counter.Get())
            label->text.clear();
        SetButtonReady(true);
        if (engine::GameObject* plus = boostPlusButton.Get())
            plus->SetActive(false);
    }
}

void SprintManager::StartSprintEffect(bool shouldStart) {
    if (!shouldStart)
        return;
    // The potion overrides whichever phase is on: the old countdown stops and both flags drop, or
    // StartSprint would refuse. When the potion's run is over, the usual cooldown follows.
    if (isActive || isCooldownActive)
        StopCountdown();
    if (isActive) {
        // The camera's Run state can stay as it is, because StartSprint sets it to true again
        // below.
        if (auto* body = playerController.Get())
            body->SetState("Run", false);
        isActive = false;
    }
    isCooldownActive = false;
    SetButtonReady(true);
    StartSprint(sprintPotionTime);
}

// The "+" gets out of the way of the pause menu and of the monster's view, and comes back only
// while the cooldown still runs.
void SprintManager::HideSprintButton(bool flag) {
    isHidden_ = flag;
    if (isRewardAcquired)
        return;
    if (engine::GameObject* plus = boostPlusButton.Get())
        plus->SetActive(!flag && isCooldownActive);
}

void SprintManager::OpenWindow() {
    // The window's offer is paid for with a video, so with ads disabled it does not open.
    if (GameState::adsDisabled)
        return;
    if (engine::GameObject* back = backToMenuButton.Get())
        back->SetActive(false);
    if (engine::Canvas* window = sprintBoostWindow.Get())
        window->SetEnabled(true);
    PauseManager::Instance().PauseOn();
    if (engine::GameObject* back = backToMenuButton.Get())
        back->SetActive(true);
}

void SprintManager::CloseWindow() {
    if (engine::Canvas* window = sprintBoostWindow.Get())
        window->SetEnabled(false);
    PauseManager::Instance().PauseOff();
}

void SprintManager::ShowRewardedAdToGetSprintBoost() {
    CustomEvents::LogEvent("rewarded_button_boost_sprint");
    AdsService* ads = AdsService::Find();
    if (!ads)
        return;
    // The video may end after the round did: only a living sprint takes the upgrade.
    engine::Ref<SprintManager> self(this);
    // Without a reward the callback leaves the window, the pause and the times as they are.
    ads->ShowRewardedAd(RewardedAd::BOOST_RUN, [self](bool rewarded) {
        if (SprintManager* sprint = self.Get(); sprint && rewarded)
            sprint->GetReward();
    });
}

void SprintManager::GetReward() {
    // The times and the flag come before CountdownFinished, which starts a cooldown from them: a
    // run cut short now waits 40 s instead of 59, with the "+" kept hidden.
    sprintTime = kUpgradedSprintTime;
    cooldownTime = kUpgradedCooldownTime;
    isRewardAcquired = true;
    // A run turns into the new, shorter cooldown; a cooldown ends at once.
    StopCountdown();
    CountdownFinished();
    CloseWindow();
    ShowUpgradedIcon();
}

void SprintManager::ShowUpgradedIcon() {
    if (engine::Image* image = buttonImage.Get())
        image->color = sprintButtonImageAfterUpgrade;
    if (engine::GameObject* plus = boostPlusButton.Get())
        plus->SetActive(false);
    GameState::sprintUpgraded = true;
}

void SprintManager::SetRun(bool on) {
    if (auto* body = playerController.Get())
        body->SetState("Run", on);
    if (auto* camera = playerCamera.Get())
        camera->SetState("Run", on);
}

void SprintManager::SetButtonReady(bool ready) {
    if (engine::Button* button = buttonSprint.Get())
        button->SetInteractable(ready);
}

void SprintManager::StartCountdown(int seconds) {
    // One countdown at a time: two would both write the counter and both call CountdownFinished.
    StopCountdown();
    countdown_ = StartRoutine(Countdown(seconds));
}

void SprintManager::StopCountdown() {
    if (countdownRunning_) {
        StopRoutine(countdown_);
        countdownRunning_ = false;
    }
}

// Scaled time: a pause or a frozen game does not use up the run or the cooldown.
engine::Routine SprintManager::Countdown(int seconds) {
    countdownRunning_ = true;
    while (seconds > 0) {
        // Counts down before showing: a run of 4 s reads 0:03, 0:02, 0:01, 0:00, one second each.
        // The fixed "0:" suits lengths up to 60.
        --seconds;
        if (engine::Text* label = counter.Get()) {
            sb.assign(seconds < 10 ? "0:0" : "0:");
            sb += std::to_string(seconds);
            label->text = sb;
        }
        co_await Bibloteka::Utils::GetDelay(1.0f);
    }
    // Must drop before CountdownFinished: that may call StartCountdown, whose StopCountdown would
    // otherwise stop the very routine it is running in.
    countdownRunning_ = false;
    if (engine::Text* label = counter.Get())
        label->text.clear();
    CountdownFinished();
}

}  // namespace game
