#pragma once

#include <memory>
#include <optional>

#include "game/house/furniture/OpeningFurniture.h"
#include "game/results/journal/JournalData.h"

namespace game {

// A chest freezer's lid. What lies inside is taken the moment the lid is tapped, and a note
// inside is read once. The lid cannot be tapped while it moves.
class Freezer : public OpeningFurniture {
public:
    std::optional<JournalData> journalEntry;  ///< optional

    Freezer() { soundGroupName = "freezer"; }

protected:
    void MovementBegins() override;
    void MovementEnds() override;
    void AfterTap() override;
};

}  // namespace game
