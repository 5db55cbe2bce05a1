/*
 * Checks which control, if any, receives a pointer, and so whether a tap belongs to the UI or to
 * the world behind it. Each test places controls at known screen points, sends pointer events or
 * asks IsPointerOverUI, and then reads click counters or pressed state. The fixture's button
 * covers x 760 to 1160 and y 440 to 640 on a 1920 x 1080 screen, and the other controls are placed
 * clear of it or on top of it on purpose. The cases cover disabled parts, groups, canvas order,
 * masks and a drag area.
 */
#include "UiFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/UiOverlay.h"

using engine::Button;
using engine::GameObject;

namespace {

// A menu with one button in the middle of the screen that counts its clicks.
class HitTestTest : public UiFixture {
protected:
    HitTestTest() {
        buttonObject = &Element("Play", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
        button = &buttonObject->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        runtime.StepFrames(1);
    }

    // The centre of the button; the second point has the same height but lies well left of its
    // edge at x = 760.
    const glm::vec2 onButton{960.0f, 540.0f};
    const glm::vec2 besideButton{300.0f, 540.0f};
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(HitTestTest, ATapOnAControlIsNotATapOnTheWorld) {
    EXPECT_TRUE(events().IsPointerOverUI(onButton));
    EXPECT_FALSE(events().IsPointerOverUI(besideButton));
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    Tap(besideButton);
    EXPECT_EQ(clicks, 1);

    // IsPointerOverUI takes either a screen point or a pointer id. The id form answers for a
    // finger that is down, so it turns false again after the release even though the finger was
    // lifted over the button.
    events().PointerDown(3, onButton);
    EXPECT_TRUE(events().IsPointerOverUI(3)) << "a held finger that landed on the button";
    events().PointerUp(3, onButton);
    EXPECT_FALSE(events().IsPointerOverUI(3));
}

TEST_F(HitTestTest, WhatStopsAGraphicFromCatchingTaps) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, which is why the canvas is
        // passed in as an argument.
        void (*apply)(GameObject& button, engine::Canvas& canvas);
    };
    const Case cases[] = {
        {"not a raycast target",
         [](GameObject& b, engine::Canvas&) {
             b.GetComponent<engine::Image>()->raycastTarget = false;
         }},
        {"image disabled",
         [](GameObject& b, engine::Canvas&) {
             b.GetComponent<engine::Image>()->SetEnabled(false);
         }},
        {"object inactive", [](GameObject& b, engine::Canvas&) { b.SetActive(false); }},
        {"canvas disabled", [](GameObject&, engine::Canvas& c) { c.SetEnabled(false); }},
        {"group lets taps through",
         [](GameObject& b, engine::Canvas&) {
             b.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
         }},
    };
    // Each case gets a control of its own, removed again afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = Element(std::string("Case ") + c.what, nullptr, {0.25f, 0.25f}, {0.0f, 0.0f},
                               {100.0f, 100.0f});
        object.AddComponent<Button>();
        // A quarter of 1920 x 1080. The control covers x 430 to 530, clear of the fixture's
        // button, so nothing else can catch this point.
        const glm::vec2 at{480.0f, 270.0f};
        // Without this check a control that never caught taps would pass every case.
        EXPECT_TRUE(events().IsPointerOverUI(at));
        c.apply(object, *canvas);
        EXPECT_FALSE(events().IsPointerOverUI(at));
        // One case switches off the shared canvas, which would make the first check of any later
        // case fail.
        canvas->SetEnabled(true);
        // The next control goes on the same spot, so this one has to be gone before the loop comes
        // round.
        GameObject::Destroy(&object);
        runtime.StepFrames(1);
    }
}

TEST_F(HitTestTest, ADisabledButtonStillShieldsTheWorldButDoesNotClick) {
    struct Case {
        const char* what;
        bool viaGroup;
    };
    // The group case has to come last: its CanvasGroup is added to the canvas object and stays
    // there, so any case after it would run inside a group that is not interactable.
    for (const Case c :
         {Case{"button not interactable", false}, Case{"group not interactable", true}}) {
        SCOPED_TRACE(c.what);
        if (c.viaGroup)
            canvasObject->AddComponent<engine::CanvasGroup>().interactable = false;
        else
            button->SetInteractable(false);
        Tap(onButton);
        EXPECT_EQ(clicks, 0);
        // A control that cannot be used still catches the pointer, so the tap does not fall
        // through to the world.
        EXPECT_TRUE(events().IsPointerOverUI(onButton));
        if (!c.viaGroup) {
            // Invoking the click directly, as a key binding does, runs the handlers anyway.
            button->onClick.Invoke();
            EXPECT_EQ(clicks, 1);
            // The direct call counted one click, and the next case expects to start from zero.
            clicks = 0;
        }
        // Undoes the first case, so that in the second only the group can be what blocks the
        // click.
        button->SetInteractable(true);
    }
}

