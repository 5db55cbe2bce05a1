/*
 * Records the monster's voice and plays it back in the menu. Record is a routine that walks
 * through the whole recording while Update, driven by the same flags and start times, moves the
 * progress bar and flashes the icon. Recording and preview share that one bar, so Record stops a
 * running preview and disables its button first. The finished clip is registered with the audio
 * manager, where ToggleSound plays it by group and variation name.
 */
#include "game/enemies/CustomKrasueAudio.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MyScenes.h"
#include "game/core/Utils.h"
#include "game/enemies/PersistentCustomKrasueAudio.h"

namespace game {
namespace {

// Unscaled time matches the WaitRealtime calls in Record, so bar and routine stay in step whatever
// the game's time scale is.
float Now() {
    return static_cast<float>(engine::Time::unscaledTime());
}

}  // namespace

void CustomKrasueAudio::Start() {
    // A voice recorded earlier in the run is still held by the persistent object, so it can be
    // played without recording again.
    SetPreviewAvailable(PersistentCustomKrasueAudio::Instance().GetCustomKrasueSound() != nullptr);
    if (progressBar)
        progressBar->SetActive(false);
    if (recordingInProgress)
        recordingInProgress->SetActive(false);
}

void CustomKrasueAudio::SetPreviewAvailable(bool available) {
    if (engine::Button* button = playStopButton.Get())
        button->SetInteractable(available);
}

// Ignored while a recording runs, since a second routine would delete and replace the clip of the
// first, and ignored outside the menu scene.
void CustomKrasueAudio::RecordVoice() {
    engine::Scene* active = engine::Runtime::Current().scenes().GetActiveScene();
    if (isRecordingInProgress || !active || active->name() != MyScenes::MENU)
        return;
    StartRoutine(Record());
}

engine::Routine CustomKrasueAudio::Record() {
    engine::AudioManager& audio = engine::AudioManager::Current();
    if (engine::Button* button = recordButton.Get())
        button->SetInteractable(false);
    isRecordingInProgress = true;
    StopPreview();
    SetPreviewAvailable(false);
    audio.StopAllOfSound("Menu");
    // The old variation goes before the new one is added under the same name.
    audio.DeleteVariation(soundGroupName, soundVartiationName);
    audioClip.reset();
    co_await engine::WaitRealtime(kSettleSeconds);
    audioClip = audio.microphone().Start(static_cast<float>(recordingTime), kSampleRate);
    PersistentCustomKrasueAudio::Instance().SetCustomKrasueSound(audioClip);
    if (engine::Text* line = status.Get())
        line->text = engine::Tr(audio.microphone().capturing() ? "CustomVoiceRecording"
                                                               : "CustomVoiceNoMicrophone");
    timeWhenRecordingStarted = lastBlink = Now();
    if (progressBar)
        progressBar->SetActive(true);
    // Waits 3 + 0.5 = 3.5 s with the default length, so the clip is registered only after its full
    // recording time has passed. The button and the flag are released after that.
    co_await engine::WaitRealtime(static_cast<float>(recordingTime) + kSettleSeconds);
    if (progressBar)
        progressBar->SetActive(false);
    if (recordingInProgress)
        recordingInProgress->SetActive(false);
    if (audioClip)
        audio.AddVariation(soundGroupName, soundVartiationName, audioClip);
    // Without a clip there is nothing to play, so the play button stays disabled.
    SetPreviewAvailable(audioClip != nullptr);
    isRecordingInProgress = false;
    if (engine::Button* button = recordButton.Get())
        button->SetInteractable(true);
    if (engine::Text* line = status.Get(); line && audio.microphone().capturing() == false)
        line->text = engine::Tr("CustomVoiceNoMicrophone");
    else if (line)
        line->text = engine::Tr("CustomVoiceRecorded");
}

void CustomKrasueAudio::Update() {
    const float now = Now();
    const float length = static_cast<float>(recordingTime);
    if (isRecordingInProgress) {
        // 1.5 s into a 3 s recording fills half the bar; the clamp holds it full during the
        // settling time that follows.
        if (engine::Image* bar = progressBarImage.Get())
            bar->fillAmount = std::clamp((now - timeWhenRecordingStarted) / length, 0.0f, 1.0f);
        if (recordingInProgress && now - lastBlink > kBlinkSeconds) {
            recordingInProgress->SetActive(!recordingInProgress->activeSelf());
            lastBlink = now;
        }
    }
    if (isPreviewPlaying) {
        if (engine::Image* bar = progressBarImage.Get())
            bar->fillAmount = std::clamp((now - timeWhenPreviewStarted) / length, 0.0f, 1.0f);
        // The preview ends by the clock, after recordingTime, without asking whether the sound has
        // finished.
        if (now - timeWhenPreviewStarted > length)
            StopPreview();
    }
}

void CustomKrasueAudio::ToggleSound() {
    engine::AudioManager& audio = engine::AudioManager::Current();
    if (audio.IsSoundGroupPlaying(soundGroupName) || isPreviewPlaying) {
        StopPreview();
        return;
    }
    if (progressBar)
        progressBar->SetActive(true);
    timeWhenPreviewStarted = Now();
    // The menu's own sounds are stopped so that the voice is heard alone.
    audio.StopAllOfSound("Menu");
    audio.PlaySound(soundGroupName, 1.0f, soundVartiationName);
    isPreviewPlaying = true;
    if (engine::Text* text = playButtonText.Get())
        text->text = engine::Tr("CustomVoiceStop");
}

// Does nothing unless a preview is running, so Record can call it unconditionally. ToggleSound and
// the time limit in Update end the preview here too, which keeps flag, bar and button text in
// agreement.
void CustomKrasueAudio::StopPreview() {
    if (!isPreviewPlaying)
        return;
    engine::AudioManager::Current().StopAllOfSound(soundGroupName);
    isPreviewPlaying = false;
    if (progressBar)
        progressBar->SetActive(false);
    if (engine::Text* text = playButtonText.Get())
        text->text = engine::Tr("CustomVoicePlay");
}

}  // namespace game
