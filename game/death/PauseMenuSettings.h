#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class FirstPersonInput;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The options page of the pause menu: sound volume and look sensitivity, applied at once and
// kept in the preferences the round set-up reads.
class PauseMenuSettings : public engine::Component {
public:
    static constexpr float kMinSensitivity = 0.5f;   ///< [degrees per look unit]
    static constexpr float kMaxSensitivity = 10.0f;  ///< [degrees per look unit]

    engine::Ref<engine::Slider> volumeSlider;           ///< 0..1
    engine::Ref<engine::Slider> sensitivitySlider;      ///< kMinSensitivity..kMaxSensitivity
    engine::Ref<engine::Text> sensitivityLabel;         ///< "5.0"
    engine::Ref<engine::FirstPersonInput> playerInput;  ///< found on the player when unset

    void SetVolume(float volume);
    void SetSensitivity(float sensitivity);

protected:
    void Start() override;
};

}  // namespace game
