#pragma once

#include <string>

namespace game {

struct AutoplayStats;

// Answers the game's offers as the run was told to, through the real input: a player who
// watches every video to the end, or one who declines each (gives up at the revive offer, closes
// the more-eyes window, leaves the doubled reward). Interstitials are closed once they may be.
class AutoplayOffers {
public:
    enum class Policy { Decline, Take };

    static constexpr float kTapInterval = 0.5f;  ///< between two taps on the same offer [s]
    static constexpr float kAnswerWait = 2.0f;   ///< a tapped video that never shows [s]
    /// between two looks for an offer on screen, as a player glances at it [s]; each look
    /// searches the whole scene for the offers' buttons
    static constexpr float kLookInterval = 0.25f;

    explicit AutoplayOffers(Policy policy) : policy_(policy) {}

    // Looks at the screen after a frame and taps what the policy answers; counts what it took.
    void AfterFrame(float realSeconds, AutoplayStats* stats);
    // A video asked for is still to come or on screen: the round's result is not settled.
    bool busy() const;
    Policy policy() const { return policy_; }

private:
    bool TapWhenShown(const char* name);
    void Took(const char* offer, AutoplayStats* stats);

    Policy policy_;
    float sinceTap_ = kTapInterval;    // [s]
    float sinceLook_ = kLookInterval;  // [s]
    float waitingForVideo_ = -1.0f;    // [s] since a video was asked for; < 0 when none
    bool doubleTaken_ = false;         // one doubled reward per win screen
};

}  // namespace game
