#pragma once

#include <string>

namespace game {

class Settings;

// The pages the game links to, from the settings file (the game's own pages by default).
struct UrlStrings {
    static inline std::string PrivacyPolicy;
    static inline std::string FirstAdsOptOut;
    static inline std::string SecondAdsOptOut;
    static inline std::string ProjectPage;  ///< the desktop's stand-in for a store page
    static inline std::string Fanpage;
    static inline std::string VkPage;

    static void Apply(const Settings& settings);
};

// Opens a page in the desktop's browser. With no browser to hand it to, the player sees the
// address in a message box instead, so it can be typed in by hand.
void OpenLink(const std::string& url);

}  // namespace game
