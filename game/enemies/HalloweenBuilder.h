#pragma once

namespace game {

// The Halloween mode's creatures: the level's running pumpkins and carved pumpkins get their
// behaviour as the level builds. Outside the mode the round's Halloween manager puts them away.
void RegisterHalloweenBehaviours();

}  // namespace game
