/*
 * Drives the audio manager in a headless runtime where plays, stops, fades and mutes go to a null
 * device, then checks that device's event list and voice states. The fixture writes tone clips to
 * a temporary folder, loads a level with two objects and adds the manager as a runtime system.
 * Time moves when a test steps frames, at 1/60 s a frame, so clip lengths and fades are counted in
 * frames. Events pile up through a test, so a count includes what earlier steps caused.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoundFolder.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using engine::AudioEvent;
using engine::AudioEventKind;
using engine::AudioManager;
using engine::GameObject;
using engine::NullAudioDevice;
using engine::PlaySoundFailure;

namespace {

// A headless runtime whose audio manager plays a small set of tone clips into the null device.
class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        sounds.AddClip("fx", "paper", 0.5f);
        sounds.AddClip("fx", "gulp", 0.5f);
        sounds.AddClip("Enemy", "shout", 2.0f);
        sounds.AddClip("Menu", "first", 0.25f);
        sounds.AddClip("Menu", "second", 0.25f);
        sounds.AddClip("shakingClose", "rattle", 1.0f);
        // Two voices let a test use up this group with its third play.
        sounds.WriteFile("groups.json", R"({ "shakingClose": { "voices": 2 } })");
        runtime.scenes().Register({"Level", [this](engine::Scene&) {
                                       // Building the level fills these pointers, so the scene
                                       // must be loaded before a test uses them.
                                       monster = &GameObject::Create("Enemy_Krasue");
                                       door = &GameObject::Create("Door");
                                   }});
        runtime.scenes().LoadSceneNow("Level");
        // The manager comes after the clips and groups.json are written, so the folder is complete
        // whenever it is read.
        audio = &runtime.AddSystem(std::make_unique<AudioManager>(
            std::make_unique<NullAudioDevice>(), sounds.path(), false));
        // The manager owns the device; this is a borrowed pointer, valid as long as the manager
        // lives.
        record = audio->nullDevice();
    }

    std::vector<AudioEvent> EventsOf(AudioEventKind kind) const {
        std::vector<AudioEvent> found;
        std::copy_if(record->events().begin(), record->events().end(), std::back_inserter(found),
                     [&](const AudioEvent& event) { return event.kind == kind; });
        return found;
    }
    // Gives -1 for a voice the device no longer holds, so a comparison with a real gain fails
    // instead of dereferencing null.
    float GainOf(engine::VoiceId voice) const {
        const auto* state = record->Voice(voice);
        return state ? state->gain : -1.0f;
    }

    // Declared before the runtime and so destroyed after it: the sound files outlast the manager
    // that plays them.
    SoundFolder sounds;
    engine::Runtime runtime;
    GameObject* monster = nullptr;
    GameObject* door = nullptr;
    AudioManager* audio = nullptr;
    NullAudioDevice* record = nullptr;
};

}  // namespace

TEST_F(AudioManagerTest, ThreeDPlayAtATransformIsRecordedWithGroupVariationPlaceAndObject) {
    monster->transform().SetPosition({4.0f, 1.5f, -2.0f});
    // Moves the frame counter on before the play, so that the frame recorded with the event is a
    // meaningful value to compare.
    runtime.StepFrames(3);
    const auto result = audio->PlaySound3DAtTransform("Enemy", monster->transform(), 0.8f, "shout");

    ASSERT_TRUE(result.played());
    const auto plays = EventsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    const AudioEvent& play = plays[0];
    EXPECT_EQ(play.group, "Enemy");
    EXPECT_EQ(play.variation, "shout");
    EXPECT_TRUE(play.spatial);
    EXPECT_EQ(play.position, glm::vec3(4.0f, 1.5f, -2.0f));
    EXPECT_EQ(play.attachedObject, "Enemy_Krasue");
    EXPECT_FALSE(play.follows);
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_EQ(play.frame, engine::Time::frameCount());

    // Played at, not following: the voice stays where it started.
    monster->transform().SetPosition({10.0f, 0.0f, 0.0f});
    runtime.StepFrames(2);
    EXPECT_EQ(record->Voice(result.voice)->position, glm::vec3(4.0f, 1.5f, -2.0f));
}

TEST_F(AudioManagerTest, AFollowingSoundMovesWithItsObjectAndEndsWhenTheObjectIsDestroyed) {
    const auto result = audio->PlaySound3DFollowTransform("Enemy", monster->transform());
    ASSERT_TRUE(result.played());
    EXPECT_TRUE(EventsOf(AudioEventKind::Play).at(0).follows);

    monster->transform().SetPosition({0.0f, 0.0f, 7.0f});
    runtime.StepFrames(1);
    EXPECT_EQ(record->Voice(result.voice)->position, glm::vec3(0.0f, 0.0f, 7.0f));

    // Destruction waits for the end of a frame, hence the two steps. Only three frames pass in
    // all, far less than the 120 of the 2 s clip, so the voice cannot have ended by itself.
    GameObject::Destroy(monster);
    runtime.StepFrames(2);
    EXPECT_FALSE(audio->IsSoundGroupPlaying("Enemy"));
    ASSERT_EQ(EventsOf(AudioEventKind::Stop).size(), 1u);
}

TEST_F(AudioManagerTest, FadeOutByTransformFadesOnlyThatObjectsSoundsThenStopsThem) {
    // All three voices share one group, so the object they are attached to is all that tells them
    // apart; the flat one has none.
    const auto monsterVoice = audio->PlaySound3DAtTransform("Enemy", monster->transform());
    const auto doorVoice = audio->PlaySound3DAtTransform("Enemy", door->transform());
    const auto flatVoice = audio->PlaySound("Enemy");
    ASSERT_TRUE(monsterVoice.played() && doorVoice.played() && flatVoice.played());

    audio->FadeOutAllSoundsOfTransform(monster->transform(), 1.0f);
    const auto fades = EventsOf(AudioEventKind::FadeOut);
    ASSERT_EQ(fades.size(), 1u);
    // One event for three playing voices shows that neither the door's voice nor the flat one was
    // touched.
    EXPECT_EQ(fades[0].voice, monsterVoice.voice);
    EXPECT_EQ(fades[0].attachedObject, "Enemy_Krasue");
    EXPECT_FLOAT_EQ(fades[0].volume, 1.0f) << "the fade length";

    runtime.StepFrames(30);  // half a second
    // 30 frames into a 60-frame fade the gain is 1 - 30/60 = 0.5. The tolerance covers one frame's
    // step of about 0.017.
    EXPECT_NEAR(GainOf(monsterVoice.voice), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(GainOf(doorVoice.voice), 1.0f);

    // A second fade request does not restart the ramp.
    audio->FadeOutAllSoundsOfTransform(monster->transform(), 1.0f);
    EXPECT_EQ(EventsOf(AudioEventKind::FadeOut).size(), 1u);

    // Together with the 30 frames above this makes 61, one past the end of the fade, while the
    // other two 2 s clips are still running.
    runtime.StepFrames(31);
    EXPECT_EQ(record->Voice(monsterVoice.voice), nullptr);
    const auto stops = EventsOf(AudioEventKind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].voice, monsterVoice.voice);
    EXPECT_EQ(audio->ActiveVoices("Enemy"), 2);
}

TEST_F(AudioManagerTest, StopsByGroupAndByTransformLeaveTheRestPlaying) {
    const auto monsterShout = audio->PlaySound3DAtTransform("Enemy", monster->transform());
    const auto monsterPaper = audio->PlaySound3DAtTransform("fx", monster->transform());
    const auto doorPaper = audio->PlaySound3DAtTransform("fx", door->transform());

    // No frame is stepped in this test, so stopped voices can still be looked up and show their
    // flag. After a frame the lookup may give null, as it does at the end of the fade test.
    audio->StopSoundGroupOfTransform(monster->transform(), "fx");
    EXPECT_FALSE(record->Voice(monsterShout.voice)->stopped);
    EXPECT_TRUE(record->Voice(monsterPaper.voice)->stopped);
    EXPECT_FALSE(record->Voice(doorPaper.voice)->stopped);

    audio->StopAllOfSound("fx");
    EXPECT_TRUE(record->Voice(doorPaper.voice)->stopped);
    EXPECT_TRUE(audio->IsSoundGroupPlaying("Enemy"));

    audio->StopAllSoundsOfTransform(monster->transform());
    EXPECT_FALSE(audio->IsSoundGroupPlaying("Enemy"));
}

TEST_F(AudioManagerTest, MuteSilencesPlayingAndNewSoundsUntilUnmuted) {
    audio->SetMasterVolume(0.5f);
    const auto before = audio->PlaySound("Enemy", 0.8f);
    // Play volume times master volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(GainOf(before.voice), 0.4f);

    audio->MuteEverything();
    EXPECT_FLOAT_EQ(GainOf(before.voice), 0.0f);
    const auto during = audio->PlaySound3DAtVector3("Enemy", {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(during.played()) << "muted sounds still run, silently";
    // The event holds the gain that reached the device, not the volume asked for, so a muted play
    // is recorded as 0.
    EXPECT_FLOAT_EQ(EventsOf(AudioEventKind::Play).back().volume, 0.0f);
    runtime.StepFrames(5);
    EXPECT_FLOAT_EQ(GainOf(during.voice), 0.0f);

    audio->MuteEverything();  // twice is once
    audio->UnmuteEverything();
    // Unmuting works the gains out again from the kept volumes: 0.8 * 0.5 = 0.4 for the first
    // voice, and 1.0 * 0.5 = 0.5 for the one started while muted.
    EXPECT_FLOAT_EQ(GainOf(before.voice), 0.4f);
    EXPECT_FLOAT_EQ(GainOf(during.voice), 0.5f);
    EXPECT_EQ(EventsOf(AudioEventKind::Mute).size(), 1u);
    EXPECT_EQ(EventsOf(AudioEventKind::Unmute).size(), 1u);
}

TEST_F(AudioManagerTest, ARandomVariationIsPickedWhenNoneIsNamed) {
    int paper = 0;
    int gulp = 0;
    // With an even pick each clip is expected 20 times in 40 plays. Asking for more than 5 leaves
    // a chance failure of about one run in 700,000.
    for (int i = 0; i < 40; ++i) {
        const auto result = audio->PlaySound("fx");
        ASSERT_TRUE(result.played());
        (result.variation == "paper" ? paper : gulp) += 1;
        // Frees the voice at once, without a frame step; otherwise the group would run out of
        // voices long before 40 plays.
        audio->StopAllOfSound("fx");
    }
    EXPECT_GT(paper, 5);
    EXPECT_GT(gulp, 5);
    EXPECT_EQ(audio->PlaySound("fx", 1.0f, "gulp").variation, "gulp");
}

TEST_F(AudioManagerTest, PlaysThatCannotSoundSayWhy) {
    EXPECT_EQ(audio->PlaySound("nothing").failure, PlaySoundFailure::UnknownGroup);
    EXPECT_EQ(audio->PlaySound("fx", 1.0f, "nothing").failure, PlaySoundFailure::UnknownVariation);

    // A group plays on as many voices as it has; a voice frees up when its clip ends.
    EXPECT_EQ(audio->TotalVoices("shakingClose"), 2);
    EXPECT_TRUE(audio->PlaySound("shakingClose").played());
    EXPECT_TRUE(audio->PlaySound("shakingClose").played());
    // Both voices are busy, so the play is refused rather than cutting off an older sound.
    EXPECT_EQ(audio->PlaySound("shakingClose").failure, PlaySoundFailure::NoFreeVoice);
    runtime.StepFrames(61);  // the 1 s clip has ended
    EXPECT_EQ(audio->ActiveVoices("shakingClose"), 0);
    EXPECT_TRUE(audio->PlaySound("shakingClose").played());
    // The three plays that succeeded; the refused ones leave no event.
    EXPECT_EQ(EventsOf(AudioEventKind::Play).size(), 3u);
}

TEST_F(AudioManagerTest, PlaylistPlaysItsGroupInTurnAtThePlaylistVolume) {
    audio->SetMasterVolume(0.5f);
    audio->SetPlaylistMasterVolume(0.5f);
    audio->StartPlaylist("Menu");
    // A clip lasts 15 frames, so frame 20 falls inside the second one, and exactly two plays have
    // been recorded.
    runtime.StepFrames(20);  // the first 0.25 s clip ends, the second begins
    const auto plays = EventsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].variation, "first");
    EXPECT_EQ(plays[1].variation, "second");
    // Master and playlist volume multiply: 0.5 * 0.5 = 0.25. The effect played below gets the
    // master volume alone.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    const auto effect = audio->PlaySound("fx");
    EXPECT_FLOAT_EQ(GainOf(effect.voice), 0.5f) << "the playlist volume leaves other sounds alone";

    audio->StopPlaylist();
    // Longer than a clip, which gives a playlist that was still advancing time to start another
    // one.
    runtime.StepFrames(30);
    EXPECT_FALSE(audio->IsSoundGroupPlaying("Menu"));
}

TEST_F(AudioManagerTest, ARecordingJoinsAGroupAsAVariationAndCanBeDeletedAgain) {
    // The clip is handed out at once at its full length, 3 * 22050 = 66150 frames, while the
    // recording is still running.
    auto clip = audio->microphone().Start(3.0f, 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(audio->microphone().IsRecording());
    EXPECT_EQ(audio->microphone().Start(3.0f, 22050), nullptr) << "one recording at a time";
    EXPECT_EQ(clip->frameCount(), 3u * 22050u);
    // 170 frames are 2.83 s, just short of the 3 s asked for; the next 20 bring it to 3.17 s, when
    // the recording has ended by itself.
    runtime.StepFrames(170);
    EXPECT_TRUE(audio->microphone().IsRecording());
    runtime.StepFrames(20);
    EXPECT_FALSE(audio->microphone().IsRecording());

    // The sounds folder has no such group, so adding the variation also brings the group into
    // being.
    audio->AddVariation("CustomKrasue", "customSound", clip);
    const auto result = audio->PlaySound3DAtTransform("CustomKrasue", monster->transform());
    ASSERT_TRUE(result.played());
    EXPECT_EQ(result.variation, "customSound");
    // The voice plays the very clip object that was recorded, not a copy.
    EXPECT_EQ(record->Voice(result.voice)->start.clip, clip);

    EXPECT_TRUE(audio->DeleteVariation("CustomKrasue", "customSound"));
    EXPECT_FALSE(audio->DeleteVariation("CustomKrasue", "customSound"));
    // With its last variation deleted, the group is reported as unknown rather than as lacking a
    // variation.
    EXPECT_EQ(audio->PlaySound("CustomKrasue").failure, PlaySoundFailure::UnknownGroup);
}

// The sounds directory is set before the manager is first asked for. Current() then gives the same
// instance on each call, here with the null device because the runtime is headless.
TEST(AudioManagerCurrent, HeadlessRunsGetTheNullDeviceAndTheGamesSounds) {
    AudioManager::SetSoundsDirectory(std::filesystem::path(NOKTHAR_CONTENT_DIR) / "sounds");
    engine::Runtime runtime;
    AudioManager& audio = AudioManager::Current();
    EXPECT_EQ(&audio, &AudioManager::Current());
    EXPECT_EQ(audio.device().name(), "null");
    EXPECT_TRUE(audio.PlaySound("fx", 1.0f, "paper").played());
}
