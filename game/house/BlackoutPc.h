#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// A computer on the middle floor: while the monster and the player are both there (floor 1) its
// screen flashes blue in time with the stuttering lights; otherwise it stays black.
class BlackoutPc : public engine::Component {
public:
    static constexpr int kMiddleFloor = 1;

    std::shared_ptr<engine::Material> blueScreen;
    std::shared_ptr<engine::Material> blackScreen;
    bool isBlueScreenOn = false;
    engine::Ref<engine::MeshRenderer> meshRenderer;  ///< its own renderer when unset
    float lastCheckTime = 0.0f;                      ///< game time of the last flip [s]
    float randomTime = 0.0f;                         ///< gap before the next flip [s]

    void EnemyOnTheSameFloor(bool onTheSameFloor);

protected:
    void Start() override;
    void Update() override;

private:
    void Show(const std::shared_ptr<engine::Material>& screen);
};

}  // namespace game
