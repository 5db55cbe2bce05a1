#pragma once

#include <string_view>

namespace game {

// The values are stored in preferences and sent to analytics: never renumber.
enum class Enemy : int {
    Krasue = 0,
    Charlie = 1,
    Dog = 2,
    Custom = 3,   ///< the Krasue wearing the player's own face
    Sandbox = 4,  ///< a round without a monster
    Double = 5,   ///< Krasue and Charlie hunt together
    Witch = 6,
};

constexpr std::string_view ToString(Enemy enemy) {
    switch (enemy) {
        case Enemy::Krasue:
            return "Krasue";
        case Enemy::Charlie:
            return "Charlie";
        case Enemy::Dog:
            return "Dog";
        case Enemy::Custom:
            return "Custom";
        case Enemy::Sandbox:
            return "Sandbox";
        case Enemy::Double:
            return "Double";
        case Enemy::Witch:
            return "Witch";
    }
    return "unknown enemy";
}

}  // namespace game
