#pragma once

namespace game {

// The kinds of item that can be collected; the values are fixed.
enum class CollectibleType : int {
    MONEY_BAG = 0,
    MEAT = 1,
    SAW = 2,
    SAFE_CODE = 3,
    EYE = 4,
};

}  // namespace game
