/*
 * Draws small HUDs on a canvas and judges the result by the pixels read back from the frame. Each
 * test places boxes, labels or sticks through the fixture, calls Frame() to get a Screenshot, and
 * then checks single pixels, means over a rectangle, or the number of pixels that pass a colour
 * test. Coordinates are pixels of a 640 by 360 view with y growing upwards, and a box's position
 * is its centre. Colours set as 0 to 1 come back as 0 to 255, so 0.9 is read as about 230. The
 * thresholds leave room for blending and soft edges.
 */
#include <cmath>
#include <memory>

#include "UiScreenFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/UiInputSystem.h"

using engine::UiRect;

namespace {

// A white disc on a clear background, as the stick's artwork is.
std::shared_ptr<engine::UiTexture> DiscTexture(int size = 64) {
    // Distances are taken from pixel centres, hence the 0.5. With size 64 the radius is 32: pixel
    // (0, 32) lies 31.5 and 0.5 away, 992.5 against 1024, and is inside; pixel (0, 0) gives 1984.5
    // and is clear. The colour is white everywhere, so alpha alone makes the shape and an image's
    // tint shows unchanged.
    auto texture = std::make_shared<engine::UiTexture>();
    texture->width = texture->height = size;
    // The cast comes before the multiplication so that the byte count is worked out in size_t, not
    // int. Four bytes per pixel make 16384 for the default size.
    texture->pixels.resize(static_cast<std::size_t>(size) * size * 4);
    const float radius = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - radius;
            const float dy = y + 0.5f - radius;
            const bool inside = dx * dx + dy * dy <= radius * radius;
            std::uint8_t* p = &texture->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = inside ? 255 : 0;
        }
    return texture;
}

// One colour for the whole square, four RGBA bytes per pixel. The fixed layout lets a test edit
// the bytes in place later.
std::shared_ptr<engine::UiTexture> SolidTexture(glm::u8vec4 color, int size = 8) {
    auto texture = std::make_shared<engine::UiTexture>();
    texture->width = texture->height = size;
    for (int i = 0; i < size * size; ++i)
        texture->pixels.insert(texture->pixels.end(), {color.r, color.g, color.b, color.a});
    return texture;
}

// All three channels must pass, so a strong red, green or blue does not count as bright. The
// stick's 0.7 grey, about 178, does.
bool IsBright(const glm::ivec4& c) {
    return c.r > 128 && c.g > 128 && c.b > 128;
}

// The spread between the strongest and the weakest channel: 0 for any grey, about 179 for the
// button red (230, 51, 51).
float Chroma(const glm::vec3& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

// Moves each side inwards, which keeps blended edge pixels out of a mean. The rectangle must be
// wider and higher than twice `by`, or its corners swap over.
UiRect Shrunk(const UiRect& rect, float by) {
    return {rect.min + glm::vec2(by), rect.max - glm::vec2(by)};
}

class UiScreenshotTest : public UiScreenFixture {};

}  // namespace

