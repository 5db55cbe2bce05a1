/*
 * Puts the stored rounds into words for a person and JSON for a program. The counts and the win
 * rate are worked out from the rounds at each call, so adding a round leaves no total to keep in
 * step. The summary and the JSON share those figures but round them differently, and the line for
 * a round is built from the round passed in, which need not be stored.
 */
#include "game/autoplay/AutoplayReport.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace game {

int AutoplayReport::Count(RoundOutcome outcome) const {
    int count = 0;
    for (const AutoplayRound& round : rounds_)
        count += round.outcome == outcome ? 1 : 0;
    return count;
}

// Both counts are cast so that 4 of 5 gives 0.8 and not an integer 0; without the check no rounds
// would divide zero by zero.
double AutoplayReport::WinRate() const {
    if (rounds_.empty())
        return 0.0;
    return static_cast<double>(Count(RoundOutcome::Won)) / static_cast<double>(rounds_.size());
}

// Rounds to whole tenths before splitting, so that a carry reaches the minutes: 59.96 s becomes
// 600 tenths and prints 01:00.0, not 00:60.0. Negative times print as zero.
std::string AutoplayReport::FormatTime(float seconds) {
    const long tenths = std::lround(std::max(seconds, 0.0f) * 10.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld.%ld", tenths / 600, (tenths / 10) % 60,
                  tenths % 10);
    return text;
}

std::string AutoplayReport::Line(const AutoplayRound& round) const {
    const AutoplayStats& stats = round.stats;
    std::string line = "round " + std::to_string(round.number) + "/" +
                       std::to_string(setup_.rounds) + ": " + std::string(ToString(round.outcome));
    line += round.outcome == RoundOutcome::TimedOut ? " after " : " in ";
    line += FormatTime(round.seconds);
    if (round.outcome == RoundOutcome::Lost && !round.endedIn.empty())
        line += " (then \"" + round.endedIn + "\")";
    line += ", bags " + std::to_string(stats.bagsCollected);
    // Without a known target the count stands alone, as "bags 3" and not "bags 3/0".
    if (stats.bagsToCollect > 0)
        line += "/" + std::to_string(stats.bagsToCollect);
    line += ", eyes used " + std::to_string(stats.eyesUsed);
    line += ", deaths " + std::to_string(stats.deaths);
    line += ", revives " + std::to_string(stats.revives);
    line += ", coins " + std::to_string(round.coinsPaid);
    line += ", offers taken ";
    if (stats.offersTaken.empty())
        line += "none";
    // The separator goes before every offer but the first, so two read "a + b".
    for (std::size_t i = 0; i < stats.offersTaken.size(); ++i)
        line += (i ? " + " : "") + stats.offersTaken[i];
    return line;
}

std::string AutoplayReport::Summary() const {
    char rate[16];
    // Whole percents: 2 won of 3 prints 67%.
    std::snprintf(rate, sizeof rate, "%.0f%%", WinRate() * 100.0);
    return setup_.level + " / " + setup_.enemy + " / " + setup_.mode + " / " + setup_.difficulty +
           ", seed " + std::to_string(setup_.seed) + ": " +
           std::to_string(Count(RoundOutcome::Won)) + " won, " +
           std::to_string(Count(RoundOutcome::Lost)) + " lost, " +
           std::to_string(Count(RoundOutcome::TimedOut)) + " timed out of " +
           std::to_string(rounds_.size()) + " (" + rate + " won)";
}

std::string AutoplayReport::Json() const {
    // The ordered kind keeps the keys as written here instead of sorting them by name.
    nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
    for (const AutoplayRound& round : rounds_) {
        // Seconds are rounded to a tenth and divided as a double, so 192.44 is written as 192.4
        // without the stray digits of a float.
        rounds.push_back({{"round", round.number},
                          {"result", ToString(round.outcome)},
                          {"seconds", std::round(round.seconds * 10.0f) / 10.0},
                          {"bags", round.stats.bagsCollected},
                          {"bagsToCollect", round.stats.bagsToCollect},
                          {"eyesUsed", round.stats.eyesUsed},
                          {"deaths", round.stats.deaths},
                          {"revives", round.stats.revives},
                          {"coins", round.coinsPaid},
                          {"offersTaken", round.stats.offersTaken},
                          {"endedIn", round.endedIn}});
    }
    // The win rate stays a share with three decimals here: 2 of 3 gives 0.667, where the summary
    // says 67%.
    nlohmann::ordered_json summary = {{"level", setup_.level},
                                      {"enemy", setup_.enemy},
                                      {"mode", setup_.mode},
                                      {"difficulty", setup_.difficulty},
                                      {"seed", setup_.seed},
                                      {"played", rounds_.size()},
                                      {"won", Count(RoundOutcome::Won)},
                                      {"lost", Count(RoundOutcome::Lost)},
                                      {"timedOut", Count(RoundOutcome::TimedOut)},
                                      {"winRate", std::round(WinRate() * 1000.0) / 1000.0},
                                      {"rounds", rounds}};
    return summary.dump();
}

}  // namespace game
