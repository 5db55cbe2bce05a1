// Reports achievements and scores to the local game-services profile and starts the free-coins
// cool-down, step after step, until it is killed. After every step whose writes have all
// returned it prints the step number: from then on the step is promised to be on disk.
//   nokthar_profile_writer DATA_DIRECTORY FIRST_STEP
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/storage/Preferences.h"
#include "game/services/FreeCoinsCooldown.h"
#include "game/services/GameProfile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIRECTORY FIRST_STEP\n", argv[0]);
        return 2;
    }
    spdlog::set_level(spdlog::level::warn);
    if (!engine::Preferences::Open(argv[1]))
        return 3;
    game::GameProfile profile(argv[1]);
    profile.SetSignedIn(true);
    for (std::int64_t step = std::strtoll(argv[2], nullptr, 10);; ++step) {
        const auto at = game::GameProfile::Clock::time_point(std::chrono::hours(step));
        profile.Unlock("STEP_" + std::to_string(step), at);
        profile.ReportScore("LEADERBOARD_ENDLESS", step, false, at);
        game::FreeCoinsCooldown::Start(at);
        const std::string line = std::to_string(step) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 5;
    }
}
