/*
 * Builds the sorted list of draws for one camera. Build gathers the shining lamps, culls renderers
 * by layer and view, and adds solid cubes to the occlusion buffer. Only then does it test the
 * survivors against that buffer and expand each into one item per material slot and pass, with its
 * lamps chosen. Items refer to lamps by index, so items and lamps belong to the same Build and are
 * replaced together by the next one.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace engine {

void DrawList::Build(const Camera& camera) {
    items_.clear();
    lights_.clear();
    culledByView_ = 0;
    culledByOcclusion_ = 0;

    for (const Light* light : Light::allLights()) {
        // Dropping lamps without range here also protects SelectLights, which divides by the
        // range.
        if (!light->ShinesInActiveSet() || light->intensity <= 0.0f || light->range <= 0.0f)
            continue;
        lights_.push_back(
            {light->transform().position(), light->color * light->intensity, light->range});
    }

    const glm::mat4 view = camera.worldToCameraMatrix();
    const glm::mat4 viewProjection = camera.projectionMatrix() * view;
    const Frustum frustum(viewProjection);
    Shader* replacement = camera.replacementShader();
    const std::string& tag = camera.replacementTag();

    candidates_.clear();
    const glm::vec3 eyePosition = camera.transform().position();
    const glm::vec3 backwards = -camera.transform().forward();
    // The buffer must have this camera's view before the first AddBox below. The fourth component
    // tells a position (1) from a direction (0).
    occlusion_.Reset(viewProjection, camera.orthographic ? glm::vec4(backwards, 0.0f)
                                                         : glm::vec4(eyePosition, 1.0f));
    // The first of two loops: every occluder has to be in the buffer before anything is tested, or
    // the result would depend on the order of the renderers.
    for (const MeshRenderer* renderer : MeshRenderer::allRenderers()) {
        if (!renderer->mesh || renderer->sharedMaterials.empty())
            continue;
        if (!camera.DrawsLayer(renderer->gameObject().layer()))
            continue;
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        const Bounds bounds = renderer->mesh->bounds().Transformed(model);
        if (!frustum.Intersects(bounds)) {
            ++culledByView_;
            continue;
        }
        candidates_.push_back({renderer, model, bounds});
        if (occlusionCulling && IsOccluder(*renderer, replacement, tag))
            occlusion_.AddBox(model);
    }
    for (const Candidate& candidate : candidates_) {
        if (occlusion_.Hides(candidate.bounds)) {
            ++culledByOcclusion_;
            continue;
        }
        AddItems(candidate, view, replacement, tag);
    }

    // Orders by queue, then depth, then renderer, then pass. Comparing renderers keeps two objects
    // at equal depth from interleaving their passes. Within one renderer and queue, pass goes
    // before slot: slots A and B with two passes each are drawn A0, B0, A1, B1, as the stable sort
    // keeps the slot order on ties.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue)
            return a.queue < b.queue;
        // Near-to-far lets the depth test reject covered opaque fragments early; blending needs
        // the far surfaces in the picture first.
        const bool blended = a.queue >= RenderQueue::Transparent;
        if (a.renderer != b.renderer && a.viewDepth != b.viewDepth)
            return blended ? a.viewDepth > b.viewDepth : a.viewDepth < b.viewDepth;
        if (a.renderer != b.renderer)
            return a.renderer < b.renderer;
        return a.passIndex < b.passIndex;
    });
}

// Every material must have at least one solid pass; a single null, unmatched or blended one leaves
// a part that can be seen through, so the whole cube is refused. Only the shared cube mesh
// qualifies, since AddBox gets nothing but the model matrix.
bool DrawList::IsOccluder(const MeshRenderer& renderer, const Shader* replacement,
                          const std::string& tag) {
    if (renderer.mesh != Mesh::SharedPrimitive(PrimitiveType::Cube))
        return false;
    for (const auto& material : renderer.sharedMaterials) {
        if (!material)
            return false;
        // Must choose the sub-shader just as AddItems does, or a cube could hide things without
        // being drawn solid itself.
        const SubShader* sub = replacement
                                   ? replacement->FindSubShader(tag, material->shader().GetTag(tag))
                                   : material->shader().FindSubShader({}, {});
        if (!sub)
            return false;
        const bool solid = std::any_of(sub->passes.begin(), sub->passes.end(), [](auto& pass) {
            return pass.blend == BlendMode::Opaque && pass.depthWrite &&
                   pass.cull != CullMode::Front && pass.model != ShadingModel::Outline;
        });
        if (!solid)
            return false;
    }
    return true;
}

void DrawList::AddItems(const Candidate& candidate, const glm::mat4& view, Shader* replacement,
                        const std::string& tag) {
    const MeshRenderer* renderer = candidate.renderer;
    const Bounds& bounds = candidate.bounds;
    DrawItem base;
    base.renderer = renderer;
    base.mesh = renderer->mesh.get();
    base.model = candidate.model;
    base.viewDepth = (view * glm::vec4(bounds.center, 1.0f)).z;
    // Lamps are chosen once for the whole object; each slot and pass copies the same list.
    SelectLights(base, bounds.center, bounds.extents);

    const std::size_t parts = renderer->mesh->subMeshCount();
    // With 3 parts and 1 material, the last material is reused for parts 1 and 2. With more
    // materials than parts, the loop runs on through the extra materials. Build has already
    // skipped empty material lists, so size() - 1 can't wrap.
    const std::size_t slots = std::max(parts, renderer->sharedMaterials.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const Material* material =
            renderer->sharedMaterials[std::min(slot, renderer->sharedMaterials.size() - 1)].get();
        if (!material)
            continue;
        const SubShader* sub = replacement
                                   ? replacement->FindSubShader(tag, material->shader().GetTag(tag))
                                   : material->shader().FindSubShader({}, {});
        if (!sub)
            continue;
        DrawItem item = base;
        item.part = renderer->mesh->GetSubMesh(slot);
        item.material = material;
        item.queue = material->renderQueue();
        for (std::size_t p = 0; p < sub->passes.size(); ++p) {
            // Points into the shader's own passes, which must stay in place while the list is in
            // use.
            item.pass = &sub->passes[p];
            item.passIndex = static_cast<int>(p);
            items_.push_back(item);
        }
    }
}

// Keeps the strongest kMaxLights lamps by insertion into a sorted array, with `strength` and
// `item.lights` moving in step.
void DrawList::SelectLights(DrawItem& item, const glm::vec3& center,
                            const glm::vec3& extents) const {
    // The lamps whose reach touches the object's box, strongest at the box first.
    std::array<float, DrawItem::kMaxLights> strength{};
    item.lightCount = 0;
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        const FrameLight& light = lights_[i];
        // The box's point closest to the lamp; for a lamp inside the box it is the lamp itself, so
        // the distance is 0 and the strength full.
        const glm::vec3 nearest = glm::clamp(light.position, center - extents, center + extents);
        const float distance = glm::length(light.position - nearest);
        if (distance >= light.range)
            continue;
        const glm::vec3& c = light.color;
        // The brightest channel, fading linearly to 0 at the range: channel 2, range 10 and
        // distance 4 give 2 * 0.6 = 1.2.
        const float value = std::max({c.r, c.g, c.b}) * (1.0f - distance / light.range);
        int at = item.lightCount;
        // When full, a lamp must beat the weakest one, whose place is then overwritten; lightCount
        // stays the same.
        if (at == DrawItem::kMaxLights) {
            if (value <= strength[at - 1])
                continue;
            --at;
        } else {
            ++item.lightCount;
        }
        // Weaker lamps shift down one place: putting 2 into 3, 1 gives 3, 2, 1. Equal strengths
        // stay put, so the earlier lamp comes first.
        while (at > 0 && strength[at - 1] < value) {
            strength[at] = strength[at - 1];
            item.lights[at] = item.lights[at - 1];
            --at;
        }
        strength[at] = value;
        item.lights[at] = static_cast<std::uint16_t>(i);
    }
}

}  // namespace engine
