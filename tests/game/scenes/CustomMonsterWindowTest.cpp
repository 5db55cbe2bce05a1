// The menu's window for the player's own monster: a picture chosen and refused, placed by the
// sliders and by a finger on the preview, and a voice recorded and played back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MyScenes.h"
#include "game/enemies/CustomKrasue.h"
#include "game/enemies/CustomKrasueAudio.h"
#include "game/enemies/CustomKrasueSettings.h"
#include "game/enemies/PersistentCustomKrasueAudio.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::CustomKrasue;
using game::CustomKrasueSettings;

constexpr int kFramesPerSecond = 60;

class CustomMonsterWindow : public ::testing::Test {
protected:
    // The ad system is put in place with no interstitial due before the menu loads. The window is
    // an object of the menu scene, so it can be fetched only after that load, and the last step
    // lets it open.
    CustomMonsterWindow() {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        runtime.AddSystem(std::make_unique<testsupport::FakeAds>()).interstitialDue = false;
        runtime.scenes().LoadSceneNow(game::MyScenes::MENU);
        runtime.StepFixed();
        window = &CustomKrasue::Instance();
        window->ShowCustomKrasue();
        runtime.StepFixed();
    }
    // The game is shut down while the runtime member still exists, since members are destroyed
    // after this body. The picture settings are static and would otherwise carry over into the
    // next test.
    ~CustomMonsterWindow() override {
        game::ShutdownGame();
        CustomKrasueSettings::Reset();
    }
    // Writes a plain RGBA image into the temporary directory, four bytes a pixel and width * 4
    // bytes a row. The writer returns 0 on failure.
    std::filesystem::path Picture(const std::string& name, int width, int height) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
        const std::filesystem::path file = data.path() / name;
        EXPECT_NE(stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4), 0);
        return file;
    }
    // The cast drops a part of a frame: 0.2 s becomes 12 frames, 3.2 s becomes 192.
    void StepSeconds(float seconds) {
        runtime.StepFrames(static_cast<int>(seconds * kFramesPerSecond));
    }
    std::string Status() const { return window->status ? window->status->text : ""; }

    testsupport::GameTestEnvironment environment;
    // Declared before the runtime, so it is destroyed after it and the directory outlasts the
    // engine that was installed with it.
    testsupport::TemporaryDataDirectory data{"custom-window"};
    engine::Runtime runtime;
    CustomKrasue* window = nullptr;
};

TEST_F(CustomMonsterWindow, AChosenPictureShowsOnThePreviewAndARefusedOneSaysWhy) {
    ASSERT_TRUE(window->IsShown());
    const std::filesystem::path good = Picture("me.png", 800, 400);
    ASSERT_TRUE(window->UsePicture(good));
    EXPECT_EQ(CustomKrasueSettings::Path, good.string());
    ASSERT_NE(window->preview->sprite.texture, nullptr);
    // The longer side is brought down to 512 and the ratio is kept: 800 x 400 times 0.64 gives 512
    // x 256.
    EXPECT_EQ(window->preview->sprite.texture->width, 512);
    EXPECT_EQ(window->preview->sprite.texture->height, 256);

    const std::filesystem::path broken = data.path() / "broken.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // window tries to read it as a picture.
    std::ofstream(broken) << "no pixels here";
    EXPECT_FALSE(window->UsePicture(broken));
    EXPECT_NE(Status().find("cannot be used"), std::string::npos) << Status();
    EXPECT_NE(Status().find("broken.png"), std::string::npos) << Status();
    EXPECT_EQ(CustomKrasueSettings::Path, good.string()) << "the chosen picture stays";
}

TEST_F(CustomMonsterWindow, SlidersAndAFingerOnThePreviewPlaceThePicture) {
    // The slider handlers are called directly with the value a slider would pass, and they write
    // to the static settings at once.
    window->xScale(2.0f);
    window->xTrans(0.25f);
    EXPECT_FLOAT_EQ(CustomKrasueSettings::TextureUVConfig.xScale, 2.0f);
    EXPECT_FLOAT_EQ(CustomKrasueSettings::TextureUVConfig.xTrans, 0.25f);
    // A finger dragged 60 px to the right over the preview, 10 px a frame, moves the picture
    // left by 60 px x 1/60 s x 0.06 and wraps it into [0, 1).
    const glm::vec2 centre = window->previewRect.Get()->screenRect().center();
    engine::Input::QueueFingerDown(1, centre);
    // The press gets a step of its own, so the first move is measured from the centre.
    runtime.StepFixed();
    for (int step = 1; step <= 6; ++step) {
        // Positions are absolute, so each step adds 10 px to the one before and six of them make
        // the 60 px.
        engine::Input::QueueFingerMove(1, centre + glm::vec2(10.0f * step, 0.0f));
        runtime.StepFixed();
    }
    // Lifted where the last move ended, so the release adds no distance.
    engine::Input::QueueFingerUp(1, centre + glm::vec2(60.0f, 0.0f));
    runtime.StepFixed();
    // 0.25 - 0.06 = 0.19, which already lies in the range, so no wrap happens here. The scale of 2
    // does not change how far a drag moves the picture.
    EXPECT_NEAR(CustomKrasueSettings::TextureUVConfig.xTrans, 0.25f - 60.0f / 60.0f * 0.06f, 1e-4f);
    EXPECT_FLOAT_EQ(CustomKrasueSettings::TextureUVConfig.xScale, 2.0f);
}

TEST_F(CustomMonsterWindow, ARecordedVoiceIsKeptAndPlaysBack) {
    auto* recorder = engine::FindObjectOfType<game::CustomKrasueAudio>();
    ASSERT_NE(recorder, nullptr);
    recorder->RecordVoice();
    StepSeconds(0.2f);
    EXPECT_TRUE(recorder->isRecordingInProgress);
    // 4.2 s after the start the recording has ended without a call to stop it, and the clip kept
    // is about 3 s long. Even without a microphone there has to be a clip.
    StepSeconds(4.0f);
    EXPECT_FALSE(recorder->isRecordingInProgress);
    const auto& clip = game::PersistentCustomKrasueAudio::Instance().GetCustomKrasueSound();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->lengthSeconds(), 3.0f, 0.05f);
    // Headless there is no microphone: the window says so.
    EXPECT_NE(Status().find("No microphone"), std::string::npos) << Status();

    // Nothing was playing, so the toggle starts the preview, and the recorded sounds must show
    // exactly one play of it.
    recorder->ToggleSound();
    runtime.StepFixed();
    EXPECT_EQ(testsupport::RecordedSounds::Plays("CustomKrasue", "customSound"), 1);
    EXPECT_TRUE(recorder->isPreviewPlaying);
    StepSeconds(3.2f);
    EXPECT_FALSE(recorder->isPreviewPlaying) << "the preview stops by itself after 3 s";
}

}  // namespace
