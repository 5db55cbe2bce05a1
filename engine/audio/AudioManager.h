#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class NullAudioDevice;
class Transform;

enum class PlaySoundFailure {
    None,
    UnknownGroup,
    UnknownVariation,
    NoClip,
    NoFreeVoice,
    DeviceBusy
};

struct PlaySoundResult {
    VoiceId voice = 0;
    std::string variation;  ///< the variation that sounds (the random pick when none was named)
    PlaySoundFailure failure = PlaySoundFailure::None;
    bool played() const { return voice != 0; }
};

// Plays the named sound groups of the game: 2-D, 3-D at a point, at a transform (for stopping
// and fading by transform) or following one; master volume, the playlist (music) volume and
// mute apply to everything. One per runtime, reached through Current().
class AudioManager : public EngineSystem {
public:
    AudioManager(std::unique_ptr<AudioDevice> device, const std::filesystem::path& soundsDirectory,
                 bool useMicrophone);
    ~AudioManager() override;

    // Gets the runtime's manager, making it on first use: headless runs and machines without
    // output get the null device (logged once), windowed runs OpenAL Soft.
    static AudioManager& Current();
    static void SetSoundsDirectory(std::filesystem::path directory);
    static const std::filesystem::path& soundsDirectory();

    // plays
    PlaySoundResult PlaySound(std::string_view group, float volume = 1.0f,
                              std::string_view variation = {}, float pitch = 1.0f);
    PlaySoundResult PlaySound3DAtVector3(std::string_view group, const glm::vec3& position,
                                         float volume = 1.0f, std::string_view variation = {});
    PlaySoundResult PlaySound3DAtTransform(std::string_view group, Transform& at,
                                           float volume = 1.0f, std::string_view variation = {});
    PlaySoundResult PlaySound3DFollowTransform(std::string_view group, Transform& follow,
                                               float volume = 1.0f,
                                               std::string_view variation = {});

    // stops and fades
    void StopAllOfSound(std::string_view group);
    void StopAllSoundsOfTransform(Transform& transform);
    void StopSoundGroupOfTransform(Transform& transform, std::string_view group);
    void FadeOutAllSoundsOfTransform(Transform& transform, float seconds);
    void StopEverything();

    // questions
    bool IsSoundGroupPlaying(std::string_view group) const;
    int ActiveVoices(std::string_view group) const;
    int TotalVoices(std::string_view group) const;  ///< 0 for an unknown group

    // volumes
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);  ///< [0..1]
    float playlistMasterVolume() const { return playlistMasterVolume_; }
    void SetPlaylistMasterVolume(float volume);  ///< [0..1]
    void MuteEverything();
    void UnmuteEverything();
    bool isMuted() const { return muted_; }

    // playlist: the variations of one group played in turn, 2-D, looping round
    void StartPlaylist(std::string_view group);
    void StopPlaylist();
    const std::string& playlistGroup() const { return playlistGroup_; }

    // groups at run time
    SoundLibrary& library() { return library_; }
    // Decodes every sound not decoded yet, so that no play stalls its frame decoding; a level
    // calls it while it loads. A file that fails is logged once.
    void DecodeAllSounds();
    void AddVariation(std::string_view group, std::string_view variation,
                      std::shared_ptr<AudioClip> clip, float volume = 1.0f);
    bool DeleteVariation(std::string_view group, std::string_view variation);

    Microphone& microphone() { return microphone_; }
    void SetListener(Transform* listener);
    AudioDevice& device() { return *device_; }
    NullAudioDevice* nullDevice();  ///< the record, when sound goes nowhere

    void AfterLateUpdate() override;

    // Told of every 3-D sound as it starts: group, variation, where [m]. For captions.
    using SpatialPlayListener =
        std::function<void(std::string_view, std::string_view, const glm::vec3&)>;
    void SetSpatialPlayListener(SpatialPlayListener listener) {
        spatialPlayListener_ = std::move(listener);
    }

private:
    struct Voice {
        VoiceId id = 0;
        std::string group;
        std::string variation;
        Ref<GameObject> attachedTo;
        bool follows = false;
        bool playlist = false;
        float baseVolume = 1.0f;  ///< play volume x variation x group
        bool fading = false;
        float fadeSeconds = 0.0f;
        float fadeElapsed = 0.0f;  ///< [s] unscaled
    };
    struct PlayRequest {
        std::string_view group;
        std::string_view variation;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool spatial = false;
        glm::vec3 position{0.0f};
        Transform* attachedTo = nullptr;
        bool follows = false;
        bool playlist = false;
    };

    SpatialPlayListener spatialPlayListener_;

    PlaySoundResult Play(const PlayRequest& request);
    static PlayRequest Request(std::string_view group, float volume, std::string_view variation);
    // A sound placed in the world: at `position`, or on `attachedTo` (moving with it when
    // `follows`).
    PlaySoundResult PlaySpatial(std::string_view group, float volume, std::string_view variation,
                                const glm::vec3& position, Transform* attachedTo, bool follows);
    float GainOf(const Voice& voice) const;
    void PushGains();
    void StopWhere(const std::function<bool(const Voice&)>& match);
    void FadeWhere(const std::function<bool(const Voice&)>& match, float seconds);
    void WarnOnce(const std::string& what);
    void AdvancePlaylist();

    std::unique_ptr<AudioDevice> device_;
    SoundLibrary library_;
    Microphone microphone_;
    std::vector<Voice> voices_;
    float masterVolume_ = 1.0f;
    float playlistMasterVolume_ = 1.0f;
    bool muted_ = false;
    std::string playlistGroup_;
    std::size_t playlistIndex_ = 0;
    VoiceId playlistVoice_ = 0;
    Ref<GameObject> listener_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
