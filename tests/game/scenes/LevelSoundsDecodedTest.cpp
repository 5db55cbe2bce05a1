// A round's sounds are decoded while its level loads, so no sound stalls the frame it first
// plays in.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

// No frame is stepped after the round starts, so a clip that is present was decoded during loading
// and not by a later update.
TEST(LevelSoundsDecodedTest, EveryShippedSoundIsDecodedOnceTheRoundIsOpen) {
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"level-sounds"};
    engine::Runtime runtime;
    game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
    game::GameState::level = game::Level::Mansion;
    game::StartRoundNow();

    engine::SoundLibrary& library = engine::AudioManager::Current().library();
    int fromDisk = 0;
    for (const std::string& name : library.GroupNames()) {
        for (const engine::SoundVariation& variation : library.Find(name)->variations) {
            // A variation without a path has no file to decode, so it is left out of both the
            // check and the count.
            if (variation.path.empty())
                continue;
            ++fromDisk;
            EXPECT_NE(variation.clip, nullptr) << name << "/" << variation.name;
        }
    }
    // Guards against an empty library, for which the loop above would check nothing and pass.
    EXPECT_GT(fromDisk, 20) << "the shipped sounds were found";
    game::ShutdownGame();
}

}  // namespace
