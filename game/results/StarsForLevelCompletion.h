#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Difficulty.h"

namespace engine {
class Image;
}

namespace game {

// The row of stars on a store chapter: a mask whose fill grows with the highest difficulty won.
class StarsForLevelCompletion : public engine::Component {
public:
    engine::Ref<engine::Image> maskImage;  ///< the image on this object when not set

    // Casual 0.35, Easy 0.5, Normal 0.65, Hard 0.842, Nightmare a full row.
    static float FillFor(Difficulty difficulty);

    void SetHighestDifficultyCompleted(Difficulty difficulty);
    void SetLevelNotCompleted();

protected:
    void Awake() override;

private:
    void SetFill(float amount);
};

}  // namespace game
