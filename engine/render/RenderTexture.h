#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A picture a camera renders into, which a material can then show (the pixel mode's 80-pixel
// world, the menu's chapter previews). The GL backend owns the framebuffer behind it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16)
        : Texture(width, height), depthBits_(depthBits) {}

    int depthBits() const { return depthBits_; }
    // A texture is "created" until released; the backend drops its GPU copy on release.
    bool IsCreated() const { return created_; }
    void Create() {
        if (!created_) {
            created_ = true;
            Touch();
        }
    }
    void Release() {
        if (created_) {
            created_ = false;
            Touch();
        }
    }

private:
    int depthBits_;
    bool created_ = true;
};

}  // namespace engine
