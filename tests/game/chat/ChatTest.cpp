// The story chats as a player meets them: typed on real time with their sound, their journal
// entry filed in silence, a tap, Space or Enter to go on, the skip kept by level; the monster's
// whispered line in a round.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioEvent.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/results/journal/JournalData.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/chat/Chat.h"
#include "game/shell/chat/ChatScenes.h"
#include "game/shell/chat/MonstersVoiceLabel.h"
#include "game/shell/chat/Typewriter.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::Enemy;
using game::GameState;
using game::JournalEntryId;
using game::Level;
using game::Messages;
using testsupport::RecordedSounds;

// --- the typewriter ---------------------------------------------------------------------

TEST(TypewriterTest, ColourTagsGoInWholeAndAreClosed) {
    // A budget of visible characters goes in and the marked-up text to draw comes out. Tags cost
    // nothing of the budget.
    struct Case {
        const char* text;
        int characters;
        const char* prefix;
    };
    // With 2 characters of the coloured line, the opening tag is copied whole, N and a use up the
    // budget, and a closing tag is added so that the half-typed text is still valid markup. With 1
    // character of the fifth text the cut falls before the tag, so no empty colour pair appears. A
    // budget past the end, 9 for Hello, gives the whole text. The last row counts characters, not
    // bytes: its two characters take three bytes in UTF-8, and a cut between bytes would leave a
    // broken letter.
    for (const Case& c : {
             Case{"Hello", 3, "Hel"},
             Case{"Hello", 9, "Hello"},
             Case{"<color=#FF0000>Nat:</color> hi", 2, "<color=#FF0000>Na</color>"},
             Case{"<color=#FF0000>Nat:</color> hi", 6, "<color=#FF0000>Nat:</color> h"},
             Case{"a<color=#FF0000>b</color>c", 1, "a"},
             Case{"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
         })
        EXPECT_EQ(game::Typewriter::Prefix(c.text, c.characters), c.prefix) << c.text;
    // Four for the name and its colon, one for the space and two for the last word; neither tag
    // counts.
    EXPECT_EQ(game::Typewriter::VisibleLength("<color=#FF0000>Nat:</color> hi"), 7);
}

// Installs the game for one level and monster, then lets a test open a chat scene and drive it by
// keys and taps. It is a plain class made inside the tests, because the level and enemy have to be
// known when it is constructed.
class ChatScene {
public:
    // The round's state is set after the game is installed and before Open, so the chat scene
    // finds its level and enemy in place when it loads. The skip flag is cleared to keep the chat
    // on screen.
    explicit ChatScene(Level level, Enemy enemy) {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        GameState::skipTipsAndChats = false;
        GameState::level = level;
        GameState::enemy = enemy;
    }
    ~ChatScene() { game::ShutdownGame(); }

    // The recorder is hooked up between the load and the first frame, so it hears what is posted
    // from that frame on. Anything posted inside LoadSceneNow itself would not be kept.
    void Open(const char* scene) {
        runtime.scenes().LoadSceneNow(scene);
        recorder.Keep(Messages::JOURNAL_ENTRY_UNLOCKED, unlocked);
        recorder.Count(Messages::TYPEWRITER_FINISHED, finished);
        runtime.StepFrames(1);
    }
    // The key goes down for one frame and up for the next, so a call costs two frames and leaves
    // the key released for another press.
    void Press(engine::Key key) {
        engine::Input::QueueKey(key, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(key, false);
        runtime.StepFrames(1);
    }
    // Uses ASSERT_NE, which needs a function that returns void. A missing object leaves this
    // helper only; the calling test runs on and fails at its next expectations.
    void Tap(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        // The point comes from the object's laid-out rectangle, so the tests need no screen
        // coordinates of their own.
        engine::Input::QueueTap(
            object->GetComponent<engine::RectTransform>()->screenRect().center());
        runtime.StepFrames(2);
    }
    // Gives an empty name while no scene is active, so a comparison fails with a message instead
    // of following a null pointer.
    std::string Scene() {
        engine::Scene* active = runtime.scenes().GetActiveScene();
        return active ? active->name() : "";
    }
    // "Loading" moves on to the level in its first frame.
    bool WentToLoading() {
        // Either name counts, as the number of frames stepped since the switch decides which of
        // the two is seen.
        return Scene() == game::MyScenes::LOADING || Scene() == game::ToString(GameState::level);
    }
    // "PostGameAd" moves on to a result screen in its first frame.
    bool WentToPostGameAd() {
        // Both result screens count, since the outro tests set no outcome for the round.
        return Scene() == game::MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL ||
               Scene() == game::MyScenes::WIN || Scene() == game::MyScenes::GAME_OVER;
    }
    // Call it only after Open has loaded a scene with a typewriter, as the found pointer is
    // dereferenced as it is.
    game::Typewriter& Typing() { return *engine::FindObjectOfType<game::Typewriter>(); }

    // Members are destroyed in reverse order, after the destructor has shut the game down, so the
    // runtime goes before the data directory and the environment it was built on. Keep these three
    // in this order.
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"chat"};
    engine::Runtime runtime;
    testsupport::MessageRecorder recorder;
    std::vector<std::string> unlocked;
    int finished = 0;
};

// The typing runs on real time: a paused game still types.
TEST(TypewriterTest, TypesOnRealTimeAndSaysOnceWhenDone) {
    ChatScene chat(Level::Mansion, Enemy::Krasue);
    chat.Open(game::MyScenes::INTRO);
    // Scale 0 is how a paused game looks to the engine; the frames below still pass in real time,
    // and the typing has to follow those.
    engine::Time::SetTimeScale(0.0f);
    game::Typewriter& typing = chat.Typing();
    const int early = typing.revealed();
    // Thirty frames at 60 a second are the half second named below: long enough to see progress,
    // short enough for the conversation to be unfinished.
    chat.runtime.StepFrames(30);
    EXPECT_GT(typing.revealed(), early) << "half a second of real time typed on";
    EXPECT_LT(typing.revealed(), typing.length());
    EXPECT_EQ(chat.finished, 0);
    // Called twice on purpose: the second call finds the typing already done and must not post the
    // finished message again.
    typing.Finish();
    typing.Finish();
    chat.runtime.StepFrames(2);
    EXPECT_EQ(chat.finished, 1);
    // The time scale is global to the process, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// --- the intro ---------------------------------------------------------------------------

struct IntroCase {
    // One story level with what its intro must show and store.
    Level level;
    Enemy enemy;
    // A localization key, not the text itself.
    const char* conversation;
    JournalEntryId entry;
    // The stored flag that the skip control sets for this level.
    const char* skipKey;
};

// GoogleTest finds this overload through the namespace of its argument and prints the level in a
// failure, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const IntroCase& c, std::ostream* out) {
    *out << game::ToString(c.level);
}

// Empty, but needed to give TEST_P and the instantiation below their parameter type.
class IntroChatTest : public ::testing::TestWithParam<IntroCase> {};

TEST_P(IntroChatTest, TheLevelsConversationIsTypedWithItsSoundAndFiledInSilence) {
    const IntroCase& c = GetParam();
    ChatScene chat(c.level, c.enemy);
    chat.Open(game::MyScenes::INTRO);
    game::Typewriter& typing = chat.Typing();
    // The expected length is measured on the localized text itself, so rewording a conversation
    // does not break the test, while opening the wrong conversation does.
    EXPECT_EQ(typing.length(), game::Typewriter::VisibleLength(
                                   engine::Localization::Instance().Get(c.conversation)));
    // Only the first frame has run here: the entry is filed when the chat opens, not when the
    // player has read it.
    EXPECT_TRUE(game::JournalData(c.entry).IsUnlocked());
    EXPECT_TRUE(chat.unlocked.empty()) << "filed silently: no message, no paper sound";
    EXPECT_EQ(RecordedSounds::Plays("fx", "paper"), 0);
    EXPECT_EQ(RecordedSounds::Plays("Intro", "typing"), 1);

    auto* intro = engine::FindObjectOfType<game::Chat>();
    ASSERT_NE(intro, nullptr);
    engine::GameObject* prompt = intro->tapToContinue.Get();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->activeSelf());
    // A second is 60 frames; the few more give the prompt room to appear without tying the test to
    // one exact frame.
    chat.runtime.StepFrames(65);
    EXPECT_TRUE(prompt->activeSelf()) << "the tap prompt after a second";

    // The first press only completes the text: the scene is still the intro afterwards. It takes
    // the second press to move on, so an impatient player does not lose the unread rest.
    chat.Press(engine::Key::Return);  // the rest at once
    EXPECT_EQ(typing.revealed(), typing.length());
    EXPECT_EQ(chat.finished, 1);
    // The device's event list is searched for a stop in the Intro group, the group the typing
    // sound was played in.
    bool stopped = false;
    for (const engine::AudioEvent& event : RecordedSounds::Device().events())
        stopped |= event.kind == engine::AudioEventKind::Stop && event.group == "Intro";
    EXPECT_TRUE(stopped) << "the typing sound stops with the typing";
    EXPECT_EQ(chat.Scene(), game::MyScenes::INTRO);
    chat.Press(engine::Key::Space);
    chat.runtime.StepFrames(1);
    EXPECT_TRUE(chat.WentToLoading()) << chat.Scene();
    // Reading to the end and going on leaves the flag unset, so this level's intro will be offered
    // again.
    EXPECT_FALSE(game::PlayerPrefz::GetBool(c.skipKey)) << "only the skip control skips";
}

