#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"
#include "game/house/props/RecordPlayer.h"

namespace game {

// A gramophone switched on and off by a tap: the record turns and an old French song plays. A
// second tap within a second switches nothing. In the Hospital it also holds a journal note.
class Gramofon : public Interactable {
public:
    static constexpr float kSwitchLock = 1.0f;  ///< no switching again for this long [s]

    bool turnOn = false;
    engine::Ref<RecordPlayer> gramofon;  ///< taken when it starts
    bool isLocked = false;
    std::string journalEntryGramofon = "HOSPITAL_RECORD_PLAYER";

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintSwitch"; }

protected:
    void Start() override;

private:
    engine::Routine SwitchOn();
    engine::Routine HoldLock();
};

}  // namespace game
