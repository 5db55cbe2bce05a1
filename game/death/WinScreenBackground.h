#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// The picture behind the result screens: the house the round was played in.
class WinScreenBackground : public engine::Component {
public:
    engine::Ref<engine::Image> mansionBackground;
    engine::Ref<engine::Image> hospitalBackground;
    engine::Ref<engine::Image> schoolBackground;

protected:
    void Start() override;
};

}  // namespace game
