// Twenty rounds back to back in one process, across scene loads: what a round leaves behind
// must not pile up.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "AutoplayRounds.h"
#include "game/core/MessageTable.h"
#include "game/core/Messages.h"
#include "game/house/Interactable.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

constexpr int kRounds = 20;
constexpr float kRoundLimit = 240.0f;        ///< [s] of game time
constexpr double kMemoryGrowthLimit = 16.0;  ///< [MB] between the third round and the last

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Every message handler registered, of every signature and id.
std::size_t ObserverCount() {
    std::size_t count = 0;
    for (int id = 0; id < 128; ++id) {
        count += game::MessageTable<>::Get().ObserverCount(id);
        count += game::MessageTable<bool>::Get().ObserverCount(id);
        count += game::MessageTable<int>::Get().ObserverCount(id);
        count += game::MessageTable<const std::string&>::Get().ObserverCount(id);
        count += game::MessageTable<game::Interactable*>::Get().ObserverCount(id);
        count += game::MessageTable<int, float>::Get().ObserverCount(id);
    }
    return count;
}

struct RoundStart {
    std::size_t components;
    std::size_t observers;
    double megabytes;
};

TEST(AutoplaySoakTest, TwentyRoundsLeaveNothingBehind) {
    AutoplayWorld world("soak", 21);
    world.Choose(game::Level::Mansion, game::Difficulty::Casual);
    std::vector<RoundStart> starts;
    const PlayedRounds played = PlayRounds(world, kRounds, kRoundLimit, [&] {
        starts.push_back(
            {world.runtime.liveComponentCount(), ObserverCount(), ResidentMegabytes()});
    });
    ASSERT_EQ(played.report.rounds().size(), static_cast<std::size_t>(kRounds));
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(kRounds));
    for (std::size_t i = 0; i < starts.size(); ++i)
        std::printf("round %2zu starts with %zu components, %zu observers, %.1f MB\n", i + 1,
                    starts[i].components, starts[i].observers, starts[i].megabytes);
    std::printf("%s\n", played.report.Summary().c_str());
    // From the third round on the caches are warm: every later round starts like it.
    const RoundStart& warm = starts[2];
    for (std::size_t i = 3; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].components, warm.components) << "round " << i + 1;
        EXPECT_EQ(starts[i].observers, warm.observers) << "round " << i + 1;
    }
    // Under AddressSanitizer freed memory waits in its quarantine, so the resident size says
    // nothing about leaks there; LeakSanitizer checks those instead.
    if (!kUnderAddressSanitizer) {
        EXPECT_LT(starts.back().megabytes - warm.megabytes, kMemoryGrowthLimit);
    }
}

}  // namespace