TEST_P(IntroChatTest, TheSkipControlKeepsTheIntroAwayForThisLevel) {
    const IntroCase& c = GetParam();
    ChatScene chat(c.level, c.enemy);
    // The routing function looks at the mode as well as at the pairing, so it is set here to make
    // the intro the expected answer before the skip.
    GameState::mode = game::Mode::STANDARD;
    EXPECT_STREQ(game::SceneAfterPreGameAd(), game::MyScenes::INTRO);
    chat.Open(game::MyScenes::INTRO);
    // One tap must do it all: no typing has to be finished first, and the flag is stored on the
    // way out.
    chat.Tap("SkipButton");
    chat.runtime.StepFrames(1);
    EXPECT_TRUE(game::PlayerPrefz::GetBool(c.skipKey));
    EXPECT_TRUE(chat.WentToLoading()) << chat.Scene();
    // The test changes neither level, enemy nor mode between the two routing checks, so the
    // different answer comes from the flag just stored.
    EXPECT_STREQ(game::SceneAfterPreGameAd(), game::MyScenes::LOADING)
        << "a skipped intro is not shown again for that level";
}

// The lambda names each case after its level. GoogleTest wants such names unique and made of
// letters, digits and underscores, so a second case for a level would need a longer name.
INSTANTIATE_TEST_SUITE_P(
    Levels, IntroChatTest,
    ::testing::Values(IntroCase{Level::Mansion, Enemy::Krasue, "ChatIntroMansion",
                                JournalEntryId::INTRO_MANSION, "SKIP_INTRO_MANSION"},
                      IntroCase{Level::Hospital, Enemy::Charlie, "ChatIntroHospital",
                                JournalEntryId::INTRO_HOSPITAL, "SKIP_INTRO_HOSPITAL"},
                      IntroCase{Level::School, Enemy::Dog, "ChatIntroSchool",
                                JournalEntryId::INTRO_SCHOOL, "SKIP_INTRO_SCHOOL"}),
    [](const auto& info) { return std::string(game::ToString(info.param.level)); });

