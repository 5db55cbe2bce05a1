#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/house/BlackoutHandler.h"

namespace game {

// The hospital's X-ray viewer: dark while the lights are on, glowing when they go out.
class Negatoscope : public BlackoutHandler {
public:
    std::shared_ptr<engine::Material> negatoscope;
    std::shared_ptr<engine::Texture> lightTexture;
    std::shared_ptr<engine::Texture> darkTexture;

    void On() override;
    void Off() override;
};

}  // namespace game
