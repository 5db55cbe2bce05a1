/*
 * Draws a frame: every camera in turn, then the screen passes, then Present. Cameras without a
 * target texture draw into the output itself or, at a reduced render scale, into a smaller picture
 * that is stretched over the output afterwards. For each camera the shared draw list is rebuilt,
 * and its items go through Draw and DrawPart, which choose a shader variant, set state and
 * uniforms and issue the call. The members state_ and current_ mirror GL's state to skip redundant
 * calls, so code running between draws must change that state through the same helpers or update
 * the mirror.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeFaceLights.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {
namespace {

constexpr std::uint64_t kPurgeEveryFrames = 600;  ///< drop GPU copies nobody holds [frames]

}  // namespace

GlRenderer::GlRenderer(RenderOutput& output) : output_(output) {
    // An item's light count sizes the uniform uploads in DrawPart, so both limits have to agree.
    static_assert(ShaderVariant::kMaxLights == DrawItem::kMaxLights);
    overlayProgram_ =
        std::make_unique<GlProgram>("overlay", OverlayVertexSource(), OverlayFragmentSource());
    // The fader's quad: corners (0,0) to (1,1) of the camera's rectangle.
    const float corners[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
    glGenVertexArrays(1, &overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    // Front faces wind clockwise on screen: our world axes are left-handed.
    glFrontFace(GL_CW);
    // Equal depth passes, so a surface drawn again over itself is not rejected.
    glDepthFunc(GL_LEQUAL);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &overlayVbo_);
    glDeleteVertexArrays(1, &overlayVao_);
}

void GlRenderer::SetRenderScale(float scale) {
    // NaN would pass through clamp unchanged, so non-finite values become full scale first; a
    // scale of 3 is cut to 1.
    renderScale_ = std::isfinite(scale) ? std::clamp(scale, kMinRenderScale, 1.0f) : 1.0f;
}

// Binds and returns the framebuffer for cameras that have no target texture, and sets sceneScale_,
// which RenderCamera uses to convert their rectangles. At full scale the small picture is dropped,
// and its absence tells Render and ShowScenePicture that the output is drawn directly.
GLuint GlRenderer::BeginScenePicture(glm::ivec2 outputSize) {
    if (renderScale_ >= 1.0f) {
        scenePicture_.reset();
        sceneScale_ = glm::vec2(1.0f);
        glBindFramebuffer(GL_FRAMEBUFFER, output_.framebuffer());
        return output_.framebuffer();
    }
    const glm::ivec2 size =
        glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(outputSize) * renderScale_)));
    if (!scenePicture_ || scenePicture_->width() != size.x || scenePicture_->height() != size.y)
        scenePicture_ = std::make_unique<GlFramebuffer>(size.x, size.y, GL_NEAREST);
    // The ratio after rounding, not the requested scale: 1367x768 at 0.75 gives 1025x576, so x is
    // scaled by about 0.7498. A camera that reaches the output's edge then reaches the picture's
    // edge as well.
    sceneScale_ = glm::vec2(size) / glm::vec2(outputSize);
    glBindFramebuffer(GL_FRAMEBUFFER, scenePicture_->framebuffer());
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return scenePicture_->framebuffer();
}

// Each scene pixel becomes a block of output pixels: sharp, as a small picture blown up should be.
void GlRenderer::ShowScenePicture(glm::ivec2 outputSize) {
    if (!scenePicture_)
        return;
    // The scissor box would clip the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenePicture_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output_.framebuffer());
    glBlitFramebuffer(0, 0, scenePicture_->width(), scenePicture_->height(), 0, 0, outputSize.x,
                      outputSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, output_.framebuffer());
}

void GlRenderer::Render() {
    const glm::ivec2 size = output_.size();
    if (Application::screenWidth() != size.x || Application::screenHeight() != size.y)
        Application::SetScreenSize(size.x, size.y);
    stats_ = {};
    // The mirrored state starts afresh each frame, because screen passes run GL calls that the
    // helpers do not see.
    state_ = {};
    current_ = 0;

    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so with writing off the old depth would survive the clear.
    SetDepthWrite(true);
    glClearColor(0, 0, 0, 1);
    // The scaled picture, when there is one, is blown up over the whole output.
    sceneFramebuffer_ = BeginScenePicture(size);
    if (!scenePicture_) {
        glViewport(0, 0, size.x, size.y);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const std::vector<Camera*>& cameras = Camera::allCameras();
    // List order is drawing order: a later camera draws over an earlier one that shares its
    // picture.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        RenderCamera(*cameras[i], !OverlaidByLaterCamera(cameras, i));
    ShowScenePicture(size);

    // Bound again because the last camera may have left its target texture's framebuffer current.
    glBindFramebuffer(GL_FRAMEBUFFER, output_.framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    for (auto& pass : screenPasses_)
        pass(size);
    glBindVertexArray(0);
    output_.Present();

    if (++frames_ % kPurgeEveryFrames == 0) {
        meshes_.Purge();
        textures_.Purge();
    }
}

// The screen fader covers every camera with the same colour; a camera drawn on top of another
// into the same picture lays it once over both, so the picture below is not darkened twice.
bool GlRenderer::OverlaidByLaterCamera(const std::vector<Camera*>& cameras, std::size_t index) {
    const Camera& camera = *cameras[index];
    if (!camera.overlayColor())
        return false;
    const glm::ivec4 rect = camera.pixelRect();
    for (std::size_t later = index + 1; later < cameras.size(); ++later) {
        const Camera& above = *cameras[later];
        if (above.targetTexture != camera.targetTexture ||
            above.overlayColor() != camera.overlayColor())
            continue;
        const glm::ivec4 cover = above.pixelRect();
        // The last condition and the size tests rule out cameras that RenderCamera would skip;
        // relying on one of those would leave the overlay undrawn.
        if (cover.z > 0 && cover.w > 0 && cover.x <= rect.x && cover.y <= rect.y &&
            cover.x + cover.z >= rect.x + rect.z && cover.y + cover.w >= rect.y + rect.w &&
            (!above.targetTexture || textures_.Target(above.targetTexture)))
            return true;
    }
    return false;
}

void GlRenderer::RenderCamera(const Camera& camera, bool drawOverlay) {
    GLuint framebuffer = sceneFramebuffer_;
    glm::ivec4 rect = camera.pixelRect();
    if (camera.targetTexture) {
        GlFramebuffer* target = textures_.Target(camera.targetTexture);
        if (!target)
            return;  // released: nothing to draw into
        framebuffer = target->framebuffer();
    } else if (sceneScale_ != glm::vec2(1.0f)) {
        // Scales the two corners rather than the size, so cameras that touch still touch after
        // rounding: at 0.75 an edge shared at x = 333 becomes 250 for both. Target textures keep
        // their own resolution and skip this.
        const glm::ivec2 from(glm::round(glm::vec2(rect.x, rect.y) * sceneScale_));
        const glm::ivec2 to(glm::round(glm::vec2(rect.x + rect.z, rect.y + rect.w) * sceneScale_));
        rect = {from, to - from};
    }
    if (rect.z <= 0 || rect.w <= 0)
        return;
    ++stats_.cameras;
    // A new serial makes the per-camera uniforms of every program stale; UseProgram compares
    // against it.
    ++cameraSerial_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    // The viewport does not limit glClear; the scissor keeps the clear inside this camera's
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    // The previous camera may have ended with depth writing off, and the depth clear below needs
    // it on.
    SetDepthWrite(true);
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor: {
            const glm::vec4& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            // The colour already in the picture stays, so this camera draws on top of it.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    drawList_.Build(camera);
    // Homogeneous form: w = 0 holds the direction towards an orthographic viewer, w = 1 the
    // position of a perspective one.
    eye_ = camera.orthographic ? glm::vec4(-camera.transform().forward(), 0.0f)
                               : glm::vec4(camera.transform().position(), 1.0f);
    stats_.hiddenObjects += static_cast<int>(drawList_.culledByOcclusion());
    SetDepthTest(true);
    for (const DrawItem& item : drawList_.items())
        Draw(item, camera);
    if (drawOverlay && camera.overlayColor())
        DrawOverlay(*camera.overlayColor());
    glDisable(GL_SCISSOR_TEST);
}

// Returns the variant's program, in use and with this camera's shared uniforms set. Programs are
// built at first need, so a new variant costs a compile in the middle of a frame.
GlSceneProgram& GlRenderer::UseProgram(const ShaderVariant& variant, const Camera& camera) {
    auto& slot = programs_[static_cast<std::size_t>(variant.Index())];
    if (!slot) {
        slot = std::make_unique<GlSceneProgram>(variant);
        // No glUseProgram follows for a new program, so the GlSceneProgram constructor must leave
        // it in use.
        current_ = slot->id();
    }
    GlSceneProgram& program = *slot;
    if (current_ != program.id()) {
        glUseProgram(program.id());
        current_ = program.id();
    }
    // Uniform values stay with their program, so they are sent once per camera and not for each
    // object.
    if (program.cameraSerial == cameraSerial_)
        return program;
    program.cameraSerial = cameraSerial_;
    // Values shared by every object this camera draws.
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE,
                       glm::value_ptr(camera.viewProjectionMatrix()));
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(camera.transform().position()));
    glUniform3fv(program.ambient, 1, glm::value_ptr(RenderSettings::ambientLight()));
    const float falloffFactor = Shader::GetGlobalFloat("_FalloffFactor");
    // 1 - exp(-(f d)^2) written as 1 - exp2(-k d^2): no square root or power per fragment.
    glUniform1f(program.falloffExponent, falloffFactor * falloffFactor * 1.44269504f);
    glUniform3fv(program.falloffColor, 1,
                 glm::value_ptr(glm::vec3(Shader::GetGlobalColor("_FalloffColor"))));
    glUniform1f(program.desaturation, Shader::GetGlobalFloat("_DesaturationLevel"));
    glUniform1f(program.shaderBrightness, Shader::GetGlobalFloat("_ShaderBrightness", 0.5f));
    glUniform1f(program.collectibleBlink, Shader::GetGlobalFloat("_CollectibleBlink"));
    glUniform1f(program.transparency, Shader::GetGlobalFloat("_Transparency", 1.0f));
    glUniform1f(program.brightness, Shader::GetGlobalFloat("_Brightness", 1.0f));
    glUniform1f(program.bright, Shader::GetGlobalFloat("_Bright"));
    return program;
}

void GlRenderer::Draw(const DrawItem& item, const Camera& camera) {
    // When Split succeeds it has filled faceRuns_, and each run is drawn separately with its own
    // lights. Otherwise the whole part is drawn with the item's light list.
    if (!faceLighting_ || !CubeFaceLights::Split(item, drawList_.lights(), eye_, faceRuns_)) {
        DrawPart(item, camera, item.part, item.lightCount, item.lights);
        return;
    }
    for (const CubeFaceLights::Run& run : faceRuns_)
        DrawPart(item, camera, run.part, run.lightCount, run.lights);
}

void GlRenderer::DrawPart(const DrawItem& item, const Camera& camera, const Mesh::SubMesh& part,
                          int lightCount, const DrawItem::LightList& lightList) {
    const ShaderPass& pass = *item.pass;
    const Material& material = *item.material;
    const GLuint mainTexture = textures_.Sampled(material.mainTexture());
    const auto& lightmaps = RenderSettings::active().lightmaps;
    const int lightmapIndex = item.renderer->lightmapIndex;
    // A negative index, one past the end and an empty slot all mean that there is no lightmap.
    const bool hasLightmap = lightmapIndex >= 0 &&
                             lightmapIndex < static_cast<int>(lightmaps.size()) &&
                             lightmaps[static_cast<std::size_t>(lightmapIndex)];

    ShaderVariant variant;
    variant.model = pass.model;
    // A material that resolves to the shared white texture takes the variant that samples nothing.
    variant.textured = mainTexture != textures_.white();
    variant.lightmapped = hasLightmap && !Shader::IsKeywordEnabled("TURN_OFF_LIGHTMAP") &&
                          !material.IsKeywordEnabled("TURN_OFF_LIGHTMAP");
    variant.falloff = !Shader::IsKeywordEnabled("TURN_OFF_FALLOFF") &&
                      !material.IsKeywordEnabled("TURN_OFF_FALLOFF");
    variant.lightCount = lightCount;
    // The glUniform calls below act on the program in use, so this has to come before them.
    GlSceneProgram& program = UseProgram(variant, camera);
    SetCull(pass.cull);
    SetBlend(pass.blend == BlendMode::Alpha);
    SetDepthWrite(pass.depthWrite);

    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2
    // turns the normal (1, 1, 0) into (0.5, 1, 0) and the tangent (1, -1, 0) into (2, -1, 0),
    // whose dot product is still 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(program.color, 1, glm::value_ptr(material.color()));
    if (pass.model == ShadingModel::Outline) {
        glUniform1f(program.outlineWidth, material.GetFloat("_OutlineWidth"));
        glUniform4fv(program.outlineColor, 1, glm::value_ptr(material.GetColor("_OutlineColor")));
    }
    if (program.variant().textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mainTexture);
        glUniform4fv(program.worldTile, 1, glm::value_ptr(material.GetColor(Material::kWorldTile)));
        const glm::vec2 scale = material.GetTextureScale("_MainTex");
        const glm::vec2 offset = material.GetTextureOffset("_MainTex");
        glUniform4f(program.mainTextureScaleOffset, scale.x, scale.y, offset.x, offset.y);
    }
    if (program.variant().lightmapped) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D,
                      textures_.Sampled(lightmaps[static_cast<std::size_t>(lightmapIndex)]));
        glUniform4fv(program.lightmapScaleOffset, 1,
                     glm::value_ptr(item.renderer->lightmapScaleOffset));
        // Unit 0 is made active again, so later texture binds do not replace the lightmap's unit
        // by accident.
        glActiveTexture(GL_TEXTURE0);
    }

    if (program.variant().lightCount > 0) {
        std::array<glm::vec3, DrawItem::kMaxLights> positions{};
        std::array<glm::vec3, DrawItem::kMaxLights> colors{};
        std::array<float, DrawItem::kMaxLights> inverseRanges{};
        const auto& lights = drawList_.lights();
        for (int i = 0; i < lightCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // The item stores indices into the camera's light list, not the lights themselves.
            const FrameLight& light = lights[lightList[at]];
            positions[at] = light.position;
            colors[at] = light.color;
            // Sent as a reciprocal, so a range of 8 becomes 0.125; a range must not be zero.
            inverseRanges[at] = 1.0f / light.range;
        }
        glUniform3fv(program.lightPosition, lightCount, glm::value_ptr(positions[0]));
        glUniform3fv(program.lightColor, lightCount, glm::value_ptr(colors[0]));
        glUniform1fv(program.lightInverseRange, lightCount, inverseRanges.data());
    }

    meshes_.Bind(item.renderer->mesh);
    // The last argument is a byte offset into the bound index buffer: a part starting at index 36
    // begins at byte 144. Bind must come first, because it selects that buffer.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(std::size_t(part.indexStart) * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += part.indexCount / 3;
}

// Blends one colour over the current viewport, which RenderCamera has set to the camera's
// rectangle.
void GlRenderer::DrawOverlay(const glm::vec4& color) {
    glUseProgram(overlayProgram_->id());
    // Without this the next UseProgram could take its own program for the current one and skip the
    // switch.
    current_ = overlayProgram_->id();
    glUniform4fv(overlayProgram_->Uniform("uColor"), 1, glm::value_ptr(color));
    SetCull(CullMode::Off);
    SetBlend(true);
    SetDepthTest(false);
    SetDepthWrite(false);
    glBindVertexArray(overlayVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Only the depth test is put back here; cull, blend and depth writing are set again by each
    // DrawPart.
    SetDepthTest(true);
    ++stats_.drawCalls;
}

void GlRenderer::SetCull(CullMode mode) {
    const int wanted = static_cast<int>(mode);
    if (state_.cull == wanted)
        return;
    state_.cull = wanted;
    if (mode == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
}

void GlRenderer::SetBlend(bool on) {
    if (state_.blend == static_cast<int>(on))
        return;
    state_.blend = on;
    if (on) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque picture stays opaque: 0.5 over 1 gives 0.5 +
        // 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void GlRenderer::SetDepthWrite(bool on) {
    if (state_.depthWrite == static_cast<int>(on))
        return;
    state_.depthWrite = on;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
}

// With the test off GL writes no depth either, whatever the depth mask says.
void GlRenderer::SetDepthTest(bool on) {
    if (state_.depthTest == static_cast<int>(on))
        return;
    state_.depthTest = on;
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
