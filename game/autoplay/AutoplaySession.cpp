#include "game/autoplay/AutoplaySession.h"

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/autoplay/AutoplayPlayer.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kNoLevelLimit = 60.0f;  ///< a round that never shows a player is over [s]

std::string ActiveSceneName() {
    engine::Scene* scene = engine::Runtime::Current().scenes().GetActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

AutoplaySession::AutoplaySession(Settings settings) : settings_(std::move(settings)) {}

void AutoplaySession::Begin() {
    StartNext();
}

void AutoplaySession::StartNext() {
    player_ = nullptr;
    stats_.reset();
    roundSeconds_ = 0.0f;
    waitingSeconds_ = 0.0f;
    if (!finished() && settings_.startRound)
        settings_.startRound();
}

void AutoplaySession::AfterFrame(float unscaledDeltaSeconds) {
    if (finished())
        return;
    if (!player_) {
        if (stats_) {  // the level is gone: the round is over
            Finish(AutoplayRound::OutcomeOf(ActiveSceneName(), *stats_), ActiveSceneName());
            return;
        }
        engine::GameObject* player = engine::GameObject::FindWithTag(kPlayerTag);
        if (!player) {
            waitingSeconds_ += unscaledDeltaSeconds;
            if (waitingSeconds_ > kNoLevelLimit) {
                spdlog::error("autoplay: no level with a player opened (scene \"{}\")",
                              ActiveSceneName());
                Finish(RoundOutcome::Lost, ActiveSceneName());
            }
            return;
        }
        auto* autoplay = player->GetComponent<AutoplayPlayer>();
        if (!autoplay)
            autoplay = &player->AddComponent<AutoplayPlayer>();
        player_ = player;
        stats_ = autoplay->stats;
        if (settings_.roundBegan)
            settings_.roundBegan();
        return;
    }
    roundSeconds_ += unscaledDeltaSeconds;
    if (roundSeconds_ >= settings_.roundTimeLimit)
        Finish(RoundOutcome::TimedOut, std::string());
}

void AutoplaySession::Finish(RoundOutcome outcome, std::string endedIn) {
    AutoplayRound round;
    round.number = ++played_;
    round.outcome = outcome;
    round.seconds = roundSeconds_;
    if (stats_)
        round.stats = *stats_;
    round.endedIn = std::move(endedIn);
    if (settings_.roundEnded)
        settings_.roundEnded(round);
    StartNext();
}

}  // namespace game
