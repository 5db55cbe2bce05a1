#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/results/journal/JournalData.h"

namespace engine {
class Text;
}

namespace game {

class Typewriter;

// What the two story chats share: the conversation typed into the phone's screen with its
// typing sound, the "tap to continue" after a second, and the player's answers (a tap, Space or
// Enter shows the rest at once while it types, and goes on once it is all there).
class ChatScreen : public engine::Component {
public:
    static constexpr float kTapPromptAfter = 1.0f;  ///< [s] real time

    engine::Ref<engine::Text> chatText;
    engine::Ref<Typewriter> typewriter;
    engine::Ref<engine::GameObject> tapToContinue;

    // A tap on the screen: the rest of the text, or on.
    void TapOnScreen();

protected:
    void Update() override;
    void OnDestroy() override;
    // Types the conversation, files its journal entry silently, starts the sound.
    void Open(const std::string& conversationTerm, const std::optional<JournalData>& entry,
              const char* soundGroup);
    virtual void Continue() = 0;
    virtual engine::Routine Prompt();
    void StopTyping();

    const char* soundGroup_ = "Intro";

private:
    void OnTypewriterFinished();
    bool observing_ = false;
};

// The intro before a story round: the tip-off conversation for the chosen level, then on to
// "Loading". The skip control keeps it from showing again for that level.
class Chat : public ChatScreen {
public:
    // the three conversations (terms) and their journal entries
    std::string introMansion = "ChatIntroMansion";
    std::string introHospital = "ChatIntroHospital";
    std::string introSchool = "ChatIntroSchool";
    JournalData journalMansion{JournalEntryId::INTRO_MANSION};
    JournalData journalHospital{JournalEntryId::INTRO_HOSPITAL};
    JournalData journalSchool{JournalEntryId::INTRO_SCHOOL};

    void Loading();
    void SkipIntro();

protected:
    void Start() override;
    void Continue() override { Loading(); }
};

// The outro after a won story round: the conversation of the monster that was escaped, a
// voice in the dark 13 s after the prompt (the Krasue's, Charlie's; the dog has none), then
// "PostGameAd". The skip control is kept by level.
class ChatOutro : public ChatScreen {
public:
    static constexpr float kVoiceAfter = 13.0f;  ///< after the prompt [s] real time

    std::string krasue = "ChatOutroKrasue";
    std::string charlie = "ChatOutroCharlie";
    std::string goodBoy = "ChatOutroGoodBoy";
    JournalData krasueJournal{JournalEntryId::OUTRO_MANSION};
    JournalData charlieJournal{JournalEntryId::OUTRO_HOSPITAL};
    JournalData goodBoyJournal{JournalEntryId::OUTRO_SCHOOL};

    void LoadMenu();
    void SkipOutro();

protected:
    void Start() override;
    void Continue() override { LoadMenu(); }
    engine::Routine Prompt() override;
};

}  // namespace game
