#pragma once

namespace game {

// What kind of item a picker of the level chooser offers.
enum class ContentType : int {
    Level = 0,
    Enemy = 1,
    Mode = 2,
    Difficulty = 3,
};

}  // namespace game
