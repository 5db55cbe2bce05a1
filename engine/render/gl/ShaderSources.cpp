/*
 * Builds the GLSL text for each shading variant and numbers the variants for table look-ups. A
 * header of defines, made from the normalised variant, goes in front of one shared vertex or
 * fragment body, and the preprocessor keeps only the parts that variant needs. Normalising runs
 * before both the header and the index, so variants that would look the same get the same text and
 * the same number. The overlay has its own small fixed pair of shaders.
 */
#include "engine/render/gl/ShaderSources.h"

#include <algorithm>

namespace engine::gl {
namespace {

// Collectible and Faded define LIT as well, so they take the whole lit path and add their own step
// to it. This must agree with IsLit, or Normalised would clear features that the shader supports.
const char* Define(ShadingModel model) {
    switch (model) {
        case ShadingModel::Lit:
            return "#define LIT\n";
        case ShadingModel::Collectible:
            return "#define LIT\n#define COLLECTIBLE\n";
        case ShadingModel::Faded:
            return "#define LIT\n#define CHARLIE\n";
        case ShadingModel::Unlit:
            return "#define UNLIT\n";
        case ShadingModel::Outline:
            return "#define OUTLINE\n";
        case ShadingModel::Vision:
            return "#define VISION\n";
    }
    return "#define LIT\n";
}

bool IsLit(ShadingModel model) {
    return model == ShadingModel::Lit || model == ShadingModel::Collectible ||
           model == ShadingModel::Faded;
}

// The #version line has to come before any other GLSL, so it is written here and the shared bodies
// carry none.
std::string Header(const ShaderVariant& variant) {
    const ShaderVariant v = variant.Normalised();
    std::string header = "#version 330 core\n";
    header += Define(v.model);
    if (v.textured)
        header += "#define TEXTURED\n";
    if (v.lightmapped)
        header += "#define LIGHTMAP\n";
    if (v.falloff)
        header += "#define FALLOFF\n";
    // Written even when it is 0, because the fragment body tests it with #if and sizes its lamp
    // arrays by it; GLSL has no arrays of length 0.
    header += "#define LIGHT_COUNT " + std::to_string(v.lightCount) + "\n";
    return header;
}

// World tiling picks its axes from the normal: floors and ceilings use x and z, walls use height
// and the horizontal axis they run along. With uWorldTile (2, 0, 3), a wall point at z = 5 and
// height 1.5 gets u = 2.5 and v = 0.5. The outline offset is multiplied by clip.w to cancel the
// later perspective divide, and by 2 because the screen spans -1 to 1, so a width of 0.01 is one
// hundredth of the viewport along an axis. Normals pointing straight along the view give no
// direction and are not pushed.
constexpr const char* kVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aColor;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uLightmapST;
uniform vec4 uMainTexST;  // scale xy, offset zw
uniform float uOutlineWidth;
// Room surfaces take their texture from where they are, so a wall of any length repeats it
// instead of stretching it: x metres a repeat across (off when 0), y the height the picture
// starts at, z the height it covers [m].
uniform vec4 uWorldTile;

#if defined(LIT) || defined(VISION)
out vec3 vWorldPosition;
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIGHTMAP
out vec2 vUv2;
#endif
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vColor = aColor;
    vec3 normal = normalize(uNormalMatrix * aNormal);
#if defined(LIT) || defined(VISION)
    vWorldPosition = world.xyz;
    vNormal = normal;
#endif
#ifdef TEXTURED
    if (uWorldTile.x > 0.0) {
        vec3 side = abs(normal);
        if (side.y > 0.5)
            vUv = world.xz / uWorldTile.x;
        else
            vUv = vec2((side.x > side.z ? world.z : world.x) / uWorldTile.x,
                       (world.y - uWorldTile.y) / uWorldTile.z);
    } else {
        vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    }
#endif
#ifdef LIGHTMAP
    vUv2 = aUv2 * uLightmapST.xy + uLightmapST.zw;
#endif
    vec4 clip = uViewProjection * world;
#ifdef OUTLINE
    // A shell of constant width on screen, whatever the distance.
    vec2 pushed = (uViewProjection * vec4(normal, 0.0)).xy;
    if (dot(pushed, pushed) > 1e-10)
        clip.xy += normalize(pushed) * uOutlineWidth * 2.0 * clip.w;
#endif
    gl_Position = clip;
}
)glsl";

constexpr const char* kFragment = R"glsl(
#if defined(LIT) || defined(VISION)
in vec3 vWorldPosition;
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef LIGHTMAP
in vec2 vUv2;
#endif
in vec4 vColor;
out vec4 fragColor;

uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform sampler2D uLightmap;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
#if LIGHT_COUNT > 0
uniform vec3 uLightPosition[LIGHT_COUNT];
uniform vec3 uLightColor[LIGHT_COUNT];
uniform float uLightInverseRange[LIGHT_COUNT];
#endif

