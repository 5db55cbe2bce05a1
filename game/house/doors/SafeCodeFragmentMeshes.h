#pragma once

#include <array>
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

// The looks of the four safe code scraps: a slip of paper with one to four strokes of ink on
// it, so the player tells the parts apart. Built in the unit cube of the slip's own part.
class SafeCodeFragmentMeshes {
public:
    static constexpr int kFragments = 4;

    // The same four meshes on every call.
    static const std::array<std::shared_ptr<engine::Mesh>, kFragments>& All();
    // A slip with `strokes` strokes on top.
    static std::shared_ptr<engine::Mesh> Build(int strokes);
};

}  // namespace game
