#pragma once

#include "engine/core/Component.h"

namespace game {

// A stab of music when a monster starts to chase the player, so the chase is heard before the
// monster is seen; a chase lost and found again within a few seconds does not repeat it.
class ChaseSting : public engine::Component {
public:
    static constexpr const char* kGroup = "Music";
    static constexpr const char* kVariation = "chase";
    float quietAfter = 8.0f;  ///< no second sting sooner than this [s] game time
    float volume = 0.9f;

    void OnChase(bool chasing);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    double lastSting_ = -1e9;  // [s] game time
};

}  // namespace game
