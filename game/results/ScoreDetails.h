#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Names the round just won, one item a line: location, mode, difficulty (standard and pixel
// rounds only) and the special monster set-ups.
class ScoreDetails : public engine::Component {
public:
    engine::Ref<engine::Text> label;  ///< the label on this object when not set

    // The text as it stands for the round in GameState.
    static std::string Describe();

protected:
    void Start() override;
};

}  // namespace game