// Only the three story pairings in STANDARD get an intro.
TEST(IntroChatTest, OnlyStoryPairingsInStandardOpenWithTheirIntro) {
    // No scene is opened and no runtime made: the routing function is called directly on the state
    // set below.
    testsupport::GameTestEnvironment environment;
    struct Case {
        Level level;
        Enemy enemy;
        game::Mode mode;
        const char* next;
    };
    // The rows around the first one change one thing at a time: Charlie in the Mansion is the
    // wrong monster, ENDLESS the wrong mode for the right pairing. Both go straight to Loading.
    for (const Case& c : {Case{Level::Mansion, Enemy::Krasue, game::Mode::STANDARD, "Intro"},
                          Case{Level::Mansion, Enemy::Charlie, game::Mode::STANDARD, "Loading"},
                          Case{Level::Mansion, Enemy::Krasue, game::Mode::ENDLESS, "Loading"},
                          Case{Level::School, Enemy::Dog, game::Mode::PIXEL, "Loading"},
                          Case{Level::Hospital, Enemy::Charlie, game::Mode::STANDARD, "Intro"}}) {
        GameState::level = c.level;
        GameState::enemy = c.enemy;
        GameState::mode = c.mode;
        EXPECT_STREQ(game::SceneAfterPreGameAd(), c.next)
            << game::ToString(c.level) << " " << game::ToString(c.enemy);
    }
}

TEST(IntroChatTest, UnattendedRunsGoStraightOn) {
    ChatScene chat(Level::Mansion, Enemy::Krasue);
    // Set after the constructor, which clears it, and before Open, so the chat already finds it
    // when it starts.
    GameState::skipTipsAndChats = true;
    chat.Open(game::MyScenes::INTRO);
    // With the frame inside Open this makes two, and no key or tap is sent: the chat leaves by
    // itself.
    chat.runtime.StepFrames(1);
    EXPECT_TRUE(chat.WentToLoading()) << chat.Scene();
}

// --- the outro ---------------------------------------------------------------------------

struct OutroCase {
    // One pairing of level and monster; conversation, entry and voice follow the monster, the skip
    // flag follows the level.
    Level level;
    Enemy enemy;
    const char* conversation;
    JournalEntryId entry;
    const char* voice;  ///< the variation heard 13 s after the prompt; empty for none
    const char* skipKey;
};

// Names both halves of the pairing, since Charlie and School each occur in two cases.
void PrintTo(const OutroCase& c, std::ostream* out) {
    *out << game::ToString(c.enemy) << " in " << game::ToString(c.level);
}

// Carries the parameter type for the outro cases, as its intro counterpart does.
class OutroChatTest : public ::testing::TestWithParam<OutroCase> {};

