#pragma once

#include <memory>
#include <optional>

#include "game/house/furniture/OpeningFurniture.h"
#include "game/results/journal/JournalData.h"

namespace game {

// A suitcase whose lid opens on the journal entry kept in it: the entry is read on the first
// tap, before the lid moves. Silent, and tappable while the lid moves.
class Suitcase : public OpeningFurniture {
public:
    std::optional<JournalData> suitcase;  ///< the entry inside; optional

    Suitcase() { soundGroupName.clear(); }

protected:
    void BeforeMovement() override;
};

}  // namespace game