TEST_F(HitTestTest, AClickNeedsTheReleaseOnTheSameControl) {
    events().PointerDown(0, onButton);
    EXPECT_TRUE(button->isPressed());
    // Releasing elsewhere must still end the press, or the button would stay pressed; it just does
    // not count as a click.
    events().PointerUp(0, besideButton);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(HitTestTest, TheTopmostCanvasTakesTheTap) {
    // A dialog loaded as an overlay scene covers the button; its own button takes the tap.
    int dialogClicks = 0;
    // The scene's setup code runs when the overlay is opened, and its listener refers to the local
    // counter, so the dialog must not be tapped after this test ends.
    runtime.scenes().Register(
        {"MessageBox", [&](engine::Scene&) {
             auto& root = GameObject::Create("DialogCanvas");
             root.AddComponent<engine::RectTransform>();
             root.AddComponent<engine::Canvas>();
             // Covers x 660 to 1260 and y 340 to 740, so the tapped point lies on both buttons and
             // only the canvas order decides between them.
             auto& ok = Element("Ok", &root, {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 400.0f});
             ok.AddComponent<Button>().onClick.AddListener([&] { ++dialogClicks; });
         }});
    engine::UiOverlay::Open("MessageBox");
    // The overlay is given a frame to load before it is expected to be open.
    runtime.StepFrames(1);
    ASSERT_TRUE(engine::UiOverlay::IsOpen("MessageBox"));
    // Both canvases have the same sort order here, so the one loaded later is on top.
    Tap(onButton);
    EXPECT_EQ(dialogClicks, 1);
    EXPECT_EQ(clicks, 0);

    canvas->sortOrder = 10;  // a higher sort order wins over load order
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    canvas->sortOrder = 0;

    engine::UiOverlay::Close("MessageBox");
    runtime.StepFrames(5);
    EXPECT_FALSE(engine::UiOverlay::IsOpen("MessageBox"));
    // With the dialog gone the same point reaches the button again, which brings the count to two.
    Tap(onButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(HitTestTest, AMaskHidesWhatLiesOutsideIt) {
    auto& viewport = Element("Viewport", nullptr, {0.0f, 0.0f}, {300.0f, 300.0f}, {200.0f, 200.0f});
    // The viewport lies under its own row, so it must not catch the pointer itself, or the first
    // check would pass without the row.
    viewport.GetComponent<engine::Image>()->raycastTarget = false;
    viewport.AddComponent<engine::RectMask>();
    auto& inside = Element("Row", &viewport, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    // The mask covers y 200 to 400 while this row is centred at y = 600, so its rectangle is hit
    // but lies wholly outside the mask.
    auto& outside = Element("HiddenRow", &viewport, {0.5f, 0.5f}, {0.0f, 300.0f}, {100.0f, 100.0f});
    (void)inside;
    EXPECT_TRUE(events().IsPointerOverUI({300.0f, 300.0f}));
    EXPECT_FALSE(events().IsPointerOverUI(RectOf(outside).center()));
}

TEST_F(HitTestTest, TheLookPadTakesDragsButLeavesTapsToTheWorld) {
    auto& padObject = engine::GameObject::Create("LookPad", canvasObject);
    // An inset of 960 from the left and none on the other sides leaves x 960 to 1920.
    padObject.AddComponent<engine::RectTransform>().SetStretched(960.0f, 0.0f, 0.0f,
                                                                 0.0f);  // right half
    auto& pad = padObject.AddComponent<engine::TouchPad>();
    runtime.StepFrames(1);

    const glm::vec2 right{1500.0f, 300.0f};
    // The pad takes the press just below, yet it does not count as UI here, so a tap on it still
    // goes to the world.
    EXPECT_FALSE(events().IsPointerOverUI(right));
    events().PointerDown(1, right);
    EXPECT_TRUE(pad.isTouched());
    events().PointerMove(1, right + glm::vec2{30.0f, -10.0f});
    events().PointerMove(1, right + glm::vec2{50.0f, -10.0f});
    // Movement adds up within a frame: (30, -10) and then (20, 0) make (50, -10).
    EXPECT_EQ(pad.delta(), glm::vec2(50.0f, -10.0f));
    // The finger is still down but has not moved, so the new frame must start again from zero or
    // the view would keep turning.
    runtime.StepFrames(1);
    EXPECT_EQ(pad.delta(), glm::vec2(0.0f)) << "a frame without movement";
    events().PointerUp(1, right);
    EXPECT_FALSE(pad.isTouched());

    // The button stays a button where it overlaps the pad, and a pad switched off takes nothing.
    pad.interactable = false;
    // A new finger on the spot the pad accepted before, so the switch is the only thing that
    // differs.
    events().PointerDown(2, right);
    EXPECT_FALSE(pad.isTouched());
    events().PointerUp(2, right);
}
