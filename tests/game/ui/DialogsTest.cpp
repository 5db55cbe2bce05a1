// The message box, the question and the toasts as the shipped round and menu show them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "ShippedGame.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/ui/SystemToast.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/death/PauseManager.h"
#include "game/ui/CustomToast.h"
#include "game/ui/FeedbackLabel.h"
#include "game/ui/MessageBox.h"
#include "game/ui/QuestionBox.h"

namespace {

using engine::GamepadButton;
using engine::Key;
using game::MessageBox;
using game::QuestionBox;
using KeyOrButton = std::variant<Key, GamepadButton>;

class Dialogs : public nokthar_test::ShippedGame {
protected:
    // Picks the Press overload for the type held, so one table can mix keys and pad buttons.
    void Hit(const KeyOrButton& press) {
        std::visit([this](auto input) { ShippedGame::Press(input); }, press);
    }
    // Looks the box up anew on each call and gives an empty text when there is no box or its label
    // is not set.
    std::string BoxText() {
        auto* box = engine::FindObjectOfType<MessageBox>();
        return box && box->messageLabel ? box->messageLabel->text : "";
    }
};

TEST_F(Dialogs, TwoBoxesInARowOpenOnlyTheFirstAndEachKeyDismissesItOnce) {
    struct Case {
        const char* key;
        KeyOrButton press;
    };
    const Case cases[] = {
        {"Enter", Key::Return},      {"Backspace", Key::Backspace}, {"Escape", Key::Escape},
        {"pad A", GamepadButton::A}, {"pad B", GamepadButton::B},
    };
    // One round serves all the cases, so each pass also shows that a dismissed box leaves room for
    // the next.
    OpenRound();
    auto& pause = game::PauseManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int first = 0, second = 0;
        EXPECT_TRUE(MessageBox::Show("first", [&] { ++first; }));
        // Asked for in the same frame, before any frame has run for the first box: a request that
        // is still pending already refuses the second.
        EXPECT_FALSE(MessageBox::Show("second", [&] { ++second; })) << "the caller is told";
        runtime.StepFrames(2);
        EXPECT_EQ(ScenesNamed(MessageBox::kSceneName), 1);
        EXPECT_EQ(BoxText(), "first");

        Hit(c.press);
        EXPECT_FALSE(SceneLoaded(MessageBox::kSceneName));
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0) << "a refused box never calls back";
        EXPECT_FALSE(pause.IsPauseMenuOpen()) << "the key was the box's, not the pause menu's";
        EXPECT_EQ(ActiveScene(), "Mansion");
    }
}

TEST_F(Dialogs, OnePressOfEnterInTheMenuDismissesOnceThoughItIsSubmitAndAccept) {
    OpenMenu();
    int dismissed = 0;
    int next = 0;
    // The callback opens the next box: the same press must not dismiss that one too.
    MessageBox::Show("one", [&] {
        ++dismissed;
        MessageBox::Show("two", [&] { ++next; });
    });
    runtime.StepFrames(2);
    // Closes the first box and runs its callback, which asks for the second; dismissed at 1 and
    // next at 0 show that the press went no further.
    Press(Key::Return);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(SceneLoaded(MessageBox::kSceneName)) << "the second box is up";
    EXPECT_EQ(BoxText(), "two");
    Press(Key::Return);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(SceneLoaded(MessageBox::kSceneName));
}

TEST_F(Dialogs, AQuestionAnswersByKeyAndEscapeSaysNo) {
    struct Case {
        const char* what;
        std::vector<KeyOrButton> presses;
        const char* answer;
    };
    // The last row needs two presses in order: Right moves the choice from yes to no, then Return
    // confirms it. Return alone answers yes, as the first row shows.
    const Case cases[] = {
        {"Enter", {Key::Return}, "yes"},
        {"pad A", {GamepadButton::A}, "yes"},
        {"Backspace", {Key::Backspace}, "no"},
        {"Escape", {Key::Escape}, "no"},
        {"pad B", {GamepadButton::B}, "no"},
        {"the no button chosen with the arrows", {Key::Right, Key::Return}, "no"},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Answers are joined, so a second callback would show as yesyes or yesno.
        std::string answers;
        ASSERT_TRUE(QuestionBox::Show(
            "Quit?", "Quit", "Stay", [&] { answers += "yes"; }, [&] { answers += "no"; }));
        runtime.StepFrames(2);
        auto* box = engine::FindObjectOfType<QuestionBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->messageLabel->text, "Quit?");
        EXPECT_EQ(box->yesLabel->text, "Quit");
        for (const KeyOrButton& press : c.presses)
            Hit(press);
        EXPECT_EQ(answers, c.answer) << "one answer, once";
        EXPECT_FALSE(SceneLoaded(QuestionBox::kSceneName));
    }
}

