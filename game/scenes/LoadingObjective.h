#pragma once

#include <optional>
#include <string>

#include "game/core/Difficulty.h"

namespace game {

// The money bags a round of this difficulty asks for, as the loading screen tells it; none
// for a difficulty the table does not know.
std::optional<int> MoneyBagsShownWhileLoading(Difficulty difficulty);
// "Money bags to find: 20", or the heading alone when there is no count.
std::string MoneyBagsObjectiveText(Difficulty difficulty);

}  // namespace game
