#pragma once

namespace game {

// Scene names as registered with the scene manager. Level scenes are named after their Level.
struct MyScenes {
    static constexpr const char* INIT = "Init";
    static constexpr const char* INIT_NINTENDO_SWITCH_IF_NEEDED = "InitNintendoSwitchIfNeeded";
    static constexpr const char* MENU = "Menu";
    static constexpr const char* INTRO = "Intro";
    static constexpr const char* LOADING = "Loading";
    static constexpr const char* MENU_LOADER = "MenuLoader";
    static constexpr const char* OUTRO = "Outro";
    static constexpr const char* WIN = "Win";
    static constexpr const char* INTERSTITIAL_AD_AFTER_THE_LEVEL = "PostGameAd";
    static constexpr const char* INTERSTITIAL_AD_BEFORE_THE_LEVEL = "PreGameAd";
    static constexpr const char* GAME_OVER = "Over";
    static constexpr const char* MANSION = "Mansion";
    static constexpr const char* GDPR = "GDPRconsent";
};

}  // namespace game
