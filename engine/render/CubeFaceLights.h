#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {

// A lit cube drawn face by face, each face summing only the lamps that can light it: a lamp
// behind a face's plane or out of reach of the face adds nothing there, yet costs every fragment
// of the object its sums. Walls, floors and ceilings are such cubes and fill most of a frame; a
// wall's far face sees the next room's lamps, its near face only this room's. Faces that look
// away from the camera, which the GPU would cull, are left out.
class CubeFaceLights {
public:
    // Faces next to each other with the same lamps are drawn as one range.
    struct Run {
        Mesh::SubMesh part;
        int lightCount = 0;
        DrawItem::LightList lights{};  ///< indices into the frame's lights, in the item's order
    };

    // True when `item` is a whole cube with lamps, lit per fragment; `runs` then holds what to
    // draw instead of it, in the cube's own face order (empty when every face looks away).
    // `eye` is the camera's position [m] with w = 1, or for an orthographic camera the
    // direction it looks from (backwards) with w = 0.
    static bool Split(const DrawItem& item, const std::vector<FrameLight>& lights,
                      const glm::vec4& eye, std::vector<Run>& runs);

    static constexpr int kFaces = 6;
    static constexpr std::uint32_t kIndicesPerFace = 6;
};

}  // namespace engine
