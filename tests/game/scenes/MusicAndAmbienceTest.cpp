// What a player hears around a round: the level's ambient bed, the chase sting, the game-over
// music, each a real clip of the shipped sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::GameState;
using testsupport::RecordedSounds;

// Installs the game once per test and then counts what the recorded sound device was asked to play
// as scenes run. The members are initialised before the constructor body, so the runtime and the
// data directory exist when InstallGame gets them, and ShutdownGame runs in the destructor body
// while both still do.
class MusicAndAmbienceTest : public ::testing::Test {
protected:
    MusicAndAmbienceTest() { game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR}); }
    ~MusicAndAmbienceTest() override { game::ShutdownGame(); }

    // A clip that fails to load counts as 0 seconds, so the length checks fail instead of
    // dereferencing null.
    static float ClipSeconds(const std::string& group, const std::string& variation) {
        const auto loaded = engine::AudioClipLoader::LoadFile(
            std::filesystem::path(NOKTHAR_CONTENT_DIR) / "sounds" / group / (variation + ".ogg"));
        return loaded.clip ? loaded.clip->lengthSeconds() : 0.0f;
    }

    testsupport::GameTestEnvironment environment;
    engine::Runtime runtime;
    testsupport::TemporaryDataDirectory data{"nokthar-music"};
};

TEST_F(MusicAndAmbienceTest, EachLevelPlaysItsOwnBedAndAChaseStingsOnce) {
    for (game::Level level : {game::Level::Mansion, game::Level::Hospital, game::Level::School}) {
        const std::string name(game::ToString(level));
        SCOPED_TRACE(name);
        GameState::level = level;
        GameState::enemy = game::Enemy::Sandbox;
        // The device keeps its events between rounds, so they are dropped here to make the count
        // of 1 belong to this level alone.
        RecordedSounds::Device().ClearEvents();
        game::StartRoundNow();
        runtime.StepFrames(5);
        EXPECT_EQ(RecordedSounds::Plays("Ambience", name), 1);
        EXPECT_GT(ClipSeconds("Ambience", name), 10.0f) << "a bed, not a burst";

        // All three posts arrive before the next frame, so a chase lost and found again at once
        // must not sting twice.
        game::Messenger::post(game::Messages::CHASE, true);
        game::Messenger::post(game::Messages::CHASE, false);
        game::Messenger::post(game::Messages::CHASE, true);  // found again at once
        runtime.StepFrames(1);
        EXPECT_EQ(RecordedSounds::Plays("Music", "chase"), 1);
    }
}

TEST_F(MusicAndAmbienceTest, TheGameOverScreenPlaysItsMusic) {
    RecordedSounds::Device().ClearEvents();
    runtime.scenes().LoadSceneNow(game::MyScenes::GAME_OVER);
    runtime.StepFrames(2);
    EXPECT_EQ(RecordedSounds::Plays("Music", "gameOver"), 1);
    EXPECT_GT(ClipSeconds("Music", "gameOver"), 3.0f);
    // The chase clip's length is checked here because the test above counts its plays and not its
    // length.
    EXPECT_GT(ClipSeconds("Music", "chase"), 1.0f);
}

}  // namespace
