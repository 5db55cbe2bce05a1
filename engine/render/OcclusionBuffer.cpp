#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kOpen = std::numeric_limits<float>::infinity();  ///< a cell nothing covers
constexpr float kSmallestFace = 0.25f;  ///< faces smaller than this hide nothing [cells^2]
constexpr float kDepthSlack = 1e-5f;    ///< rounding allowed for in a depth comparison [clip z]

const glm::vec3 kCorners[8] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                               {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                               {0.5f, 0.5f, 0.5f},    {-0.5f, 0.5f, 0.5f}};
// Each face's corners in order round its edge.
const int kFaces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                          {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};

// In front of the near plane (clip depth above -1).
float NearDistance(const glm::vec4& clip) {
    return clip.z + clip.w;
}

}  // namespace

void OcclusionBuffer::Reset(const glm::mat4& viewProjection, const glm::vec4& eye) {
    viewProjection_ = viewProjection;
    eye_ = eye;
    depth_.fill(kOpen);
    boxes_ = 0;
}

glm::vec3 OcclusionBuffer::Project(const glm::vec4& clip) {
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * kWidth, (ndc.y * 0.5f + 0.5f) * kHeight, ndc.z};
}

void OcclusionBuffer::AddBox(const glm::mat4& model) {
    std::array<glm::vec3, 8> world;
    std::array<glm::vec4, 8> clip;
    for (int i = 0; i < 8; ++i) {
        world[i] = glm::vec3(model * glm::vec4(kCorners[i], 1.0f));
        clip[i] = viewProjection_ * glm::vec4(world[i], 1.0f);
    }
    const glm::vec3 center(model[3]);
    bool added = false;
    for (const auto& face : kFaces) {
        const glm::vec3 faceCenter =
            (world[face[0]] + world[face[1]] + world[face[2]] + world[face[3]]) * 0.25f;
        glm::vec3 outward =
            glm::cross(world[face[1]] - world[face[0]], world[face[3]] - world[face[0]]);
        if (glm::dot(outward, faceCenter - center) < 0.0f)
            outward = -outward;
        const glm::vec3 toEye = glm::vec3(eye_) - faceCenter * eye_.w;
        if (glm::dot(outward, toEye) <= 0.0f)
            continue;  // turned away: culled on the GPU too

        // The part of the face in front of the near plane.
        clipped_.clear();
        for (int i = 0; i < 4; ++i) {
            const glm::vec4& a = clip[face[i]];
            const glm::vec4& b = clip[face[(i + 1) % 4]];
            const float da = NearDistance(a);
            const float db = NearDistance(b);
            if (da >= 0.0f)
                clipped_.push_back(a);
            if ((da >= 0.0f) != (db >= 0.0f))
                clipped_.push_back(a + (b - a) * (da / (da - db)));
        }
        if (clipped_.size() < 3)
            continue;
        polygon_.clear();
        for (const glm::vec4& point : clipped_) {
            if (point.w <= 1e-6f)
                break;
            polygon_.push_back(Project(point));
        }
        if (polygon_.size() != clipped_.size())
            continue;
        FillPolygon(polygon_);
        added = true;
    }
    if (added)
        ++boxes_;
}

void OcclusionBuffer::FillPolygon(const std::vector<glm::vec3>& polygon) {
    // Twice the signed area, and the depth plane z = centre + gx x + gy y (Newell's normal).
    glm::vec3 normal(0.0f);
    glm::vec3 centroid(0.0f);
    glm::vec2 low(kOpen);
    glm::vec2 high(-kOpen);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec3& a = polygon[i];
        const glm::vec3& b = polygon[(i + 1) % polygon.size()];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
        centroid += a;
        low = glm::min(low, glm::vec2(a));
        high = glm::max(high, glm::vec2(a));
    }
    if (std::abs(normal.z) < 2.0f * kSmallestFace)
        return;  // edge on, or too small to hide a thing
    centroid /= static_cast<float>(polygon.size());
    const float gx = -normal.x / normal.z;
    const float gy = -normal.y / normal.z;
    const float winding = normal.z > 0.0f ? 1.0f : -1.0f;

    // Grid corners that can be inside; a cell is filled when all four of its corners are.
    const int x0 = std::max(0, static_cast<int>(std::ceil(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(low.y)));
    const int x1 = std::min(kWidth, static_cast<int>(std::floor(high.x)));
    const int y1 = std::min(kHeight, static_cast<int>(std::floor(high.y)));
    if (x1 <= x0 || y1 <= y0)
        return;
    const int across = x1 - x0 + 1;
    inside_.assign(std::size_t(across) * std::size_t(y1 - y0 + 1), 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec3& a = polygon[i];
        const glm::vec3& b = polygon[(i + 1) % polygon.size()];
        // Which side of the edge a corner is on, as a plane in x and y.
        const float ex = (b.x - a.x) * winding;
        const float ey = (b.y - a.y) * winding;
        for (int y = y0; y <= y1; ++y) {
            unsigned char* row = &inside_[std::size_t(y - y0) * std::size_t(across)];
            // Inside is to the left of every edge, walking the polygon anticlockwise.
            const float side =
                -ey * (static_cast<float>(x0) - a.x) + ex * (static_cast<float>(y) - a.y);
            for (int x = 0; x < across; ++x) {
                if (side - ey * static_cast<float>(x) < 0.0f)
                    row[x] = 0;
            }
        }
    }
    // The face's farthest depth over a cell is at one of its corners.
    const float cornerRise = std::max(gx, 0.0f) + std::max(gy, 0.0f);
    for (int y = y0; y < y1; ++y) {
        const unsigned char* below = &inside_[std::size_t(y - y0) * std::size_t(across)];
        const unsigned char* above = below + across;
        for (int x = x0; x < x1; ++x) {
            const int at = x - x0;
            if (!(below[at] & below[at + 1] & above[at] & above[at + 1]))
                continue;
            const float depth = centroid.z + gx * (static_cast<float>(x) - centroid.x) +
                                gy * (static_cast<float>(y) - centroid.y) + cornerRise;
            float& cell = depth_[Cell(x, y)];
            cell = std::min(cell, depth);
        }
    }
}

bool OcclusionBuffer::Hides(const Bounds& box) const {
    if (boxes_ == 0)
        return false;
    glm::vec2 low(kOpen);
    glm::vec2 high(-kOpen);
    float nearest = kOpen;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner = box.center + box.extents * kCorners[i] * 2.0f;
        const glm::vec4 clip = viewProjection_ * glm::vec4(corner, 1.0f);
        if (NearDistance(clip) <= 0.0f || clip.w <= 1e-6f)
            return false;  // reaches the camera's near plane: nothing can be in front
        const glm::vec3 cell = Project(clip);
        low = glm::min(low, glm::vec2(cell));
        high = glm::max(high, glm::vec2(cell));
        nearest = std::min(nearest, cell.z);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(kWidth, static_cast<int>(std::ceil(high.x)));
    const int y1 = std::min(kHeight, static_cast<int>(std::ceil(high.y)));
    if (x1 <= x0 || y1 <= y0)
        return false;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (depth_[Cell(x, y)] + kDepthSlack >= nearest)
                return false;
        }
    }
    return true;
}

}  // namespace engine
