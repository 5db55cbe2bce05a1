#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace game {

// The Custom monster wears the player's picture: in Custom rounds the face loses its painted
// details (eyes and mouth) and the mask over it shows the chosen picture, placed as the player
// placed it. Other rounds keep the full face and no mask.
class CustomKrasueFace : public engine::Component {
public:
    std::shared_ptr<engine::Material> mask;                    ///< the mask's own material
    std::vector<engine::Ref<engine::GameObject>> faceDetails;  ///< eyes and mouth
    engine::Ref<engine::GameObject> customMask;                ///< hidden unless Custom

    // Puts the chosen picture on the mask; false (and logged) when it cannot be loaded, the
    // mask keeping what it wore.
    bool WearPicture();

protected:
    void Start() override;
};

}  // namespace game
