#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace game {

// The window that offers three more eyes when the stock is empty: for a rewarded video or for
// coins. It pauses the round while it is open.
class MoreEyesManager : public CustomSingleton<MoreEyesManager> {
public:
    engine::Ref<engine::Canvas> moreEyesCanvas;  ///< the window, disabled while closed
    bool isOpen = false;
    engine::Ref<engine::Button> getMoreEyesWithCoinsButton;
    engine::Ref<engine::Text> moreEyesPriceWithCoinsLabel;

    void OpenWindow();
    void Close();
    // The video button: three eyes once a video is watched to the end.
    void ShowAd();
    // The coins button: three eyes for the more-eyes price, nothing when the balance is short.
    void BuyMoreEyesWithCoins();
    void GetMoreEyes();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
