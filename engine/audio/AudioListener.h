#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the ears of the scene, usually on the player's camera: 3-D sounds are heard from here.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
