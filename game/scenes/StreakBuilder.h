#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The menu's daily-reward button with the streak's day on it, and the window it opens.
void BuildStreak(engine::GameObject& menuCanvas);

}  // namespace game
