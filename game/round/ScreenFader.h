#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"
#include "game/round/ScreenFadeControl.h"

namespace engine {
class Material;
}

namespace game {

// Paints a colour over every camera of the level and animates it. Other components only write
// the wanted end state into fadeIn: false covers the screen (a kill, the exit door), true clears
// it (the level start, a revive). The level starts covered and clears on its first frame.
class ScreenFader : public CustomSingleton<ScreenFader> {
public:
    bool fadeIn = true;     ///< true: the screen is to be clear; false: covered
    float fadeTime = 2.0f;  ///< one fade, in or out [s]
    glm::vec4 fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<engine::Material> fadeMaterial;  ///< unlit colour; made when not given
    bool faded = false;                              ///< the screen is fully covered
    bool lastFadeIn = false;                         ///< the direction last acted on
    std::vector<engine::Ref<ScreenFadeControl>> fadeControls;  ///< added and destroyed here
    bool fixedDelta = true;  ///< step by the physics step, so a fade lasts the same frame count

    // Covers the screen at once, without animation.
    void FadeOutFast();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Fade(bool toClear);
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void AddControls();
    void SetControlsEnabled(bool enabled);
    void DestroyControls();
    void SetAlpha(float alpha);
    float Step() const;  ///< time one rendered frame adds to a fade [s]
};

}  // namespace game
