/*
 * Runs a test of timing: a pointer swings over a dial and must be stopped inside a randomly placed
 * success zone. StartMinigame keeps the caller's callback and starts Opening, which freezes the
 * player and lays out the zones. SolveMinigame, reached by the button, the mapped actions or a
 * death, frees the player and starts Closing, which judges the pointer, shows the result and
 * answers the callback. alreadyActive covers the whole test and closing_ its last part, so each
 * test is answered once.
 */
#include "game/enemies/TimingMinigame.h"

#include <cmath>
#include <utility>

#include "engine/character/FirstPersonController.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RingArc.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/InteractionManager.h"
#include "game/round/InputActions.h"
#include "game/round/PlayerManager.h"

namespace game {
namespace {

constexpr const char* kFreezeState = "Freeze";
constexpr glm::vec4 kPointerIdle{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPointerSuccess{0.2f, 0.9f, 0.3f, 1.0f};
constexpr glm::vec4 kPointerFailure{0.95f, 0.15f, 0.1f, 1.0f};

}  // namespace

float TimingMinigame::DifficultyFor(Difficulty round) {
    switch (round) {
        case Difficulty::Casual:
            return 0.6f;
        case Difficulty::Easy:
            return 0.7f;
        case Difficulty::Normal:
            return 0.8f;
        case Difficulty::Hard:
            return 0.85f;
        case Difficulty::Nightmare:
            return 0.9f;
    }
    return 0.8f;
}

void TimingMinigame::Awake() {
    if (GameState::enemy == Enemy::Witch)
        Messenger::addObserver(Messages::DEATH, this, &TimingMinigame::OnDeath);
}

void TimingMinigame::Start() {
    if (engine::Button* button = solvingButton.Get()) {
        button->onClick.AddListener([this] { SolveMinigame(); });
        button->SetInteractable(false);
    }
    // The keys and the pad press the same button.
    for (int action : {InputActions::Interact, InputActions::UISubmit}) {
        InteractionManager::SetActionMapping(
            this,
            [this] {
                // Checking the button as well keeps the actions dead between tests and while one
                // is closing.
                if (engine::Button* button = solvingButton.Get();
                    alreadyActive && button && button->interactable())
                    SolveMinigame();
            },
            action);
    }
    ShowMinigameObjects(false);
    if (background)
        background->SetActive(false);
}

void TimingMinigame::OnDestroy() {
    Messenger::removeObserver(Messages::DEATH, this, &TimingMinigame::OnDeath);
    InteractionManager::RemoveActionMapping(this, InputActions::Interact);
    InteractionManager::RemoveActionMapping(this, InputActions::UISubmit);
    // This override replaces the singleton's own OnDestroy, so that one is called by hand.
    CustomSingleton<TimingMinigame>::OnDestroy();
}

// The pointer never stops between tests, so where it stands when one opens depends on the time
// since the scene began.
void TimingMinigame::Update() {
    if (pointerMovementEnabled) {
        pointer_t += engine::Time::deltaTime();
        // PingPong runs evenly from 0 to 1 and back, and SmoothStep slows the pointer near both
        // ends: at p = 0.25 it has covered only about 0.16 of the zone.
        const float p = engine::math::PingPong(pointer_t / kSweepSeconds, 1.0f);
        pointerRotation = engine::math::SmoothStep(0.0f, neutralZone.Width(), p);
    }
    if (engine::RingArc* pointer = pointerImage.Get())
        pointer->startDegrees = ScreenAngle(pointerRotation) - pointer->sweepDegrees * 0.5f;
}

bool TimingMinigame::StartMinigame(std::function<void(bool)> action) {
    // A refused caller's callback is dropped and never called, so callers must look at the result.
    if (alreadyActive)
        return false;
    alreadyActive = true;
    callback = std::move(action);
    StartRoutine(Opening());
    return true;
}

engine::Routine TimingMinigame::Opening() {
    if (background)
        background->SetActive(true);
    ShowMinigameObjects(true);
    if (tapIcon)
        tapIcon->SetActive(true);
    SetDialScale(0.0f);
    if (engine::Button* button = solvingButton.Get())
        button->SetInteractable(true);
    SetFreeze(true);
    pointerMovementEnabled = true;

    difficulty = DifficultyFor(GameState::difficulty);
    neutralZone = {0.0f, neutralPercentage * 360.0f};
    // A neutral zone of 180 degrees at difficulty 0.8 leaves 36 degrees for success. The shift is
    // then drawn between 0 and 144, which keeps the success zone inside the neutral one.
    const float successWidth = (1.0f - difficulty) * neutralZone.Width();
    successZone = {0.0f, successWidth};
    successZone.Shift(engine::Random::Range(0.0f, neutralZone.Width() - successWidth));
    // Half of the unused part of the circle plus a quarter turn: a zone of 180 degrees gives 90 +
    // 90 = 180.
    dialRotation = (360.0f - neutralZone.Width()) * 0.5f + 90.0f;
    PlaceWidgets();
    if (engine::RingArc* pointer = pointerImage.Get())
        pointer->color = kPointerIdle;

    co_await Bibloteka::Utils::ChangeOverTime(kOpenSeconds, [this](float t) { SetDialScale(t); });
}

void TimingMinigame::SolveMinigame() {
    // A second press, or a death while the result is showing, changes nothing.
    if (!alreadyActive || closing_)
        return;
    closing_ = true;
    if (tapIcon)
        tapIcon->SetActive(false);
    if (background)
        background->SetActive(false);
    if (engine::Button* button = solvingButton.Get())
        button->SetInteractable(false);
    // The player can move again while the result is still playing.
    SetFreeze(false);
    StartRoutine(Closing());
}

engine::Routine TimingMinigame::Closing() {
    // The edges themselves count as a miss.
    const bool success = successZone.start < pointerRotation && pointerRotation < successZone.end;
    // The pointer stays where it was judged, so its colour and its place agree.
    pointerMovementEnabled = false;
    engine::RingArc* pointer = pointerImage.Get();
    if (pointer)
        pointer->color = success ? kPointerSuccess : kPointerFailure;
    co_await Bibloteka::Utils::ChangeOverTime(kResultSeconds, [this](float t) {
        if (engine::RectTransform* rect = pointerUI.Get()) {
            // The pulse is 1 at t = 0, kPulseScale at t = 0.5 and 1 again at t = 1.
            const float pulse = 1.0f + (kPulseScale - 1.0f) * (1.0f - std::abs(2.0f * t - 1.0f));
            rect->scale = glm::vec2(pulse);
        }
    });
    co_await Bibloteka::Utils::GetDelay(kResultSeconds);
    co_await Bibloteka::Utils::ChangeOverTime(kCloseSeconds,
                                              [this](float t) { SetDialScale(1.0f - t); });
    // The callback is moved out and the flags are reset before the call, so the answer may itself
    // start a new test. Called earlier, StartMinigame would refuse it.
    std::function<void(bool)> answer = std::move(callback);
    callback = nullptr;
    ShowMinigameObjects(false);
    alreadyActive = false;
    closing_ = false;
    pointerMovementEnabled = true;
    if (answer)
        answer(success);
}

// A death settles the test where the pointer stands, so the totem gets its ending.
void TimingMinigame::OnDeath() {
    if (!alreadyActive)
        return;
    // The dial vanishes at once, but the test ends the usual way, so a pointer inside the success
    // zone still wins.
    ShowMinigameObjects(false);
    SolveMinigame();
}

void TimingMinigame::ShowMinigameObjects(bool shown) {
    if (engine::RectTransform* dial = minigameObject.Get())
        dial->gameObject().SetActive(shown);
}

void TimingMinigame::SetFreeze(bool frozen) {
    engine::GameObject* player = PlayerManager::Instance().Player();
    if (!player)
        return;
    if (auto* controller = player->GetComponent<engine::FirstPersonController>())
        controller->SetState(kFreezeState, frozen);
}

void TimingMinigame::PlaceWidgets() {
    if (engine::RingArc* neutral = neutralZoneUI.Get()) {
        neutral->startDegrees = ScreenAngle(neutralZone.start);
        // One percent of a circle is 3.6 degrees, so a fill of 50 sweeps 180.
        neutral->sweepDegrees = static_cast<float>(neutralZone.FillPercentage()) * 3.6f;
    }
    if (engine::RingArc* success = successZoneUI.Get()) {
        success->startDegrees = ScreenAngle(successZone.start);
        success->sweepDegrees = static_cast<float>(successZone.FillPercentage()) * 3.6f;
    }
}

void TimingMinigame::SetDialScale(float scale) {
    if (engine::RectTransform* dial = minigameObject.Get())
        dial->scale = glm::vec2(scale);
}

}  // namespace game
