#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// The objective's icon: sweets in the Halloween mode, a money bag otherwise.
class ObjectiveObjectsIcon : public engine::Component {
public:
    engine::Ref<engine::Image> moneyBag;
    engine::Ref<engine::Image> sweets;

protected:
    void Start() override;
};

}  // namespace game
