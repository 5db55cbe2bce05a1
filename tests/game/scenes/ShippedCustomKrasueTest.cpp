// The player's own Custom monster in the shipped Mansion, opened the way
// `nokthar --level Mansion --enemy Custom` opens it: the chosen picture on its face, its jaw
// held shut, and the recorded voice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/enemies/CustomKrasueFace.h"
#include "game/enemies/CustomKrasueSettings.h"
#include "game/enemies/EnemyCustomSounds.h"
#include "game/enemies/KrasueManager.h"
#include "game/enemies/PersistentCustomKrasueAudio.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::CustomKrasueSettings;
using game::Difficulty;
using game::Enemy;
using game::GameState;

// StepSeconds multiplies by this, so 12 s become 720 frames; timings in seconds hold as long as a
// stepped frame lasts 1/60 s.
constexpr int kFramesPerSecond = 60;

// A picture of `width` x `height` pixels, red on the left half and blue on the right.
std::filesystem::path WritePicture(const std::filesystem::path& folder, const std::string& name,
                                   int width, int height) {
    // Four bytes per pixel, widened to size_t before multiplying so that the product is not
    // computed in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are packed without padding: in a picture 4 wide, pixel x 1, y 2 starts at byte
            // (2 * 4 + 1) * 4 = 36.
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            const bool left = x < width / 2;
            rgba[at] = left ? 230 : 20;
            rgba[at + 1] = 30;
            rgba[at + 2] = left ? 20 : 230;
            rgba[at + 3] = 255;
        }
    const std::filesystem::path file = folder / name;
    // stb returns 0 when it cannot write. The last argument is the row stride in bytes, which has
    // to match the packing above.
    EXPECT_NE(stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4), 0);
    return file;
}

// Opens the shipped Mansion with a chosen monster and keeps pointers to its manager and face. The
// settings and the game state are static and outlive a test, so a test sets the picture path
// before Open, and the destructor resets the settings for the next one.
class ShippedCustomKrasue : public ::testing::Test {
protected:
    ~ShippedCustomKrasue() override {
        // Runs in the destructor body, before the members go, so the runtime and the data
        // directory are still there while the game shuts down.
        game::ShutdownGame();
        CustomKrasueSettings::Reset();
    }

    // The order matters: the game is installed, then the voice and GameState are set, and
    // StartRoundNow comes last because it builds the round from them. The pointers stay null when
    // nothing is found, so tests assert them before use.
    void Open(Enemy enemy, Difficulty difficulty = Difficulty::Normal, bool recorded = false) {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        if (recorded)
            RecordVoice();
        // With no interstitial due, no ad comes between the start of the round and the checks.
        runtime.AddSystem(std::make_unique<testsupport::FakeAds>()).interstitialDue = false;
        GameState::level = game::Level::Mansion;
        GameState::enemy = enemy;
        GameState::difficulty = difficulty;
        game::StartRoundNow();
        runtime.StepFixed();
        krasue = engine::FindObjectOfType<game::KrasueManager>();
        // Passing true also finds a face on a switched-off object, which a plain search would
        // miss.
        face = engine::FindObjectOfType<game::CustomKrasueFace>(true);
    }
    // A recorded voice as the settings window leaves it: a clip in the persistent holder.
    static void RecordVoice() {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "Microphone";
        // 66150 equal samples, none of them zero, so the clip is neither empty nor silent.
        clip->samples.assign(22050 * 3, 1000);
        game::PersistentCustomKrasueAudio::Instance().SetCustomKrasueSound(clip);
    }
    void StepSeconds(float seconds) {
        // The cast drops a fraction of a frame: 0.5 s gives 30 frames, 0.51 s also gives 30.
        runtime.StepFrames(static_cast<int>(seconds * kFramesPerSecond));
    }

    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"custom"};
    engine::Runtime runtime;
    game::KrasueManager* krasue = nullptr;
    game::CustomKrasueFace* face = nullptr;
};

