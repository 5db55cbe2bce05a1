#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace engine {
class Material;
}

namespace game {

// A carved pumpkin that laughs when tapped; on the School level it may also hold a journal
// entry, unlocked by the first tap, after which it wears its spent look.
class JackO : public Interactable {
public:
    static constexpr float kLaughSeconds = 5.0f;  ///< counted as playing this long [s]

    std::string journalEntry;  ///< the entry's name; empty for none
    std::shared_ptr<engine::Material> materialAfterInteraction;
    bool isPlaying = false;

    void Clicked() override;

protected:
    void Start() override;

private:
    void WearSpentLook();
    engine::Routine Laugh();
};

}  // namespace game
