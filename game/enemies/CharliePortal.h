#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A portal Charlie walks into and steps out of. Outside Charlie and Double rounds it is not
// there at all.
class CharliePortal : public engine::Component {
public:
    engine::Ref<engine::GameObject> entryPoint;  ///< walkable point before the portal
    bool isNextPortal = false;                   ///< Charlie comes out of this one next

    // The entry point's position, or the portal's own when the entry point is missing.
    glm::vec3 EntryPosition() const;

protected:
    void Start() override;
};

}  // namespace game
