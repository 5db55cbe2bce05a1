#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayOffers.h"
#include "game/autoplay/AutoplayReader.h"
#include "game/autoplay/AutoplayRound.h"
#include "game/autoplay/AutoplayStats.h"

namespace game {

// Plays rounds one after the other: opens a round, puts the autoplay player into each level
// scene that has a player, and when the level ends lets the game's own flow run on to the result
// screen ("Win", where the coins are paid and the best time kept, or "Over") before it records
// how the round went and opens the next. A round that runs out of time is recorded at once.
// Call AfterFrame between frames.
class AutoplaySession {
public:
    struct Settings {
        int rounds = 1;
        float roundTimeLimit = 900.0f;  ///< a round still going after this is timed out [s]
        AutoplayOffers::Policy offers = AutoplayOffers::Policy::Decline;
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
    // After the level: true once the result screen has had its first frame, or the flow went
    // elsewhere for good.
    bool ResultReached(float unscaledDeltaSeconds);

    Settings settings_;
    int played_ = 0;
    engine::Ref<engine::GameObject> player_;  // the level's player while a round runs
    std::shared_ptr<AutoplayStats> stats_;
    float roundSeconds_ = 0.0f;
    float waitingSeconds_ = 0.0f;  // since the last round opened without a player showing
    // after the level
    int resultFrames_ = 0;  // frames seen in the result screen
    float afterLevelSeconds_ = 0.0f;
    int coinsAtStart_ = 0;  // the balance when the round opened [coins]
    AutoplayOffers offers_;
    // The story chats before and after a round are read and tapped on, as a person does.
    AutoplayReader chatReader_{"TapToContinue", "TapToContinue", kChatReadingSeconds};
    static constexpr float kChatReadingSeconds = 2.0f;  ///< [s]
};

}  // namespace game
