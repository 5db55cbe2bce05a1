/*
 * Reads a HUD line as numbers: a lone count, a pair split by a slash, or, when what it holds does
 * not parse as either, the call that the exit is open.
 */
#include "game/autoplay/AutoplayObjective.h"

#include <charconv>

namespace game {
namespace {

bool ReadCount(std::string_view digits, int& value) {
    if (digits.empty())
        return false;
    // The parse must use up the whole text, so "7a" is words and not a 7.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

AutoplayObjective AutoplayObjective::Read(std::string_view line) {
    AutoplayObjective objective;
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    if (line.empty())
        return objective;
    const std::size_t slash = line.find('/');
    if (slash == std::string_view::npos) {
        if (!ReadCount(line, objective.bagsCollected)) {
            // For "3 bags" the parse has already written the 3 before it fails, so the count is
            // put back to -1.
            objective.bagsCollected = -1;
            objective.escapeOpen = true;
        }
        return objective;
    }
    int collected = 0;
    int goal = 0;
    if (ReadCount(line.substr(0, slash), collected) && ReadCount(line.substr(slash + 1), goal)) {
        objective.bagsCollected = collected;
        objective.bagsToCollect = goal;
    } else {
        objective.escapeOpen = true;
    }
    return objective;
}

}  // namespace game
