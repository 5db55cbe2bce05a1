/*
 * Checks what the UI hands to the renderer: the vertices and commands of the draw list, the glyph
 * quads of a text layout and the coloured runs parsed from markup. The first two tests place
 * elements on the fixture's canvas and build the draw list from them; the last calls the parser
 * alone and needs no canvas. Expected positions are screen pixels on a 1920 x 1080 screen with y
 * growing upwards. Vertex checks rely on elements being drawn in the order they were created, six
 * vertices to a plain quad.
 */
#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::UiDrawList;

// Five elements are made and four are drawn. The vertex ranges are 0 to 5 for the background, 6 to
// 11 for the bar, 12 to 17 for the faded one and 18 to 23 for the locked one, so adding or
// reordering elements shifts the indices below.
TEST_F(UiFixture, ImagesDrawBackToFrontWithTheirFillGroupAlphaAndDisabledLook) {
    auto& background =
        Element("Background", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f});
    background.GetComponent<engine::Image>()->color = {0.1f, 0.0f, 0.0f, 1.0f};
    auto& bar = Element("Stars", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 80.0f});
    auto* stars = bar.GetComponent<engine::Image>();
    stars->type = engine::ImageType::Filled;
    stars->fillAmount = 0.35f;
    auto& faded = Element("Faded", nullptr, {0.5f, 0.5f}, {0.0f, 300.0f}, {100.0f, 100.0f});
    faded.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& locked = Element("Locked", nullptr, {0.5f, 0.5f}, {0.0f, -300.0f}, {100.0f, 100.0f});
    auto& lockedButton = locked.AddComponent<engine::Button>();
    lockedButton.SetInteractable(false);
    // Applies the disabled colour at once; no frame is stepped in this test, so a fade would not
    // have advanced.
    lockedButton.RefreshLook();
    auto& invisible = Element("Invisible", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    invisible.AddComponent<engine::CanvasGroup>().alpha = 0.0f;

    const UiDrawList& list = engine::UiSystem::Current().BuildDrawList();
    EXPECT_EQ(list.screenSize, glm::ivec2(1920, 1080));
    ASSERT_EQ(list.commands().size(), 1u) << "untextured quads share one command";
    EXPECT_EQ(list.vertices().size(), 4u * 6u) << "the fully transparent one is skipped";
    const auto& v = list.vertices();
    EXPECT_EQ(v[0].color, glm::vec4(0.1f, 0.0f, 0.0f, 1.0f)) << "the background first";
    float barMin = 1e9f, barMax = -1e9f;
    // The bar is 400 wide around x = 960, so it starts at 760; a fill of 0.35 keeps 140 px and
    // ends it at 900.
    for (int i = 6; i < 12; ++i) {
        barMin = std::min(barMin, v[i].position.x);
        barMax = std::max(barMax, v[i].position.x);
    }
    EXPECT_FLOAT_EQ(barMin, 760.0f);
    EXPECT_FLOAT_EQ(barMax, 760.0f + 400.0f * 0.35f);
    // The group's alpha of 0.5 is multiplied into the vertex colour, so fading needs no separate
    // command.
    EXPECT_FLOAT_EQ(v[12].color.a, 0.5f);
    EXPECT_EQ(v[18].color, lockedButton.disabledColor);

    // A radial fill (a countdown) is a fan of triangles around the centre.
    stars->fillMethod = engine::FillMethod::Radial360;
    stars->fillAmount = 0.5f;
    // The reference taken earlier shows the rebuilt contents, because the system refills one list
    // instead of handing out a new one.
    engine::UiSystem::Current().BuildDrawList();
    // Half a circle takes 32 separate triangles, so the total is 6 + 96 + 12 = 114 vertices.
    EXPECT_EQ(list.vertices().size(), 6u + 32u * 3u + 12u);
}

