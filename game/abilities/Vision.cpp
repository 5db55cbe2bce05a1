/*
 * Spends an eye on a short look during which the player's camera and input are off. EnemyVision
 * checks whether a look may start, VisionRoutine switches things over and waits, and EndVision
 * switches them back. EndVision is reached from the routine when the time is up, or from
 * TurnOffVision, which stops the routine first so that a look is not ended twice.
 */
#include "game/abilities/Vision.h"

#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "game/abilities/EyesManager.h"
#include "game/abilities/MapManager.h"
#include "game/abilities/MoreEyesManager.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/death/PauseManager.h"
#include "game/house/InteractionManager.h"
#include "game/round/InputActions.h"
#include "game/round/PlayerManager.h"

namespace game {

void Vision::Start() {
    if (!playerCamera) {
        if (engine::GameObject* eyes = PlayerManager::Instance().PlayerCamera())
            playerCamera = eyes->GetComponent<engine::Camera>();
    }
    Messenger::addObserver(Messages::DEATH, this, &Vision::TurnOffVision);
    InteractionManager::SetActionMapping(
        this, [this] { EnemyVisionActionUsed(); }, InputActions::EnemyVision);
}

void Vision::OnDestroy() {
    Messenger::removeObserver(Messages::DEATH, this, &Vision::TurnOffVision);
    InteractionManager::RemoveActionMapping(this, InputActions::EnemyVision);
}

void Vision::EnemyVisionActionUsed() {
    if (isVisionActive)
        TurnOffVision();
    else
        EnemyVision();
}

// The order matters: a Sandbox round never spends or sells eyes, and an empty stock offers more
// even while a look is running.
void Vision::EnemyVision() {
    if (GameState::enemy == Enemy::Sandbox) {
        Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("SandboxEye"));
        return;
    }
    if (EyesManager::Instance().GetAvailableEyes() <= 0) {
        MoreEyesManager::Instance().OpenWindow();
        return;
    }
    if (PauseManager::Instance().IsPaused() || isVisionActive)
        return;
    if (!LevelAllowsVision())
        return;
    // A monster still asleep wakes now: there must be someone to look through.
    Messenger::post(Messages::MONSTER_ACTIVATED);
    // Spending comes after all the checks, so a refused look costs nothing.
    visionRoutine = StartRoutine(VisionRoutine());
    EyesManager::Instance().UseEye();
}

bool Vision::LevelAllowsVision() {
    // The mansion allows a look only while the map is closed; a level not named here refuses it
    // without a message.
    switch (GameState::level) {
        case Level::Mansion:
            return !MapManager::Instance().IsOpen();
        case Level::Hospital:
        case Level::School:
            return true;
        default:
            return false;
    }
}

void Vision::TurnOffVision() {
    // DEATH calls this whether or not a look runs. Without the check it would post INPUT_ON and
    // switch the camera on for a player who was not looking.
    if (!isVisionActive)
        return;
    StopRoutine(visionRoutine);
    EndVision();
}

engine::Routine Vision::VisionRoutine() {
    if (engine::GameObject* cancel = cancelButton.Get())
        cancel->SetActive(true);
    isVisionActive = true;
    // SprintManager hides its "+" on this message and may show it again when EndVision posts
    // false.
    Messenger::post(Messages::GHOST_VISION, true);
    if (engine::Camera* camera = playerCamera.Get())
        camera->SetEnabled(false);
    Messenger::post(Messages::INPUT_OFF);
    co_await Bibloteka::Utils::GetDelay(kVisionDuration);
    EndVision();
}

void Vision::EndVision() {
    Messenger::post(Messages::GHOST_VISION, false);
    if (engine::GameObject* cancel = cancelButton.Get())
        cancel->SetActive(false);
    if (engine::Camera* camera = playerCamera.Get())
        camera->SetEnabled(true);
    isVisionActive = false;
    // Input returns last, with the camera back and isVisionActive false, so an EnemyVision action
    // from here on asks for a new look.
    Messenger::post(Messages::INPUT_ON);
}

}  // namespace game
