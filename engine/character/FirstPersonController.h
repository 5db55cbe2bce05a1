#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/character/NamedStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CharacterController;
class FirstPersonCamera;
class FirstPersonEventHandler;
class FirstPersonInput;

// What the controller's named states change.
struct FirstPersonMotion {
    bool canMove = true;
    bool canLook = true;
    bool running = false;
    float speedScale = 1.0f;         ///< on top of the walking or running speed
    float lookSwayAngle = 0.0f;      ///< the view drifts left and right this far [degrees]
    float lookSwayFrequency = 0.0f;  ///< [Hz]
};

// The player's body: walks and runs the CharacterController by the FirstPersonInput, turns
// the body left and right by the look input and hands the up and down look to the
// FirstPersonCamera on a child object. Named states change how it moves: "Freeze" (no movement
// and no look), "Run" (running speed); the game defines more (a slower walk, a view that
// sways). While paused it does nothing at all. It adds a CharacterController and a
// FirstPersonInput to its object when awoken without them.
class FirstPersonController : public Component {
public:
    // tuning (SetAsDefault / RestoreDefaults cover these)
    float walkSpeed = 2.6f;      ///< [m/s]
    float runSpeed = 4.5f;       ///< [m/s]
    float gravity = 9.81f;       ///< downwards [m/s²]
    float maxFallSpeed = 30.0f;  ///< [m/s]

    // Named states; switching one reports the change to the event handler.
    StateChange SetState(std::string_view name, bool on);
    bool IsStateOn(std::string_view name) const { return states_.IsOn(name); }
    NamedStates<FirstPersonMotion>& states() { return states_; }
    // Every state off, and this controller's and its input's tuning back to their defaults.
    void ResetStates();

    bool isPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    void SetAsDefault();
    void RestoreDefaults();

    // Body heading about +Y [degrees]; 0 faces +Z.
    float yaw() const { return yaw_; }
    void SetYaw(float degrees);
    bool isGrounded() const;
    bool isRunning() const { return running_; }
    // Of the last frame's move [m/s].
    glm::vec3 velocity() const;
    float horizontalSpeed() const;

    CharacterController& body() const { return *body_; }
    FirstPersonInput& input() const { return *input_; }
    FirstPersonCamera* camera() const;
    FirstPersonEventHandler* eventHandler() const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Tuning {
        float walkSpeed, runSpeed, gravity, maxFallSpeed;
    };
    void Look(const FirstPersonMotion& motion, float dt);
    void Walk(const FirstPersonMotion& motion, float dt);

    NamedStates<FirstPersonMotion> states_;
    CharacterController* body_ = nullptr;
    FirstPersonInput* input_ = nullptr;
    mutable Ref<FirstPersonCamera> camera_;
    mutable Ref<FirstPersonEventHandler> handler_;
    Tuning defaults_{};

    // state
    bool paused_ = false;
    bool running_ = false;
    float yaw_ = 0.0f;        ///< [degrees]
    float fallSpeed_ = 0.0f;  ///< upwards positive [m/s]
    float swayAngle_ = 0.0f;  ///< current sway size, eased towards the state's [degrees]
    float swayTime_ = 0.0f;   ///< [s]
};

}  // namespace engine
