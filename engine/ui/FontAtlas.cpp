/*
 * Packs glyph areas left to right on shelves, each as tall as its tallest entry, and opens a new
 * shelf below when a row is full.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>

namespace engine {

FontAtlas::FontAtlas(int width, int height) : texture_(std::make_shared<UiTexture>()) {
    texture_->width = width;
    texture_->height = height;
    texture_->format = UiTextureFormat::Alpha8;
    texture_->pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

bool FontAtlas::Reserve(int width, int height, glm::ivec2& at) {
    constexpr int kGap = 1;  // keeps neighbours from bleeding into each other when filtered
    // Rejects hopeless widths before a shelf is opened for them; 1022 px is the widest that fits
    // in 1024.
    if (width + 2 * kGap > texture_->width)
        return false;
    if (shelfX_ + width + kGap > texture_->width) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = kGap;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kGap > texture_->height)
        return false;
    at = {shelfX_, shelfY_};
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    ++texture_->version;
    return true;
}

void FontAtlas::Clear() {
    std::fill(texture_->pixels.begin(), texture_->pixels.end(), std::uint8_t{0});
    // Both cursors return to 1, the gap at the edge, which is also what empty() tests for.
    shelfX_ = 1;
    shelfY_ = 1;
    shelfHeight_ = 0;
    ++texture_->version;
}

}  // namespace engine
