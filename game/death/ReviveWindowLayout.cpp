/*
 * Builds the revive window in code and connects its three buttons to ReviveManager. The manager is
 * created before the buttons because their callbacks need a Ref to it, which is checked at each
 * click. Two texts are left empty here and filled in by ReviveManager::Start, and the window is
 * hidden once it is complete.
 */
#include "game/death/ReviveWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/death/ReviveManager.h"
#include "game/death/WindowSwitch.h"
#include "game/ui/WindowBuilder.h"

namespace game {

using engine::GameObject;
using W = WindowBuilder;

ReviveManager& ReviveWindowLayout::Build() {
    engine::Canvas& window = W::Window("ReviveWindow", kSortOrder);
    GameObject& root = window.gameObject();
    W::Backdrop(root, W::kDim);
    GameObject& panel = W::Panel("RevivePanel", root, {0.0f, 0.0f}, {900.0f, 640.0f});
    W::Label("ReviveTitle", panel, {0.0f, 230.0f}, {860.0f, 100.0f}, engine::Tr("ReviveTitle"),
             60.0f);

    // Placed on the window's root because ReviveManager::Awake takes its canvas from its own
    // object.
    auto& revive = root.AddComponent<ReviveManager>();
    engine::Ref<ReviveManager> manager(&revive);
    auto& video = W::Button("WatchVideoButton", panel, {0.0f, 80.0f}, "", [manager] {
        if (ReviveManager* live = manager.Get())
            live->ShowAd();
    });
    // The caption is the text object inside the button. It must be handed over here, or Start has
    // no label to write the video text on.
    revive.watchAdLabel = video.gameObject().GetComponentInChildren<engine::Text>();

    auto& coins = W::Button("ReviveWithCoinsButton", panel, {-60.0f, -60.0f},
                            engine::Tr("ReviveWithCoins"), [manager] {
                                if (ReviveManager* live = manager.Get())
                                    live->BuyReviveWithCoins();
                            });
    revive.reviveWithCoinsButton = &coins;
    // Stands to the right of the coin button, which is moved 60 left to make room. The number
    // comes from CoinsManager when the manager starts.
    engine::Text& price =
        W::Label("RevivePrice", panel, {290.0f, -60.0f}, {140.0f, 80.0f}, "", 44.0f);
    price.color = W::kCoinGold;
    revive.revivePriceWithCoinsLabel = &price;

    W::Button("GiveUpButton", panel, {0.0f, -200.0f}, engine::Tr("ReviveGiveUp"), [manager] {
        if (ReviveManager* live = manager.Get())
            live->Cancel();
    });
    WindowSwitch::SetShown(&window, false);
    return revive;
}

}  // namespace game
