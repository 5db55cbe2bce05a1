/*
 * Numbers the sources of earned coins and gives each the name of its enumerator. The enum and the
 * switch need updating together when a source is added.
 */
#pragma once

#include <string_view>

namespace game {

// Where earned coins came from, as analytics reports it.
enum class VirtualCurrencySource : int {
    GAMEPLAY = 0,
    STREAK = 1,
    REWARDED_AD_FREE_COINS = 2,
    REWARDED_AD_DOUBLE_DAILY_STREAK = 3,
    REWARDED_AD_DOUBLE_SCORE = 4,
};

constexpr std::string_view ToString(VirtualCurrencySource source) {
    switch (source) {
        case VirtualCurrencySource::GAMEPLAY:
            return "GAMEPLAY";
        case VirtualCurrencySource::STREAK:
            return "STREAK";
        case VirtualCurrencySource::REWARDED_AD_FREE_COINS:
            return "REWARDED_AD_FREE_COINS";
        case VirtualCurrencySource::REWARDED_AD_DOUBLE_DAILY_STREAK:
            return "REWARDED_AD_DOUBLE_DAILY_STREAK";
        case VirtualCurrencySource::REWARDED_AD_DOUBLE_SCORE:
            return "REWARDED_AD_DOUBLE_SCORE";
    }
    // Only a number cast to the enum without a matching enumerator gets here.
    return "unknown source";
}

}  // namespace game
