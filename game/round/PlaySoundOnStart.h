#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Plays one sound of a group as the scene starts, in 2-D (the level's ambient bed, the
// game-over music), and stops that group with the scene when asked to.
class PlaySoundOnStart : public engine::Component {
public:
    std::string group;
    std::string variation;  ///< empty: any of the group's
    float volume = 1.0f;
    bool stopWithScene = true;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
