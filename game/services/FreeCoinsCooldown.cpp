/*
 * Holds the time of the next free-coins video in GameState, with a copy in the secure preferences
 * as whole Unix seconds. Start sets both, while Ready looks at GameState alone, so Restore must
 * run first for an earlier run's wait to count.
 */
#include "game/services/FreeCoinsCooldown.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/storage/SecurePreferences.h"
#include "game/core/GameState.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

// A negative setting counts as 0, which makes the next video available at once.
std::chrono::minutes Interval() {
    return std::chrono::minutes(std::max(0, GameState::freeCoinsAdIntervalMinutes));
}

}  // namespace

void FreeCoinsCooldown::Start(Clock::time_point now) {
    GameState::nextFreeCoinsAdTime = now + Interval();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             GameState::nextFreeCoinsAdTime.time_since_epoch())
                             .count();
    engine::SecurePreferences::SetString(PreferenceKeys::kNextVideo, std::to_string(seconds));
}

std::optional<FreeCoinsCooldown::Clock::time_point> FreeCoinsCooldown::Stored() {
    const std::string text = engine::SecurePreferences::GetString(PreferenceKeys::kNextVideo, "");
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be one number: "12x" stops early and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return Clock::time_point(std::chrono::seconds(seconds));
}

void FreeCoinsCooldown::Restore(Clock::time_point now) {
    const auto stored = Stored();
    if (!stored)
        return;
    const auto latest = now + Interval();
    // With a 30-minute interval at 12:00, a stored 15:00 is cut to 12:30, while a stored 11:00 is
    // already over. The outer max keeps a later time already set in this run.
    GameState::nextFreeCoinsAdTime =
        std::max(GameState::nextFreeCoinsAdTime, std::min(*stored, latest));
}

bool FreeCoinsCooldown::Ready(Clock::time_point now) {
    return now >= GameState::nextFreeCoinsAdTime;
}

}  // namespace game
