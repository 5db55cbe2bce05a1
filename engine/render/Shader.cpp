/*
 * Holds two process-wide stores: a registry of shaders by name, and the global values and
 * keywords. Find and Register both make sure the built-ins are added before they touch the
 * registry, whose entries are redefined but never removed. Global reads and writes go through
 * CurrentGlobals, which swaps in an empty set when the runtime's generation changes, while the
 * registry lasts from run to run.
 */
#include "engine/render/Shader.h"

#include <set>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Registry {
    // The transparent comparison lets Find search with a string_view without building a string.
    // Holding each shader by pointer keeps its address fixed for callers.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    bool builtinsAdded = false;
};
Registry& ShaderRegistry() {
    static Registry registry;
    return registry;
}

struct Globals {
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, glm::vec4> colors;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::set<std::string, std::less<>> keywords;
    int maximumLOD = 100000;
    std::uint64_t generation = 0;
};
// One set per run: a fresh runtime starts with no globals set.
Globals& CurrentGlobals() {
    static Globals globals;
    const std::uint64_t generation = Runtime::generation();
    if (globals.generation != generation) {
        globals = Globals{};
        // Without this stamp the next call would see a mismatch again and wipe what had just been
        // set.
        globals.generation = generation;
    }
    return globals;
}

// GetTag returns a reference, so the answer for a missing tag needs a string that outlives the
// call.
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

const std::string& SubShader::GetTag(const std::string& tag) const {
    auto found = tags.find(tag);
    return found == tags.end() ? EmptyString() : found->second;
}

Shader* Shader::Find(std::string_view name) {
    Registry& registry = ShaderRegistry();
    if (!registry.builtinsAdded) {
        // Set before the call, so a Find or Register made from inside RegisterBuiltins does not
        // start it again.
        registry.builtinsAdded = true;
        RegisterBuiltins();
    }
    auto found = registry.shaders.find(name);
    return found == registry.shaders.end() ? nullptr : found->second.get();
}

Shader& Shader::Register(ShaderDefinition definition) {
    Registry& registry = ShaderRegistry();
    // Built-ins go in first, so a caller's shader of the same name redefines the built-in instead
    // of being redefined by it later.
    if (!registry.builtinsAdded) {
        registry.builtinsAdded = true;
        RegisterBuiltins();
    }
    // A definition without sub-shaders gets one with no tags and a single default pass: lit, back
    // faces culled, opaque, writing depth.
    if (definition.subShaders.empty())
        definition.subShaders.push_back(SubShader{{}, {ShaderPass{}}});
    auto found = registry.shaders.find(definition.name);
    if (found != registry.shaders.end()) {
        // The Shader object stays, but its old definition is replaced: sub-shader pointers and tag
        // references taken from it earlier are no longer valid.
        found->second->definition_ = std::move(definition);
        return *found->second;
    }
    // Copied out first, because the definition is moved from on the next line.
    std::string name = definition.name;
    auto shader = std::unique_ptr<Shader>(new Shader(std::move(definition)));
    Shader& added = *shader;
    registry.shaders.emplace(std::move(name), std::move(shader));
    return added;
}

// Names come out sorted, as the registry is an ordered map.
std::vector<std::string> Shader::RegisteredNames() {
    Find("");  // makes sure the built-ins are there
    std::vector<std::string> names;
    for (const auto& [name, shader] : ShaderRegistry().shaders)
        names.push_back(name);
    return names;
}

const std::string& Shader::GetTag(const std::string& tag) const {
    return definition_.subShaders.empty() ? EmptyString() : definition_.subShaders[0].GetTag(tag);
}

// The first match in definition order wins. A missing tag reads as empty, so an empty value
// matches a sub-shader that lacks the tag.
const SubShader* Shader::FindSubShader(const std::string& tag, const std::string& value) const {
    if (tag.empty())
        return definition_.subShaders.empty() ? nullptr : &definition_.subShaders[0];
    for (const SubShader& sub : definition_.subShaders) {
        if (sub.GetTag(tag) == value)
            return &sub;
    }
    return nullptr;
}

bool Shader::HasFloatDefault(const std::string& property) const {
    return definition_.floatDefaults.contains(property);
}

float Shader::GetFloatDefault(const std::string& property, float fallback) const {
    auto found = definition_.floatDefaults.find(property);
    return found == definition_.floatDefaults.end() ? fallback : found->second;
}

bool Shader::HasColorDefault(const std::string& property) const {
    return definition_.colorDefaults.contains(property);
}

glm::vec4 Shader::GetColorDefault(const std::string& property, glm::vec4 fallback) const {
    auto found = definition_.colorDefaults.find(property);
    return found == definition_.colorDefaults.end() ? fallback : found->second;
}

void Shader::SetGlobalFloat(const std::string& property, float value) {
    CurrentGlobals().floats[property] = value;
}

float Shader::GetGlobalFloat(const std::string& property) {
    return GetGlobalFloat(property, 0.0f);
}

float Shader::GetGlobalFloat(const std::string& property, float whenUnset) {
    const Globals& globals = CurrentGlobals();
    auto found = globals.floats.find(property);
    return found == globals.floats.end() ? whenUnset : found->second;
}

// Also true for a property set to 0, which the one-argument GetGlobalFloat cannot tell from one
// never set.
bool Shader::HasGlobalFloat(const std::string& property) {
    return CurrentGlobals().floats.contains(property);
}

void Shader::SetGlobalColor(const std::string& property, const glm::vec4& value) {
    CurrentGlobals().colors[property] = value;
}

glm::vec4 Shader::GetGlobalColor(const std::string& property) {
    return GetGlobalColor(property, glm::vec4(0.0f));
}

glm::vec4 Shader::GetGlobalColor(const std::string& property, const glm::vec4& whenUnset) {
    const Globals& globals = CurrentGlobals();
    auto found = globals.colors.find(property);
    return found == globals.colors.end() ? whenUnset : found->second;
}

bool Shader::HasGlobalColor(const std::string& property) {
    return CurrentGlobals().colors.contains(property);
}

// The globals share ownership of the texture until it is replaced or the set is cleared. A null
// texture is stored, but reads back just like an unset one.
void Shader::SetGlobalTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    CurrentGlobals().textures[property] = std::move(texture);
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& property) {
    const Globals& globals = CurrentGlobals();
    auto found = globals.textures.find(property);
    return found == globals.textures.end() ? nullptr : found->second;
}

// Keywords are a set, not a count: after enabling one twice, a single DisableKeyword turns it off.
void Shader::EnableKeyword(const std::string& keyword) {
    CurrentGlobals().keywords.insert(keyword);
}

void Shader::DisableKeyword(const std::string& keyword) {
    CurrentGlobals().keywords.erase(keyword);
}

bool Shader::IsKeywordEnabled(const std::string& keyword) {
    return CurrentGlobals().keywords.contains(keyword);
}

void Shader::SetGlobalMaximumLOD(int lod) {
    CurrentGlobals().maximumLOD = lod;
}

int Shader::globalMaximumLOD() {
    return CurrentGlobals().maximumLOD;
}

// Clears values, textures and keywords and puts the LOD cap back to 100000; registered shaders
// stay. The generation is carried over so that CurrentGlobals still takes the set as belonging to
// this run.
void Shader::ResetGlobals() {
    Globals& globals = CurrentGlobals();
    const std::uint64_t generation = globals.generation;
    globals = Globals{};
    globals.generation = generation;
}

}  // namespace engine
