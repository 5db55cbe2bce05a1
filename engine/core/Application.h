#pragma once

#include <string>
#include <utility>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalAreaNetwork };
struct ApplicationState {
    bool headless = true;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    int screenWidth = 1280;
    int screenHeight = 720;
    int sleepTimeout = 0;
    int targetFrameRate = -1;
};

// Facts about the running program and the device it runs on.
class Application {
public:
    static constexpr int kSleepNever = -1;
    static constexpr int kSleepSystemSetting = -2;  ///< the device's own screen time-out

    static const std::string& version();
    // The game's name as its files and window carry it ("<name>.db", "<name>.log"); the game
    // sets it before it opens any of them.
    static const std::string& productName() { return productName_; }
    static void SetProductName(std::string name) { productName_ = std::move(name); }
    static bool isHeadless() { return state_.headless; }
    static bool isFocused() { return state_.focused; }
    static bool isPaused() { return state_.paused; }
    static bool isQuitRequested() { return state_.quitRequested; }
    static void Quit() { state_.quitRequested = true; }

    static NetworkReachability internetReachability() { return state_.reachability; }
    static void SetInternetReachability(NetworkReachability value) { state_.reachability = value; }
    static int screenWidth() { return state_.screenWidth; }    ///< [px]
    static int screenHeight() { return state_.screenHeight; }  ///< [px]
    static void SetScreenSize(int width, int height) {
        state_.screenWidth = width;
        state_.screenHeight = height;
    }
    /// [s], kSleepNever or kSleepSystemSetting
    static int sleepTimeout() { return state_.sleepTimeout; }
    static void SetSleepTimeout(int value) { state_.sleepTimeout = value; }
    static int targetFrameRate() {
        return state_.targetFrameRate;
    }  ///< [Hz], -1 = as fast as it can
    static void SetTargetFrameRate(int value) { state_.targetFrameRate = value; }

private:
    friend class Runtime;
    static inline ApplicationState state_{};
    static inline std::string productName_ = "game";
};

}  // namespace engine
