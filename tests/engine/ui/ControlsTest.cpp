/*
 * Drives a small form of buttons, slider and toggle through key navigation and through pointer
 * events, and checks what each control reports and how it is drawn. The fixture builds the
 * controls, hooks listeners that append to shared vectors and runs one frame; each test then acts
 * through the event system or directly on a control and reads back the selection, the recorded
 * events, or the colours and outlines. Looks change over frames, so tests that check them step the
 * runtime or call RefreshLook first.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

using engine::Button;
using engine::GameObject;
using engine::MoveDirection;

namespace {

// An options row: three buttons side by side, a slider below them and a toggle below that.
class ControlsTest : public UiFixture {
protected:
    ControlsTest() {
        // Centres fall at x = -400, 0 and 400 and each button is 300 wide, which leaves gaps of
        // 100 between neighbours.
        for (int i = 0; i < 3; ++i) {
            auto& object = Element("Button" + std::to_string(i), nullptr, {0.5f, 0.5f},
                                   {-400.0f + 400.0f * i, 200.0f}, {300.0f, 100.0f});
            buttons[i] = &object.AddComponent<Button>();
            // The index is captured by value because the listener runs long after the loop
            // variable is gone.
            buttons[i]->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        auto& sliderObject =
            Element("Volume", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 60.0f});
        slider = &sliderObject.AddComponent<engine::Slider>();
        slider->onValueChanged.AddListener([this](float value) { values.push_back(value); });
        auto& toggleObject =
            Element("Dynamic", nullptr, {0.5f, 0.5f}, {0.0f, -200.0f}, {80.0f, 80.0f});
        auto& check = Element("Check", &toggleObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f});
        toggle = &toggleObject.AddComponent<engine::Toggle>();
        // The check is a child with its own image, so the toggle can show or hide it without
        // touching its own box.
        toggle->checkGraphic = check.GetComponent<engine::Image>();
        // The frame comes after all the wiring, so each test starts with controls that have been
        // through one update.
        runtime.StepFrames(1);
    }

    Button* buttons[3] = {};
    engine::Slider* slider = nullptr;
    engine::Toggle* toggle = nullptr;
    // Indices of the buttons in the order they were clicked; an empty vector means no click
    // handler has run.
    std::vector<int> clicked;
    // Every value the slider announced, oldest first; silent changes leave no entry.
    std::vector<float> values;
};

}  // namespace

TEST_F(ControlsTest, KeysMoveTheSelectionBetweenNeighboursAndSubmitPresses) {
    EXPECT_TRUE(events().Navigate(MoveDirection::Right)) << "the first press selects something";
    // Starts from a known control, since the check above does not say which one the first press
    // picked.
    events().SetSelected(buttons[0]);
    struct Step {
        MoveDirection direction;
        engine::Selectable* expected;
    };
    buttons[1]->SetInteractable(false);  // skipped over
    // The steps form one walk: each starts from the control the step before it ended on, so their
    // order matters. Right from button 0 must reach button 2, because button 1 is off.
    const Step steps[] = {
        {MoveDirection::Right, buttons[2]}, {MoveDirection::Left, buttons[0]},
        {MoveDirection::Down, slider},      {MoveDirection::Down, toggle},
        {MoveDirection::Up, slider},
    };
    for (const auto& step : steps) {
        events().Navigate(step.direction);
        EXPECT_EQ(events().selected(), step.expected);
    }
    // On the slider, left and right change the value instead of the selection.
    EXPECT_TRUE(events().Navigate(MoveDirection::Right));
    // The press is used up by the slider: the selection stays and one press brings the value to
    // 0.1.
    EXPECT_EQ(events().selected(), slider);
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);

    events().SetSelected(buttons[2]);
    // Only button 2 may appear in the record, which also shows that moving the selection clicked
    // nothing along the way.
    EXPECT_TRUE(events().Submit());
    EXPECT_EQ(clicked, std::vector<int>{2});

    // Explicit neighbours override the geometry.
    buttons[2]->navigation.mode = engine::NavigationMode::Explicit;
    // The slider lies between this button and the toggle, so landing on the toggle shows that the
    // explicit link was followed.
    buttons[2]->navigation.down = toggle;
    events().Navigate(MoveDirection::Down);
    EXPECT_EQ(events().selected(), toggle);
    // Submit acts on whatever is selected, so here it flips the toggle just as it pressed the
    // button before.
    events().Submit();
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ControlsTest, ButtonsShowTheirStateAndRefreshTheirLook) {
    auto* image = buttons[0]->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image->tint, buttons[0]->normalColor);
    buttons[0]->SetInteractable(false);
    // One frame must not be enough to finish the fade, while the eleven frames run in total must
    // be.
    runtime.StepFrames(1);
    EXPECT_NE(image->tint, buttons[0]->disabledColor) << "the look fades over a few frames";
    runtime.StepFrames(10);
    EXPECT_EQ(image->tint, buttons[0]->disabledColor);

    buttons[0]->SetInteractable(true);
    // No frame runs between enabling and the check, so the colour can only come from this call and
    // not from a finished fade.
    buttons[0]->RefreshLook();
    EXPECT_EQ(image->tint, buttons[0]->normalColor) << "a refresh shows the state at once";

    // The pointer stays down while the frames run, so the fade towards the pressed colour can
    // finish before the release makes the click.
    events().PointerDown(0, RectOf(buttons[0]->gameObject()).center());
    runtime.StepFrames(10);
    EXPECT_EQ(image->tint, buttons[0]->pressedColor);
    events().PointerUp(0, RectOf(buttons[0]->gameObject()).center());
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ControlsTest, TheSelectedControlAloneIsFramed) {
    auto frame = [](engine::Selectable* control) {
        return control->targetGraphic.Get()->outlineWidth;
    };
    events().SetSelected(buttons[0]);
    runtime.StepFrames(1);
    EXPECT_GT(frame(buttons[0]), 0.0f);
    EXPECT_EQ(frame(buttons[1]), 0.0f);
    // Selecting another control must also clear the frame of the previous one, so both are checked
    // again after the frame.
    events().SetSelected(buttons[1]);
    runtime.StepFrames(1);
    EXPECT_EQ(frame(buttons[0]), 0.0f);
    EXPECT_GT(frame(buttons[1]), 0.0f);

    // The frame is drawn round the control, outside it, where a tint cannot be missed.
    const engine::UiRect own = RectOf(buttons[1]->gameObject());
    const auto& vertices = engine::UiSystem::Current().BuildDrawList().vertices();
    // Looks for a vertex more than 1 px left of the button and within 10 px of its height range.
    // Button 0 also has vertices there, so the outline colour is what tells the frame from the
    // neighbour.
    const bool outside = std::any_of(vertices.begin(), vertices.end(), [&](const auto& v) {
        return v.position.x < own.min.x - 1.0f && v.position.y >= own.min.y - 10.0f &&
               v.position.y <= own.max.y + 10.0f && v.color == buttons[1]->selectedOutlineColor;
    });
    EXPECT_TRUE(outside);
}

TEST_F(ControlsTest, DraggingASliderSetsItsValueAlongTheBar) {
    const engine::UiRect bar = RectOf(slider->gameObject());
    slider->minValue = 0.0f;
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    // With whole numbers on a range of 0 to 10, the press at 25% gives 2.5, which becomes 3, and
    // the release at 72% gives 7.2, which becomes 7.
    Drag({bar.min.x + bar.size().x * 0.25f, bar.center().y},
         {bar.min.x + bar.size().x * 0.72f, bar.center().y}, 4);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    EXPECT_EQ(values.front(), 3.0f) << "the press alone moves the value";
    // The release lies 500 px past the end of the bar, so the value has to stop at the maximum.
    Drag(bar.center(), {bar.max.x + 500.0f, bar.center().y}, 2);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);

    const std::size_t heard = values.size();
    // The two calls are silent for different reasons: the first changes 10 to 2 without telling
    // anyone, the second finds the value already at 2.
    slider->SetValueWithoutNotify(2.0f);
    slider->SetValue(2.0f);
    EXPECT_EQ(values.size(), heard) << "no change, no event";
}

TEST_F(ControlsTest, AToggleFlipsOnTapAndShowsItsCheck) {
    std::vector<bool> heard;
    // The listener writes to a local vector by reference, so the toggle must not change after this
    // test body ends.
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    auto* check = toggle->checkGraphic.Get();
    EXPECT_FALSE(check->enabled());
    Tap(RectOf(toggle->gameObject()).center());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // The silent setter still has to update the check image; only the listeners are left out, so
    // the record keeps its single entry.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(heard, std::vector<bool>{true});
}
