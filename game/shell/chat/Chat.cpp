/*
 * Runs the story chats: Open sets the volume, unlocks the journal entry and starts the typing and
 * the prompt, and input drives the rest. Chat and ChatOutro pick the conversation in Start, the
 * first by level and the second by monster. A tap or key reaches TapOnScreen, which either
 * finishes the typing or calls the subclass's Continue to change scene. The typewriter reports its
 * end through Messenger, and that message silences the typing sound.
 */
#include "game/shell/chat/Chat.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/shell/chat/Typewriter.h"

namespace game {

void ChatScreen::Open(const std::string& conversationTerm, const std::optional<JournalData>& entry,
                      const char* soundGroup) {
    soundGroup_ = soundGroup;
    if (entry)
        entry->SilentUnlock();
    // Registered before Type is called, because an empty text finishes inside that call and its
    // message would otherwise be missed.
    Messenger::addObserver(Messages::TYPEWRITER_FINISHED, this, &ChatScreen::OnTypewriterFinished);
    // Lets OnDestroy remove the observer only when Open has added it.
    observing_ = true;
    engine::Application::SetSleepTimeout(engine::Application::kSleepNever);
    // The stored volume is read only while none is set, with full volume as the default, so the
    // dereferences below have a value.
    if (!GameState::soundVolume)
        GameState::soundVolume = engine::Preferences::GetFloat(PreferenceKeys::kMusicVolume, 1.0f);
    engine::AudioManager& audio = engine::AudioManager::Current();
    audio.SetMasterVolume(*GameState::soundVolume);
    audio.SetPlaylistMasterVolume(*GameState::soundVolume);
    if (engine::GameObject* prompt = tapToContinue.Get())
        prompt->SetActive(false);
    // Tests and other unattended runs go straight on.
    if (GameState::skipTipsAndChats) {
        Continue();
        return;
    }
    if (Typewriter* typing = typewriter.Get())
        typing->Type(engine::Tr(conversationTerm));
    StartRoutine(Prompt());
}

engine::Routine ChatScreen::Prompt() {
    // The sound is tied to this transform and group, and StopTyping uses the same pair to find it.
    engine::AudioManager::Current().PlaySound3DAtTransform(soundGroup_, transform(), 1.0f,
                                                           "typing");
    co_await engine::WaitRealtime(kTapPromptAfter);
    if (engine::GameObject* prompt = tapToContinue.Get())
        prompt->SetActive(true);
}

void ChatScreen::OnDestroy() {
    if (observing_)
        Messenger::removeObserver(Messages::TYPEWRITER_FINISHED, this,
                                  &ChatScreen::OnTypewriterFinished);
    observing_ = false;
}

void ChatScreen::OnTypewriterFinished() {
    StopTyping();
}

void ChatScreen::StopTyping() {
    engine::AudioManager::Current().StopSoundGroupOfTransform(transform(), soundGroup_);
}

void ChatScreen::TapOnScreen() {
    // While text is still typing, Finish shows the rest and its message stops the sound; the next
    // tap continues. With no typewriter the first tap continues at once.
    Typewriter* typing = typewriter.Get();
    if (typing && !typing->finished())
        typing->Finish();
    else
        Continue();
}

// Space and Enter answer like a tap; the tap itself comes from the screen's button.
void ChatScreen::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Space) ||
        engine::Input::GetKeyDown(engine::Key::Return) ||
        engine::Input::GetKeyDown(engine::Key::KeypadEnter))
        TapOnScreen();
}

void Chat::Start() {
    switch (GameState::level) {
        case Level::School:
            Open(introSchool, journalSchool, "Intro");
            break;
        case Level::Hospital:
            Open(introHospital, journalHospital, "Intro");
            break;
        // Covers Metro as well as Mansion, as Metro has no conversation of its own.
        default:
            Open(introMansion, journalMansion, "Intro");
            break;
    }
}

void Chat::Loading() {
    StopTyping();
    // Ends a prompt routine that is still waiting, so it does not act once the scene change has
    // been asked for.
    StopAllRoutines();
    engine::Runtime::Current().scenes().LoadScene(MyScenes::LOADING);
}

void Chat::SkipIntro() {
    switch (GameState::level) {
        case Level::Mansion:
            PlayerPrefz::SetBool(PreferenceKeys::kSkipIntroMansion, true);
            break;
        case Level::Hospital:
            PlayerPrefz::SetBool(PreferenceKeys::kSkipIntroHospital, true);
            break;
        case Level::School:
            PlayerPrefz::SetBool(PreferenceKeys::kSkipIntroSchool, true);
            break;
        // Metro has no skip key, so nothing is saved for it.
        case Level::Metro:
            break;
    }
}

// The conversation follows the monster; the outro's skip follows the level.
void ChatOutro::Start() {
    switch (GameState::enemy) {
        case Enemy::Charlie:
            Open(charlie, charlieJournal, "Chat");
            break;
        case Enemy::Dog:
            Open(goodBoy, goodBoyJournal, "Chat");
            break;
        default:
            Open(krasue, krasueJournal, "Chat");
            break;
    }
}

// Replaces the base prompt and repeats its first part, then waits on: the prompt shows after 1 s
// and the voice comes 13 s later, 14 s from the start. Both waits use real time and do not depend
// on how far the typing has got.
engine::Routine ChatOutro::Prompt() {
    engine::AudioManager& audio = engine::AudioManager::Current();
    audio.PlaySound3DAtTransform(soundGroup_, transform(), 1.0f, "typing");
    co_await engine::WaitRealtime(kTapPromptAfter);
    if (engine::GameObject* prompt = tapToContinue.Get())
        prompt->SetActive(true);
    co_await engine::WaitRealtime(kVoiceAfter);
    // The voice plays in the same group and on the same transform as the typing, so StopTyping in
    // LoadMenu cuts it off too.
    if (GameState::enemy == Enemy::Charlie)
        audio.PlaySound3DAtTransform(soundGroup_, transform(), 1.0f, "mmmCharlie");
    else if (GameState::enemy != Enemy::Dog)
        audio.PlaySound3DAtTransform(soundGroup_, transform(), 1.0f, "mmm");
}

void ChatOutro::LoadMenu() {
    StopTyping();
    StopAllRoutines();
    engine::Runtime::Current().scenes().LoadScene(MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL);
}

void ChatOutro::SkipOutro() {
    // Saved by level although the conversation is chosen by monster, so a skip applies to the
    // level whichever monster was met.
    switch (GameState::level) {
        case Level::Mansion:
            PlayerPrefz::SetBool(PreferenceKeys::kSkipOutroMansion, true);
            break;
        case Level::Hospital:
            PlayerPrefz::SetBool(PreferenceKeys::kSkipOutroHospital, true);
            break;
        case Level::School:
            PlayerPrefz::SetBool(PreferenceKeys::kSkipOutroSchool, true);
            break;
        case Level::Metro:
            break;
    }
}

}  // namespace game
