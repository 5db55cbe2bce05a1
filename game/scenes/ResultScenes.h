#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace game {

// Plain stand-ins for the scenes around a round, so that one round leads to the next: each
// shows the result in a few words and moves on by the scene flow's rules. The real screens
// replace them.
class ResultScenesFlow {
public:
    static constexpr float kOutroSeconds = 3.0f;  ///< the outro stand-in moves on after this [s]

    // After the level: "Win" when the round was left through the door; "MenuLoader" (clearing
    // the flag) when the player quit to the menu; "Over" otherwise.
    static const char* SceneAfterPostGameAd();
    // "01:15" for 75.4 s: whole minutes and seconds, two digits each.
    static std::string FormatRoundTime(float seconds);
    // Play again: the same choice of round, from the scene before the level.
    static void PlayAgain();
};

void BuildOutroStandIn(engine::Scene& scene);       ///< "Outro" -> "PostGameAd"
void BuildPostGameAdStandIn(engine::Scene& scene);  ///< "PostGameAd" -> "Win"/"Over"/"MenuLoader"
void BuildWinStandIn(engine::Scene& scene);         ///< time and bags, Play again, Menu
void BuildOverStandIn(engine::Scene& scene);        ///< bags, Play again, Menu
// "PreGameAd" straight into the chosen level, for as long as there is no loading screen.
void BuildPreGameAdStandIn(engine::Scene& scene);
// "Menu": the round choice (level, difficulty) and Play, until the chapter store exists.
void BuildMenuStandIn(engine::Scene& scene);
// "Intro" -> "Loading" after a moment, until the story chat exists.
void BuildIntroStandIn(engine::Scene& scene);
// "Loading" -> the chosen level.
void BuildLoadingStandIn(engine::Scene& scene);

}  // namespace game
