#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/FoundItemHighlight.h"

namespace game {

// Flashes the HUD icon of an item kind when one is found: a money bag, the meat (Dog rounds), an
// eye, the saw and the safe code (the mansion only has those two). One per level scene.
class InteractableHandler : public engine::Component {
public:
    static constexpr float kHighlightTime = 0.8f;  ///< the icon shows this long [s]

    engine::Ref<FoundItemHighlight> sackAnimator;
    engine::Ref<FoundItemHighlight> meatAnimator;
    engine::Ref<FoundItemHighlight> eyeAnimator;
    engine::Ref<FoundItemHighlight> sawAnimator;
    engine::Ref<FoundItemHighlight> safeCodeAnimator;

    void SackHighlight() { Highlight(sackAnimator); }
    void MeatHighlight() { Highlight(meatAnimator); }
    void EyeHighlight() { Highlight(eyeAnimator); }
    void SawHighlight() { Highlight(sawAnimator); }
    void SafeCodeHighlight() { Highlight(safeCodeAnimator); }

protected:
    void Start() override;

private:
    void Highlight(const engine::Ref<FoundItemHighlight>& animator);
    engine::Routine Play(engine::Ref<FoundItemHighlight> animator);
};

}  // namespace game
