#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The days of the daily streak: whole days of the local calendar, stored as "2026-12-30".
class StreakCalendar {
public:
    using Day = std::chrono::year_month_day;

    // Reads the stored form, ISO ("2026-12-30") or the older "12/30/2026 18:04:11"; nothing
    // when it is neither.
    static std::optional<Day> Parse(std::string_view stored);
    static std::string Format(Day day);
    // Today on the device's clock, in its time zone.
    static Day Today();

    struct Claim {
        bool pays = false;  ///< false: today's reward was taken already (or the clock went back)
        int streak = 1;     ///< the day of the streak after the claim
        int amount = 0;     ///< [coins] paid, or shown when nothing is paid
    };
    // What opening the window pays today, after a claim on `last` (none ever) with `streak`.
    // Yesterday continues the streak, an older day starts it over, and a day that is not
    // before today pays nothing, so winding the clock back and forth pays once.
    static Claim ClaimOn(Day today, std::optional<Day> last, int streak, int dailyReward,
                         int weeklyReward);
};

}  // namespace game
