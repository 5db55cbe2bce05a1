#pragma once

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameState.h"
#include "game/core/PreferenceKeys.h"
#include "game/results/journal/JournalData.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace testsupport {

// A shipped round opened as `nokthar --level` opens it, on an install that has played before,
// with what it posts about the journal kept.
class JournalRound {
public:
    static constexpr int kStoredPlayCounter = 500;  ///< an install that has played before

    JournalRound(game::Level level, game::Enemy enemy, game::Mode mode = game::Mode::STANDARD,
                 std::vector<game::JournalEntryId> unlockedBefore = {}) {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        engine::Preferences::SetInt(game::PreferenceKeys::kPlayCounter, kStoredPlayCounter);
        for (game::JournalEntryId id : unlockedBefore)
            game::JournalData(id).SilentUnlock();
        game::GameState::level = level;
        game::GameState::enemy = enemy;
        game::GameState::mode = mode;
        game::StartRoundNow();
        runtime.StepFrames(10);
        Listen();
    }
    ~JournalRound() { game::ShutdownGame(); }

    // Listens again after a scene load emptied the message tables.
    void Listen() {
        recorder.StopAll();
        recorder.Keep(game::Messages::FEEDBACK_LABEL, feedback);
        recorder.Keep(game::Messages::MONSTERS_VOICE, whispers);
        recorder.Keep(game::Messages::JOURNAL_ENTRY_UNLOCKED, unlocked);
    }

    void Press(engine::Key key) {
        engine::Input::QueueKey(key, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(key, false);
        runtime.StepFrames(1);
    }
    // A finger on the middle of an element, as a player taps it.
    void Tap(engine::GameObject& object) {
        const glm::vec2 at = object.GetComponent<engine::RectTransform>()->screenRect().center();
        engine::Input::QueueFingerDown(1, at);
        engine::Input::QueueFingerUp(1, at);
        runtime.StepFrames(2);
    }

    GameTestEnvironment environment;
    TemporaryDataDirectory data{"journal"};
    engine::Runtime runtime;
    MessageRecorder recorder;
    std::vector<std::string> feedback;
    std::vector<std::string> whispers;
    std::vector<std::string> unlocked;
};

}  // namespace testsupport
