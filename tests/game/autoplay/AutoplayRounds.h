#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AutoplayWorld.h"
#include "engine/core/Time.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/autoplay/AutoplaySession.h"

// Plays `rounds` autoplay rounds of the world's chosen level headless, as `nokthar --autoplay`
// does, and returns the report with every round's printed line.
struct PlayedRounds {
    game::AutoplayReport report;
    std::vector<std::string> lines;
};

inline PlayedRounds PlayRounds(AutoplayWorld& world, int rounds, float roundTimeLimit,
                               std::function<void()> roundBegan = {}) {
    PlayedRounds played{
        game::AutoplayReport({std::string(game::ToString(game::GameState::level)),
                              std::string(game::ToString(game::GameState::enemy)), "STANDARD",
                              std::string(game::ToString(game::GameState::difficulty)),
                              world.runtime.settings().seed, rounds}),
        {}};
    game::AutoplaySession::Settings settings;
    settings.rounds = rounds;
    settings.roundTimeLimit = roundTimeLimit;
    settings.startRound = [&world] { world.OpenRound(); };
    settings.roundBegan = std::move(roundBegan);
    settings.roundEnded = [&played](const game::AutoplayRound& round) {
        played.report.Add(round);
        played.lines.push_back(played.report.Line(round));
    };
    game::AutoplaySession session(std::move(settings));
    session.Begin();
    // The limit ends every round; the guard only keeps a broken session from hanging the test.
    const long guard = static_cast<long>((roundTimeLimit + 120.0f) * 60.0f) * rounds;
    for (long frame = 0; !session.finished() && frame < guard; ++frame) {
        world.runtime.StepFixed();
        session.AfterFrame(engine::Time::unscaledDeltaTime());
    }
    return played;
}
