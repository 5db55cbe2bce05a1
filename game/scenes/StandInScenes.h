#pragma once

namespace engine {
class Scene;
}

namespace game {

// Plain screens for the scenes around a round: each shows a few words and moves on by the scene
// flow's rules, so that the boot leads to a round and one round leads to the next.
void BuildPostGameAdStandIn(engine::Scene& scene);  ///< "PostGameAd" -> "Win"/"Over"/"MenuLoader"
void BuildPreGameAdStandIn(engine::Scene& scene);   ///< "PreGameAd" -> "Intro" or "Loading"
void BuildMenuStandIn(
    engine::Scene& scene);  ///< "Menu": the round choice (level, difficulty), Play
void BuildLoadingStandIn(engine::Scene& scene);  ///< "Loading" -> the chosen level

}  // namespace game
