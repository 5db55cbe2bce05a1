/*
 * Covers shader state shared by the whole program, the registry of shaders by name, and the
 * materials built on them. Global values and keywords are static, so tests that use them create a
 * Runtime first to start without leftovers. Materials take their defaults from a shader, and a
 * renderer makes its own copy of a shared material the first time it is asked for one to change.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

using engine::Shader;

TEST(ShaderGlobalsTest, ValuesAndKeywordsAreKeptAndReadBack) {
    engine::Runtime runtime;
    EXPECT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.0f);  // never set reads as 0
    // An unset value and a stored 0 read alike, so this is the way to tell them apart. A caller
    // can also pass its own fallback, as the next line does.
    EXPECT_FALSE(Shader::HasGlobalFloat("_FalloffFactor"));
    EXPECT_EQ(Shader::GetGlobalFloat("_ShaderBrightness", 0.5f), 0.5f);

    Shader::SetGlobalFloat("_FalloffFactor", 0.1f);
    Shader::SetGlobalFloat("_DesaturationLevel", 0.3f);
    Shader::SetGlobalColor("_FalloffColor", {0.1f, 0.0f, 0.0f, 1.0f});
    Shader::EnableKeyword("TURN_OFF_FALLOFF");
    Shader::EnableKeyword("TURN_OFF_LIGHTMAP");
    Shader::DisableKeyword("TURN_OFF_LIGHTMAP");
    // Disabling a keyword that was never enabled must be harmless.
    Shader::DisableKeyword("NEVER_ENABLED");

    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.1f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_DesaturationLevel"), 0.3f);
    EXPECT_EQ(Shader::GetGlobalColor("_FalloffColor"), glm::vec4(0.1f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Shader::IsKeywordEnabled("TURN_OFF_FALLOFF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("TURN_OFF_LIGHTMAP"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("NEVER_ENABLED"));
}

TEST(ShaderGlobalsTest, EveryRunStartsWithoutTheLastRunsValues) {
    {
        // The inner scope ends the first runtime before the second begins, so the two never
        // overlap. The globals would otherwise outlive both.
        engine::Runtime first;
        Shader::SetGlobalFloat("_Transparency", 0.2f);
        Shader::EnableKeyword("TURN_OFF_FALLOFF");
    }
    engine::Runtime second;
    EXPECT_FALSE(Shader::HasGlobalFloat("_Transparency"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("TURN_OFF_FALLOFF"));
}

TEST(ShaderRegistryTest, BuiltInShadersCarryTheirTagsAndProperties) {
    struct Case {
        const char* name;
        const char* renderType;
        bool transparent;
    };
    // Collectible has a render type of its own yet is not transparent, so the two columns have to
    // be checked separately.
    const Case cases[] = {
        {"Standard", "Opaque", false},
        {"Custom/DiffuseHighlight", "Opaque", false},
        {"Custom/Collectible", "Collectible", false},
        {"Transparent/Faded", "Transparent", true},
        {"Transparent/Diffuse", "Transparent", true},
        {"Unlit/Color", "Opaque", false},
    };
    for (const Case& c : cases) {
        Shader* shader = Shader::Find(c.name);
        ASSERT_NE(shader, nullptr) << c.name;
        EXPECT_EQ(shader->GetTag("RenderType"), c.renderType) << c.name;
        EXPECT_EQ(engine::Material(*shader).isTransparent(), c.transparent) << c.name;
    }
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    engine::Material outline("Custom/DiffuseHighlight");
    EXPECT_TRUE(outline.HasProperty("_OutlineWidth"));
    // The default width is 0, so a highlight shows no width until one is set.
    EXPECT_EQ(outline.GetFloat("_OutlineWidth"), 0.0f);
    outline.SetFloat("_OutlineWidth", 0.007f);
    EXPECT_FLOAT_EQ(outline.GetFloat("_OutlineWidth"), 0.007f);
}

TEST(ShaderRegistryTest, RedefiningAShaderKeepsPointersToIt) {
    // Registering the same name again updates the existing shader in place. The first reference
    // therefore stays valid and already reads the new default of 2.
    Shader& first = Shader::Register({"Test/Redefined", 2000, {}, {{"_Value", 1.0f}}, {}});
    Shader& second = Shader::Register({"Test/Redefined", 2000, {}, {{"_Value", 2.0f}}, {}});
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.GetFloatDefault("_Value"), 2.0f);
    EXPECT_EQ(first.subShaders().size(), 1u);  // a pass is given when none was
}

TEST(MaterialTest, UnknownShaderFallsBackToStandard) {
    // Unlike Shader::Find, which gives null for an unknown name, a material always ends up with a
    // shader it can use.
    engine::Material material("Custom/Typo");
    EXPECT_EQ(material.shader().name(), "Standard");
}

TEST(MaterialTest, RendererCopyLeavesTheSharedMaterialAlone) {
    engine::Runtime runtime;
    runtime.scenes().Register({"Test", [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Test");
    auto shared = std::make_shared<engine::Material>("Custom/DiffuseHighlight");
    auto& near = engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube, "Near", shared);
    auto& far = engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube, "Far", shared);

    // The first call to material() gives this renderer its own copy, and the width goes into that
    // copy.
    near.material().SetFloat("_OutlineWidth", 0.005f);
    EXPECT_FLOAT_EQ(near.material().GetFloat("_OutlineWidth"), 0.005f);
    EXPECT_EQ(shared->GetFloat("_OutlineWidth"), 0.0f);
    // Read through sharedMaterial(), because calling material() on this renderer would make a copy
    // and hide the sharing being tested.
    EXPECT_EQ(far.sharedMaterial(), shared.get());
    EXPECT_EQ(&near.material(), &near.material());  // copied once, then kept

    shared->SetColor({1, 0, 0, 1});
    EXPECT_EQ(near.material().color(), glm::vec4(1.0f));  // the copy does not follow
}

}  // namespace
