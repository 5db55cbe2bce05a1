#include "engine/render/CubeFaceLights.h"

#include <algorithm>

#include "engine/render/ShaderPass.h"

namespace engine {
namespace {

// Fragments lie on their face only to rounding; a lamp is dropped only when it is clearly out.
constexpr float kPlaneMargin = 1e-3f;   ///< how far behind a face a lamp must be to be dropped [m]
constexpr float kReachMargin = 1e-3f;   ///< how far beyond its range a face must be [m]
constexpr float kFacingMargin = 1e-4f;  ///< how clearly a face must look away to be left out

bool IsLitPerFragment(ShadingModel model) {
    return model == ShadingModel::Lit || model == ShadingModel::Collectible ||
           model == ShadingModel::Faded;
}

// The cube's faces in the order the shared cube mesh holds them: +X, -X, +Y, -Y, +Z, -Z.
glm::vec3 FaceNormal(int face) {
    glm::vec3 normal(0.0f);
    normal[face / 2] = face % 2 == 0 ? 1.0f : -1.0f;
    return normal;
}

}  // namespace

bool CubeFaceLights::Split(const DrawItem& item, const std::vector<FrameLight>& lights,
                           const glm::vec4& eye, std::vector<Run>& runs) {
    runs.clear();
    if (item.lightCount <= 0 || !item.pass || !IsLitPerFragment(item.pass->model))
        return false;
    if (item.mesh != Mesh::SharedPrimitive(PrimitiveType::Cube).get() ||
        item.part.indexStart != 0 || item.part.indexCount != kFaces * kIndicesPerFace)
        return false;

    const glm::mat3 linear(item.model);
    // A mirrored cube winds the other way on screen; which faces the GPU culls is then not ours
    // to guess, so all are drawn.
    const bool cullsLookingAway = item.pass->cull == CullMode::Back && glm::determinant(linear) > 0;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const glm::vec3 center(item.model[3]);

    for (int face = 0; face < kFaces; ++face) {
        const glm::vec3 local = FaceNormal(face);
        const glm::vec3 normal = glm::normalize(normalMatrix * local);
        const glm::vec3 faceCenter = center + linear * (local * 0.5f);
        if (cullsLookingAway) {
            const glm::vec3 toEye = eye.w > 0.5f ? glm::vec3(eye) - faceCenter : glm::vec3(eye);
            if (glm::dot(normal, toEye) < -kFacingMargin * glm::length(toEye))
                continue;
        }
        // The face's box: the unit square's corners moved like the cube.
        glm::vec3 low(0.0f);
        glm::vec3 high(0.0f);
        const int axis = face / 2;
        for (int corner = 0; corner < 4; ++corner) {
            glm::vec3 point = local * 0.5f;
            point[(axis + 1) % 3] = (corner & 1) ? 0.5f : -0.5f;
            point[(axis + 2) % 3] = (corner & 2) ? 0.5f : -0.5f;
            const glm::vec3 world = center + linear * point;
            low = corner == 0 ? world : glm::min(low, world);
            high = corner == 0 ? world : glm::max(high, world);
        }

        Run run;
        run.part = {static_cast<std::uint32_t>(face) * kIndicesPerFace, kIndicesPerFace};
        for (int i = 0; i < item.lightCount; ++i) {
            const auto at = item.lights[static_cast<std::size_t>(i)];
            const FrameLight& light = lights[at];
            if (glm::dot(normal, light.position - faceCenter) < -kPlaneMargin)
                continue;  // behind the face: it faces away from every fragment
            const glm::vec3 nearest = glm::clamp(light.position, low, high);
            if (glm::length(light.position - nearest) >= light.range + kReachMargin)
                continue;
            run.lights[static_cast<std::size_t>(run.lightCount++)] = at;
        }

        if (!runs.empty()) {
            Run& last = runs.back();
            const bool adjoining =
                last.part.indexStart + last.part.indexCount == run.part.indexStart;
            if (adjoining && last.lightCount == run.lightCount &&
                std::equal(last.lights.begin(), last.lights.begin() + last.lightCount,
                           run.lights.begin())) {
                last.part.indexCount += run.part.indexCount;
                continue;
            }
        }
        runs.push_back(run);
    }
    return true;
}

}  // namespace engine
