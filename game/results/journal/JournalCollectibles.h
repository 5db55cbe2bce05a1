#pragma once

#include "engine/core/Component.h"
#include "game/results/journal/JournalData.h"

namespace game {

// The entries found by doing rather than reading: each potion's effect the first time it is
// drunk in the Hospital, and the basement key in the Mansion.
class JournalCollectibles : public engine::Component {
public:
    JournalData cloak{JournalEntryId::POTION_INVISIBLE};
    JournalData speed{JournalEntryId::POTION_SPEED};
    JournalData drunk{JournalEntryId::POTION_DRUNK};
    JournalData moreEyes{JournalEntryId::POTION_MORE_EYES};
    JournalData blind{JournalEntryId::POTION_BLIND};
    JournalData transparency{JournalEntryId::POTION_TRANSPARENCY};
    JournalData basementKey{JournalEntryId::BASEMENT_KEY};

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCloak(bool on);
    void OnSprint(bool on);
    void OnBagsVision(bool on);
    void OnDrunk(bool on);
    void OnLimitedVision(bool on);
    void OnExtraEyes();
    void OnBasementKey();
    // Unlocks the entry unless an earlier round did.
    static void UnlockOnce(const JournalData& entry);

    struct Watch {
        bool cloak = false, sprint = false, bagsVision = false, drunk = false,
             limitedVision = false, extraEyes = false, basementKey = false;
    } watching_;
};

}  // namespace game