// One frame shows all the widgets together, spaced so that each can be measured in its own
// rectangle. The colour tests must therefore tell each widget from its neighbours wherever an area
// reaches beyond one of them.
TEST_F(UiScreenshotTest, AHudShowsItsTextButtonsFillAndStickAsAPlayerWouldSeeThem) {
    auto& label = engine::GameObject::Create("Title", canvasObject_);
    label.AddComponent<engine::RectTransform>().SetAnchored({0, 0}, {170, 320}, {300, 60});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Nokthar 123";
    text.fontSize = 40.0f;

    const glm::vec4 red{0.9f, 0.2f, 0.2f, 1.0f};
    auto& playImage = Box("Play", {100, 200}, {140, 60}, red);
    playImage.gameObject().AddComponent<engine::Button>();
    // Same size and colour as Play, so a difference between the two can only come from the
    // button's state.
    auto& lockedImage = Box("Locked", {300, 200}, {140, 60}, red);
    lockedImage.gameObject().AddComponent<engine::Button>().SetInteractable(false);

    auto& stars = Box("Stars", {520, 200}, {200, 60}, {0.1f, 0.9f, 0.1f, 1.0f});
    stars.type = engine::ImageType::Filled;
    stars.fillAmount = 0.5f;

    auto& stickBack = Box("Joystick", {100, 80}, {120, 120}, {0.7f, 0.7f, 0.7f, 1.0f});
    stickBack.sprite.texture = DiscTexture();
    // A child of the pad at offset zero, so it lands on the pad's centre, (100, 80) on the screen.
    auto& knob = Box("Knob", {0, 0}, {40, 40}, {0.1f, 0.2f, 1.0f, 1.0f}, &stickBack.gameObject());
    knob.sprite.texture = DiscTexture();
    auto& stick = stickBack.gameObject().AddComponent<engine::TouchJoystick>();
    stick.handle = knob.gameObject().GetComponent<engine::RectTransform>();

    const Screenshot shot = Frame(12);  // past the buttons' colour fade

    // Text: glyph pixels inside the label's rect, but letters rather than a filled block.
    const UiRect textRect = RectOf(text);
    // The label is 300 by 60, 18000 pixels. A filled block would count nearly all of them, while
    // the letters must stay under 9000.
    const int textPixels = shot.CountIn(textRect, IsBright);
    EXPECT_GT(textPixels, 300) << "the title's letters show";
    EXPECT_LT(textPixels, Area(textRect) * 0.5f) << "letters, not a box";
    // The limits above 200 matter: the grey pad also lies in this area, and IsBright alone would
    // count its 178.
    EXPECT_EQ(shot.CountIn(
                  {{0, 0}, {640, textRect.min.y - 2}},
                  [&](glm::ivec4 c) { return IsBright(c) && c.b > 200 && c.r > 200 && c.g > 200; }),
              0)
        << "nothing white below the title";

    // The locked button wears the disabled look: darker and less coloured than Play.
    const glm::vec3 play = shot.MeanIn(Shrunk(RectOf(playImage), 2));
    const glm::vec3 locked = shot.MeanIn(Shrunk(RectOf(lockedImage), 2));
    EXPECT_GT(play.r, 200.0f) << "Play shows its own red";
    // Play is near (230, 51, 51), a sum of 332 and a spread of 179. Locked must stay under about
    // 199 and 107, so a button that is only dimmed a little fails.
    EXPECT_LT(locked.r + locked.g + locked.b, 0.6f * (play.r + play.g + play.b));
    EXPECT_LT(Chroma(locked), 0.6f * Chroma(play));

    // The half-filled bar covers the left half of its rect and nothing of the right.
    const UiRect bar = RectOf(stars);
    auto green = [](glm::ivec4 c) { return c.g > 180 && c.r < 80; };
    // The bar has 12000 pixels, so 0.04 allows 480 of them, or eight columns, either way.
    const float covered = shot.CountIn(bar, green) / Area(bar);
    EXPECT_NEAR(covered, 0.5f, 0.04f);
    // Starts one column right of the middle, so a shared boundary column cannot fail the check.
    // The bar runs from x 420 to 620 and the count begins at 521.
    const UiRect rightHalf{{bar.center().x + 1, bar.min.y}, bar.max};
    EXPECT_EQ(shot.CountIn(rightHalf, green), 0);

    // The stick is a round pad with its knob in the middle, not a square.
    const UiRect pad = RectOf(stickBack);
    auto grey = [](glm::ivec4 c) { return c.r > 150 && std::abs(c.r - c.b) < 10; };
    auto blue = [](glm::ivec4 c) { return c.b > 200 && c.r < 60; };
    // The knob hides part of the pad, so its blue pixels are added to the grey ones to get the
    // whole disc. For a 120 pixel square that is about 11310 of 14400.
    const float padShare = (shot.CountIn(pad, grey) + shot.CountIn(pad, blue)) / Area(pad);
    EXPECT_NEAR(padShare, 3.14159f / 4.0f, 0.05f) << "a disc fills pi/4 of its square";
    for (const glm::vec2 corner : {pad.min, pad.max, glm::vec2{pad.min.x, pad.max.y - 1}})
        EXPECT_TRUE(IsBlack(shot.At(static_cast<int>(corner.x), static_cast<int>(corner.y))))
            << "corner " << corner.x << "," << corner.y << " stays clear";
    EXPECT_TRUE(blue(shot.At(100, 80))) << "the knob sits in the centre";
    // 45 pixels from the centre is outside the knob's radius of 20 and inside the pad's 60.
    EXPECT_TRUE(grey(shot.At(100 + 45, 80))) << "the pad shows around the knob";
}

