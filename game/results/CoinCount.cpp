#include "game/results/CoinCount.h"

#include <algorithm>
#include <cmath>

#include "game/core/Utils.h"

namespace game {

int CoinCount::Steps(int target) {
    // A balance below zero can only come from a spend without a check; count it as nothing
    // rather than take the root of a negative number.
    const float root = std::sqrt(std::max(0.0f, static_cast<float>(target) + 1.0f));
    return static_cast<int>(Bibloteka::Utils::RoundToNearest(root, 1.0f)) + 5;
}

int CoinCount::ValueAt(int from, int to, int step, int steps) {
    const float value = static_cast<float>(from) + static_cast<float>(to - from) *
                                                       static_cast<float>(step) /
                                                       static_cast<float>(steps);
    return static_cast<int>(Bibloteka::Utils::RoundToNearest(value, 1.0f));
}

}  // namespace game
