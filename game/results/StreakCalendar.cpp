/*
 * Converts streak dates between stored text and calendar days, and works out what a claim pays.
 * ClaimOn depends on its arguments alone and saves nothing, so the caller has to store the new day
 * and streak itself.
 */
#include "game/results/StreakCalendar.h"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kDaysOfAWeek = 7;

std::optional<StreakCalendar::Day> Valid(int year, unsigned month, unsigned day) {
    const StreakCalendar::Day date{std::chrono::year(year), std::chrono::month(month),
                                   std::chrono::day(day)};
    // The date type holds impossible days such as 2026-02-30 without complaint; ok() turns them
    // away.
    if (!date.ok())
        return std::nullopt;
    return date;
}

}  // namespace

std::optional<StreakCalendar::Day> StreakCalendar::Parse(std::string_view stored) {
    // sscanf needs a terminating null, which a string_view does not promise.
    const std::string text(stored);
    int year = 0;
    unsigned month = 0, day = 0;
    int consumed = 0;
    // %n stores the characters read and does not count as a field, hence 3. Comparing it with the
    // size rejects trailing text: "2026-12-30x" reads 10 of 11.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &year, &month, &day, &consumed) == 3 &&
        static_cast<std::size_t>(consumed) == text.size())
        return Valid(year, month, day);
    // The older form: month/day/year, then the time of day.
    unsigned hour = 0, minute = 0, second = 0;
    // The time of day must be there for a match but is then dropped.
    if (std::sscanf(text.c_str(), "%2u/%2u/%4d %2u:%2u:%2u%n", &month, &day, &year, &hour, &minute,
                    &second, &consumed) == 6 &&
        static_cast<std::size_t>(consumed) == text.size())
        return Valid(year, month, day);
    return std::nullopt;
}

std::string StreakCalendar::Format(Day day) {
    return fmt::format("{:04d}-{:02d}-{:02d}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
}

StreakCalendar::Day StreakCalendar::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return Day{std::chrono::year(local.tm_year + 1900),
               std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
               std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

StreakCalendar::Claim StreakCalendar::ClaimOn(Day today, std::optional<Day> last, int streak,
                                              int dailyReward, int weeklyReward) {
    Claim claim;
    if (!last) {
        claim.pays = true;
        claim.streak = 1;
    } else {
        // Counting in days crosses month and year ends: from 2026-12-31 to 2027-01-01 the gap is
        // 1.
        const auto gap = std::chrono::sys_days(today) - std::chrono::sys_days(*last);
        if (gap.count() <= 0) {
            claim.streak = streak;
            claim.amount = dailyReward;
            return claim;
        }
        claim.pays = true;
        claim.streak = gap.count() == 1 ? streak + 1 : 1;
    }
    // A streak of 6 continued today becomes 7 and pays the weekly reward, 8 pays the daily one,
    // and 14 the weekly one again.
    claim.amount = claim.streak % kDaysOfAWeek == 0 ? weeklyReward : dailyReward;
    return claim;
}

}  // namespace game
