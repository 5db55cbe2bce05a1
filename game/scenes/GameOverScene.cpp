/*
 * Builds the whole game-over screen in code: one canvas with the backgrounds, the round's count,
 * the coins bar and the buttons. The helpers create the objects and hand references to them to
 * WinScreenBackground, ProgressBar and GameOverButtons, which hold the screen's behaviour. The
 * count is read from GameState during the build, so the round's result must be final before
 * BuildGameOverScene is called.
 */
#include "game/scenes/GameOverScene.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/death/GameOverButtons.h"
#include "game/death/WinScreenBackground.h"
#include "game/results/LocalizedText.h"
#include "game/results/ProgressBar.h"
#include "game/round/PlaySoundOnStart.h"
#include "game/ui/WindowBuilder.h"

namespace game {

namespace {

using engine::GameObject;
using W = WindowBuilder;

engine::Image& Background(const char* name, GameObject& root, const glm::vec4& tint) {
    GameObject& object = GameObject::Create(name, &root);
    object.AddComponent<engine::RectTransform>().SetStretched();
    auto& image = object.AddComponent<engine::Image>();
    image.color = tint;
    // The picture fills the whole canvas, so it must not take the clicks and touches meant for the
    // buttons.
    image.raycastTarget = false;
    return image;
}

// All three level backgrounds are created, and nothing here chooses between them; the component
// receives a reference to each.
void BuildBackgrounds(GameObject& root) {
    auto& backgrounds = root.AddComponent<WinScreenBackground>();
    backgrounds.mansionBackground =
        &Background("MansionBackground", root, {0.16f, 0.05f, 0.06f, 1});
    backgrounds.hospitalBackground =
        &Background("HospitalBackground", root, {0.07f, 0.12f, 0.11f, 1});
    backgrounds.schoolBackground = &Background("SchoolBackground", root, {0.06f, 0.07f, 0.15f, 1});
}

// The round's count: bags in the standard modes, collected objects in the collect modes.
GameObject& CountPanel(const char* name, GameObject& root, const std::string& caption) {
    GameObject& panel = W::Panel(name, root, {0.0f, 150.0f}, {1000.0f, 170.0f});
    // The text is fixed when built: with 7 bags it is the caption followed by 7, and later changes
    // of the count do not reach it.
    W::Label(std::string(name) + "Count", panel, {0.0f, 0.0f}, {960.0f, 110.0f},
             fmt::format("{} {}", caption, GameState::bagsCollected), 52.0f);
    return panel;
}

// The earned amount starts empty, and both hints lie at the same position below it, so only one of
// them may be visible at a time.
void BuildCoinsBar(GameObject& root) {
    GameObject& bar = W::Panel("ProgressBar", root, {0.0f, -70.0f}, {1000.0f, 180.0f});
    auto& progressBar = bar.AddComponent<ProgressBar>();
    engine::Text& earned = W::Label("CoinsEarned", bar, {0.0f, 38.0f}, {960.0f, 80.0f}, "", 56.0f);
    earned.color = W::kCoinGold;
    progressBar.progressBarLabel = &earned;
    engine::Text& coinsLeft =
        W::Label("OnlyCoinsLeftLabel", bar, {0.0f, -45.0f}, {960.0f, 70.0f}, "", 34.0f);
    auto& coinsLeftText = coinsLeft.gameObject().AddComponent<LocalizedText>();
    coinsLeftText.term = "OnlyCoinsLeft";
    progressBar.onlyCoinsLeftLabel = &coinsLeft.gameObject();
    // The same label is handed over twice: as an object to show or hide, and as the localized text
    // whose term is set above.
    progressBar.localizationParams = &coinsLeftText;
    engine::Text& blinking =
        W::Label("YouCanUnlockLabel", bar, {0.0f, -45.0f}, {960.0f, 70.0f}, "", 34.0f);
    blinking.color = W::kCoinGold;
    progressBar.youCanUnlockLabel = &blinking.gameObject();
    progressBar.progressBarUnlockNewFeatures = &blinking;
    // Neither hint shows until the count has finished.
    coinsLeft.gameObject().SetActive(false);
    blinking.gameObject().SetActive(false);
}

}  // namespace

void BuildGameOverScene(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.backgroundColor = {0.04f, 0.03f, 0.05f, 1.0f};
    // An empty mask leaves the camera no layer to draw, so it only supplies the background colour
    // behind the canvas.
    camera.cullingMask = 0;

    GameObject& root = scene.CreateObject("GameOverCanvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    BuildBackgrounds(root);

    W::Label("GameOverTitle", root, {0.0f, 380.0f}, {1200.0f, 140.0f}, engine::Tr("RoundLost"),
             84.0f);
    // stopWithScene keeps its default of true, so the music group is stopped when this scene goes.
    auto& music = root.AddComponent<PlaySoundOnStart>();
    music.group = "Music";
    music.variation = "gameOver";
    auto& buttons = root.AddComponent<GameOverButtons>();
    // Both count panels are built with the same number and differ in their captions;
    // GameOverButtons gets the two of them.
    buttons.standardPanel = &CountPanel("StandardPanel", root, engine::Tr("CollectedBags"));
    buttons.collectModePanel =
        &CountPanel("CollectModePanel", root, engine::Tr("GameOverCollected"));
    BuildCoinsBar(root);

    // The button callbacks hold a Ref instead of a plain reference, so a press after the component
    // is gone does nothing.
    engine::Ref<GameOverButtons> screen(&buttons);
    // The three buttons share one row, 580 units apart around the centre: -580, 0 and 580.
    W::Button("PlayAgainButton", root, {-580.0f, -380.0f}, engine::Tr("PlayAgain"), [screen] {
        if (GameOverButtons* live = screen.Get())
            live->PlayAgain();
    });
    W::Button("BackToMenuButton", root, {0.0f, -380.0f}, engine::Tr("BackToMenu"), [screen] {
        if (GameOverButtons* live = screen.Get())
            live->BackToMenu();
    });
    W::Button("GoToStoreButton", root, {580.0f, -380.0f}, engine::Tr("GameOverStore"), [screen] {
        if (GameOverButtons* live = screen.Get())
            live->GoToStore();
    });
}

}  // namespace game
