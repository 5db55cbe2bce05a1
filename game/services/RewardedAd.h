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
    return "unknown rewarded ad";
}

}  // namespace game
