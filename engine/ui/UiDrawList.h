#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiTexture.h"

namespace engine {

struct UiVertex {
    glm::vec2 position;  ///< screen pixels, origin bottom-left [px]
    glm::vec2 uv;        ///< texture coordinates from the top-left
    glm::vec4 color;     ///< straight (not premultiplied) alpha
};

// A run of triangles sharing one texture and clip rectangle.
struct UiDrawCommand {
    const UiTexture* texture = nullptr;  ///< null: untextured (solid colour)
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  ///< a multiple of three
    UiRect clip;                    ///< scissor rectangle [px]
    bool alphaTexture = false;      ///< the texture holds coverage only (glyphs)
};

// What the interface draws in one frame, back to front: triangles grouped into commands in
// the order they must be drawn. A backend needs nothing else.
class UiDrawList {
public:
    void Clear();
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c,
                     const UiTexture* texture, const UiRect& clip, bool alphaTexture);
    // A quad from its corners: bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UiVertex corners[4], const UiTexture* texture, const UiRect& clip,
                 bool alphaTexture);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }
    glm::ivec2 screenSize{0, 0};  ///< [px]

private:
    std::vector<UiVertex> vertices_;
    std::vector<UiDrawCommand> commands_;
};

}  // namespace engine
