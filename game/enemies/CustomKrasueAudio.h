#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"

namespace engine {
struct AudioClip;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// Records the Custom monster's voice in the menu: 3 s from the microphone through the audio
// manager, kept for the rest of the run, and a preview that plays it back for 3 s. With no
// microphone it says so: the recording is then the engine's stand-in murmur.
class CustomKrasueAudio : public CustomSingleton<CustomKrasueAudio> {
public:
    static constexpr int kSampleRate = 22050;      ///< [Hz]
    static constexpr float kSettleSeconds = 0.5f;  ///< before and after the recording [s]
    static constexpr float kBlinkSeconds = 0.3f;   ///< the recording icon's flash [s]

    // buttons and their looks
    engine::Ref<engine::Button> recordButton;
    engine::Ref<engine::Button> playStopButton;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Text> status;             ///< what happens, for the player
    engine::Ref<engine::Image> progressBarImage;  ///< filled as the recording or preview runs
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> recordingInProgress;  ///< the flashing icon
    // tuning
    int recordingTime = 3;  ///< [s]
    std::string soundGroupName = "CustomKrasue";
    std::string soundVartiationName = "customSound";
    // state
    std::shared_ptr<engine::AudioClip> audioClip;
    bool isRecordingInProgress = false;
    bool isPreviewPlaying = false;
    float timeWhenRecordingStarted = 0.0f;  ///< unscaled [s]
    float timeWhenPreviewStarted = 0.0f;    ///< unscaled [s]
    float lastBlink = 0.0f;                 ///< unscaled [s]

    void RecordVoice();
    void ToggleSound();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Record();
    void SetPreviewAvailable(bool available);
    void StopPreview();
};

}  // namespace game
