// No two faces of a shipped level's building lie in one plane where the player can see them:
// the depth buffer cannot tell such faces apart and they flicker in stripes as the view moves.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "game/levels/LevelLayout.h"
#include "game/levels/LevelLoader.h"

namespace {

using game::LevelBox;

constexpr float kSamePlane = 1e-4f;  ///< faces this close count as one plane [m]
constexpr float kLeastArea = 1e-4f;  ///< a shared patch smaller than this cannot be seen [m^2]
constexpr float kOutside = 1e-3f;    ///< how far in front of a face it is looked at [m]

struct Face {
    int axis;  ///< 0 x, 1 y, 2 z: the face's normal
    int sign;  ///< +1 facing up the axis, -1 down
    float plane;
    glm::vec2 low;  ///< the face's rectangle in the other two axes
    glm::vec2 high;
    int box;
};

glm::vec2 Others(const glm::vec3& v, int axis) {
    return axis == 0 ? glm::vec2(v.y, v.z) : axis == 1 ? glm::vec2(v.x, v.z) : glm::vec2(v.x, v.y);
}

glm::vec3 Point(int axis, float plane, glm::vec2 along) {
    return axis == 0   ? glm::vec3(plane, along.x, along.y)
           : axis == 1 ? glm::vec3(along.x, plane, along.y)
                       : glm::vec3(along.x, along.y, plane);
}

bool InsideAny(const std::vector<LevelBox>& boxes, const glm::vec3& p) {
    for (const LevelBox& box : boxes) {
        if (glm::all(glm::greaterThan(p, box.min)) && glm::all(glm::lessThan(p, box.max)))
            return true;
    }
    return false;
}

// Places where two boxes show a face in the same plane, facing the same way, both in view.
std::vector<std::string> FightingFaces(game::LevelLayout layout) {
    for (LevelBox& box : layout.boxes)
        box = game::LevelLayout::Drawn(box);
    std::vector<Face> faces;
    for (int i = 0; i < static_cast<int>(layout.boxes.size()); ++i) {
        const LevelBox& box = layout.boxes[i];
        for (int axis = 0; axis < 3; ++axis) {
            faces.push_back(
                {axis, -1, box.min[axis], Others(box.min, axis), Others(box.max, axis), i});
            faces.push_back(
                {axis, +1, box.max[axis], Others(box.min, axis), Others(box.max, axis), i});
        }
    }
    std::vector<std::string> found;
    for (std::size_t a = 0; a < faces.size(); ++a) {
        for (std::size_t b = a + 1; b < faces.size(); ++b) {
            const Face& f = faces[a];
            const Face& g = faces[b];
            if (f.box == g.box || f.axis != g.axis || f.sign != g.sign ||
                std::abs(f.plane - g.plane) > kSamePlane)
                continue;
            const glm::vec2 low = glm::max(f.low, g.low);
            const glm::vec2 high = glm::min(f.high, g.high);
            const glm::vec2 size = high - low;
            if (size.x <= 0.0f || size.y <= 0.0f || size.x * size.y < kLeastArea)
                continue;
            // Seen where the space just in front of the shared patch is open.
            int open = 0;
            for (float u : {0.1f, 0.5f, 0.9f})
                for (float v : {0.1f, 0.5f, 0.9f})
                    open += !InsideAny(layout.boxes, Point(f.axis, f.plane + f.sign * kOutside,
                                                           low + size * glm::vec2(u, v)));
            if (open == 0)
                continue;
            std::ostringstream where;
            const glm::vec3 centre = Point(f.axis, f.plane, (low + high) * 0.5f);
            where << "boxes " << f.box << " (surface "
                  << static_cast<int>(layout.boxes[f.box].surface) << ") and " << g.box
                  << " (surface " << static_cast<int>(layout.boxes[g.box].surface)
                  << ") share a face facing " << (f.sign > 0 ? "+" : "-") << "xyz"[f.axis]
                  << " at (" << centre.x << ", " << centre.y << ", " << centre.z << ")";
            found.push_back(where.str());
        }
    }
    return found;
}

class CoplanarFacesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CoplanarFacesTest, NoTwoVisibleFacesShareAPlane) {
    const game::LevelLoadResult loaded =
        game::LoadLevelFile(std::string(NOKTHAR_CONTENT_DIR) + "/levels/" + GetParam());
    ASSERT_TRUE(loaded.ok());
    const std::vector<std::string> found = FightingFaces(game::LevelLayout::Build(*loaded.level));
    EXPECT_TRUE(found.empty()) << found.size() << " places, the first: " << found.front();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, CoplanarFacesTest,
                         testing::Values("mansion.level", "hospital.level", "school.level"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
