#pragma once

namespace engine {
class Scene;
}

namespace game {

// The story chats' scenes: a phone on a dark screen with the conversation typed into it.
void BuildIntroScene(engine::Scene& scene);  ///< "Intro" -> "Loading"
void BuildOutroScene(engine::Scene& scene);  ///< "Outro" -> "PostGameAd"
// Where "PreGameAd" goes on: the intro of a story round not yet skipped, else "Loading".
const char* SceneAfterPreGameAd();

}  // namespace game
