#include "game/house/school/ClockDial.h"

#include <cmath>
#include <numbers>

namespace game {

std::shared_ptr<engine::Mesh> ClockDial::Build() {
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr float kRadius = 0.5f;
    constexpr float kTop = 1.0f + kRaise;  // the primitive cylinder is 2 units tall
    // Twelve o'clock lies along -Z of the cylinder and clockwise runs towards -X, once the part
    // is turned to face out of the wall.
    auto rim = [&](float around) {
        const float angle = around * 2.0f * std::numbers::pi_v<float>;
        return glm::vec3(-std::sin(angle) * kRadius, kTop, -std::cos(angle) * kRadius);
    };
    for (int sector = 0; sector < kSectors; ++sector) {
        const float from = static_cast<float>(sector) / kSectors;
        const float to = static_cast<float>(sector + 1) / kSectors;
        // Two slices to a step of the painting, each marked with where its step starts, so the
        // painted shares end on the steps' edges.
        const float place = static_cast<float>(sector / kSlicesPerStep) * kStep;
        // Every slice has its own corners, so its colour ends sharply at its edges; both
        // windings, so it shows whichever way the renderer culls.
        for (const glm::vec3& corner : {glm::vec3(0.0f, kTop, 0.0f), rim(from), rim(to),
                                        glm::vec3(0.0f, kTop, 0.0f), rim(to), rim(from)}) {
            mesh->indices.push_back(static_cast<std::uint32_t>(mesh->positions.size()));
            mesh->positions.push_back(corner);
            mesh->normals.emplace_back(0.0f, 1.0f, 0.0f);
            mesh->colors.emplace_back(place, 0.0f, 0.0f, 0.0f);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace game
