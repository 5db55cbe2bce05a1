#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A hidden map fragment: walking through it reveals its piece of the floor's map, once a round.
class Map : public engine::Component {
public:
    engine::Ref<engine::GameObject> mapShadow;  ///< the piece of the map it reveals

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