TEST_P(OutroChatTest, TheMonstersConversationThenItsVoiceThenOn) {
    const OutroCase& c = GetParam();
    ChatScene chat(c.level, c.enemy);
    chat.Open(game::MyScenes::OUTRO);
    EXPECT_EQ(chat.Typing().length(), game::Typewriter::VisibleLength(
                                          engine::Localization::Instance().Get(c.conversation)));
    EXPECT_TRUE(game::JournalData(c.entry).IsUnlocked());
    EXPECT_EQ(RecordedSounds::Plays("Chat", "typing"), 1);
    // 900 frames are 15 seconds, enough to cover the 13 seconds the voice waits after the prompt.
    // Nothing is pressed meanwhile, and the chat has to stay open for the tap below.
    chat.runtime.StepFrames(60 * 15);
    // Both variations are counted in each case, so a monster heard with the other one's voice
    // fails just as a silent one does. A count of 1 also rules out a repeat.
    EXPECT_EQ(RecordedSounds::Plays("Chat", "mmm"), std::string(c.voice) == "mmm" ? 1 : 0);
    EXPECT_EQ(RecordedSounds::Plays("Chat", "mmmCharlie"),
              std::string(c.voice) == "mmmCharlie" ? 1 : 0);
    chat.Tap("SkipButton");
    chat.runtime.StepFrames(1);
    EXPECT_TRUE(game::PlayerPrefz::GetBool(c.skipKey)) << "the outro's skip goes by level";
    EXPECT_TRUE(chat.WentToPostGameAd()) << chat.Scene();
}

// The last two rows share Charlie's conversation, entry and voice but not the level, so only their
// skip flags differ. That is what proves the two lookups separate.
INSTANTIATE_TEST_SUITE_P(
    Monsters, OutroChatTest,
    ::testing::Values(OutroCase{Level::Mansion, Enemy::Krasue, "ChatOutroKrasue",
                                JournalEntryId::OUTRO_MANSION, "mmm", "SKIP_OUTRO_MANSION"},
                      OutroCase{Level::Hospital, Enemy::Charlie, "ChatOutroCharlie",
                                JournalEntryId::OUTRO_HOSPITAL, "mmmCharlie",
                                "SKIP_OUTRO_HOSPITAL"},
                      OutroCase{Level::School, Enemy::Dog, "ChatOutroGoodBoy",
                                JournalEntryId::OUTRO_SCHOOL, "", "SKIP_OUTRO_SCHOOL"},
                      // the conversation by monster, the skip by level
                      OutroCase{Level::School, Enemy::Charlie, "ChatOutroCharlie",
                                JournalEntryId::OUTRO_HOSPITAL, "mmmCharlie", "SKIP_OUTRO_SCHOOL"}),
    [](const auto& info) {
        // Gives names such as KrasueInMansion; the monster alone would make two cases share a
        // name.
        return std::string(game::ToString(info.param.enemy)) + "In" +
               std::string(game::ToString(info.param.level));
    });

// --- the monster's voice in a round ------------------------------------------------------

TEST(MonstersVoiceLabelTest, TheLineShowsWhileLookingAndGoesAtOnceOrAfterFiveSeconds) {
    // Built by hand instead of through ChatScene, because the label belongs to a running round and
    // not to a chat scene.
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"voice"};
    engine::Runtime runtime;
    game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
    engine::Preferences::SetInt(game::PreferenceKeys::kPlayCounter, 500);
    // Level and enemy go in before the round starts, as they decide what is loaded and whose
    // whispers are expected.
    GameState::level = Level::Mansion;
    GameState::enemy = Enemy::Krasue;
    game::StartRoundNow();
    runtime.StepFrames(10);
    auto* label = engine::FindObjectOfType<game::MonstersVoiceLabel>();
    ASSERT_NE(label, nullptr) << "the round carries the label";

    // No frame is stepped between the post and the checks: observers are called inside post, so
    // the label has its line when post returns.
    game::Messenger::post(Messages::GHOST_VISION, true);  // the journal whispers on this
    EXPECT_EQ(label->textField->text, game::JournalData(JournalEntryId::KRASUE_1).GetShortText());
    EXPECT_TRUE(label->background->activeSelf());
    game::Messenger::post(Messages::GHOST_VISION, false);
    EXPECT_TRUE(label->textField->text.empty()) << "cleared at once when the view ends";
    EXPECT_FALSE(label->background->activeSelf());

    game::Messenger::post(Messages::MONSTERS_VOICE, std::string("closer"));
    // Four seconds on, the line must still stand; two more bring it to six, past the limit. The
    // two checks bracket the five seconds without depending on the exact frame.
    runtime.StepFrames(60 * 4);
    EXPECT_EQ(label->textField->text, "closer");
    runtime.StepFrames(60 * 2);
    EXPECT_TRUE(label->textField->text.empty()) << "five seconds at most";
}

}  // namespace
