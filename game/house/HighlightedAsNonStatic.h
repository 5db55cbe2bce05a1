#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

// Marks an object whose outline is drawn on its own material rather than on the level's
// combined static geometry; remembers the material it had before.
class HighlightedAsNonStatic : public engine::Component {
public:
    std::shared_ptr<engine::Material> originalMaterial;
};

}  // namespace game
