#pragma once

namespace game {

// The player's sound volume, read once from the preferences and applied to the audio manager's
// master and music volumes. Shared by the menu and the level start.
class SoundVolume {
public:
    static constexpr const char* kPreferenceKey = "musicVolume";
    static constexpr float kDefault = 1.0f;  ///< [0..1]

    static void LoadAndApply();
};

}  // namespace game