// The picture is larger than the texture it ends up in, and wider than it is high, so one round
// checks the shrinking, the kept proportions and the placement together.
TEST_F(ShippedCustomKrasue, TheChosenPictureIsWornOnTheFaceScaledAndPlaced) {
    CustomKrasueSettings::Path = WritePicture(data.path(), "face.png", 1024, 600).string();
    CustomKrasueSettings::TextureUVConfig.Set(0.2f, -0.1f, 1.5f, 1.5f);
    Open(Enemy::Custom);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->customMask);
    EXPECT_TRUE(face->customMask->activeInHierarchy());
    for (const auto& detail : face->faceDetails)
        EXPECT_FALSE(detail->activeSelf()) << "the painted face gives way to the picture";
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(face->mask->mainTexture());
    ASSERT_NE(texture, nullptr);
    // 1024 x 600 is halved on both sides to 512 x 300, so the picture is not stretched to a
    // square.
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 300);
    // Column 10 of 512 is well inside the red half, and red was written as 230 of 255, about 0.9,
    // which leaves room for the loss of resizing.
    EXPECT_GT(texture->GetPixel(10, 150).r, 0.8f) << "the left of the picture stays red";
    const glm::vec2 offset = face->mask->GetTextureOffset("_MainTex");
    // The offset is the configured shift minus half the scale plus 0.5, here -0.05 across and
    // -0.35 down the other axis. That scales about the middle: the centre 0.5 samples 0.5 * 1.5 -
    // 0.05 = 0.7, which is the centre plus the shift of 0.2.
    EXPECT_NEAR(offset.x, 0.2f - 0.75f + 0.5f, 1e-5f);
    EXPECT_NEAR(offset.y, -0.1f - 0.75f + 0.5f, 1e-5f);
    EXPECT_EQ(face->mask->GetTextureScale("_MainTex"), glm::vec2(1.5f));
}

// A valid picture is set all the same, so the mask is off because of the monster and not for want
// of a picture.
TEST_F(ShippedCustomKrasue, OtherRoundsShowTheFullFaceAndNoMask) {
    CustomKrasueSettings::Path = WritePicture(data.path(), "face.png", 64, 64).string();
    Open(Enemy::Krasue);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->customMask->activeInHierarchy());
    for (const auto& detail : face->faceDetails)
        EXPECT_TRUE(detail->activeSelf());
}

// One unusable file: `make` prepares it in the given folder and returns its path, and `says` must
// appear in the loader's error. `name` becomes part of the test's name, so it has to be letters
// and digits.
struct RefusedCase {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path&)> make;
    const char* says;  ///< part of the message
};

class RefusedPicture : public ShippedCustomKrasue,
                       public ::testing::WithParamInterface<RefusedCase> {};

// A hostile or broken picture is refused with a message; the face keeps what it wore.
TEST_P(RefusedPicture, IsRefusedWithAMessageAndTheMaskKeepsItsPicture) {
    // The loader is first called on its own, for its result and its error text; the second half
    // goes through a face in a running round.
    const std::filesystem::path file = GetParam().make(data.path());
    const CustomKrasueSettings::Picture picture = CustomKrasueSettings::LoadPicture(file);
    EXPECT_EQ(picture.texture, nullptr);
    EXPECT_NE(picture.error.find(file.filename().string()), std::string::npos) << picture.error;
    EXPECT_NE(picture.error.find(GetParam().says), std::string::npos) << picture.error;

    // A good picture is worn first, so there is a known texture to keep when the path then changes
    // to the bad file.
    CustomKrasueSettings::Path = WritePicture(data.path(), "good.png", 32, 32).string();
    Open(Enemy::Custom);
    const auto worn = face->mask->mainTexture();
    ASSERT_NE(worn, nullptr);
    testsupport::LogCapture log;
    CustomKrasueSettings::Path = file.string();
    EXPECT_FALSE(face->WearPicture());
    EXPECT_TRUE(log.Contains("Couldn't load texture from " + file.string()));
    // Compares pointers: the mask must hold the very same texture, not a new one that looks alike.
    EXPECT_EQ(face->mask->mainTexture(), worn);
}

// A PNG whose header claims 20000 x 20000 pixels: the size alone refuses it.
std::filesystem::path Huge(const std::filesystem::path& folder) {
    // Starts from a real 4 x 4 PNG and patches its size, so the file stays tiny while its header
    // asks for 400 million pixels.
    const std::filesystem::path small = WritePicture(folder, "huge.png", 4, 4);
    std::fstream file(small, std::ios::in | std::ios::out | std::ios::binary);
    // PNG stores its numbers with the high byte first: 0x4e20 is 78 * 256 + 32 = 20000.
    const unsigned char size[8] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};  // 20000, 20000
    // The width begins at byte 16, after the 8-byte signature and the length and type of the
    // header chunk, 4 bytes each; the height follows it directly.
    file.seekp(16);
    file.write(reinterpret_cast<const char*>(size), sizeof size);
    return small;
}

std::filesystem::path Truncated(const std::filesystem::path& folder) {
    const std::filesystem::path whole = WritePicture(folder, "cut.png", 200, 200);
    // Cutting the end off leaves the start of the file as it was, so it is still recognised as a
    // picture and must be reported as damaged, not as something else.
    std::filesystem::resize_file(whole, std::filesystem::file_size(whole) / 3);
    return whole;
}

