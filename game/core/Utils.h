#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace Bibloteka {

// Small helpers shared by the whole game: one generator for shuffles and chances, cached wait
// objects so that routines allocate nothing when they pause, and progress routines.
class Utils {
public:
    // Seeded once, on first use, from the engine's generator so a seeded run replays.
    static std::mt19937_64& Generator();
    // Uniform in [minInclusive, maxInclusive], drawn from Generator().
    static int RangeInclusive(int minInclusive, int maxInclusive);

    // Fills the last position first; every permutation is equally likely. Lists of fewer than
    // two elements draw nothing.
    template <typename List>
    static void Shuffle(List& list) {
        using std::swap;
        auto n = static_cast<std::size_t>(std::size(list));
        while (n > 1) {
            auto k = static_cast<std::size_t>(RangeInclusive(0, static_cast<int>(n) - 1));
            --n;
            swap(list[k], list[n]);
        }
    }

    // One wait object per duration, kept for the whole run: the same reference every time.
    static const engine::WaitForSeconds& GetDelay(float seconds);
    static const engine::WaitForEndOfFrame& EndOfFrame();

    // Calls onProgress with 0 at once, then with the share of `duration` elapsed once per frame,
    // and with 1 when the time is up.
    template <typename OnProgress>
    static engine::Routine ChangeOverTime(float duration, OnProgress onProgress) {
        float elapsed = 0.0f;  // [s] of scaled time
        while (elapsed < duration) {
            onProgress(elapsed / duration);
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
        onProgress(1.0f);
    }

    // Like ChangeOverTime, but progress climbs by `speed` per second, so it lasts 1 / speed s.
    template <typename OnProgress>
    static engine::Routine ChangeWithSpeed(float speed, OnProgress onProgress) {
        float t = 0.0f;
        onProgress(t);
        co_await engine::NextFrame();
        while (true) {
            t += speed * engine::Time::deltaTime();
            if (t >= 1.0f)
                break;
            onProgress(t);
            co_await engine::NextFrame();
        }
        onProgress(1.0f);
    }

    // True when a draw from 0 to 100 inclusive is below `chance`: Probability(100) still fails
    // once in 101.
    static bool Probability(int chance);

    // Rounds value / step to the nearest integer, ties to the even one, and scales back.
    static float RoundToNearest(float value, float step);

    // Loads the scene one build index above the active scene's at the end of the frame.
    static void LoadNextSceneInBuildOrder();

    // The system's short toast (two seconds at the foot of the screen), also in the log.
    static void ShowToast(std::string_view text);
    static const std::string& LastToast();
};

}  // namespace Bibloteka
