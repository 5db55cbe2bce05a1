#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/UiTexture.h"

namespace engine {

// A coverage texture that glyph bitmaps are packed into shelf by shelf as text needs them.
// Its size is fixed; when it is full the owner clears it and packs again from the top.
class FontAtlas {
public:
    explicit FontAtlas(int width = 1024, int height = 1024);

    // Reserves a w x h area [px]; false when the atlas is full.
    bool Reserve(int width, int height, glm::ivec2& at);
    // Forgets every area reserved so far; the texture becomes blank.
    void Clear();
    bool empty() const { return shelfX_ == 1 && shelfY_ == 1; }
    const std::shared_ptr<UiTexture>& texture() const { return texture_; }

private:
    std::shared_ptr<UiTexture> texture_;
    int shelfX_ = 1;
    int shelfY_ = 1;
    int shelfHeight_ = 0;
};

}  // namespace engine
