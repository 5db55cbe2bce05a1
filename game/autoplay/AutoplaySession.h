#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayRound.h"
#include "game/autoplay/AutoplayStats.h"

namespace game {

// Plays rounds one after the other: opens a round, puts the autoplay player into each level
// scene that has a player, and when the level ends (or runs out of time) records how it went
// and opens the next. Call AfterFrame between frames.
class AutoplaySession {
public:
    struct Settings {
        int rounds = 1;
        float roundTimeLimit = 900.0f;     ///< a round still going after this is timed out [s]
        std::function<void()> startRound;  ///< opens the level scene
        std::function<void()> roundBegan;  ///< the level's first frame with the player in it
        std::function<void(const AutoplayRound&)> roundEnded;  ///< each round, as it ends
    };

    explicit AutoplaySession(Settings settings);

    void Begin();
    // Looks at what the last frame left: a new level to play, a level left, a round too long.
    void AfterFrame(float unscaledDeltaSeconds);
    bool finished() const { return played_ >= settings_.rounds; }
    int played() const { return played_; }
    bool inRound() const { return static_cast<bool>(player_); }

private:
    void Finish(RoundOutcome outcome, std::string endedIn);
    void StartNext();

    Settings settings_;
    int played_ = 0;
    engine::Ref<engine::GameObject> player_;  // the level's player while a round runs
    std::shared_ptr<AutoplayStats> stats_;
    float roundSeconds_ = 0.0f;
    float waitingSeconds_ = 0.0f;  // since the last round opened without a player showing
};

}  // namespace game
