/*
 * Checks the helpers in Utils: shuffling, cached waits, chance draws, rounding to a step, timed
 * progress, the jump to the next scene and the last toast. The random helpers share one generator,
 * so the cases that predict a result seed it, record the raw draws, seed it again and compare the
 * helper with what those draws must give. The progress cases step a real Runtime frame by frame,
 * while a host component in its scene writes down each report and the frame it came in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/Utils.h"

namespace {

using Bibloteka::Utils;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

TEST(UtilsShuffle, ListsOfNoneOrOneElementStayAndDrawNothing) {
    // A copy of the whole engine, compared by state at the end, so even one number drawn would
    // show. A needless draw would shift everything that a seeded run hands out later.
    const std::mt19937_64 before = Utils::Generator();
    std::vector<int> none;
    std::vector<int> one{42};
    Utils::Shuffle(none);
    Utils::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_THAT(one, ElementsAre(42));
    EXPECT_TRUE(Utils::Generator() == before);
}

TEST(UtilsShuffle, FillsTheLastPositionFirstFromTheSharedGenerator) {
    constexpr std::uint64_t kSeed = 2024;
    Utils::Generator().seed(kSeed);
    std::vector<int> draws;
    // The upper bound shrinks with the part still unsettled: for five items the draws lie in 0..4,
    // 0..3, 0..2 and 0..1. There is no draw for the last item left, as it has nowhere else to go.
    for (int n = 5; n > 1; --n)
        draws.push_back(Utils::RangeInclusive(0, n - 1));

    std::vector<int> expected{10, 20, 30, 40, 50};
    std::size_t n = expected.size();
    for (int k : draws) {
        // n drops before the swap, so the first draw settles index 4 and the next one index 3. A
        // first draw of 1 swaps 20 with 50, and 20 then stays last.
        --n;
        std::swap(expected[static_cast<std::size_t>(k)], expected[n]);
    }

    // Back to the start of the same sequence; without this the shuffle would go on after the four
    // draws above and give another order.
    Utils::Generator().seed(kSeed);
    std::vector<int> shuffled{10, 20, 30, 40, 50};
    Utils::Shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);
}

TEST(UtilsShuffle, ReachesEveryPermutationAboutEquallyOften) {
    Utils::Generator().seed(7);
    std::map<std::array<int, 3>, int> seen;
    constexpr int kRuns = 6000;
    for (int run = 0; run < kRuns; ++run) {
        std::array<int, 3> items{0, 1, 2};
        Utils::Shuffle(items);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);  // a shuffle that only rotates would reach 3
    // Each of the 6 orders is due 6000 / 6 = 1000 times. The standard deviation is about 29, so a
    // margin of 150 lets normal scatter through but not a biased shuffle.
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, kRuns / 6, 150) << order[0] << order[1] << order[2];
}

TEST(UtilsGetDelay, HandsOutOneCachedWaitPerDuration) {
    // Held by reference because the case compares addresses: the same duration must give the same
    // object, not just an equal one.
    const engine::WaitForSeconds& half = Utils::GetDelay(0.5f);
    EXPECT_EQ(&Utils::GetDelay(0.5f), &half);
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
    EXPECT_NE(&Utils::GetDelay(0.25f), &half);
    // Adds 2000 other durations, from 10.001 to 12 seconds. A cache that moved its entries as it
    // grew would leave references handed out earlier dangling.
    for (int i = 1; i <= 2000; ++i)
        Utils::GetDelay(static_cast<float>(i) * 0.001f + 10.0f);
    EXPECT_EQ(&Utils::GetDelay(0.5f), &half);  // still the same object after the cache grew
    EXPECT_EQ(&Utils::EndOfFrame(), &Utils::EndOfFrame());
}

TEST(UtilsProbability, IsTrueForExactlyChanceOfTheHundredAndOneDraws) {
    // A draw of 0 to 100 wins if it is below the chance: 15 wins on 0 to 14, 0 wins on nothing,
    // and 100 still loses on a draw of exactly 100.
    for (int chance : {0, 15, 50, 100}) {
        constexpr std::uint64_t kSeed = 99;
        constexpr int kDraws = 3000;
        Utils::Generator().seed(kSeed);
        std::vector<int> draws;
        for (int i = 0; i < kDraws; ++i)
            draws.push_back(Utils::RangeInclusive(0, 100));

        // From here each Probability call must use up the generator just as one RangeInclusive(0,
        // 100) did, or the results no longer line up with the recorded draws.
        Utils::Generator().seed(kSeed);
        std::set<int> outcomes;
        std::set<int> winning;
        for (int draw : draws) {
            bool result = Utils::Probability(chance);
            EXPECT_EQ(result, draw < chance) << "draw " << draw;
            outcomes.insert(draw);
            if (result)
                winning.insert(draw);
        }
        // Each of the 101 values has to turn up, or the count of winning values below could fall
        // short by luck. With 3000 draws, the odds of missing a given value are about 1 in 10^13.
        ASSERT_EQ(outcomes.size(), 101u);
        EXPECT_EQ(*outcomes.begin(), 0);
        EXPECT_EQ(*outcomes.rbegin(), 100);
        // The set keeps each winning value once however often it was drawn, so its size is the
        // number of values that win: 15 for a chance of 15.
        EXPECT_EQ(static_cast<int>(winning.size()), chance);
    }
}

struct RoundCase {
    float value;
    float step;
    float expected;
};

class UtilsRoundToNearest : public ::testing::TestWithParam<RoundCase> {};

// The value is counted in steps, and a count ending in one half goes to the even neighbour: 12.5 /
// 5 = 2.5 becomes 2, so 10, where rounding halves away from zero would give 15.
TEST_P(UtilsRoundToNearest, RoundsHalvesToTheEvenMultiple) {
    const RoundCase& c = GetParam();
    EXPECT_FLOAT_EQ(Utils::RoundToNearest(c.value, c.step), c.expected)
        << c.value << " to " << c.step;
}

INSTANTIATE_TEST_SUITE_P(Cases, UtilsRoundToNearest,
                         ::testing::Values(RoundCase{7.5f, 5.0f, 10.0f},    // 1.5 -> 2
                                           RoundCase{12.5f, 5.0f, 10.0f},   // 2.5 -> 2
                                           RoundCase{2.5f, 1.0f, 2.0f},     //
                                           RoundCase{3.5f, 1.0f, 4.0f},     //
                                           RoundCase{-2.5f, 1.0f, -2.0f},   //
                                           RoundCase{-7.5f, 5.0f, -10.0f},  // -1.5 -> -2
                                           RoundCase{17.6f, 5.0f, 20.0f},   //
                                           RoundCase{12.4f, 5.0f, 10.0f},   //
                                           RoundCase{0.07f, 0.05f, 0.05f},  // dial colours
                                           RoundCase{0.0f, 0.05f, 0.0f}));

// Owns the progress routines and writes down every report with the frame it came in.
struct ProgressHost : engine::Component {
    // Entry i here and entry i of the frames describe the same report, so the two lists are filled
    // and cleared together.
    std::vector<float> values;
    std::vector<std::uint64_t> frames;
    void Report(float progress) {
        values.push_back(progress);
        frames.push_back(engine::Time::frameCount());
    }
};

class UtilsProgress : public ::testing::Test {
protected:
    UtilsProgress() {
        runtime.scenes().Register({"Test", [this](engine::Scene& scene) {
                                       host =
                                           &scene.CreateObject("Host").AddComponent<ProgressHost>();
                                   }});
        runtime.scenes().LoadSceneNow("Test");
        runtime.StepFrames(2);
    }
    auto Reporter() {
        // Copies the host pointer instead of capturing the fixture; the callback is good for as
        // long as the host component lives.
        return [host = host](float progress) { host->Report(progress); };
    }
    engine::Runtime runtime;
    ProgressHost* host = nullptr;
};

TEST_F(UtilsProgress, ChangeOverTimeShorterThanAFrameReportsZeroThenOne) {
    // Read before the routine starts, because the report of 0 comes within StartRoutine's own
    // frame and the 1 in the frame after.
    const std::uint64_t startFrame = engine::Time::frameCount();
    host->StartRoutine(Utils::ChangeOverTime(0.001f, Reporter()));
    runtime.StepFrames(3);
    EXPECT_THAT(host->values, ElementsAre(0.0f, 1.0f));
    EXPECT_THAT(host->frames, ElementsAre(startFrame, startFrame + 1));
}

TEST_F(UtilsProgress, ChangeOverTimeReportsTheShareOfElapsedScaledTime) {
    host->StartRoutine(Utils::ChangeOverTime(0.04f, Reporter()));
    runtime.StepFrames(6);
    // A frame lasts 1/60 s, so the shares are 0, 0.417 and 0.833; the next would be 1.25 and is
    // held at 1. Six frames give only four reports, so nothing follows the 1.
    const std::vector<float> expected{0.0f, (1.0f / 60.0f) / 0.04f, (2.0f / 60.0f) / 0.04f, 1.0f};
    EXPECT_THAT(host->values, Pointwise(FloatNear(1e-4f), expected));
}

TEST_F(UtilsProgress, ChangeOverTimeHoldsWhileTheGameIsPaused) {
    host->StartRoutine(Utils::ChangeOverTime(0.04f, Reporter()));
    engine::Time::SetTimeScale(0.0f);
    runtime.StepFrames(5);
    // Frames go by but scaled time does not, so progress stays at 0. How often it is reported
    // meanwhile is left open.
    EXPECT_THAT(host->values, ::testing::Each(0.0f));
    engine::Time::SetTimeScale(1.0f);
    runtime.StepFrames(5);
    EXPECT_FLOAT_EQ(host->values.back(), 1.0f);
}

struct SpeedCase {
    float speed;  ///< progress per second [1/s]
    std::vector<float> expected;
};

TEST_F(UtilsProgress, ChangeWithSpeedClimbsBySpeedTimesTheFrameStep) {
    // The step is the speed / 60: 24 gives 0.4 a frame, and the third step is cut from 1.2 to 1;
    // 15 gives 0.25 and lands on 1 after four.
    const SpeedCase cases[] = {
        {24.0f, {0.0f, 0.4f, 0.8f, 1.0f}},
        {1000.0f, {0.0f, 1.0f}},  // even an instant change waits one frame before finishing
        {15.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    };
    for (const SpeedCase& c : cases) {
        host->values.clear();
        host->frames.clear();
        const std::uint64_t startFrame = engine::Time::frameCount();
        host->StartRoutine(Utils::ChangeWithSpeed(c.speed, Reporter()));
        // Ten frames outlast the slowest case, so no routine is still reporting when the next one
        // clears the lists.
        runtime.StepFrames(10);
        EXPECT_THAT(host->values, Pointwise(FloatNear(1e-4f), c.expected)) << "speed " << c.speed;
        ASSERT_FALSE(host->frames.empty());
        EXPECT_EQ(host->frames.front(), startFrame) << "speed " << c.speed;
    }
}

TEST(UtilsScenes, LoadsTheSceneOneBuildIndexAboveTheActiveOne) {
    engine::Runtime runtime;
    // The order of registration is the build order: Loading comes right after Menu and is also the
    // last, which the second half relies on.
    for (const char* name : {"Init", "Menu", "Loading"})
        runtime.scenes().Register({name, [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Menu");
    Utils::LoadNextSceneInBuildOrder();
    runtime.StepFrames(1);
    ASSERT_NE(runtime.scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(runtime.scenes().GetActiveScene()->name(), "Loading");

    Utils::LoadNextSceneInBuildOrder();  // past the last scene: refused, nothing changes
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.scenes().GetActiveScene()->name(), "Loading");
}

TEST(UtilsToast, KeepsTheLastToastText) {
    Utils::ShowToast("Connection required");
    Utils::ShowToast("Saved");
    EXPECT_EQ(Utils::LastToast(), "Saved");
}

}  // namespace
