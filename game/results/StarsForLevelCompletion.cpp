/*
 * Turns a difficulty into the fill amount of a mask image. Awake finds the image and empties it,
 * so the two public setters must come after it to have a lasting effect; both write through
 * SetFill, which does nothing without an image.
 */
#include "game/results/StarsForLevelCompletion.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

float StarsForLevelCompletion::FillFor(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
            return 0.35f;
        case Difficulty::Easy:
            return 0.5f;
        case Difficulty::Normal:
            return 0.65f;
        case Difficulty::Hard:
            return 0.842f;
        case Difficulty::Nightmare:
            return 1.0f;
    }
    // Reached for a value outside the named difficulties, which shows an empty row.
    return 0.0f;
}

void StarsForLevelCompletion::Awake() {
    if (!maskImage)
        maskImage = gameObject().GetComponent<engine::Image>();
    if (engine::Image* image = maskImage.Get())
        image->type = engine::ImageType::Filled;
    SetFill(0.0f);  // no star until a win is known
}

void StarsForLevelCompletion::SetHighestDifficultyCompleted(Difficulty difficulty) {
    SetFill(FillFor(difficulty));
}

void StarsForLevelCompletion::SetLevelNotCompleted() {
    SetFill(0.0f);
}

void StarsForLevelCompletion::SetFill(float amount) {
    if (engine::Image* image = maskImage.Get())
        image->fillAmount = amount;
}

}  // namespace game
