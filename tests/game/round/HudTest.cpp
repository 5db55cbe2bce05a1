/*
 * Checks the parts of the HUD that react to messages, the round mode or time. Each test builds a
 * small scene with just the elements it needs, posts messages or steps frames, and reads the
 * elements' flags and texts. Message handlers run inside the post, so results are read without
 * stepping; a frame is stepped where a component needs its start. Tests that go through several
 * modes load one scene per mode, named after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BagLevel.h"
#include "RoundFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchPad.h"
#include "game/round/CollectibleBlink.h"
#include "game/round/EndlessModeBagsCounter.h"
#include "game/round/HalloweenManager.h"
#include "game/round/HideWhenGamePaused.h"
#include "game/round/HudManager.h"
#include "game/round/InGameObjectives.h"
#include "game/round/ObjectiveObjectsIcon.h"
#include "game/round/TouchInputStatus.h"

namespace {

using engine::GameObject;
using game::GameState;
using game::Messages;
using game::Messenger;
using game::Mode;

class HudTest : public RoundFixture {
protected:
    // The RectTransform is added first, so the UI components put on the element later find one.
    static GameObject& Element(const char* name, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.AddComponent<engine::RectTransform>();
        return object;
    }
};

TEST_F(HudTest, TouchControlsFollowInputOffAndOn) {
    engine::TouchJoystick* stick = nullptr;
    engine::TouchPad* pad = nullptr;
    // The builder runs inside Level, so the captured locals are filled when the call returns.
    Level([&](engine::Scene&) {
        GameObject& canvas = Element("HUD");
        canvas.AddComponent<engine::Canvas>();
        stick = &Element("Joystick", &canvas).AddComponent<engine::TouchJoystick>();
        pad = &Element("TouchPad", &canvas).AddComponent<engine::TouchPad>();
        auto& status = canvas.AddComponent<game::TouchInputStatus>();
        status.joystick = stick;
        status.touchpad = pad;
    });
    Messenger::post(Messages::INPUT_OFF);
    EXPECT_FALSE(stick->visible);
    EXPECT_FALSE(stick->interactable);
    EXPECT_FALSE(pad->interactable);
    Messenger::post(Messages::INPUT_OFF);  // no count is kept
    Messenger::post(Messages::INPUT_ON);
    EXPECT_TRUE(stick->visible);
    EXPECT_TRUE(stick->interactable);
    EXPECT_TRUE(pad->interactable);
}

// One element with an image, a button and a label, plus a separate panel, all governed by a single
// component.
class HideWhenPausedTest : public HudTest {
protected:
    void Build(bool isActive) {
        Level([this, isActive](engine::Scene&) {
            GameObject& canvas = Element("HUD");
            canvas.AddComponent<engine::Canvas>();
            GameObject& element = Element("MapButton", &canvas);
            image = &element.AddComponent<engine::Image>();
            button = &element.AddComponent<engine::Button>();
            // Starts disabled so the tests can see that coming back from a pause does not enable
            // it.
            button->SetInteractable(false);
            label = &Element("Label", &element).AddComponent<engine::Text>();
            panel = &Element("Panel", &canvas);
            hide = &element.AddComponent<game::HideWhenGamePaused>();
            // The images, the text and the panel are handed over but the button is not; the
            // component has to find the one on its own object.
            hide->images = {engine::Ref<engine::Image>(image)};
            hide->text = label;
            hide->panel = panel;
            hide->isActive = isActive;
        });
        runtime.StepFrames(1);
    }
    bool Shown() const { return image->enabled() && label->enabled() && panel->activeSelf(); }
    // Not the negation of Shown: both need all three parts to agree, so a half-hidden element
    // fails either check.
    bool Hidden() const { return !image->enabled() && !label->enabled() && !panel->activeSelf(); }

    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    GameObject* panel = nullptr;
    game::HideWhenGamePaused* hide = nullptr;
};

TEST_F(HideWhenPausedTest, HidesForPauseAndEnemyViewAndComesBack) {
    Build(true);
    EXPECT_EQ(hide->button.Get(), button);
    // Pause and enemy view work alike: true hides and false brings back. Running them in turn also
    // shows that the first leaves nothing behind that disturbs the second.
    for (Messages id : {Messages::PAUSE, Messages::GHOST_VISION}) {
        Messenger::post(id, true);
        EXPECT_TRUE(Hidden());
        Messenger::post(id, false);
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(button->interactable()) << "a disabled button stays disabled";
    }
}

TEST_F(HideWhenPausedTest, InactiveElementHidesButNeverComesBack) {
    Build(false);
    // Hiding is not forced at the start: an inactive element that is visible stays visible on an
    // unpause. Once a pause has hidden it, the same message no longer shows it.
    Messenger::post(Messages::PAUSE, false);
    EXPECT_TRUE(Shown());
    Messenger::post(Messages::PAUSE, true);
    EXPECT_TRUE(Hidden());
    Messenger::post(Messages::PAUSE, false);
    EXPECT_TRUE(Hidden());
}

TEST_F(HudTest, ObjectiveLabelShowsThePostsAndDropsTheIconOnceTheWayIsOpen) {
    engine::Text* label = nullptr;
    engine::Image* icon = nullptr;
    BagLevel house;
    Level([&](engine::Scene&) {
        GameObject& canvas = Element("HUD");
        canvas.AddComponent<engine::Canvas>();
        GameObject& objective = Element("Objective", &canvas);
        label = &Element("Label", &objective).AddComponent<engine::Text>();
        // A text that the component must overwrite, so an untouched label cannot pass.
        label->text = "placeholder";
        icon = &Element("Icon", &objective).AddComponent<engine::Image>();
        auto& objectives = objective.AddComponent<game::InGameObjectives>();
        objectives.label = label;
        objectives.moneyBagImage = icon;
        // Nine spots for six bags to take, so there is still an active bag for every tap. The
        // objective component is made first and is in place when the manager sends its opening
        // post.
        house.Build({3, 3, 3});
    });
    runtime.StepFrames(1);
    EXPECT_EQ(label->text, "0/6") << "the manager's first post, sent when it starts";
    // The list is fetched anew on each turn because it holds only bags that are still active; its
    // first entry is then the next one to take.
    for (int taken = 0; taken < 5; ++taken)
        house.ActiveBags()[0]->TryInteract();
    EXPECT_EQ(label->text, "5/6");
    EXPECT_TRUE(icon->enabled());
    // The sixth bag completes the goal: the count gives way to the exit text and the bag icon
    // goes.
    house.ActiveBags()[0]->TryInteract();
    EXPECT_EQ(label->text, engine::Tr("FindTheExitAndEscape"));
    EXPECT_FALSE(icon->enabled());
}

TEST_F(HudTest, EndlessCounterCountsOnlyInTheEndlessMode) {
    for (Mode mode : {Mode::ENDLESS, Mode::STANDARD}) {
        GameState::mode = mode;
        // Clears the listeners between the two passes, so the counter of the first scene does not
        // stay subscribed while the second is tested.
        game::MessageTableRegistry::clearAllTables();
        engine::Text* label = nullptr;
        const std::string name(game::ToString(mode));
        // The builder writes to locals of this pass by reference, so the scene may be loaded only
        // within the same pass.
        runtime.scenes().Register({name, [&](engine::Scene&) {
                                       GameObject& counter = Element("Counter");
                                       label = &counter.AddComponent<engine::Text>();
                                       counter.AddComponent<game::EndlessModeBagsCounter>().label =
                                           label;
                                   }});
        runtime.scenes().LoadSceneNow(name);
        runtime.StepFrames(1);
        Messenger::post(Messages::MONEY_BAG_FOUND);
        Messenger::post(Messages::MONEY_BAG_FOUND);
        if (mode == Mode::ENDLESS) {
            EXPECT_EQ(label->text, engine::Tr("CollectedBags") + " 2");
        } else {
            // Outside the endless mode the counter switches its object off, and the two posts must
            // not have written any text.
            EXPECT_FALSE(label->gameObject().activeSelf());
            EXPECT_TRUE(label->text.empty());
        }
    }
}

TEST_F(HudTest, ObjectiveIconAndHalloweenObjectsFollowTheMode) {
    for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN, Mode::ENDLESS}) {
        GameState::mode = mode;
        // Any value other than 1 would do; it lets the last check see that the manager resets the
        // multiplier in each mode, Halloween included.
        GameState::pumpkinMultiplier = 4;
        engine::Image* bag = nullptr;
        engine::Image* sweets = nullptr;
        GameObject* pumpkin = nullptr;
        const std::string name(game::ToString(mode));
        runtime.scenes().Register(
            {name, [&](engine::Scene&) {
                 GameObject& icon = Element("Icon");
                 bag = &Element("Bag", &icon).AddComponent<engine::Image>();
                 sweets = &Element("Sweets", &icon).AddComponent<engine::Image>();
                 auto& choice = icon.AddComponent<game::ObjectiveObjectsIcon>();
                 choice.moneyBag = bag;
                 choice.sweets = sweets;
                 pumpkin = &GameObject::Create("Pumpkin");
                 // The tag is set before the manager is created, so the pumpkin can already be
                 // found by it.
                 pumpkin->SetTag("Halloween");
                 GameObject::Create("Halloween").AddComponent<game::HalloweenManager>();
             }});
        runtime.scenes().LoadSceneNow(name);
        runtime.StepFrames(1);
        // Only Halloween swaps the bag for sweets; the endless mode shows the same icon as the
        // standard one.
        const bool halloween = mode == Mode::HALLOWEEN;
        EXPECT_EQ(bag->enabled(), !halloween) << name;
        EXPECT_EQ(sweets->enabled(), halloween) << name;
        EXPECT_EQ(pumpkin->activeSelf(), halloween) << name;
        EXPECT_EQ(GameState::pumpkinMultiplier, 1) << name;
    }
}

TEST_F(HudTest, HudCanvasIsSwitchedOnWhenTheManagerIsMade) {
    engine::Canvas* own = nullptr;
    engine::Canvas* given = nullptr;
    Level([&](engine::Scene&) {
        GameObject& hud = Element("HUD");
        own = &hud.AddComponent<engine::Canvas>();
        // Both canvases start switched off, so being enabled later can only be the manager's work.
        own->SetEnabled(false);
        hud.AddComponent<game::HudManager>();
        GameObject& other = Element("Map");
        given = &other.AddComponent<engine::Canvas>();
        given->SetEnabled(false);
        // The canvas is assigned after AddComponent has returned, so the manager cannot see it
        // while being made. That is why this one is checked a frame later and the manager's own
        // canvas at once.
        GameObject::Create("MapHud").AddComponent<game::HudManager>().canvas = given;
    });
    EXPECT_TRUE(own->enabled()) << "its own canvas, at once";
    runtime.StepFrames(1);
    EXPECT_TRUE(given->enabled());
}

TEST_F(HudTest, CollectiblesPulseBetweenZeroAndPointSix) {
    struct Case {
        double time;
        float value;
    };
    const double quarter = M_PI / 10.0;  // a quarter period of sin(5 t)
    // The values fit 0.3 + 0.3 sin(5 t): the sine is 0 at the start, 1 after a quarter period and
    // -1 after three quarters, giving 0.3, 0.6 and 0.
    for (const Case& c : {Case{0.0, 0.3f}, Case{quarter, 0.6f}, Case{3.0 * quarter, 0.0f}})
        EXPECT_NEAR(game::CollectibleBlink::ValueAt(c.time), c.value, 1e-5f) << c.time;
    Level(
        [](engine::Scene&) { GameObject::Create("Blink").AddComponent<game::CollectibleBlink>(); });
    // A few frames move the clock off zero, so the shader value must have been written for the
    // latest frame and not just once at the start.
    runtime.StepFrames(7);
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_CollectibleBlink"),
                game::CollectibleBlink::ValueAt(engine::Time::time()), 1e-5f);
}

}  // namespace
