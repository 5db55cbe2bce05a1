#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class Scene;
}

namespace game {

// The meat the player carries in a dog round: pieces taken count up, a throw sends one flying
// ahead. Outside dog rounds the level's pieces are switched off.
class MeatManager : public CustomSingleton<MeatManager> {
public:
    static constexpr const char* kMeatTag = "Meat";
    static constexpr float kThrowAhead = 1.0f;       ///< before the player [m]
    static constexpr float kThrowHeight = 1.0f;      ///< above the player's feet [m]
    static constexpr float kThrowForce = 150.0f;     ///< along the player's forward [N]
    static constexpr float kPieceRadius = 0.2f;      ///< kept off a wall in front [m]
    static constexpr float kThrowSoundDelay = 0.4f;  ///< [s]

    int meatCounter = 0;                      ///< pieces carried
    engine::Ref<engine::GameObject> meat;     ///< the switched-off look a throw copies
    engine::Ref<engine::GameObject> playerT;  ///< the player's root
    bool firstTime = true;                    ///< no piece taken yet this scene

    void CollectMeat();
    void LeaveMeat();
    int GetAvailableMeat() const { return meatCounter; }

    // Gives a piece built by the level its pick-up and its dog trigger.
    static void EquipPiece(engine::GameObject& piece);
    // A new piece looking like `looks`, standing at `position`, ready to fly.
    static engine::GameObject& MakePiece(const engine::GameObject& looks,
                                         const glm::vec3& position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Where a throw starts: a metre ahead at chest height, short of any wall in the way.
    glm::vec3 ThrowStart(const glm::vec3& feet, const glm::vec3& forward) const;
    engine::Routine ThrowSound();
};

// The meat manager and its template; the level's pieces get their behaviour.
void BuildMeat(engine::Scene& scene);

}  // namespace game
