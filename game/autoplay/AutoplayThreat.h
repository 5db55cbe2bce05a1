#pragma once

#include <glm/glm.hpp>

namespace game {

// Where the player and the monster stand as a way out is chosen.
struct AutoplayThreat {
    glm::vec3 player{0.0f};
    glm::vec3 monster{0.0f};
    glm::vec3 towardsMonster{0.0f};  ///< flat; a unit vector unless they stand on one spot
    float monsterFlat = 0.0f;        ///< flat distance between them [m]
    float monsterPace = 0.0f;        ///< how fast it is reckoned to close in [m/s]

    static AutoplayThreat Between(const glm::vec3& player, const glm::vec3& monster,
                                  float monsterPace) {
        AutoplayThreat threat{player, monster, monster - player, 0.0f, monsterPace};
        threat.towardsMonster.y = 0.0f;
        threat.monsterFlat = glm::length(threat.towardsMonster);
        if (threat.monsterFlat > kSameSpot)
            threat.towardsMonster /= threat.monsterFlat;
        return threat;
    }

    static constexpr float kSameSpot = 1e-3f;  ///< closer than this they share a spot [m]
};

}  // namespace game
