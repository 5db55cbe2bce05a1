#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ShaderPass.h"

namespace engine {

class Texture;

namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;  ///< and above: blended, drawn far to near
constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct ShaderDefinition {
    std::string name;
    int renderQueue = RenderQueue::Geometry;
    std::vector<SubShader> subShaders;
    std::map<std::string, float> floatDefaults;
    std::map<std::string, glm::vec4> colorDefaults;
};

// A named way of drawing, looked up by name like the game's content does ("Standard",
// "Custom/DiffuseHighlight"). Also home of the global shader values and keywords that every
// material sees ("_FalloffFactor", "TURN_OFF_FALLOFF"...). The globals start empty in every run.
class Shader {
public:
    // Null for a name nobody registered.
    static Shader* Find(std::string_view name);
    // Adds a shader, or redefines one of the same name in place (pointers to it stay valid).
    static Shader& Register(ShaderDefinition definition);
    static std::vector<std::string> RegisteredNames();

    const std::string& name() const { return definition_.name; }
    int renderQueue() const { return definition_.renderQueue; }
    // The tag of the first sub-shader; empty when absent.
    const std::string& GetTag(const std::string& tag) const;
    const std::vector<SubShader>& subShaders() const { return definition_.subShaders; }
    // With an empty tag the first sub-shader serves every object.
    const SubShader* FindSubShader(const std::string& tag, const std::string& value) const;
    bool HasFloatDefault(const std::string& property) const;
    float GetFloatDefault(const std::string& property, float fallback = 0.0f) const;
    bool HasColorDefault(const std::string& property) const;
    glm::vec4 GetColorDefault(const std::string& property, glm::vec4 fallback) const;

    // Global values: 0 / transparent black when never set, as a shader would read them.
    static void SetGlobalFloat(const std::string& property, float value);
    static float GetGlobalFloat(const std::string& property);
    static float GetGlobalFloat(const std::string& property, float whenUnset);
    static bool HasGlobalFloat(const std::string& property);
    static void SetGlobalColor(const std::string& property, const glm::vec4& value);
    static glm::vec4 GetGlobalColor(const std::string& property);
    static glm::vec4 GetGlobalColor(const std::string& property, const glm::vec4& whenUnset);
    static bool HasGlobalColor(const std::string& property);
    static void SetGlobalTexture(const std::string& property, std::shared_ptr<Texture> texture);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& property);
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    // Detail cap for shaders that offer cheaper variants [shader level of detail].
    static void SetGlobalMaximumLOD(int lod);
    static int globalMaximumLOD();
    static void ResetGlobals();

private:
    explicit Shader(ShaderDefinition definition) : definition_(std::move(definition)) {}
    static void RegisterBuiltins();

    ShaderDefinition definition_;
};

}  // namespace engine
