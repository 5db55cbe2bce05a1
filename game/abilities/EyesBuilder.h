#pragma once

#include <map>
#include <string>

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

// The eye values a level gives: "eyesAvailable" (eyes in hand at the start) and
// "eyesToCollect" (eyes placed in the level) in its settings line.
struct EyesLevelValues {
    int eyesAvailable = 0;
    int eyesToCollect = 12;

    // Unset or unreadable values keep the defaults; an unreadable one is logged.
    static EyesLevelValues FromSettings(const std::map<std::string, std::string>& settings);
};

// Where the HUD shows the eyes and the meat in hand.
struct EyesHudIcons {
    engine::RectTransform* eye = nullptr;
    engine::RectTransform* meat = nullptr;
};

// Puts the eye ability on a built level scene, as a designer would in the editor: an Eye on
// every object tagged "eyes", the stock, the view, the more-eyes window, and the HUD (the eye
// button bound to the view, its counter and highlight, the cancel button). Call it after the
// level and its player are built, inside the same build step.
EyesHudIcons BuildEyes(engine::Scene& scene, const EyesLevelValues& values);

}  // namespace game
