#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {
namespace {

const char* Define(ShadingModel model) {
    switch (model) {
        case ShadingModel::Lit:
            return "#define LIT\n";
        case ShadingModel::Collectible:
            return "#define LIT\n#define COLLECTIBLE\n";
        case ShadingModel::Charlie:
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

constexpr const char* kVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uLightmapST;
uniform float uOutlineWidth;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vUv = aUv;
    vUv2 = aUv2 * uLightmapST.xy + uLightmapST.zw;
    vec4 clip = uViewProjection * world;
#ifdef OUTLINE
    // A shell of constant width on screen, whatever the distance.
    vec2 pushed = (uViewProjection * vec4(vNormal, 0.0)).xy;
    if (dot(pushed, pushed) > 1e-10)
        clip.xy += normalize(pushed) * uOutlineWidth * 2.0 * clip.w;
#endif
    gl_Position = clip;
}
)glsl";

constexpr const char* kFragment = R"glsl(
const int kMaxLights = 8;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv2;
out vec4 fragColor;

uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform sampler2D uLightmap;
uniform bool uHasLightmap;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightPosition[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
uniform float uLightRange[kMaxLights];

uniform bool uFalloffOn;
uniform bool uLightmapOn;
uniform float uFalloffFactor;
uniform vec3 uFalloffColor;
uniform float uDesaturation;
uniform float uShaderBrightness;
uniform float uCollectibleBlink;
uniform float uCharlieTransparency;
uniform float uBrightness;
uniform float uBright;
uniform vec4 uOutlineColor;

vec3 Lamps(vec3 normal) {
    vec3 light = uAmbient;
    if (uHasLightmap && uLightmapOn)
        light += texture(uLightmap, vUv2).rgb;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPosition[i] - vWorldPosition;
        float distance = length(toLight);
        float reach = clamp(1.0 - distance / uLightRange[i], 0.0, 1.0);
        float facing = max(dot(normal, toLight / max(distance, 1e-4)), 0.0);
        light += uLightColor[i] * facing * reach * reach;
    }
    return light;
}

// The look of the house: the dark eats the far end of a corridor, colours drained.
vec3 Falloff(vec3 color) {
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(color, vec3(grey), clamp(uDesaturation, 0.0, 1.0));
    float distance = length(uCameraPosition - vWorldPosition);
    float amount = 1.0 - exp(-pow(uFalloffFactor * distance, 2.0));
    return mix(color, uFalloffColor, clamp(amount, 0.0, 1.0));
}

void main() {
#ifdef OUTLINE
    fragColor = uOutlineColor;
#else
    vec4 albedo = uColor * texture(uMainTex, vUv);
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
    alpha *= clamp(uCharlieTransparency, 0.0, 1.0);
#endif
    color *= 0.5 + uShaderBrightness;
    if (uFalloffOn)
        color = Falloff(color);
    fragColor = vec4(color, alpha);
#endif
#endif
}
)glsl";

}  // namespace

std::string VertexSource(ShadingModel model) {
    return std::string("#version 330 core\n") + Define(model) + kVertex;
}

std::string FragmentSource(ShadingModel model) {
    return std::string("#version 330 core\n") + Define(model) + kFragment;
}

const char* OverlayVertexSource() {
    return R"glsl(#version 330 core
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0.0, 1.0); }
)glsl";
}

const char* OverlayFragmentSource() {
    return R"glsl(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)glsl";
}

}  // namespace engine::gl
