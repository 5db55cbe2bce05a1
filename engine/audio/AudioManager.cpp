/*
 * Turns play requests into device voices and keeps a record of each voice it started until that
 * voice ends or is stopped. The play calls all lead to Play, which picks a variation, checks the
 * group's voice limit, fetches the clip and starts the voice. AfterLateUpdate then works on the
 * records once per call: it advances fades, moves following voices, drops finished ones, continues
 * the playlist and passes on the listener's pose. Master volumes, mute and fades meet in GainOf,
 * so changing one of them only takes a new push of gains.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::filesystem::path& SoundsDirectoryStore() {
    static std::filesystem::path directory;  // the game sets its content's sounds folder
    return directory;
}

}  // namespace

AudioManager::AudioManager(std::unique_ptr<AudioDevice> device,
                           const std::filesystem::path& soundsDirectory, bool useMicrophone)
    : device_(std::move(device)), microphone_(useMicrophone) {
    // Problems found while loading are logged and construction goes on, so a bad entry does not
    // leave the game without a manager. An empty path skips loading.
    if (!soundsDirectory.empty()) {
        for (const auto& problem : library_.LoadDirectory(soundsDirectory))
            spdlog::error("audio: {}", problem);
    }
}

AudioManager::~AudioManager() {
    // The destructor's body runs before the members are destroyed, so the device still exists to
    // take these calls.
    for (const auto& voice : voices_)
        device_->Stop(voice.id);
}

// Makes the manager on first use and hands it to the runtime, where later calls find it. Headless
// runs, and runs where no output opens, get the recording device instead.
AudioManager& AudioManager::Current() {
    Runtime& runtime = Runtime::Current();
    if (auto* manager = runtime.GetSystem<AudioManager>())
        return *manager;
    std::unique_ptr<AudioDevice> device;
    if (!Application::isHeadless()) {
        device = OpenAlDevice::Open();
        // Static, so the warning can appear once per process at most, even if later runtimes make
        // managers of their own.
        static bool logged = false;
        if (!device && !logged)
            spdlog::warn("audio: no output device opened; sounds are only recorded");
        logged = true;
    }
    // Has to be read before the fallback fills `device`; it also decides whether the microphone is
    // used.
    const bool realOutput = device != nullptr;
    if (!device)
        device = std::make_unique<NullAudioDevice>();
    return runtime.AddSystem(
        std::make_unique<AudioManager>(std::move(device), soundsDirectory(), realOutput));
}

void AudioManager::SetSoundsDirectory(std::filesystem::path directory) {
    SoundsDirectoryStore() = std::move(directory);
}

const std::filesystem::path& AudioManager::soundsDirectory() {
    return SoundsDirectoryStore();
}

void AudioManager::WarnOnce(const std::string& what) {
    // insert reports whether the text was new, so a missing sound requested every frame is logged
    // a single time.
    if (warned_.insert(what).second)
        spdlog::warn("audio: {}", what);
}

void AudioManager::DecodeAllSounds() {
    for (const std::string& problem : library_.DecodeAll())
        WarnOnce(problem);
}

// Checks run before anything is started, and the record joins voices_ only after the device has
// returned an id, so a failure leaves nothing to undo. The chosen variation's name is put in the
// result early, so that later failures still tell which one was meant.
PlaySoundResult AudioManager::Play(const PlayRequest& request) {
    PlaySoundResult result;
    SoundGroup* group = library_.Find(request.group);
    if (!group || group->variations.empty()) {
        WarnOnce("no sound group \"" + std::string(request.group) + "\"");
        result.failure = PlaySoundFailure::UnknownGroup;
        return result;
    }
    SoundVariation* variation = nullptr;
    if (request.variation.empty()) {
        // The pick is used directly as an index, so this relies on the upper bound being
        // exclusive.
        const int pick = Random::Range(0, static_cast<int>(group->variations.size()));
        variation = &group->variations[static_cast<std::size_t>(pick)];
    } else {
        variation = group->FindVariation(request.variation);
    }
    if (!variation) {
        WarnOnce("sound group \"" + group->name + "\" has no variation \"" +
                 std::string(request.variation) + "\"");
        result.failure = PlaySoundFailure::UnknownVariation;
        return result;
    }
    result.variation = variation->name;
    // Playlist voices skip the limit. For the rest, a group with 3 voices refuses a fourth while
    // three are still sounding.
    if (!request.playlist && ActiveVoices(group->name) >= group->voices) {
        result.failure = PlaySoundFailure::NoFreeVoice;
        return result;
    }
    std::string error;
    auto clip = library_.ClipOf(*variation, &error);
    if (!clip) {
        WarnOnce(error.empty() ? "variation \"" + variation->name + "\" has no clip" : error);
        result.failure = PlaySoundFailure::NoClip;
        return result;
    }

    Voice voice;
    voice.group = group->name;
    voice.variation = variation->name;
    voice.follows = request.follows;
    voice.playlist = request.playlist;
    // Fixed for the voice's whole life: a request of 0.5, a variation at 0.8 and a group at 0.5
    // give 0.2. Later changes to the group or variation volume do not reach a voice already
    // started.
    voice.baseVolume = std::clamp(request.volume, 0.0f, 1.0f) * variation->volume * group->volume;
    if (request.attachedTo)
        voice.attachedTo = &request.attachedTo->gameObject();

    VoiceStart start;
    start.clip = clip;
    // Uses the same formula as the later pushes, so there is no jump on the next frame. While
    // muted the voice still starts, at gain 0, and can be heard once unmuted.
    start.gain = GainOf(voice);
    start.pitch = request.pitch;
    start.loop = variation->loop;
    start.spatial = request.spatial;
    // A transform takes precedence over the request's position, which is why the transform calls
    // can pass an empty one.
    start.position = request.attachedTo ? request.attachedTo->position() : request.position;
    start.minDistance = group->minDistance;
    start.maxDistance = group->maxDistance;
    start.group = voice.group;
    start.variation = voice.variation;
    start.follows = request.follows;
    if (request.attachedTo)
        start.attachedObject = request.attachedTo->gameObject().name();
    voice.id = device_->Start(start);
    if (voice.id == 0) {
        result.failure = PlaySoundFailure::DeviceBusy;
        return result;
    }
    result.voice = voice.id;
    voices_.push_back(std::move(voice));
    // Runs after the voice has been recorded, and only for 3-D sounds that really started.
    if (request.spatial && spatialPlayListener_)
        spatialPlayListener_(group->name, variation->name, start.position);
    return result;
}

AudioManager::PlayRequest AudioManager::Request(std::string_view group, float volume,
                                                std::string_view variation) {
    PlayRequest request;
    request.group = group;
    request.variation = variation;
    request.volume = volume;
    return request;
}

PlaySoundResult AudioManager::PlaySound(std::string_view group, float volume,
                                        std::string_view variation, float pitch) {
    PlayRequest request = Request(group, volume, variation);
    request.pitch = pitch;
    return Play(request);
}

PlaySoundResult AudioManager::PlaySpatial(std::string_view group, float volume,
                                          std::string_view variation, const glm::vec3& position,
                                          Transform* attachedTo, bool follows) {
    PlayRequest request = Request(group, volume, variation);
    request.spatial = true;
    request.position = position;
    request.attachedTo = attachedTo;
    request.follows = follows;
    return Play(request);
}

PlaySoundResult AudioManager::PlaySound3DAtVector3(std::string_view group,
                                                   const glm::vec3& position, float volume,
                                                   std::string_view variation) {
    return PlaySpatial(group, volume, variation, position, nullptr, false);
}

PlaySoundResult AudioManager::PlaySound3DAtTransform(std::string_view group, Transform& at,
                                                     float volume, std::string_view variation) {
    return PlaySpatial(group, volume, variation, {}, &at, false);
}

PlaySoundResult AudioManager::PlaySound3DFollowTransform(std::string_view group, Transform& follow,
                                                         float volume, std::string_view variation) {
    return PlaySpatial(group, volume, variation, {}, &follow, true);
}

// Stops the device voice and drops its record in the same pass, so neither outlives the other.
// `match` must not change voices_, which is being compacted while it runs.
void AudioManager::StopWhere(const std::function<bool(const Voice&)>& match) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!match(voice))
            return false;
        device_->Stop(voice.id);
        return true;
    });
}

void AudioManager::FadeWhere(const std::function<bool(const Voice&)>& match, float seconds) {
    // A fade length of zero would make GainOf divide by zero, so such a fade is an immediate stop.
    // This keeps fadeSeconds positive for every fading voice.
    if (seconds <= 0.0f) {
        StopWhere(match);
        return;
    }
    for (auto& voice : voices_) {
        if (!match(voice) || voice.fading)
            continue;  // a fade already running keeps its pace
        voice.fading = true;
        voice.fadeSeconds = seconds;
        voice.fadeElapsed = 0.0f;
        device_->NoteFadeOut(voice.id, seconds);
    }
}

void AudioManager::StopAllOfSound(std::string_view group) {
    StopWhere([&](const Voice& voice) { return voice.group == group; });
}

void AudioManager::StopAllSoundsOfTransform(Transform& transform) {
    GameObject* object = &transform.gameObject();
    // Catches voices that were merely started at the transform as well as those following it,
    // since both record attachedTo.
    StopWhere([&](const Voice& voice) { return voice.attachedTo.Get() == object; });
}

void AudioManager::StopSoundGroupOfTransform(Transform& transform, std::string_view group) {
    GameObject* object = &transform.gameObject();
    StopWhere([&](const Voice& voice) {
        return voice.attachedTo.Get() == object && voice.group == group;
    });
}

void AudioManager::FadeOutAllSoundsOfTransform(Transform& transform, float seconds) {
    GameObject* object = &transform.gameObject();
    FadeWhere([&](const Voice& voice) { return voice.attachedTo.Get() == object; }, seconds);
}

void AudioManager::StopEverything() {
    StopWhere([](const Voice&) { return true; });
    // With the group name left in place, AfterLateUpdate would see the playlist's voice silent and
    // start the next entry.
    playlistGroup_.clear();
    playlistVoice_ = 0;
}

bool AudioManager::IsSoundGroupPlaying(std::string_view group) const {
    return ActiveVoices(group) > 0;
}

int AudioManager::ActiveVoices(std::string_view group) const {
    // A record can outlast its sound until the next AfterLateUpdate, so the device is asked as
    // well; otherwise a finished sound would still take up a place in its group.
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& voice) {
        return voice.group == group && device_->IsPlaying(voice.id);
    }));
}

int AudioManager::TotalVoices(std::string_view group) const {
    const SoundGroup* found = library_.Find(group);
    return found ? found->voices : 0;
}

float AudioManager::GainOf(const Voice& voice) const {
    if (muted_)
        return 0.0f;
    float gain = voice.baseVolume * masterVolume_;
    if (voice.playlist)
        gain *= playlistMasterVolume_;
    // The fade is linear: a base volume of 0.2, a master volume of 0.5 and a fade 0.5 s into 2 s
    // give 0.2 * 0.5 * 0.75 = 0.075.
    if (voice.fading)
        gain *= std::max(0.0f, 1.0f - voice.fadeElapsed / voice.fadeSeconds);
    return gain;
}

void AudioManager::PushGains() {
    for (const auto& voice : voices_)
        device_->SetGain(voice.id, GainOf(voice));
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    PushGains();
}

void AudioManager::SetPlaylistMasterVolume(float volume) {
    playlistMasterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    PushGains();
}

void AudioManager::MuteEverything() {
    if (muted_)
        return;
    // Set before the push, because GainOf reads it. Voices are silenced rather than stopped, so
    // unmuting picks them up wherever they have got to.
    muted_ = true;
    device_->NoteMute(true);
    PushGains();
}

void AudioManager::UnmuteEverything() {
    if (!muted_)
        return;
    muted_ = false;
    device_->NoteMute(false);
    PushGains();
}

void AudioManager::StartPlaylist(std::string_view group) {
    // Must come first: it clears playlistGroup_, which is set just below.
    StopPlaylist();
    playlistGroup_ = std::string(group);
    playlistIndex_ = 0;
    AdvancePlaylist();
}

void AudioManager::StopPlaylist() {
    StopWhere([](const Voice& voice) { return voice.playlist; });
    playlistGroup_.clear();
    playlistVoice_ = 0;
}

void AudioManager::AdvancePlaylist() {
    SoundGroup* group = library_.Find(playlistGroup_);
    if (!group || group->variations.empty()) {
        WarnOnce("no playlist group \"" + playlistGroup_ + "\"");
        playlistGroup_.clear();
        return;
    }
    // Taking the remainder here wraps the list, so with 3 variations index 3 plays the first
    // again. It also keeps the index in range if variations were deleted since the last entry.
    const auto& variation = group->variations[playlistIndex_ % group->variations.size()];
    ++playlistIndex_;
    PlayRequest request;
    request.group = group->name;
    request.variation = variation.name;
    request.playlist = true;
    playlistVoice_ = Play(request).voice;
    if (playlistVoice_ == 0)
        playlistGroup_.clear();  // a clip that cannot play would be retried every frame
}

void AudioManager::AddVariation(std::string_view group, std::string_view variation,
                                std::shared_ptr<AudioClip> clip, float volume) {
    SoundGroup& target = library_.FindOrCreate(group);
    if (SoundVariation* existing = target.FindVariation(variation)) {
        // An existing variation is changed in place and keeps its loop flag. Its path is cleared
        // because the clip no longer comes from that file.
        existing->clip = std::move(clip);
        existing->path.clear();
        existing->volume = volume;
        return;
    }
    target.variations.push_back({std::string(variation), {}, std::move(clip), volume, false});
}

bool AudioManager::DeleteVariation(std::string_view group, std::string_view variation) {
    SoundGroup* target = library_.Find(group);
    if (!target)
        return false;
    const auto before = target->variations.size();
    // Removes every entry of that name; comparing sizes tells whether there was one. Voices
    // already playing it are not stopped here.
    std::erase_if(target->variations,
                  [&](const SoundVariation& entry) { return entry.name == variation; });
    return target->variations.size() != before;
}

void AudioManager::SetListener(Transform* listener) {
    // Kept as a reference to the object, which is looked up again each time the pose is sent, so a
    // listener that has gone is simply skipped.
    listener_ = listener ? &listener->gameObject() : nullptr;
}

NullAudioDevice* AudioManager::nullDevice() {
    // Null when a real output device is in use, so callers must check.
    return dynamic_cast<NullAudioDevice*>(device_.get());
}

void AudioManager::AfterLateUpdate() {
    // Unscaled time lets fades run to their end while game time is slowed or paused.
    const float step = Time::unscaledDeltaTime();
    // The order matters: a completed fade or a lost target ends the voice before a new position or
    // gain would be pushed to it.
    std::erase_if(voices_, [&](Voice& voice) {
        if (voice.fading) {
            voice.fadeElapsed += step;
            if (voice.fadeElapsed >= voice.fadeSeconds) {
                device_->Stop(voice.id);
                return true;
            }
        }
        if (voice.follows) {
            GameObject* target = voice.attachedTo.Get();
            if (!target) {  // what it followed is gone
                device_->Stop(voice.id);
                return true;
            }
            device_->SetPosition(voice.id, target->transform().position());
        }
        if (!device_->IsPlaying(voice.id))
            return true;
        // Pushed on every pass, because a running fade changes the gain without any volume setter
        // being called.
        device_->SetGain(voice.id, GainOf(voice));
        return false;
    });
    // Kept outside the pass above, as starting the next entry appends to voices_, which must not
    // happen while erase_if walks it.
    if (!playlistGroup_.empty() && !device_->IsPlaying(playlistVoice_))
        AdvancePlaylist();
    if (GameObject* listener = listener_.Get()) {
        const Transform& pose = listener->transform();
        device_->SetListener(pose.position(), pose.forward(), pose.up());
    }
    microphone_.Update();
    device_->Update();
}

}  // namespace engine
