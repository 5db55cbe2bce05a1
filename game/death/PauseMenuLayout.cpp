/*
 * Builds the pause menu and the HUD's pause button as object trees in code and wires their
 * controls to PauseManager and PauseMenuPages. Build makes the window and its two overlapping
 * pages first, then the manager, because the page builders need both the manager and the page
 * switcher for their callbacks. Those callbacks hold a Ref and look the target up at the moment of
 * the click, so a click after the target is gone does nothing. The menu comes out hidden, with the
 * main page active and the options page inactive.
 */
#include "game/death/PauseMenuLayout.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/death/PauseManager.h"
#include "game/death/PauseMenuPages.h"
#include "game/death/PauseMenuSettings.h"
#include "game/death/WindowSwitch.h"
#include "game/round/HideWhenGamePaused.h"
#include "game/round/HudIcons.h"
#include "game/ui/WindowBuilder.h"

namespace game {

using engine::GameObject;
using W = WindowBuilder;

namespace {

constexpr float kRowSpacing = 140.0f;  ///< between buttons [reference units]

void BuildMainPage(GameObject& page, PauseManager& pause, PauseMenuPages& pages) {
    engine::Ref<PauseManager> manager(&pause);
    engine::Ref<PauseMenuPages> switcher(&pages);
    W::Button("ResumeButton", page, {0.0f, kRowSpacing}, engine::Tr("PauseResume"), [manager] {
        if (PauseManager* live = manager.Get())
            live->HideMenu();
    });
    W::Button("OptionsButton", page, {0.0f, 0.0f}, engine::Tr("PauseOptions"), [switcher] {
        if (PauseMenuPages* live = switcher.Get())
            live->ShowOptions();
    });
    W::Button("QuitButton", page, {0.0f, -kRowSpacing}, engine::Tr("PauseQuitToMenu"), [manager] {
        if (PauseManager* live = manager.Get())
            live->QuitToMenu();
    });
}

// The sliders only get their places here. Ranges, first values and listeners come from
// PauseMenuSettings::Start, which skips a control whose Ref is unset, so the fields must be filled
// in before it runs.
void BuildOptionsPage(GameObject& page, PauseMenuPages& pages) {
    auto& settings = page.AddComponent<PauseMenuSettings>();
    W::Label("VolumeCaption", page, {0.0f, 200.0f}, {800.0f, 60.0f}, engine::Tr("OptionsVolume"),
             40.0f);
    settings.volumeSlider = &W::Slider("VolumeSlider", page, {0.0f, 130.0f}, {700.0f, 50.0f});
    W::Label("SensitivityCaption", page, {0.0f, 40.0f}, {800.0f, 60.0f},
             engine::Tr("OptionsSensitivity"), 40.0f);
    // Shifted left to leave room for the number: measured from the centres, the slider covers -350
    // to 230 and the label 260 to 380, and the left edge lines up with the volume slider's.
    settings.sensitivitySlider =
        &W::Slider("SensitivitySlider", page, {-60.0f, -30.0f}, {580.0f, 50.0f});
    settings.sensitivityLabel =
        &W::Label("SensitivityValue", page, {320.0f, -30.0f}, {120.0f, 60.0f}, "", 40.0f);
    engine::Ref<PauseMenuPages> switcher(&pages);
    W::Button("OptionsBackButton", page, {0.0f, -170.0f}, engine::Tr("OptionsBack"), [switcher] {
        if (PauseMenuPages* live = switcher.Get())
            live->ShowMain();
    });
}

// The button has a window of its own, so it can be hidden apart from the menu. HideWhenGamePaused
// sits on the root and is given the holder below it, so hiding the holder does not switch off the
// component that has to show it again.
void BuildPauseButton(PauseManager& pause) {
    engine::Canvas& canvas = W::Window("PauseButton", PauseMenuLayout::kButtonSortOrder);
    GameObject& root = canvas.gameObject();
    engine::Ref<PauseManager> manager(&pause);
    GameObject& holder =
        W::Element("PauseButtonControl", root, {1.0f, 1.0f}, {-90.0f, -90.0f}, {110.0f, 110.0f});
    auto& background = holder.AddComponent<engine::Image>();
    background.sprite = HudIcons::Sprite("pause");
    // Without the icon's texture the button would be a blank image, so it becomes a dark
    // translucent square, and the "II" label is added further down.
    if (!background.sprite.texture)
        background.color = {0.1f, 0.1f, 0.1f, 0.6f};
    auto& button = holder.AddComponent<engine::Button>();
    button.targetGraphic = &background;
    // Walking keys double as menu keys: they must never land on this button during play.
    button.navigation.mode = engine::NavigationMode::None;
    button.onClick.AddListener([manager] {
        if (PauseManager* live = manager.Get(); live && !live->IsPauseMenuOpen())
            live->ShowMenu();
    });
    if (!background.sprite.texture)
        W::Label("PauseButtonLabel", holder, {0.0f, 0.0f}, {110.0f, 110.0f}, "II", 56.0f);
    // Out of the way while the menu or another window is up, or the monster's view is on.
    root.AddComponent<HideWhenGamePaused>().panel = &holder;
}

}  // namespace

PauseManager& PauseMenuLayout::Build() {
    engine::Canvas& menu = W::Window("PauseMenu", kMenuSortOrder);
    GameObject& root = menu.gameObject();
    W::Backdrop(root, W::kDim);
    GameObject& panel = W::Panel("PausePanel", root, {0.0f, 0.0f}, {760.0f, 640.0f});
    W::Label("PauseTitle", panel, {0.0f, 250.0f}, {700.0f, 90.0f}, engine::Tr("PauseTitle"), 64.0f);

    auto& pages = root.AddComponent<PauseMenuPages>();
    // Both pages share one place: 480 high and centred 40 below the middle, they cover -280 to 200
    // and stay clear of the title, which starts at 205.
    GameObject& mainPage =
        W::Element("MainPage", panel, {0.5f, 0.5f}, {0.0f, -40.0f}, {760.0f, 480.0f});
    GameObject& optionsPage =
        W::Element("OptionsPage", panel, {0.5f, 0.5f}, {0.0f, -40.0f}, {760.0f, 480.0f});
    pages.mainPage = &mainPage;
    pages.optionsPage = &optionsPage;

    auto& pause = GameObject::Create("PauseManager").AddComponent<PauseManager>();
    pause.pauseMenu = &menu;
    BuildMainPage(mainPage, pause, pages);
    BuildOptionsPage(optionsPage, pages);
    optionsPage.SetActive(false);
    // Hidden last, once every control is in place under the root.
    WindowSwitch::SetShown(&menu, false);

    BuildPauseButton(pause);
    return pause;
}

}  // namespace game
