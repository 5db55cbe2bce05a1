/*
 * Connects the autoplay session, which runs the rounds, with the report, which collects them. The
 * constructor hands the launch options to both; each ended round reaches the report through the
 * roundEnded callback and is printed at once. Callers use Begin, then AfterFrame until it returns
 * true, then Finish, which also copes with a run stopped early.
 */
#include "app/AutoplayLoop.h"

#include <cstdio>

#include "game/autoplay/AutoplayReport.h"
#include "game/autoplay/AutoplaySession.h"

namespace app {

AutoplayLoop::AutoplayLoop(const LaunchOptions& options, std::function<void()> startRound)
    : options_(options) {
    game::AutoplayReport::Setup setup;
    // An empty level is played as Mansion, because the game loop's Parse falls back to its first
    // value, so the report must name that one.
    setup.level = options.level.empty() ? "Mansion" : options.level;
    setup.enemy = options.enemy;
    setup.mode = options.mode;
    setup.difficulty = options.difficulty;
    setup.seed = options.seed;
    setup.rounds = options.rounds;
    report_ = std::make_unique<game::AutoplayReport>(setup);

    game::AutoplaySession::Settings settings;
    settings.rounds = options.rounds;
    settings.roundTimeLimit = options.roundTimeLimit;
    settings.startRound = std::move(startRound);
    settings.offers = options.takeOffers ? game::AutoplayOffers::Policy::Take
                                         : game::AutoplayOffers::Policy::Decline;
    settings.roundEnded = [this](const game::AutoplayRound& round) {
        report_->Add(round);
        std::printf("%s\n", report_->Line(round).c_str());
        std::fflush(stdout);
    };
    session_ = std::make_unique<game::AutoplaySession>(std::move(settings));
}

AutoplayLoop::~AutoplayLoop() = default;

void AutoplayLoop::Begin() {
    session_->Begin();
}

bool AutoplayLoop::AfterFrame(float unscaledDeltaSeconds) {
    session_->AfterFrame(unscaledDeltaSeconds);
    return session_->finished();
}

int AutoplayLoop::Finish() {
    const int played = static_cast<int>(report_->rounds().size());
    if (played < options_.rounds)
        std::printf("autoplay stopped after %d of %d rounds\n", played, options_.rounds);
    std::printf("%s\n", report_->Summary().c_str());
    if (options_.json)
        std::printf("%s\n", report_->Json().c_str());
    std::fflush(stdout);
    // A run cut short, say 3 of 5 rounds, gives 1.
    return played == options_.rounds ? 0 : 1;
}

}  // namespace app