TEST_F(Dialogs, ABoxOpenAcrossASceneLoadDoesNotBlockTheNextOne) {
    struct Case {
        const char* when;
        bool openFirst;  ///< the box was up before the scene changed, else asked for in its frame
    };
    for (const Case c : {Case{"up before the load", true}, Case{"asked for in its frame", false}}) {
        SCOPED_TRACE(c.when);
        OpenRound();
        int calls = 0;
        // Both kinds of box are open or pending at once, and all three callbacks add to the same
        // count, which must stay 0.
        ASSERT_TRUE(MessageBox::Show("Saved", [&] { ++calls; }));
        ASSERT_TRUE(QuestionBox::Show(
            "Sure?", "Yes", "No", [&] { ++calls; }, [&] { ++calls; }));
        // Two frames bring the boxes up. Without them, the load below is asked for while the boxes
        // are themselves still only requests.
        if (c.openFirst)
            runtime.StepFrames(2);
        runtime.scenes().LoadScene(game::MyScenes::MENU);
        runtime.StepFrames(2);
        ASSERT_EQ(ActiveScene(), game::MyScenes::MENU);
        EXPECT_FALSE(SceneLoaded(MessageBox::kSceneName));

        EXPECT_TRUE(MessageBox::Show("next")) << "not blocked by the box the load took away";
        EXPECT_TRUE(QuestionBox::Show("next?", "Yes", "No", {}, {}));
        runtime.StepFrames(2);
        EXPECT_EQ(BoxText(), "next");
        EXPECT_TRUE(SceneLoaded(QuestionBox::kSceneName));
        EXPECT_EQ(calls, 0) << "a box taken away is not an answer";
        // One press for each of the two open boxes, so that the next pass starts without them.
        Press(Key::Escape);
        Press(Key::Escape);
    }
}

TEST_F(Dialogs, ToastsGoAfterTheirTimeEvenWhilePaused) {
    OpenRound();
    game::PauseManager::Instance().ShowMenu();  // game time stands still
    // With the time scale at 0, a toast that counted game time would stay for good.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);

    game::CustomToast::Show("Saved to the cloud", 1.5f);
    runtime.StepFrames(2);
    EXPECT_EQ(game::CustomToast::Shown(), "Saved to the cloud");
    Seconds(1.0f);
    // Shown about 1 s into the first toast's 1.5 s. After another second the first would have run
    // out, so the text still there proves the restart; 0.6 s more makes 1.6 s and the new one is
    // gone as well.
    game::CustomToast::Show("Saved again", 1.5f);  // replaces and starts again
    Seconds(1.0f);
    EXPECT_EQ(game::CustomToast::Shown(), "Saved again");
    EXPECT_EQ(ScenesNamed(game::CustomToast::kSceneName), 1);
    Seconds(0.6f);
    EXPECT_FALSE(SceneLoaded(game::CustomToast::kSceneName));

    Bibloteka::Utils::ShowToast("Please wait...");
    runtime.StepFrames(2);
    EXPECT_EQ(engine::SystemToast::Shown(), "Please wait...");
    Seconds(engine::SystemToast::kShortSeconds + 0.1f);
    EXPECT_EQ(engine::SystemToast::Shown(), "");
}

TEST_F(Dialogs, TheRoundsFeedbackLineShowsForThreeSecondsOnItsBackground) {
    OpenRound();
    auto* line = engine::FindObjectOfType<game::FeedbackLabel>();
    ASSERT_NE(line, nullptr);
    engine::GameObject* background = line->background.Get();
    engine::Text* text = line->textField.Get();
    ASSERT_TRUE(background && text);
    // Hidden until a message comes, so the later check proves that the message showed it.
    EXPECT_FALSE(background->activeInHierarchy());

    game::Messenger::post(game::Messages::FEEDBACK_LABEL, std::string("The door is locked"));
    runtime.StepFrames(2);
    EXPECT_TRUE(background->activeInHierarchy());
    EXPECT_EQ(text->text, "The door is locked");
    // The second text comes 2 s after the first. At 4 s in all the first would have ended, but the
    // second is only 2 s old; 1.1 s more brings it to 3.1 s, and both text and background go.
    Seconds(2.0f);
    game::Messenger::post(game::Messages::FEEDBACK_LABEL, std::string("Find the key"));
    Seconds(2.0f);
    EXPECT_EQ(text->text, "Find the key") << "a new text starts the three seconds again";
    Seconds(1.1f);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(background->activeInHierarchy());
}

}  // namespace