// Checks the drawing order: world, then the camera's overlay, then the HUD. The same scene is
// drawn with the overlay and without it, so only what lies under the HUD changes.
TEST_F(UiScreenshotTest, TheHudLiesOverTheFadeAndBlendsWithTheWorld) {
    auto& eye = engine::GameObject::Create("Eye").AddComponent<engine::Camera>();
    eye.backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    eye.SetOverlayColor({0, 0, 0, 1});  // the screen fader has covered the world
    Box("BagCounter", {100, 300}, {80, 40}, {1, 1, 1, 1});
    Box("Veil", {400, 180}, {200, 100}, {1, 1, 1, 0.5f});

    Screenshot shot = Frame();
    EXPECT_TRUE(IsBright(shot.At(100, 300))) << "the HUD is drawn after the camera's fade";
    EXPECT_TRUE(IsBlack(shot.At(20, 20))) << "the world stays covered";
    EXPECT_NEAR(shot.At(400, 180).r, 128, 4) << "half white over black";

    eye.ClearOverlayColor();
    shot = Frame();
    // The background is (51, 102, 153). Half white over it gives 153 in red and 204 in blue; over
    // the black overlay it gave 128 in both.
    const glm::ivec4 blended = shot.At(400, 180);
    EXPECT_NEAR(blended.r, (51 + 255) / 2, 4) << "half white over the world's colour";
    EXPECT_NEAR(blended.b, (153 + 255) / 2, 4);
    EXPECT_TRUE(IsBright(shot.At(100, 300)));
}

TEST_F(UiScreenshotTest, AMaskClipsWhatHangsOutsideIt) {
    // Fully transparent, so the window adds no colour of its own and serves only as the clipping
    // rectangle.
    auto& window = Box("ScrollView", {320, 180}, {200, 100}, {0, 0, 0, 0});
    window.gameObject().AddComponent<engine::RectMask>();
    // Centred on the window, the page spans x 20 to 620 and y 30 to 330. It fits on the screen, so
    // only the mask can cut it.
    auto& page = Box("Page", {0, 0}, {600, 300}, {1, 0.5f, 0, 1}, &window.gameObject());

    const Screenshot shot = Frame();
    auto orange = [](glm::ivec4 c) { return c.r > 200 && c.g > 100 && c.b < 40; };
    const UiRect view = RectOf(window);
    // The two counts work as a pair. The first, 20000 pixels, proves that the window has no gaps;
    // the second finds the same number on the whole screen, so nothing leaks outside.
    EXPECT_EQ(shot.CountIn(view, orange), static_cast<int>(Area(view)));
    EXPECT_EQ(shot.CountIn({{0, 0}, {640, 360}}, orange), static_cast<int>(Area(view)))
        << "the page is " << Area(RectOf(page)) << " px but only the window shows";
}

