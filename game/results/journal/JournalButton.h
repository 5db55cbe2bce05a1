#pragma once

#include "engine/routine/Routine.h"
#include "game/round/HideWhenGamePaused.h"

namespace game {

// The HUD's journal button. In the Mansion, until the player has ever found an entry and learnt
// the journal tip, it keeps out of sight; the first entry found brings it back (at the next
// return of the HUD). It pulses when an entry is found.
class JournalButton : public HideWhenGamePaused {
public:
    static constexpr float kObserveAfter = 3.0f;  ///< the button waits this long for entries [s]
    static constexpr float kPulseSeconds = 1.2f;  ///< one highlight [s]
    static constexpr float kPulseGrowth = 0.3f;   ///< the highlight's largest growth [share]

    bool wasAnyJournalEntryUnlocked = false;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine ObserveLater();
    void OnFirstEntry(const std::string& name);
    void OnRememberFirstEntry(const std::string& name);

    bool observingActivation_ = false;
    bool observingMemory_ = false;
    float pulseLeft_ = 0.0f;  // [s] unscaled
};

}  // namespace game
