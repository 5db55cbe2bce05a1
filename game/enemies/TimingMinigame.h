#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Difficulty.h"
#include "game/enemies/Zone.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class RingArc;
}  // namespace engine

namespace game {

// The witch's timing test: a pointer sweeps to and fro over an arc, and the player presses
// while it is inside the smaller success arc. Anyone may start it with a callback that hears
// the result; one runs at a time. Pressed by the dial's button (a tap or a click), the
// interact key or the pad's A; a death during it settles it where the pointer is.
class TimingMinigame : public CustomSingleton<TimingMinigame> {
public:
    static constexpr float kOpenSeconds = 0.2f;    ///< the dial grows in [s]
    static constexpr float kResultSeconds = 0.2f;  ///< the pointer's pulse, then the hold [s]
    static constexpr float kCloseSeconds = 0.2f;   ///< the dial shrinks away [s]
    static constexpr float kPulseScale = 1.3f;     ///< the pointer's pulse at its top [x]
    static constexpr float kSweepSeconds = 1.0f;   ///< one way of the pointer [s]

    // widgets
    engine::Ref<engine::RingArc> neutralZoneUI;
    engine::Ref<engine::RingArc> successZoneUI;
    engine::Ref<engine::RectTransform> pointerUI;
    engine::Ref<engine::RingArc> pointerImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> minigameObject;  ///< the dial
    engine::Ref<engine::Button> solvingButton;
    engine::Ref<engine::GameObject> tapIcon;
    engine::Ref<engine::GameObject> background;

    // tuning
    float neutralPercentage = 0.8f;  ///< share of the full circle the pointer sweeps [0..1]
    float difficulty = 0.8f;         ///< the success arc is (1 - this) of the sweep

    // state
    bool pointerMovementEnabled = true;
    Zone neutralZone;
    Zone successZone;
    std::function<void(bool)> callback;
    float pointerRotation = 0.0f;  ///< along the sweep [degrees]
    float pointer_t = 0.0f;        ///< time the pointer has moved [s]
    float dialRotation = 0.0f;     ///< turns the sweep so that it is centred [degrees]
    bool alreadyActive = false;

    // Opens the test unless one is open; false when it was refused.
    bool StartMinigame(std::function<void(bool)> action);
    void SolveMinigame();
    bool IsOpen() const { return alreadyActive; }
    // The success arc's share of the sweep for a difficulty [0..1].
    static float DifficultyFor(Difficulty round);
    // Where a zone or the pointer shows on the dial: clockwise from the top [degrees].
    float ScreenAngle(float sweepDegrees) const { return dialRotation - 270.0f + sweepDegrees; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDeath();
    void ShowMinigameObjects(bool shown);
    void SetFreeze(bool frozen);
    void PlaceWidgets();
    void SetDialScale(float scale);
    engine::Routine Opening();
    engine::Routine Closing();

    bool closing_ = false;
};

}  // namespace game
