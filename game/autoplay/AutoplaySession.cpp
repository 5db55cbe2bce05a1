/*
 * Steps through the rounds between frames, with player_ and stats_ telling the phase. With neither
 * set it waits for a player to appear and equips it; with both set it runs the round clock; with
 * only stats_ left the level has gone and the result screen is awaited. Each of these can end in
 * Finish, which reports the round and opens the next until the wanted number is played.
 */
#include "game/autoplay/AutoplaySession.h"

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/SecurePreferences.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kNoLevelLimit = 60.0f;    ///< a round that never shows a player is over [s]
constexpr float kNoResultLimit = 60.0f;   ///< the flow after a level reaches its screen [s]
constexpr int kResultFramesToSettle = 2;  ///< the result screen has started and paid

int CoinBalance() {
    return engine::SecurePreferences::GetInt(PreferenceKeys::kCoins, 0);
}

std::string ActiveSceneName() {
    engine::Scene* scene = engine::Runtime::Current().scenes().GetActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

// The offers read the policy from settings_, as the parameter has been moved from by then; this
// relies on settings_ being declared before offers_.
AutoplaySession::AutoplaySession(Settings settings)
    : settings_(std::move(settings)), offers_(settings_.offers) {}

void AutoplaySession::Begin() {
    StartNext();
}

void AutoplaySession::StartNext() {
    player_ = nullptr;
    // Dropping the stats puts the session back to looking for a player; kept, they would make the
    // next frame wait for a result screen.
    stats_.reset();
    roundSeconds_ = 0.0f;
    waitingSeconds_ = 0.0f;
    resultFrames_ = 0;
    afterLevelSeconds_ = 0.0f;
    // Read before the round opens, so that whatever is paid from then on counts towards it.
    coinsAtStart_ = CoinBalance();
    if (!finished() && settings_.startRound)
        settings_.startRound();
}

void AutoplaySession::AfterFrame(float unscaledDeltaSeconds) {
    if (finished())
        return;
    // Runs in every phase, during the level too; the stats pointer is null until a player has been
    // found.
    offers_.AfterFrame(unscaledDeltaSeconds, stats_.get());
    if (!player_) {
        if (const std::optional<glm::vec2> tap = chatReader_.Advance(unscaledDeltaSeconds))
            engine::Input::QueueTap(*tap);
        if (stats_) {  // the level is gone: the round is over once its result screen has run
            if (ResultReached(unscaledDeltaSeconds)) {
                const std::string ended = ActiveSceneName();
                Finish(AutoplayRound::OutcomeOf(ended, *stats_), ended);
            }
            return;
        }
        engine::GameObject* player = engine::GameObject::FindWithTag(kPlayerTag);
        if (!player) {
            waitingSeconds_ += unscaledDeltaSeconds;
            if (waitingSeconds_ > kNoLevelLimit) {
                spdlog::error("autoplay: no level with a player opened (scene \"{}\")",
                              ActiveSceneName());
                // The clock runs only with a player present, so such a round is recorded with zero
                // seconds.
                Finish(RoundOutcome::Lost, ActiveSceneName());
            }
            return;
        }
        auto* autoplay = player->GetComponent<AutoplayPlayer>();
        if (!autoplay)
            autoplay = &player->AddComponent<AutoplayPlayer>();
        player_ = player;
        // Shared ownership keeps the figures readable after the level and its component are gone.
        stats_ = autoplay->stats;
        if (settings_.roundBegan)
            settings_.roundBegan();
        return;
    }
    roundSeconds_ += unscaledDeltaSeconds;
    if (roundSeconds_ >= settings_.roundTimeLimit)
        Finish(RoundOutcome::TimedOut, std::string());
}

bool AutoplaySession::ResultReached(float unscaledDeltaSeconds) {
    const std::string scene = ActiveSceneName();
    afterLevelSeconds_ += unscaledDeltaSeconds;
    if (scene == MyScenes::WIN || scene == MyScenes::GAME_OVER) {
        // Frames with an offer under way do not count towards settling.
        if (offers_.busy())
            return false;  // a video for the doubled reward is still to be watched
        // The first counted frame still answers false and the second true, which gives the screen
        // time to pay before the balance is read.
        ++resultFrames_;
        return resultFrames_ >= kResultFramesToSettle;
    }
    // Back to the menu (the player quit) or a flow that never settles: nothing more to wait for.
    if (scene == MyScenes::MENU_LOADER || scene == MyScenes::MENU)
        return true;
    if (afterLevelSeconds_ > kNoResultLimit) {
        spdlog::error("autoplay: no result screen after the level (scene \"{}\")", scene);
        return true;
    }
    return false;
}

void AutoplaySession::Finish(RoundOutcome outcome, std::string endedIn) {
    AutoplayRound round;
    // Counted before the callback and StartNext, so both see this round as played and the last one
    // opens no other.
    round.number = ++played_;
    round.outcome = outcome;
    round.seconds = roundSeconds_;
    if (stats_)
        round.stats = *stats_;
    round.endedIn = std::move(endedIn);
    // Has to come before StartNext, which takes a new starting balance: 120 at the start and 170
    // now records 50.
    round.coinsPaid = CoinBalance() - coinsAtStart_;
    if (settings_.roundEnded)
        settings_.roundEnded(round);
    StartNext();
}

}  // namespace game
