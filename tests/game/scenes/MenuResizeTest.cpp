// The menu as the game builds it, drawn at window size after window size.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/MyScenes.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

struct GlyphQuad {
    engine::UiRect quad;
    glm::vec2 uvMin;  ///< atlas pixels
    glm::vec2 uvMax;
};

// Text quads of the draw list in drawing order, uvs back in atlas pixels.
std::vector<GlyphQuad> DrawnGlyphs(const engine::UiDrawList& list) {
    std::vector<GlyphQuad> glyphs;
    for (const auto& command : list.commands()) {
        if (!command.alphaTexture)
            continue;
        const glm::vec2 atlasSize{command.texture->width, command.texture->height};
        for (std::uint32_t v = command.firstVertex;
             v + 6 <= command.firstVertex + command.vertexCount; v += 6) {
            glm::vec2 low{1e9f}, high{-1e9f}, uvLow{1e9f}, uvHigh{-1e9f};
            for (std::uint32_t i = v; i < v + 6; ++i) {
                low = glm::min(low, list.vertices()[i].position);
                high = glm::max(high, list.vertices()[i].position);
                uvLow = glm::min(uvLow, list.vertices()[i].uv * atlasSize);
                uvHigh = glm::max(uvHigh, list.vertices()[i].uv * atlasSize);
            }
            glyphs.push_back({{low, high}, uvLow, uvHigh});
        }
    }
    return glyphs;
}

float CoverageUnder(const engine::UiTexture& atlas, const GlyphQuad& glyph) {
    float sum = 0.0f;
    for (int y = static_cast<int>(glyph.uvMin.y + 0.5f); y < static_cast<int>(glyph.uvMax.y + 0.5f);
         ++y) {
        for (int x = static_cast<int>(glyph.uvMin.x + 0.5f);
             x < static_cast<int>(glyph.uvMax.x + 0.5f); ++x)
            sum += atlas.pixels[static_cast<std::size_t>(y) * atlas.width + x];
    }
    return sum;
}

// A window built closed (the menu's journal) draws nothing until it opens.
bool UnderAClosedWindow(const engine::Text& text) {
    for (const engine::GameObject* at = &text.gameObject(); at; at = at->parent()) {
        if (const auto* canvas = at->GetComponent<engine::Canvas>(); canvas && !canvas->enabled())
            return true;
    }
    return false;
}

TEST(MenuResizeTest, EveryGlyphOfTheMenuIsDrawnAtAHundredWindowSizes) {
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data("menu-resize");
    testsupport::LogCapture log;
    engine::Runtime runtime;
    game::InstallGame(runtime, {data.path(), testsupport::GameTestEnvironment::ContentDirectory()});
    runtime.scenes().LoadSceneNow(game::MyScenes::MENU);
    runtime.StepFrames(1);
    const std::uint64_t clearsBefore = engine::Font::atlasClears();

    for (int step = 0; step < 100; ++step) {
        // From a small window to a 4K screen, every size giving the texts new pixel sizes.
        const int width = 640 + step * 32;
        const int height = 360 + step * 18 + (step % 3) * 7;
        engine::Application::SetScreenSize(width, height);
        runtime.StepFrames(1);
        const std::vector<GlyphQuad> drawn =
            DrawnGlyphs(engine::UiSystem::Current().BuildDrawList());

        // What every visible text lays out now, glyph by glyph, in the order it is drawn.
        std::vector<engine::LaidGlyph> expected;
        const engine::UiTexture* atlas = nullptr;
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            if (!text->enabled() || text->text.empty() || UnderAClosedWindow(*text))
                continue;
            // A closed window (a notice waiting for its moment) draws nothing.
            if (const auto* canvas = text->gameObject().GetComponentInParent<engine::Canvas>();
                canvas && !canvas->enabled())
                continue;
            atlas = engine::Font::Named(text->fontName)->atlasTexture().get();
            for (const auto& glyph : text->Layout().glyphs) {
                if (glyph.codepoint != U' ')
                    expected.push_back(glyph);
            }
        }
        ASSERT_NE(atlas, nullptr);
        ASSERT_EQ(drawn.size(), expected.size()) << width << "x" << height;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " glyph " +
                         std::to_string(i));
            ASSERT_TRUE(expected[i].drawn);
            // The draw list samples the atlas where the glyph lives now, and it holds ink there.
            EXPECT_NEAR(drawn[i].uvMin.x, expected[i].uvMin.x, 0.01f);
            EXPECT_NEAR(drawn[i].uvMin.y, expected[i].uvMin.y, 0.01f);
            EXPECT_NEAR(drawn[i].uvMax.x, expected[i].uvMax.x, 0.01f);
            EXPECT_GT(CoverageUnder(*atlas, drawn[i]), 0.0f);
        }
    }
    // A hundred sizes do not fit one atlas: it was cleared on the way and no text was lost.
    EXPECT_GT(engine::Font::atlasClears(), clearsBefore);
    EXPECT_FALSE(log.Contains("atlas"));
    game::ShutdownGame();
}

}  // namespace
