/*
 * Fades the global falloff colour and the camera backgrounds into the cloak's colour and back.
 * Start records the normal colour and fills in whichever cameras are unset. StartEffect and
 * EndEffect each post CLOAK_EFFECT, start a tween that drives ChangeColor, and wait out the fade.
 */
#include "game/abilities/CloakEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyParent.h"
#include "game/round/PlayerManager.h"

namespace game {

void CloakEffect::Start() {
    // Both fades take this reading as their t = 0 end, so EndEffect returns to the level's own
    // colour.
    defaultFalloffColor = engine::Shader::GetGlobalColor("_FalloffColor");
    if (!cameraPlayer) {
        if (engine::GameObject* eyes = engine::GameObject::FindWithTag(PlayerManager::kCameraTag))
            cameraPlayer = eyes->GetComponent<engine::Camera>();
    }
    if (GameState::enemy != Enemy::Sandbox && !cameraGirl) {
        if (EnemyParent* monster = EnemyManager::Instance().CurrentEnemy())
            cameraGirl = monster->enemyCamera;
    }
}

engine::Routine CloakEffect::StartEffect() {
    Messenger::post(Messages::CLOAK_EFFECT, true);
    engine::Tweener::Instance()
        .Value(gameObject(), 0.0f, 1.0f, kFadeSeconds)
        .OnUpdate([this](float t) { ChangeColor(t); });
    // The tween runs by itself; waiting the same kFadeSeconds keeps the routine open until the
    // fade is due to end.
    co_await Bibloteka::Utils::GetDelay(kFadeSeconds);
}

engine::Routine CloakEffect::EndEffect() {
    Messenger::post(Messages::CLOAK_EFFECT, false);
    engine::Tweener::Instance()
        .Value(gameObject(), 1.0f, 0.0f, kFadeSeconds)
        .OnUpdate([this](float t) { ChangeColor(t); });
    co_await Bibloteka::Utils::GetDelay(kFadeSeconds);
}

// With a black default, t = 0.5 gives the cloak's blue of 0.45 as 0.225.
void CloakEffect::ChangeColor(float t) {
    const glm::vec4 colour = glm::mix(defaultFalloffColor, cloakFalloffColor, t);
    engine::Shader::SetGlobalColor("_FalloffColor", colour);
    if (engine::Camera* camera = cameraPlayer.Get())
        camera->backgroundColor = colour;
    if (engine::Camera* camera = cameraGirl.Get(); camera && GameState::enemy != Enemy::Sandbox)
        camera->backgroundColor = colour;
}

}  // namespace game