std::filesystem::path NotAPicture(const std::filesystem::path& folder) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(folder / "notes.png") << "these are not pixels";
    return folder / "notes.png";
}

INSTANTIATE_TEST_SUITE_P(Pictures, RefusedPicture,
                         ::testing::Values(RefusedCase{"TwentyThousandPixelsASide", &Huge,
                                                       "20000x20000"},
                                           RefusedCase{"Truncated", &Truncated, "damaged"},
                                           RefusedCase{"NotAnImage", &NotAPicture, "not an image"},
                                           RefusedCase{"Missing",
                                                       [](const std::filesystem::path& folder) {
                                                           // Returns a path without creating anything there,
                                                           // which is the case of a picture deleted after it
                                                           // was chosen.
                                                           return folder / "gone.png";
                                                       },
                                                       "cannot read"}),
                         [](const auto& info) { return std::string(info.param.name); });

class Jaw : public ShippedCustomKrasue, public ::testing::WithParamInterface<Enemy> {};

// A bite opens the Krasue's jaw; the Custom monster's stays shut under the picture.
TEST_P(Jaw, StaysShutWhenItBitesOnlyForTheCustomMonster) {
    Open(GetParam());
    engine::GameObject* jaw = krasue->gameObject().FindChild("Jaw");
    ASSERT_NE(jaw, nullptr);
    // Taken before the trigger, since the opening is measured against this rest pose.
    const glm::quat rest = jaw->transform().localRotation();
    krasue->krasueModel->GetComponent<engine::Animator>()->SetTrigger("attack");
    float turned = 0.0f;  // [degrees]
    for (int frame = 0; frame < 30; ++frame) {
        runtime.StepFixed();
        // The inverse of the rest pose times the current one is the turn away from rest, whatever
        // the rest pose is. The largest value is kept because the jaw may have closed again by the
        // last of the 30 steps.
        turned = std::max(turned, glm::degrees(glm::angle(glm::inverse(rest) *
                                                          jaw->transform().localRotation())));
    }
    if (GetParam() == Enemy::Custom)
        EXPECT_LT(turned, 0.01f);
    else
        EXPECT_GT(turned, 10.0f) << "a bite opens the jaw";
}

INSTANTIATE_TEST_SUITE_P(Monsters, Jaw, ::testing::Values(Enemy::Custom, Enemy::Krasue),
                         [](const auto& info) { return std::string(game::ToString(info.param)); });

struct VoiceCase {
    Difficulty difficulty;
    bool wake;  ///< the round wakes it; on Nightmare it wakes in its own start
};

class RecordedVoice : public ShippedCustomKrasue,
                      public ::testing::WithParamInterface<VoiceCase> {};

// Opens the round with a recording already in the persistent holder, then compares the times at
// which the clip was played with the interval the voice component itself holds, so the check
// follows whatever the difficulty sets.
TEST_P(RecordedVoice, TheWokenMonsterSpeaksTheRecordingOnItsInterval) {
    Open(Enemy::Custom, GetParam().difficulty, true);
    auto* voice = engine::FindObjectOfType<game::EnemyCustomSounds>();
    ASSERT_NE(voice, nullptr) << "a recording switches the recorded voice on";
    if (GetParam().wake)
        game::Messenger::post(game::Messages::MONSTER_ACTIVATED);
    // It stays where it started, on the player's floor.
    krasue->patrolSpeed = krasue->chaseSpeed = krasue->agent->speed = 0.0f;
    // Long enough for two plays of the recording, which the interval check below needs.
    StepSeconds(12.0f);
    const auto plays = testsupport::RecordedSounds::PlaysOf("CustomKrasue", "customSound");
    ASSERT_GE(plays.size(), 2u) << "the recording, not the standard voice";
    EXPECT_NEAR(plays[1].time - plays[0].time, voice->interval, 0.1);
    // The standard voice must stay silent as well; hearing the recording alone would not show that
    // it replaced the moan.
    EXPECT_EQ(testsupport::RecordedSounds::Plays("CustomKrasue", "moan"), 0);
}

INSTANTIATE_TEST_SUITE_P(Custom, RecordedVoice,
                         ::testing::Values(VoiceCase{Difficulty::Normal, true},
                                           VoiceCase{Difficulty::Nightmare, false}),
                         [](const auto& info) {
                             return std::string(game::ToString(info.param.difficulty));
                         });

}  // namespace