uniform float uFalloffExponent;  // falloff factor squared, in base 2
uniform vec3 uFalloffColor;
uniform float uDesaturation;
uniform float uShaderBrightness;
uniform float uCollectibleBlink;
uniform float uTransparency;
uniform float uBrightness;
uniform float uBright;
uniform vec4 uOutlineColor;

#ifdef LIT
vec3 Lamps(vec3 normal) {
    vec3 light = uAmbient;
#ifdef LIGHTMAP
    light += texture(uLightmap, vUv2).rgb;
#endif
#if LIGHT_COUNT > 0
    // A fixed count, so the loop unrolls.
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        vec3 toLight = uLightPosition[i] - vWorldPosition;
        float squared = dot(toLight, toLight);
        float inverseDistance = inversesqrt(max(squared, 1e-8));
        float reach = clamp(1.0 - squared * inverseDistance * uLightInverseRange[i], 0.0, 1.0);
        float facing = max(dot(normal, toLight) * inverseDistance, 0.0);
        light += uLightColor[i] * (facing * reach * reach);
    }
#endif
    return light;
}

// The look of the house: the dark eats the far end of a corridor, colours drained.
vec3 Falloff(vec3 color) {
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(color, vec3(grey), clamp(uDesaturation, 0.0, 1.0));
    vec3 fromCamera = uCameraPosition - vWorldPosition;
    float amount = 1.0 - exp2(-uFalloffExponent * dot(fromCamera, fromCamera));
    return mix(color, uFalloffColor, clamp(amount, 0.0, 1.0));
}
#endif

void main() {
#ifdef OUTLINE
    fragColor = uOutlineColor;
#else
#ifdef TEXTURED
    vec4 albedo = uColor * texture(uMainTex, vUv);
#else
    vec4 albedo = uColor;
#endif
    albedo.rgb = mix(albedo.rgb, vColor.rgb, vColor.a);
#ifdef UNLIT
    fragColor = albedo;
#elif defined(VISION)
    vec3 normal = normalize(vNormal);
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    float shade = 0.35 + 0.65 * abs(dot(normal, toCamera));
    float gain = uBright > 0.5 ? uBrightness : 1.0;
    fragColor = vec4(albedo.rgb * shade * gain, albedo.a);
#else
    vec3 color = albedo.rgb * Lamps(normalize(vNormal));
    float alpha = albedo.a;
#ifdef COLLECTIBLE
    color += albedo.rgb * uCollectibleBlink;
#endif
#ifdef CHARLIE
    alpha *= clamp(uTransparency, 0.0, 1.0);
#endif
    color *= 0.5 + uShaderBrightness;
#ifdef FALLOFF
    color = Falloff(color);
#endif
    fragColor = vec4(color, alpha);
#endif
#endif
}
)glsl";

}  // namespace

// Unlit and Vision keep their texture but lose the lamp features; Outline loses both, since it
// writes one flat colour. For lit models a count of 12 becomes 8 and a negative one 0. Normalising
// twice changes nothing, so callers may pass either form.
ShaderVariant ShaderVariant::Normalised() const {
    ShaderVariant v = *this;
    if (v.model == ShadingModel::Outline)
        v.textured = false;
    if (!IsLit(v.model)) {
        v.lightmapped = false;
        v.falloff = false;
        v.lightCount = 0;
    }
    v.lightCount = std::clamp(v.lightCount, 0, kMaxLights);
    return v;
}

// Packs the fields as digits of a mixed-base number. A lit model of value 0 with texture, falloff,
// no light map and 3 lamps goes 1, 2, 5, then 5 * 9 + 3 = 48. The result stays below kCount only
// while model values run from 0 to kModels - 1, so a new model or flag must change kModels or
// kCount too.
int ShaderVariant::Index() const {
    const ShaderVariant v = Normalised();
    int index = static_cast<int>(v.model);
    index = index * 2 + (v.textured ? 1 : 0);
    index = index * 2 + (v.lightmapped ? 1 : 0);
    index = index * 2 + (v.falloff ? 1 : 0);
    return index * (kMaxLights + 1) + v.lightCount;
}

// Both stages must be built from the same variant: the outputs here and the inputs in the fragment
// body sit under matching defines.
std::string VertexSource(const ShaderVariant& variant) {
    return Header(variant) + kVertex;
}

std::string FragmentSource(const ShaderVariant& variant) {
    return Header(variant) + kFragment;
}

// Takes positions from 0 to 1 across the viewport and maps them to clip space, so 0.25 becomes
// -0.5. The incoming z is dropped.
const char* OverlayVertexSource() {
    return R"glsl(#version 330 core
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0.0, 1.0); }
)glsl";
}

// Passes the colour's alpha through untouched, so any see-through effect depends on the blend
// state set by the caller.
const char* OverlayFragmentSource() {
    return R"glsl(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)glsl";
}

}  // namespace engine::gl
