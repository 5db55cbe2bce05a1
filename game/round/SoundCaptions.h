#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Captions for sounds, for players who cannot hear them: a short line for each captioned 3-D
// sound, drawn at the edge of the screen on the side it came from (left, right, ahead, behind),
// so a player can hide by what they read. On with the preference "SOUND_CAPTIONS" = 1. The
// words are the texts "Caption_<group>" or "Caption_<group>_<variation>"; a sound without one
// is not captioned.
class SoundCaptions : public engine::Component {
public:
    static constexpr const char* kPreference = "SOUND_CAPTIONS";
    enum class Side { Left, Right, Ahead, Behind, Here };

    float showSeconds = 2.5f;    ///< a caption stays this long [s] unscaled
    float hearingRange = 25.0f;  ///< farther sounds are not captioned [m]
    float hereRadius = 0.6f;     ///< a sound this close has no side [m]

    static bool Enabled();
    // Where a sound at `position` is for the player's eyes.
    Side SideOf(const glm::vec3& position) const;
    // The line shown on a side now; empty when none.
    const std::string& shown(Side side) const;

    void Caption(std::string_view group, std::string_view variation, const glm::vec3& position);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::array<engine::Ref<engine::Text>, 5> lines_;
    std::array<double, 5> hideAt_{};  // [s] unscaled
    bool listening_ = false;
};

}  // namespace game