TEST_F(UiFixture, TextIsLaidOutWrappedAlignedAndColouredByTags) {
    ASSERT_NE(engine::Font::Named("DejaVuSans"), nullptr) << "fonts-dejavu-core is installed";
    // Built by hand instead of with Element, whose image would add a quad and a command to the
    // draw list counted at the end.
    auto& label = engine::GameObject::Create("Label", canvasObject);
    label.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f},
                                                            {400.0f, 300.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Find the <color=#FF0000>money bags</color> and run";
    text.fontSize = 40.0f;

    auto laid = text.Layout();
    EXPECT_GE(laid.lineCount, 2) << "wrapped inside 400 px";
    EXPECT_LE(laid.size.x, 400.0f);
    std::vector<glm::vec4> colors;
    for (const auto& glyph : laid.glyphs) {
        // Each letter occurs once in the visible text, one outside the tag and one inside. If the
        // tag leaked into the text, the two F of its colour code would make four entries.
        if (glyph.codepoint == U'm' || glyph.codepoint == U'F')
            colors.push_back(glyph.color);
    }
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0], glm::vec4(1.0f));                    // F
    EXPECT_EQ(colors[1], glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));  // m of money
    const engine::UiRect box = label.GetComponent<engine::RectTransform>()->screenRect();
    // A glyph may overhang the pen position a little, hence the 2 px of slack on the left and 1 px
    // at the top.
    for (const auto& glyph : laid.glyphs) {
        EXPECT_GE(glyph.quad.min.x, box.min.x - 2.0f);
        EXPECT_LE(glyph.quad.max.y, box.max.y + 1.0f) << "the first line starts at the top";
    }

    // Centred text sits symmetrically; on a smaller screen it is smaller.
    text.text = "Escape";
    text.alignment = engine::TextAnchor::MiddleCenter;
    laid = text.Layout();
    EXPECT_EQ(laid.lineCount, 1);
    // Measured from the left edge of the first letter to the right edge of the last; the blank
    // margins of those letters differ, so the middle may be off by a few pixels.
    const float middle = (laid.glyphs.front().quad.min.x + laid.glyphs.back().quad.max.x) * 0.5f;
    EXPECT_NEAR(middle, box.center().x, 4.0f);
    const float height = laid.glyphs.front().quad.max.y - laid.glyphs.front().quad.min.y;
    // The line is centred by its own height, not by the ink of the capital, so a whole letter
    // height of difference is allowed.
    EXPECT_NEAR((laid.glyphs.front().quad.min.y + laid.glyphs.front().quad.max.y) * 0.5f,
                box.center().y, height);
    const float wide = laid.size.x;
    // Half the screen in both directions halves the canvas scale, and the text is laid out at the
    // smaller pixel size. The size stays in force for the draw list below, whose counts do not
    // depend on it.
    engine::Application::SetScreenSize(960, 540);
    EXPECT_NEAR(text.Layout().size.x, wide * 0.5f, 3.0f);

    const auto& list = engine::UiSystem::Current().BuildDrawList();
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_TRUE(list.commands()[0].alphaTexture);
    EXPECT_EQ(list.commands()[0].vertexCount, 6u * 6u) << "one quad per letter of Escape";
    const auto* atlas = list.commands()[0].texture;
    ASSERT_NE(atlas, nullptr);
    // At least one strongly covered pixel shows that letters were really drawn into the atlas and
    // that it is not just allocated.
    EXPECT_TRUE(
        std::any_of(atlas->pixels.begin(), atlas->pixels.end(), [](auto p) { return p > 128; }));
}

TEST(RichText, TagsMakeRunsAndAnythingElseStaysText) {
    struct Case {
        const char* markup;
        std::vector<std::u32string> runs;
    };
    // Only well-formed colour tags split the text. Unknown tags, a colour with too few digits and
    // a closing tag with no opening one stay as typed, and the lone byte in the last case is not
    // valid UTF-8, so it becomes the replacement character.
    const Case cases[] = {
        {"plain", {U"plain"}},
        {"a<color=#00FF00>b</color>c", {U"a", U"b", U"c"}},
        {"<color=#112233AA>x<color=#445566>y</color>z</color>", {U"x", U"y", U"z"}},
        {"<b>bold</b>", {U"<b>bold</b>"}},
        {"<color=#12>x", {U"<color=#12>x"}},
        {"</color>left alone", {U"</color>left alone"}},
        {"caf\xc3\xa9 \xe9", {U"caf\u00e9 \ufffd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto runs =
            engine::RichText::Parse(c.markup, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f), true);
        // Must stop the test on a mismatch, because the loop below indexes the expected runs with
        // the parsed count.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].text, c.runs[i]);
    }
    const auto nested =
        engine::RichText::Parse("<color=#112233AA>x<color=#445566>y</color>z</color>",
                                glm::vec4(1.0f, 1.0f, 1.0f, 0.5f), true);
    // The alpha from the tag is multiplied by the base alpha: 170 / 255 * 0.5 is about 0.333.
    EXPECT_NEAR(nested[0].color.a, 0xAA / 255.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(nested[1].color.r, 0x44 / 255.0f, 1e-5f);
    // Closing the inner tag brings back the outer colour, not the base colour, so open tags have
    // to be kept as a stack.
    EXPECT_EQ(nested[2].color, nested[0].color);
    // With the last argument false the markup is not interpreted and comes out as plain text.
    EXPECT_EQ(engine::RichText::Parse("<color=#FF0000>x", glm::vec4(1.0f), false)[0].text,
              U"<color=#FF0000>x");
}
