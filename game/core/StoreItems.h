#pragma once

namespace game {

// Unlockable content of the store. The values are stored and sent to analytics; 5 is unused.
enum class StoreItems : int {
    CHARLIE = 0,
    HOSPITAL = 1,
    DOUBLE_TROUBLE = 2,
    ENDLESS = 3,
    TRICK_OR_TREAT = 4,
    GOOD_BOY = 6,
    SCHOOL = 7,
    KRASUE_MANSION = 8,  ///< always unlocked
    CHARLIE_HOSPITAL = 9,
    GOOD_BOY_SCHOOL = 10,
    PIXEL = 11,
    WITCH = 12,
    IMMERSIVE = 13,
};

}  // namespace game
