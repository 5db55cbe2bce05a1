/*
 * Pauses and resumes a level by key, pad, touch, loss of focus and direct calls, and checks that
 * menu, player, sound and game time agree. Being paused and having the pause menu open are
 * separate states: another window may pause the round and mark itself as in front, and Escape or a
 * loss of focus must then leave the menu closed. LoadLevel has to come first in each test, as it
 * builds the level and sets the pause, revive and controller pointers used here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DeathFixture.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/death/PauseMenuPages.h"

namespace {

using engine::Application;
using engine::GamepadButton;
using engine::Key;
using game::GameState;
using ::testing::ElementsAre;

// A window of the round in front of the play, as the map and the offers are: it pauses while
// open and closes itself on CLOSE_WINDOW.
struct OtherWindow : engine::Component {
    bool isOpen = false;
    void Awake() override {
        game::Messenger::addObserver(game::Messages::CLOSE_WINDOW, this, &OtherWindow::Close);
    }
    // Undoes Awake with the same message, object and method, so the bus keeps no entry for a
    // component that is gone.
    void OnDestroy() override {
        game::Messenger::removeObserver(game::Messages::CLOSE_WINDOW, this, &OtherWindow::Close);
    }
    // Pauses without opening the menu. The flag tells the pause manager that a window is in front,
    // so the next Escape closes this one.
    void Open() {
        isOpen = true;
        game::PauseManager& pause = game::PauseManager::Instance();
        pause.PauseOn();
        pause.isOtherWindowOpen = true;
    }
    void Close() {
        // CLOSE_WINDOW also arrives while this window is shut; without the check it would lift a
        // pause that something else had set.
        if (!isOpen)
            return;
        isOpen = false;
        game::PauseManager& pause = game::PauseManager::Instance();
        pause.PauseOff();
        pause.isOtherWindowOpen = false;
    }
};

class Pause : public nokthar_test::DeathFixture {
protected:
    bool MenuShown() const {
        engine::GameObject* menu = engine::GameObject::Find("PauseMenu");
        return menu && menu->GetComponent<engine::Canvas>()->enabled();
    }
    // The round is frozen for the player and the hunt alike.
    void ExpectFrozen(bool frozen) {
        // All four must change together; if one lagged behind, the player could still walk or the
        // sound play on while time stands still.
        EXPECT_EQ(pause->isPaused, frozen);
        EXPECT_EQ(controller->isPaused(), frozen);
        EXPECT_EQ(engine::AudioManager::Current().isMuted(), frozen);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), frozen ? 0.0f : 1.0f);
    }
};

TEST_F(Pause, EscapeClosesTheWindowInFrontThenPausesThenResumes) {
    // Filled in by the level's build, which is over before LoadLevel returns, so capturing this
    // local by reference holds. Creating the window there also puts its observer on the bus of the
    // new level.
    OtherWindow* moreEyes = nullptr;
    LoadLevel(
        [&] { moreEyes = &engine::GameObject::Create("MoreEyes").AddComponent<OtherWindow>(); });
    moreEyes->Open();
    ASSERT_TRUE(pause->IsPaused());
    bus.posts.clear();

    Press(Key::Escape);
    EXPECT_EQ(bus.Count("CLOSE_WINDOW"), 1);
    EXPECT_FALSE(moreEyes->isOpen) << "the more-eyes window closed itself";
    EXPECT_FALSE(pause->isOtherWindowOpen);
    EXPECT_FALSE(pause->IsPauseMenuOpen());
    EXPECT_FALSE(MenuShown());
    // The window used up this press: had the same Escape gone on to open the menu, PAUSE_GAME
    // would have been posted.
    EXPECT_EQ(bus.Count("PAUSE_GAME"), 0);
    ExpectFrozen(false);

    EXPECT_EQ(bus.Count("INPUT_ON"), 1);
    // Cleared again so that the list at the end holds exactly one opening and one closing of the
    // menu.
    bus.posts.clear();

    Press(Key::Escape);
    EXPECT_TRUE(pause->IsPauseMenuOpen()) << "one press opens the menu, it does not also toggle";
    EXPECT_TRUE(MenuShown());
    ExpectFrozen(true);
    // With the menu up the device may go to sleep as its own settings say; on resuming it is kept
    // awake again.
    EXPECT_EQ(Application::sleepTimeout(), Application::kSleepSystemSetting);

    Press(Key::Escape);
    EXPECT_FALSE(pause->IsPauseMenuOpen());
    EXPECT_FALSE(MenuShown());
    ExpectFrozen(false);
    EXPECT_EQ(Application::sleepTimeout(), Application::kSleepNever);
    // The order counts too: input goes off before the pause is announced and comes back on before
    // its end is.
    EXPECT_THAT(bus.posts, ElementsAre("INPUT_OFF", "PAUSE_GAME", "INPUT_ON", "UNPAUSE_GAME"));
}

TEST_F(Pause, TheMenuActionTogglesFromThePad) {
    LoadLevel();
    EXPECT_EQ(pause->sceneName, "Mansion");
    EXPECT_EQ(Application::sleepTimeout(), Application::kSleepNever) << "kept awake in a level";
    // Press also releases the button a frame later. Only the push may toggle, or the menu would be
    // shut again by the time it is checked.
    Press(GamepadButton::Start);
    EXPECT_TRUE(pause->IsPauseMenuOpen());
    ExpectFrozen(true);
    Press(GamepadButton::Start);
    EXPECT_FALSE(pause->IsPauseMenuOpen());
    ExpectFrozen(false);
}

TEST_F(Pause, LosingTheGameOpensTheMenuAndComingBackLeavesItOpen) {
    struct Case {
        const char* what;
        std::function<void(engine::Runtime&, bool)> leave;  ///< true: away, false: back
    };
    // The two calls have opposite senses: away means SetFocus(false) but SetPaused(true), hence
    // the negation in the first row only.
    const Case cases[] = {
        {"focus", [](engine::Runtime& run, bool away) { run.SetFocus(!away); }},
        {"background", [](engine::Runtime& run, bool away) { run.SetPaused(away); }},
    };
    LoadLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.leave(*runtime, true);
        runtime->StepFrames(1);
        EXPECT_TRUE(pause->IsPauseMenuOpen());
        ExpectFrozen(true);
        c.leave(*runtime, false);
        runtime->StepFrames(1);
        EXPECT_TRUE(pause->IsPauseMenuOpen());
        // Coming back does not close the menu, so it is closed by hand; otherwise the second row
        // would start with it open and prove nothing.
        pause->HideMenu();
    }
}

TEST_F(Pause, LosingFocusUnderAnotherWindowLeavesThatWindowInFront) {
    LoadLevel();
    // Sets up the state another window leaves, paused and marked as in front, without needing the
    // window itself.
    pause->PauseOn();
    pause->isOtherWindowOpen = true;
    runtime->SetFocus(false);
    runtime->StepFrames(1);
    EXPECT_FALSE(pause->IsPauseMenuOpen());
    EXPECT_TRUE(pause->IsPaused());
}

TEST_F(Pause, NothingMovesWhileTheMenuIsUp) {
    LoadLevel();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    const double before = engine::Time::timeSinceLevelLoad();
    pause->ShowMenu();
    // A kill that came in just before: its revive offer must wait for the round to go on.
    game::Messenger::post(game::Messages::DEATH);
    // Longer than the offer takes to appear, which is under 4.6 seconds, so a timer that ran on
    // during the pause would have opened it by now.
    Seconds(10.0f);
    EXPECT_DOUBLE_EQ(engine::Time::timeSinceLevelLoad(), before);
    EXPECT_FALSE(revive->IsReviveMenuOpened());
    EXPECT_EQ(ActiveScene(), "Mansion");
    pause->HideMenu();
    // The offer's delay runs in game time, which moves again only once the menu is closed.
    Seconds(4.6f);
    EXPECT_TRUE(revive->IsReviveMenuOpened());
}

TEST_F(Pause, TheClosedMenuCannotBeReachedWithKeys) {
    LoadLevel();
    pause->ShowMenu();
    Press(Key::Escape);
    ASSERT_FALSE(pause->IsPauseMenuOpen());
    // Walking forward and jumping are the menu's up and submit keys.
    for (int i = 0; i < 4; ++i) {
        Press(Key::S);
        Press(Key::Space);
    }
    EXPECT_FALSE(pause->IsPauseMenuOpen());
    EXPECT_FALSE(GameState::quitToMenu);
    EXPECT_EQ(ActiveScene(), "Mansion");
    // Submit acts on the selected control, so a button left selected in the hidden menu could
    // still be pressed by Space.
    EXPECT_EQ(engine::EventSystem::Current().selected(), nullptr);
}

TEST_F(Pause, ThePauseButtonAndTheMenuWorkByTouch) {
    LoadLevel();
    // Looked up before the tap and kept, because the object is switched off while paused and
    // checked again after resuming.
    engine::GameObject* pauseButton = engine::GameObject::Find("PauseButtonControl");
    Tap("PauseButtonControl");
    ASSERT_TRUE(pause->IsPauseMenuOpen());
    EXPECT_FALSE(pauseButton->activeSelf()) << "the button hides while paused";
    EXPECT_EQ(engine::EventSystem::Current().selected()->gameObject().name(), "ResumeButton")
        << "a pad can use the menu at once";

    Tap("OptionsButton");
    auto* pages = engine::FindObjectOfType<game::PauseMenuPages>();
    ASSERT_TRUE(pages->IsOptionsShown());
    auto* volume = engine::GameObject::Find("VolumeSlider")->GetComponent<engine::Slider>();
    auto* sensitivity =
        engine::GameObject::Find("SensitivitySlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(volume->value(), 1.0f) << "the first round's volume";
    EXPECT_FLOAT_EQ(sensitivity->value(), 5.0f);
    // Setting the value stands for a drag. It has to reach both the running game and the stored
    // preferences, so each is checked.
    volume->SetValue(0.4f);
    sensitivity->SetValue(7.5f);
    EXPECT_FLOAT_EQ(engine::AudioManager::Current().masterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("musicVolume"), 0.4f);
    // One slider drives both axes of the look.
    EXPECT_EQ(playerInput->lookSensitivity, glm::vec2(7.5f, 7.5f));
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("sensitivity"), 7.5f);
    EXPECT_EQ(engine::GameObject::Find("SensitivityValue")->GetComponent<engine::Text>()->text,
              "7.5");

    Tap("OptionsBackButton");
    Tap("ResumeButton");
    EXPECT_FALSE(pause->IsPauseMenuOpen());
    ExpectFrozen(false);
    EXPECT_TRUE(pauseButton->activeSelf());
    pause->ShowMenu();
    EXPECT_FALSE(pages->IsOptionsShown()) << "the menu opens on its first page";
}

TEST_F(Pause, EscapeInOptionsGoesBackToTheMenuOnly) {
    LoadLevel();
    Press(Key::Escape);
    Tap("OptionsButton");
    auto* pages = engine::FindObjectOfType<game::PauseMenuPages>();
    ASSERT_TRUE(pages->IsOptionsShown());
    // Each press goes back one level: from the options to the menu, and only then from the menu to
    // the play.
    Press(Key::Escape);
    EXPECT_TRUE(pause->IsPauseMenuOpen());
    EXPECT_FALSE(pages->IsOptionsShown());
    EXPECT_EQ(engine::EventSystem::Current().selected()->gameObject().name(), "ResumeButton");
    ExpectFrozen(true);
    Press(Key::Escape);
    EXPECT_FALSE(pause->IsPauseMenuOpen());
    ExpectFrozen(false);
}

TEST_F(Pause, TheVolumeHandleStaysWithinItsTrackAtBothEnds) {
    LoadLevel();
    pause->ShowMenu();
    Tap("OptionsButton");
    engine::GameObject* track = engine::GameObject::Find("VolumeSlider");
    auto* volume = track->GetComponent<engine::Slider>();
    // The ends are the critical places: a handle centred on the end of the track would stick out
    // by half its width.
    for (float value : {volume->minValue, volume->maxValue}) {
        SCOPED_TRACE(value);
        volume->SetValue(value);
        // Lets the layout take in the new value before the rectangles are read.
        runtime->StepFrames(1);
        const engine::UiRect bar = track->GetComponent<engine::RectTransform>()->screenRect();
        const engine::UiRect handle = engine::GameObject::Find("VolumeSliderHandle")
                                          ->GetComponent<engine::RectTransform>()
                                          ->screenRect();
        EXPECT_GE(handle.min.x, bar.min.x - 0.5f);
        EXPECT_LE(handle.max.x, bar.max.x + 0.5f);
        // Compares left edges at the minimum and right edges at the maximum. The two checks above
        // would also pass for a handle that never left the middle.
        EXPECT_NEAR(value == volume->minValue ? handle.min.x : handle.max.x,
                    value == volume->minValue ? bar.min.x : bar.max.x, 0.5f)
            << "flush with the end it stands for";
    }
}

TEST_F(Pause, QuitToMenuEndsTheRoundAsLeftAndGoesToTheMenu) {
    // Switched on before the level loads, so that the whole round is recorded.
    EnableAnalytics();
    LoadLevel();
    Seconds(3.0f);
    pause->ShowMenu();
    Seconds(2.0f);  // paused time is not play time
    Tap("QuitButton");
    // Three seconds played and two paused must give 3, not 5. The margin takes in the few extra
    // frames stepped while loading and tapping.
    EXPECT_NEAR(GameState::roundTime, 3.0f, 0.1f);
    // The time scale is global; left at 0 it would freeze the scenes that follow.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Quitting passes through the scene after the level before it reaches the menu loader, and
    // that takes a few frames.
    runtime->StepFrames(3);
    EXPECT_EQ(ActiveScene(), game::MyScenes::MENU_LOADER);
    EXPECT_FALSE(GameState::quitToMenu) << "cleared by the scene after the level";
    // The result is joined to the event's name, and the exact list also rules out a second end for
    // the same round.
    EXPECT_THAT(GameEvents(), ElementsAre("level_end EXIT_TO_MENU"));
}

}  // namespace
