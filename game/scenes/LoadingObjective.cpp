/*
 * Maps a difficulty to a fixed bag count and builds the objective line from it.
 */
#include "game/scenes/LoadingObjective.h"

#include "engine/text/Localization.h"

namespace game {

std::optional<int> MoneyBagsShownWhileLoading(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
            return 6;
        case Difficulty::Easy:
            return 12;
        case Difficulty::Normal:
            return 20;
        case Difficulty::Hard:
            return 30;
        case Difficulty::Nightmare:
            return 30;
    }
    // Reached only by a value outside the named cases, such as a cast number.
    return std::nullopt;
}

std::string MoneyBagsObjectiveText(Difficulty difficulty) {
    std::string text = engine::Tr("MoneyBagsToFind") + " ";
    // Casual ends in "6"; without a count the heading keeps its trailing space.
    if (const std::optional<int> bags = MoneyBagsShownWhileLoading(difficulty))
        text += std::to_string(*bags);
    return text;
}

}  // namespace game
