#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The objective line of the HUD ("3/6", then the call to escape); the bag icon beside it goes
// once the escape is open.
class InGameObjectives : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> moneyBagImage;

    void UpdateLabel(const std::string& text);

protected:
    // Listens from creation: the bag manager posts the first objective when it starts.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
