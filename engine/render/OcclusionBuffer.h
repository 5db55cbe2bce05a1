#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// A coarse depth picture of the big solid boxes in a camera's view (walls, floors, ceilings),
// drawn on the CPU so that what lies wholly behind them is never sent to the GPU. Conservative:
// a cell holds a depth only where one box face covers it completely, and a box counts as hidden
// only when every cell it could touch is nearer.
class OcclusionBuffer {
public:
    static constexpr int kWidth = 160;  ///< cells across the camera's view
    static constexpr int kHeight = 90;  ///< cells down the camera's view

    // Empty, for a camera seeing through `viewProjection` (clip depth -1..1) from `eye`: its
    // position [m] with w = 1, or for an orthographic camera the direction it looks from
    // (backwards) with w = 0.
    void Reset(const glm::mat4& viewProjection, const glm::vec4& eye);
    // A solid box: the unit cube (corners at +-0.5) moved, turned and scaled by `model`. Only its
    // faces that look at the camera are drawn, as the GPU does with back faces culled.
    void AddBox(const glm::mat4& model);
    // True when `box` [world m] lies wholly behind what has been added.
    bool Hides(const Bounds& box) const;

    bool empty() const { return boxes_ == 0; }
    float DepthAt(int x, int y) const { return depth_[Cell(x, y)]; }  ///< clip depth; 1+ is open

private:
    static std::size_t Cell(int x, int y) { return std::size_t(y) * kWidth + std::size_t(x); }
    // x, y in cells from the bottom left; z the clip depth.
    static glm::vec3 Project(const glm::vec4& clip);
    void FillPolygon(const std::vector<glm::vec3>& polygon);

    glm::mat4 viewProjection_{1.0f};
    glm::vec4 eye_{0.0f, 0.0f, 0.0f, 1.0f};
    std::array<float, std::size_t(kWidth) * kHeight> depth_{};
    int boxes_ = 0;
    std::vector<glm::vec4> clipped_;  ///< scratch, kept to save allocations
    std::vector<glm::vec3> polygon_;
    std::vector<unsigned char> inside_;
};

}  // namespace engine
