// Rounds back to back in one process, across scene loads: after a warm-up, what a round leaves
// behind must not pile up, in objects, message handlers or memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "AutoplayRounds.h"
#include "game/core/MessageTable.h"
#include "game/core/Messages.h"
#include "game/house/Interactable.h"
#include "tests/support/SanitizedBuild.h"

namespace {

using testsupport::kSanitizedBuild;

// Warm-up: every cache meets its content (a level's ambience loop, the rarer sounds) and the
// sound record reaches its bound. A container that keeps something of every round grows by
// doubling its capacity, which may look flat for a while; over a measured stretch at least as
// long as the warm-up its contents double at least once, so such growth shows as a step.
// NOKTHAR_SOAK_ROUNDS lengthens the run (300 for a long soak). The sanitized build plays a few
// rounds for its memory checks and leaves the figure to the optimised build.
constexpr int kWarmUpRounds = kSanitizedBuild ? 1 : 20;
constexpr int kMeasuredRounds = kSanitizedBuild ? 2 : 40;
constexpr float kRoundLimit = 240.0f;         ///< [s] of game time
constexpr double kWindowGrowthLimit = 128.0;  ///< heap growth over the measured rounds [KB]

int MeasuredRounds() {
    const char* configured = std::getenv("NOKTHAR_SOAK_ROUNDS");
    const int rounds = configured ? std::atoi(configured) : 0;
    return rounds >= 2 * kWarmUpRounds ? rounds - kWarmUpRounds : kMeasuredRounds;
}

// Bytes the C allocator has handed out and not had back (operator new included): exact, and
// blind to how the allocator lays out its pages.
double HeapInUseKilobytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Least-squares growth per round of `values` [unit per round].
double SlopePerRound(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    double meanX = (n - 1.0) / 2.0;
    double meanY = 0.0;
    for (double value : values)
        meanY += value / n;
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double dx = static_cast<double>(i) - meanX;
        covariance += dx * (values[i] - meanY);
        variance += dx * dx;
    }
    return variance > 0.0 ? covariance / variance : 0.0;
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
    double heapKilobytes;
    double residentMegabytes;
};

TEST(AutoplaySoakTest, RoundsAfterTheWarmUpLeaveNothingBehind) {
    const int rounds = kWarmUpRounds + MeasuredRounds();
    AutoplayWorld world("soak", 21);
    world.Choose(game::Level::Mansion, game::Difficulty::Casual);
    std::vector<RoundStart> starts;
    const PlayedRounds played = PlayRounds(world, rounds, kRoundLimit, [&] {
        starts.push_back({world.runtime.liveComponentCount(), ObserverCount(), HeapInUseKilobytes(),
                          ResidentMegabytes()});
    });
    ASSERT_EQ(played.report.rounds().size(), static_cast<std::size_t>(rounds));
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(rounds));
    for (std::size_t i = 0; i < starts.size(); ++i)
        std::printf(
            "round %3zu starts with %zu components, %zu observers, heap %.0f KB, %.1f MB "
            "resident\n",
            i + 1, starts[i].components, starts[i].observers, starts[i].heapKilobytes,
            starts[i].residentMegabytes);
    std::printf("%s\n", played.report.Summary().c_str());
    // After the warm-up every round starts like the first measured one.
    const RoundStart& warm = starts[kWarmUpRounds];
    std::vector<double> heap;
    for (std::size_t i = kWarmUpRounds; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].components, warm.components) << "round " << i + 1;
        EXPECT_EQ(starts[i].observers, warm.observers) << "round " << i + 1;
        heap.push_back(starts[i].heapKilobytes);
    }
    // Under AddressSanitizer the allocator is its own and freed memory waits in its
    // quarantine; LeakSanitizer checks for leaks there instead.
    if (kSanitizedBuild)
        return;
    const double slope = SlopePerRound(heap);
    const double growth = heap.back() - heap.front();
    std::printf(
        "heap after the warm-up: %.2f KB per round (least squares), %.0f KB over %zu "
        "rounds\n",
        slope, growth, heap.size());
    ::testing::Test::RecordProperty("heapGrowthBytesPerRound", std::to_string(slope * 1024.0));
    EXPECT_LT(growth, kWindowGrowthLimit) << "the heap grows round after round";
}

}  // namespace
