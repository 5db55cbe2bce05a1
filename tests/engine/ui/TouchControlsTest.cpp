/*
 * Feeds finger events straight into the event system and checks the direction, the hold state and
 * the screen area claimed by an on-screen joystick. The fixture links a knob and a touch region to
 * the stick. A fixed stick is held by a press on itself, a dynamic one by a press in the region,
 * which moves the stick under the thumb. After changing the stick's or region's settings, tests
 * step a frame before they send input or ask what is hit.
 */
#include "UiFixture.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchRegion.h"

using engine::GameObject;
using engine::JoystickMode;
using engine::TouchJoystick;

namespace {

// The level's movement stick, 300 units wide, bottom-left, with a knob and a touch region
// over the left half of the screen for the dynamic stick.
class TouchControlsTest : public UiFixture {
protected:
    TouchControlsTest() {
        auto& regionObject = GameObject::Create("MoveRegion", canvasObject);
        // The right margin of 960 leaves the left half of a 1920-unit-wide canvas.
        regionObject.AddComponent<engine::RectTransform>().SetStretched(0.0f, 0.0f, 960.0f, 0.0f);
        regionObject.AddComponent<engine::Image>().color = glm::vec4(0.0f);
        region = &regionObject.AddComponent<engine::TouchRegion>();
        auto& stickObject =
            Element("Joystick", nullptr, {0.0f, 0.0f}, {300.0f, 300.0f}, {300.0f, 300.0f});
        auto& knob = Element("Knob", &stickObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
        stick = &stickObject.AddComponent<TouchJoystick>();
        stick->handle = knob.GetComponent<engine::RectTransform>();
        region->joystick = stick;
        runtime.StepFrames(1);
    }

    const glm::vec2 stickCentre{300.0f, 300.0f};
    engine::TouchRegion* region = nullptr;
    TouchJoystick* stick = nullptr;
};

}  // namespace

TEST_F(TouchControlsTest, AFixedStickGivesTheDirectionOfTheThumb) {
    struct Case {
        glm::vec2 thumb;  // from the centre [px]
        glm::vec2 direction;
    };
    // The stick is 300 wide, so its radius is 150 px: 75 px down gives -0.5. (600, 600) is cut to
    // length 1, hence 0.7071 on both axes, and (5, 5) is only about 0.05 of the radius and counts
    // as no tilt.
    const Case cases[] = {
        {{150.0f, 0.0f}, {1.0f, 0.0f}},          // at the rim
        {{0.0f, -75.0f}, {0.0f, -0.5f}},         // half way down
        {{600.0f, 600.0f}, {0.7071f, 0.7071f}},  // far outside: full tilt
        {{5.0f, 5.0f}, {0.0f, 0.0f}},            // inside the dead zone
    };
    for (const auto& c : cases) {
        events().PointerDown(0, stickCentre);
        events().PointerMove(0, stickCentre + c.thumb);
        EXPECT_NEAR(stick->direction().x, c.direction.x, 1e-3f);
        EXPECT_NEAR(stick->direction().y, c.direction.y, 1e-3f);
        events().PointerUp(0, stickCentre + c.thumb);
        // Compared exactly: a release must set the direction to zero, not let it drift back, or
        // the player would keep creeping.
        EXPECT_EQ(stick->direction(), glm::vec2(0.0f));
    }
    EXPECT_FALSE(events().IsPointerOverUI(glm::vec2{600.0f, 700.0f}))
        << "the region of a fixed stick lets taps reach the world";
}

TEST_F(TouchControlsTest, AHiddenOrSwitchedOffStickNeitherShowsNorCatches) {
    struct Case {
        const char* what;
        bool visible;
        bool interactable;
        bool touchMode;
        bool catches;
    };
    // In the third case the stick refuses the finger yet still covers the point, so catching and
    // covering are checked separately.
    const Case cases[] = {
        {"shown", true, true, true, true},
        {"input off: hidden and not interactable", false, false, true, false},
        {"not interactable but shown", true, false, true, false},
        {"mouse and keyboard", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stick->visible = c.visible;
        stick->interactable = c.interactable;
        events().SetTouchMode(c.touchMode);
        // Lets the new settings take effect before the finger lands.
        runtime.StepFrames(1);
        events().PointerDown(0, stickCentre);
        events().PointerMove(0, stickCentre + glm::vec2{150.0f, 0.0f});
        EXPECT_EQ(stick->isHeld(), c.catches);
        events().PointerUp(0, stickCentre);
        const bool drawn = c.visible && c.touchMode;
        EXPECT_EQ(events().IsPointerOverUI(stickCentre), drawn);
    }
}

TEST_F(TouchControlsTest, ADynamicStickJumpsToTheThumbAndStaysThere) {
    stick->mode = JoystickMode::Dynamic;
    runtime.StepFrames(1);
    // Inside the region but well away from the stick's first place, which spans 150 to 450 on both
    // axes.
    const glm::vec2 thumb{700.0f, 500.0f};
    events().PointerDown(0, thumb);
    EXPECT_TRUE(stick->isHeld());
    EXPECT_EQ(RectOf(stick->gameObject()).center(), thumb);
    events().PointerMove(0, thumb + glm::vec2{-150.0f, 0.0f});
    EXPECT_NEAR(stick->direction().x, -1.0f, 1e-3f);
    events().PointerUp(0, thumb);
    EXPECT_EQ(RectOf(stick->gameObject()).center(), thumb);

    region->interactable = false;  // the player switched back to the fixed stick
    runtime.StepFrames(1);
    // This point is in the region but clear of the stick, now around (700, 500), so a hit here
    // could come only from the region.
    EXPECT_FALSE(events().IsPointerOverUI(glm::vec2{100.0f, 900.0f}));
}
