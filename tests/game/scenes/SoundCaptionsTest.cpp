// Captions for deaf and hard-of-hearing players: a 3-D sound is captioned on the side of the
// screen it came from.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/round/PlayerManager.h"
#include "game/round/SoundCaptions.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using Side = game::SoundCaptions::Side;

// Fixture that starts a Sandbox round with captions on or off. Sounds are placed relative to the
// player's eyes, and the tests read back the caption held for each side of the screen.
class SoundCaptionsTest : public ::testing::Test {
protected:
    void Open(bool captionsOn) {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        // Written after the game is installed and before the round starts, so the setting is in
        // place when the captions component comes up.
        engine::Preferences::SetInt(game::SoundCaptions::kPreference, captionsOn ? 1 : 0);
        game::GameState::enemy = game::Enemy::Sandbox;
        game::StartRoundNow();
        runtime.StepFrames(5);
        captions = engine::FindObjectOfType<game::SoundCaptions>();
        ASSERT_NE(captions, nullptr);
        eyes = &game::PlayerManager::Instance().PlayerCamera()->transform();
    }
    // Runs before the members are destroyed, so the game shuts down while the runtime and the data
    // directory still exist.
    ~SoundCaptionsTest() override { game::ShutdownGame(); }
    // The offset is along the world's axes; a caller who thinks in the player's view converts it
    // first.
    void DoorAt(const glm::vec3& offset) {
        engine::AudioManager::Current().PlaySound3DAtVector3("door", eyes->position() + offset);
        runtime.StepFrames(1);
    }

    testsupport::GameTestEnvironment environment;
    engine::Runtime runtime;
    testsupport::TemporaryDataDirectory data{"nokthar-captions"};
    game::SoundCaptions* captions = nullptr;
    engine::Transform* eyes = nullptr;
};

TEST_F(SoundCaptionsTest, ASoundIsCaptionedOnTheSideItCameFrom) {
    Open(true);
    struct Case {
        const char* where;
        glm::vec3 offset;  ///< in the player's view: right, up, forward [m]
        Side side;
        const char* shown;
    };
    // No offset lies exactly along one axis, but each clearly leans to one side: the left one is 3
    // m sideways against 0.5 m forward.
    const Case cases[] = {
        {"left", {-3.0f, 0.0f, 0.5f}, Side::Left, "\u25C0 Door creaks"},
        {"right", {4.0f, 0.5f, -1.0f}, Side::Right, "Door creaks \u25B6"},
        {"ahead", {0.5f, 0.0f, 5.0f}, Side::Ahead, "\u25B2 Door creaks"},
        {"behind", {-0.5f, 0.0f, -5.0f}, Side::Behind, "\u25BC Door creaks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Builds the offset from the eyes' own axes, so the cases hold whichever way the player
        // faces at the start.
        DoorAt(eyes->right() * c.offset.x + eyes->up() * c.offset.y + eyes->forward() * c.offset.z);
        EXPECT_EQ(captions->shown(c.side), c.shown);
    }
    // "Left" is the screen's left: a point left and ahead is drawn left of the middle.
    auto* camera = game::PlayerManager::Instance().PlayerCamera()->GetComponent<engine::Camera>();
    const glm::vec3 leftAhead = eyes->position() - eyes->right() * 1.0f + eyes->forward() * 3.0f;
    EXPECT_LT(camera->WorldToScreenPoint(leftAhead).x, engine::Application::screenWidth() * 0.5f);

    runtime.StepFrames(200);  // past the caption's time
    EXPECT_EQ(captions->shown(Side::Left), "");
    engine::AudioManager::Current().PlaySound3DAtVector3(
        "door", eyes->position() + glm::vec3(200.0f, 0, 0));
    runtime.StepFrames(1);
    // The joined string is empty only if both sides are.
    EXPECT_EQ(captions->shown(Side::Left) + captions->shown(Side::Right), "") << "out of hearing";
}

TEST_F(SoundCaptionsTest, WithoutTheSettingNothingIsCaptioned) {
    Open(false);
    // Three metres to the left is well within hearing, as the test above shows, so only the
    // setting can keep the caption away.
    DoorAt(-eyes->right() * 3.0f);
    EXPECT_EQ(captions->shown(Side::Left), "");
}

}  // namespace