TEST_F(UiScreenshotTest, ChangedTexturesAndNewGlyphsAreSentAgain) {
    auto& badge = Box("Badge", {100, 180}, {60, 60}, {1, 1, 1, 1});
    badge.sprite.texture = SolidTexture({255, 0, 0, 255});
    auto& label = engine::GameObject::Create("Timer", canvasObject_);
    label.AddComponent<engine::RectTransform>().SetAnchored({0, 0}, {400, 180}, {400, 80});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "i";
    text.fontSize = 48.0f;

    Screenshot shot = Frame();
    EXPECT_GT(shot.At(100, 180).r, 240);
    EXPECT_LT(shot.At(100, 180).b, 20);
    const int before = shot.CountIn(RectOf(text), IsBright);
    // The count belongs to the latest frame and does not add up, so it has to be read before
    // Frame() is called again.
    EXPECT_EQ(pass_->lastFrame().textureUploads, 2) << "the badge and the font atlas";
    Frame();
    EXPECT_EQ(pass_->lastFrame().textureUploads, 0) << "nothing changed, nothing sent";

    // New pixels under the same texture, and letters the atlas has not drawn yet.
    auto& pixels = badge.sprite.texture->pixels;
    // Steps over whole RGBA pixels: red goes to 0 and blue to 255, while green and alpha keep
    // their values.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 0;
        pixels[i + 2] = 255;
    }
    // The texture object and its size stay the same, so the version is what marks the bytes as
    // changed. Raise it after each edit made in place.
    ++badge.sprite.texture->version;
    text.text = "WWMM";
    shot = Frame();
    EXPECT_EQ(pass_->lastFrame().textureUploads, 2);
    EXPECT_LT(shot.At(100, 180).r, 20);
    EXPECT_GT(shot.At(100, 180).b, 240);
    // A single thin letter was the baseline; four wide ones must light more than four times as
    // many pixels.
    EXPECT_GT(shot.CountIn(RectOf(text), IsBright), before * 4)
        << "the new letters come out of the updated atlas";
}

TEST_F(UiScreenshotTest, ATextureWithTooFewPixelsIsDrawnPlainInsteadOfCrashing) {
    auto broken = std::make_shared<engine::UiTexture>();
    broken->width = broken->height = 256;
    // A 256 by 256 texture needs 262144 bytes and gets 16. They are all zero, so if they were
    // sampled the centre would not show the green checked below.
    broken->pixels.assign(16, 0);  // a cut-off download
    auto& face = Box("Face", {320, 180}, {100, 100}, {0.2f, 0.9f, 0.2f, 1.0f});
    face.sprite.texture = broken;

    const Screenshot shot = Frame();
    const glm::ivec4 centre = shot.At(320, 180);
    EXPECT_GT(centre.g, 200) << "the image's own colour, untextured";
    EXPECT_LT(centre.r, 80);
}

TEST_F(UiScreenshotTest, TheStickShowsInTouchModeOnly) {
    // Installed before the stick exists, so the input system is in place from the stick's first
    // frame.
    engine::UiInputSystem::Install(*runtime_);
    auto& stickBack = Box("Joystick", {100, 100}, {120, 120}, {0.7f, 0.7f, 0.7f, 1.0f});
    stickBack.gameObject().AddComponent<engine::TouchJoystick>();
    Box("Score", {500, 300}, {60, 30}, {1, 1, 1, 1});

    struct Case {
        const char* what;
        bool mouseAsTouch;
        bool stickShown;
    };
    // Touch comes twice, to prove that a hidden stick returns and is not just switched off for
    // good.
    const Case cases[] = {
        {"touch", true, true},
        {"mouse and keyboard", false, false},
        {"touch again", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the frame is drawn, so that the screenshot already shows the new mode.
        engine::Input::SetMouseAsTouch(c.mouseAsTouch);
        const Screenshot shot = Frame();
        EXPECT_EQ(IsBlack(shot.At(100, 100)), !c.stickShown);
        EXPECT_TRUE(IsBright(shot.At(500, 300))) << "the rest of the HUD always shows";
    }
}
