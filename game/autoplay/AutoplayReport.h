#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/autoplay/AutoplayRound.h"

namespace game {

// The printed record of an autoplay run: one line per round and a summary, in words or JSON.
class AutoplayReport {
public:
    struct Setup {
        std::string level;
        std::string enemy;
        std::string mode;
        std::string difficulty;
        std::uint64_t seed = 0;
        int rounds = 0;
    };

    explicit AutoplayReport(Setup setup) : setup_(std::move(setup)) {}

    void Add(const AutoplayRound& round) { rounds_.push_back(round); }
    const std::vector<AutoplayRound>& rounds() const { return rounds_; }
    int Count(RoundOutcome outcome) const;
    double WinRate() const;  ///< won of played, 0..1; 0 with none played

    // "round 2/5: won in 03:12.4, bags 6/6, eyes used 1, deaths 0, revives 0"
    std::string Line(const AutoplayRound& round) const;
    // "Mansion / Krasue / STANDARD / Casual, seed 7: 4 won, 1 lost, 0 timed out of 5 (80% won)"
    std::string Summary() const;
    std::string Json() const;

    // "03:12.4" for 192.4 s.
    static std::string FormatTime(float seconds);

private:
    Setup setup_;
    std::vector<AutoplayRound> rounds_;
};

}  // namespace game
