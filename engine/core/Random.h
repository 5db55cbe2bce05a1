#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one generator of a run; seeding it makes a headless run repeatable.
class Random {
public:
    static void Seed(std::uint64_t seed) { engine_.seed(seed); }
    static std::mt19937_64& Engine() { return engine_; }
    // Uniform in [minInclusive, maxInclusive].
    static int RangeInclusive(int minInclusive, int maxInclusive);
    // Uniform in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static inline std::mt19937_64 engine_{0x4e6f6b74u};
};

}  // namespace engine
