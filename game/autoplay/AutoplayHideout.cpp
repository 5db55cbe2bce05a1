#include "game/autoplay/AutoplayHideout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/nav/NavMesh.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplaySight.h"

namespace game {
namespace {

constexpr float kMonsterEyeHeight = 1.2f;  ///< a monster looks from about this high [m]
constexpr float kSpotChestHeight = 1.0f;   ///< it would see the player at about this height [m]
constexpr float kPassingDistance = 3.0f;   ///< a way closer to the monster than this meets it [m]
constexpr float kStraightAwaySnap = 3.0f;  ///< the straight-away spot is snapped within this [m]

struct Candidate {
    float score;
    int index;
};

}  // namespace

AutoplayHideout::Plan AutoplayHideout::Choose(const AutoplayTuning& tuning,
                                              const AutoplaySight& sight,
                                              const std::vector<glm::vec3>& waypoints,
                                              const AutoplayThreat& threat,
                                              std::optional<float> cupboardScore) {
    const glm::vec3& at = threat.player;
    const glm::vec3& monster = threat.monster;
    const glm::vec3 monsterEye = monster + glm::vec3(0.0f, kMonsterEyeHeight, 0.0f);
    std::array<Candidate, kCandidates> best{};
    int count = 0;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const glm::vec3& spot = waypoints[i];
        const float fromPlayer = AutoplayMemory::PlanDistance(at, spot);
        if (fromPlayer > tuning.hideoutSearch || fromPlayer < tuning.hideoutLeast)
            continue;
        glm::vec3 way = spot - at;
        way.y = 0.0f;
        const float wayLength = glm::length(way);
        if (threat.monsterFlat > AutoplayThreat::kSameSpot &&
            wayLength > AutoplayThreat::kSameSpot &&
            glm::dot(way / wayLength, threat.towardsMonster) > tuning.towardsMonsterCosine &&
            std::abs(spot.y - at.y) < tuning.sameStoreyHeight)
            continue;  // that way lies the monster
        // Far enough is far enough: past that, a near spot out of its sight beats a far one.
        float score = std::min(AutoplayMemory::PlanDistance(monster, spot), tuning.enoughDistance) -
                      tuning.runCostPerMetre * fromPlayer;
        if (!sight.ClearLine(monsterEye, spot + glm::vec3(0, kSpotChestHeight, 0), nullptr))
            score += tuning.hiddenSpotBonus;
        // Kept best first: the newcomer slides in from the back, the worst falls off.
        if (count == kCandidates && score <= best[kCandidates - 1].score)
            continue;
        int slot = count < kCandidates ? count++ : kCandidates - 1;
        while (slot > 0 && best[slot - 1].score < score) {
            best[slot] = best[slot - 1];
            --slot;
        }
        best[slot] = Candidate{score, static_cast<int>(i)};
    }
    for (int i = 0; i < count; ++i) {
        if (cupboardScore && *cupboardScore >= best[i].score)
            return {true, {}};
        const glm::vec3& spot = waypoints[best[i].index];
        const engine::NavMeshPath path = engine::NavMesh::CalculatePath(at, spot);
        if (path.status != engine::NavMeshPathStatus::Complete)
            continue;
        bool passesIt = false;  // a way that runs by the monster is no way out
        for (const glm::vec3& corner : path.corners)
            passesIt = passesIt || AutoplayMemory::PlanDistance(corner, monster) < kPassingDistance;
        if (!passesIt)
            return {false, spot};
    }
    if (cupboardScore)
        return {true, {}};
    // Nowhere better: straight away from it.
    const glm::vec3 away = at - threat.towardsMonster * tuning.fleeStraightAway;
    const engine::NavMeshHit hit = engine::NavMesh::SamplePosition(away, kStraightAwaySnap);
    return {false, hit.hit ? hit.position : away};
}

}  // namespace game
