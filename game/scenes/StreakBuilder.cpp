/*
 * Builds the daily-reward button and its window under the menu canvas and wires both to a
 * StreakManager. The manager gets pointers to the labels and objects made here, and the clicks go
 * back to it through a checked Ref. The window is filled while active and hidden at the end, so
 * the menu starts with only the button showing.
 */
#include "game/scenes/StreakBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/results/StreakManager.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using engine::GameObject;

void BuildStreak(GameObject& menuCanvas) {
    // The manager sits on this stretched holder, not on the window, so closing the window leaves
    // the manager and the open button active.
    GameObject& holder = GameObject::Create("Streak", &menuCanvas);
    holder.AddComponent<engine::RectTransform>().SetStretched();
    auto& streak = holder.AddComponent<StreakManager>();

    engine::Button& open = TextButton("StreakButton", holder, engine::Tr("StreakButton"),
                                      {-700.0f, 420.0f}, {360.0f, 90.0f});
    streak.streakCounterLabelInMenu =
        &Label("StreakDayInMenu", open.gameObject(), "1", {150.0f, 0.0f}, 40.0f);

    GameObject& window =
        Panel("StreakWindow", holder, {0.0f, 0.0f}, {1000.0f, 640.0f}, {0.08f, 0.05f, 0.06f, 1.0f});
    streak.streakWindow = &window;
    Label("StreakTitle", window, engine::Tr("StreakTitle"), {0.0f, 250.0f}, 44.0f);
    streak.streakCounterLabel = &Label("StreakDay", window, "1", {0.0f, 180.0f}, 72.0f);
    Label("StreakDailyCaption", window, engine::Tr("StreakDaily"), {-220.0f, 100.0f}, 32.0f);
    streak.labelDaily = &Label("StreakDailyAmount", window, "", {-220.0f, 55.0f}, 36.0f);
    Label("StreakWeeklyCaption", window, engine::Tr("StreakWeekly"), {220.0f, 100.0f}, 32.0f);
    streak.labelWeekly = &Label("StreakWeeklyAmount", window, "", {220.0f, 55.0f}, 36.0f);
    streak.rewardLabel = &Label("StreakReward", window, "0", {0.0f, -30.0f}, 80.0f);
    // The success and failure lines stand at the same spot, so at most one may be active at a time
    // or their texts overlap. They are stored as objects, not as Text, so that a whole line can be
    // switched on or off.
    streak.labelSuccess =
        &Label("StreakTaken", window, engine::Tr("StreakTaken"), {0.0f, -110.0f}, 32.0f)
             .gameObject();
    streak.labelFail =
        &Label("StreakNoInternet", window, engine::Tr("StreakNoInternet"), {0.0f, -110.0f}, 32.0f)
             .gameObject();
    engine::Button& twice = TextButton("StreakDouble", window, engine::Tr("StreakDouble"),
                                       {-230.0f, -230.0f}, {420.0f, 90.0f});
    streak.doubleDailyRewardButton = &twice.gameObject();
    engine::Button& close = TextButton("StreakClose", window, engine::Tr("StreakClose"),
                                       {230.0f, -230.0f}, {300.0f, 90.0f});
    // Hidden only after its contents are built and handed over. The manager's pointers stay valid,
    // since deactivating an object does not destroy it.
    window.SetActive(false);

    // The handlers run long after this function has returned, so they copy the Ref and do nothing
    // if the manager has gone.
    engine::Ref<StreakManager> manager(&streak);
    // Opening goes through the manager rather than just activating the window, so that its own
    // opening step runs. Closing needs no such step and switches the window off directly.
    open.onClick.AddListener([manager] {
        if (StreakManager* live = manager.Get())
            live->OpenWindow();
    });
    twice.onClick.AddListener([manager] {
        if (StreakManager* live = manager.Get())
            live->DoubleDailyStreak();
    });
    engine::Ref<GameObject> shown(&window);
    close.onClick.AddListener([shown] {
        if (GameObject* live = shown.Get())
            live->SetActive(false);
    });
}

}  // namespace game
