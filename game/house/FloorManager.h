#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CustomSingleton.h"

namespace game {

// Knows on which of a level's up to three floors the player and each monster are, and
// announces ENEMY_ON_THE_SAME_FLOOR whenever the round's monster joins or leaves the player's
// floor. Heights are compared, not volumes, and only once a second (1.5 s for the decision).
class FloorManager : public CustomSingleton<FloorManager> {
public:
    static constexpr float kFloorCheckInterval = 1.0f;      ///< between floor updates [s]
    static constexpr float kSameFloorCheckInterval = 1.5f;  ///< between same-floor decisions [s]
    static constexpr float kCloseDistance = 12.0f;          ///< a monster this near is close [m]

    // tracked objects (their transforms count)
    engine::Ref<engine::GameObject> playerT;  ///< the player's camera; found by tag when unset
    engine::Ref<engine::GameObject> charlieT;
    engine::Ref<engine::GameObject> krasueT;
    engine::Ref<engine::GameObject> dogT;

    // last computed floors (0, 1 or 2)
    int krasueFloor = 0;
    int charlieFloor = 0;
    int dogFloor = 0;
    int playerFloor = 0;
    bool isEnemyOnTheSameFloor = false;

    // level values
    float floor1 = 3.0f;                                    ///< floor 1 starts at this height [m]
    float floor2 = 6.0f;                                    ///< floor 2 starts at this height [m]
    std::vector<engine::Ref<engine::MeshRenderer>> stairs;  ///< renderers tagged "stairs"

    // state
    float lastCheckTime = 0.0f;            ///< game time of the last floor update [s]
    float lastCheckIfTheSameFloor = 0.0f;  ///< game time of the last same-floor decision [s]
    bool wasEnemyOnSameFloor = false;      ///< the value last announced

    // Only the height counts: below floor1 is 0, below floor2 is 1, else 2.
    int GetFloor(const glm::vec3& position) const;
    int GetPlayerFloor() const { return playerFloor; }
    bool IsEnemyOnTheFloor() const { return isEnemyOnTheSameFloor; }
    // The round's monster (either one in Double) is within 12 m of the player.
    bool IsEnemyClose() const;
    bool IsOnStairs(const glm::vec3& position) const;

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateFloors();
    bool DecideSameFloor() const;
    bool IsClose(const engine::Ref<engine::GameObject>& monster) const;
    int FloorOf(const engine::Ref<engine::GameObject>& object, int lastFloor) const;
};

}  // namespace game
