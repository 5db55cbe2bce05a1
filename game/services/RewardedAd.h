/*
 * Names the kinds of rewarded video and maps each to a printable name, a placement and a button
 * event through three constexpr switches. The views returned point at string literals, so they
 * stay valid for the whole run. A new kind needs a case in each switch, or it gets that switch's
 * fallback.
 */
#pragma once

#include <string_view>

namespace game {

// Kinds of rewarded video. The values are fixed; OPEN_MAP and BRIGHTNESS are never requested.
enum class RewardedAd : int {
    MORE_EYES = 0,
    REVIVE = 1,
    DOUBLE_SCORE = 2,
    FREE_COINS = 3,
    OPEN_MAP = 4,
    BOOST_RUN = 5,
    BRIGHTNESS = 6,
    DOUBLE_DAILY_STREAK = 7,
    IMMERSIVE = 8,
};

constexpr std::string_view ToString(RewardedAd kind) {
    switch (kind) {
        case RewardedAd::MORE_EYES:
            return "MORE_EYES";
        case RewardedAd::REVIVE:
            return "REVIVE";
        case RewardedAd::DOUBLE_SCORE:
            return "DOUBLE_SCORE";
        case RewardedAd::FREE_COINS:
            return "FREE_COINS";
        case RewardedAd::OPEN_MAP:
            return "OPEN_MAP";
        case RewardedAd::BOOST_RUN:
            return "BOOST_RUN";
        case RewardedAd::BRIGHTNESS:
            return "BRIGHTNESS";
        case RewardedAd::DOUBLE_DAILY_STREAK:
            return "DOUBLE_DAILY_STREAK";
        case RewardedAd::IMMERSIVE:
            return "IMMERSIVE";
    }
    // Reached only by a number cast to the enum that matches no enumerator. With no default label,
    // compilers can warn when a new kind lacks a case.
    return "unknown rewarded ad";
}

// The placement a kind is shown for, or empty for a kind that is never requested.
constexpr std::string_view RewardedAdPlacement(RewardedAd kind) {
    switch (kind) {
        case RewardedAd::MORE_EYES:
            return "more_eyes";
        case RewardedAd::REVIVE:
            return "revive";
        case RewardedAd::DOUBLE_SCORE:
            return "double_score";
        case RewardedAd::FREE_COINS:
            return "free_coins";
        case RewardedAd::BOOST_RUN:
            // The one placement that is not the lower-cased enumerator, so placements cannot be
            // derived from ToString.
            return "boost_sprint";
        case RewardedAd::DOUBLE_DAILY_STREAK:
            return "double_daily_streak";
        case RewardedAd::IMMERSIVE:
            return "immersive";
        case RewardedAd::OPEN_MAP:
        case RewardedAd::BRIGHTNESS:
            break;
    }
    // An empty view has a null data pointer, so test it with empty() before passing it on.
    return {};
}

// The analytics event of a kind's button, or empty.
constexpr std::string_view RewardedAdButtonEvent(RewardedAd kind) {
    // Each event is "rewarded_button_" followed by the placement above, so BOOST_RUN gives
    // rewarded_button_boost_sprint; keep the two switches in step.
    switch (kind) {
        case RewardedAd::MORE_EYES:
            return "rewarded_button_more_eyes";
        case RewardedAd::REVIVE:
            return "rewarded_button_revive";
        case RewardedAd::DOUBLE_SCORE:
            return "rewarded_button_double_score";
        case RewardedAd::FREE_COINS:
            return "rewarded_button_free_coins";
        case RewardedAd::BOOST_RUN:
            return "rewarded_button_boost_sprint";
        case RewardedAd::DOUBLE_DAILY_STREAK:
            return "rewarded_button_double_daily_streak";
        case RewardedAd::IMMERSIVE:
            return "rewarded_button_immersive";
        case RewardedAd::OPEN_MAP:
        case RewardedAd::BRIGHTNESS:
            break;
    }
    return {};
}

}  // namespace game
