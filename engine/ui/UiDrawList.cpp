/*
 * Appends triangles to one vertex array and groups neighbours with the same texture, clip and
 * alpha flag into one command.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::Clear() {
    vertices_.clear();
    commands_.clear();
}

void UiDrawList::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c,
                             const UiTexture* texture, const UiRect& clip, bool alphaTexture) {
    // Only the last command is compared, which preserves the drawing order: textures A, B, A make
    // three commands, not two.
    if (commands_.empty() || commands_.back().texture != texture ||
        !(commands_.back().clip == clip) || commands_.back().alphaTexture != alphaTexture) {
        commands_.push_back(
            {texture, static_cast<std::uint32_t>(vertices_.size()), 0, clip, alphaTexture});
    }
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    commands_.back().vertexCount += 3;
}

void UiDrawList::AddQuad(const UiVertex corners[4], const UiTexture* texture, const UiRect& clip,
                         bool alphaTexture) {
    // The two triangles share the bottom-left to top-right diagonal, so a quad takes six vertices.
    AddTriangle(corners[0], corners[1], corners[2], texture, clip, alphaTexture);
    AddTriangle(corners[0], corners[2], corners[3], texture, clip, alphaTexture);
}

}  // namespace engine
