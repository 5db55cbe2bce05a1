/*
 * Animates the alpha of one material that the controls on all faded cameras share, so a single
 * colour change reaches every one of them. Update turns a change of fadeIn into a Fade routine,
 * which adds the controls and then runs the fade in the wanted direction. faded changes only once
 * a fade has finished, and decides whether the next one has anything to do.
 */
#include "game/round/ScreenFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/core/Utils.h"

namespace game {

void ScreenFader::Awake() {
    if (!fadeMaterial)
        fadeMaterial = std::make_shared<engine::Material>("Unlit/Transparent");
    FadeOutFast();
}

void ScreenFader::FadeOutFast() {
    if (faded)
        return;
    SetAlpha(0.0f);
    SetAlpha(1.0f);
    faded = true;
}

void ScreenFader::Update() {
    // fadeIn starts true and lastFadeIn false, so the first update starts the clearing fade.
    // Writing the same value again starts nothing.
    if (fadeIn == lastFadeIn)
        return;
    lastFadeIn = fadeIn;
    StartRoutine(Fade(fadeIn));
}

engine::Routine ScreenFader::Fade(bool toClear) {
    AddControls();
    if (toClear) {
        co_await FadeIn();
        // Controls go only after clearing. After covering they stay, since they are what keeps the
        // colour on the screen.
        DestroyControls();
    } else {
        co_await FadeOut();
    }
}

engine::Routine ScreenFader::FadeIn() {
    if (!faded) {
        SetControlsEnabled(false);
        co_return;
    }
    fadeMaterial->SetColor(fadeColor);
    // Summed in double so that fadeTime / step frames reach fadeTime exactly.
    double elapsed = 0.0;  // [s]
    while (elapsed < fadeTime) {
        co_await Bibloteka::Utils::EndOfFrame();
        elapsed += Step();
        // Alpha falls from 1 to 0: after 0.5 s of a 2 s fade it is 0.75. The clamp catches a last
        // step that overshoots fadeTime.
        SetAlpha(1.0f - std::clamp(static_cast<float>(elapsed / fadeTime), 0.0f, 1.0f));
    }
    faded = false;
    SetControlsEnabled(false);
}

engine::Routine ScreenFader::FadeOut() {
    if (faded)
        co_return;
    SetAlpha(0.0f);
    double elapsed = 0.0;  // [s]
    while (elapsed < fadeTime) {
        co_await Bibloteka::Utils::EndOfFrame();
        elapsed += Step();
        SetAlpha(std::clamp(static_cast<float>(elapsed / fadeTime), 0.0f, 1.0f));
    }
    faded = true;
}

void ScreenFader::AddControls() {
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // Cameras of other loaded scenes are left uncovered.
        if (camera->gameObject().scene() != gameObject().scene())
            continue;
        auto& control = camera->gameObject().AddComponent<ScreenFadeControl>();
        control.Use(fadeMaterial);
        fadeControls.emplace_back(&control);
    }
}

void ScreenFader::SetControlsEnabled(bool enabled) {
    for (const auto& control : fadeControls) {
        if (ScreenFadeControl* alive = control.Get())
            alive->SetEnabled(enabled);
    }
}

void ScreenFader::DestroyControls() {
    for (const auto& control : fadeControls) {
        // A control may have died with its camera, hence the check before destroying it.
        if (ScreenFadeControl* alive = control.Get())
            engine::Component::Destroy(alive);
    }
    fadeControls.clear();
}

void ScreenFader::SetAlpha(float alpha) {
    glm::vec4 color = fadeColor;
    color.a = alpha;
    fadeMaterial->SetColor(color);
}

float ScreenFader::Step() const {
    return fixedDelta ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
}

}  // namespace game
