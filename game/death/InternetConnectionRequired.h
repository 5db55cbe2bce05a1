#pragma once

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class Canvas;
}

namespace game {

// Tells an offline player that the videos need the internet: checked once a minute (the first
// check 85 s after the scene starts) while ads that come over the network are on, and shown
// when the more-eyes window finds no video. In a level it pauses the round while it shows.
// Never in immersive mode.
class InternetConnectionRequired : public CustomSingleton<InternetConnectionRequired> {
public:
    static constexpr const char* kTerm = "InternetConnectionRequired";
    static constexpr float kFirstCheckDelay = 25.0f;  ///< added to the interval once [s]

    // scene content
    engine::Ref<engine::Canvas> canvas;  ///< disabled while closed

    // tuning
    float timeInterval = 60.0f;  ///< between two checks [s] real time

    // state
    double lastTimeCheck = 0.0;  ///< [s] real time
    bool isWindowOpen = false;

    // The window in the scene being built, closed.
    static InternetConnectionRequired& Build();
    // Ads on, shipped by a provider that needs the internet.
    static bool ShouldDisplayAds();

    void ShowWindow();
    void CloseWindow();
    bool IsInternetConnectionCanvasOpened() const { return isWindowOpen; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool pausedRound_ = false;  ///< it paused the round, and gives it back
};

}  // namespace game
