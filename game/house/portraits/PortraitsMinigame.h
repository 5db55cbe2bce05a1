#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

// The gallery's puzzle: four sketches hung elsewhere in the house show, first slot to last, in
// which order the four portraits are to be touched. The right order slides the wardrobe off the
// way to the secret room; any other swings the four back after the fourth touch. The order is
// drawn anew every round.
class PortraitsMinigame : public engine::Component {
public:
    static constexpr int kPortraits = 4;
    static constexpr float kSlideTime = 0.5f;  ///< the wardrobe sliding aside [s]

    std::vector<int> portraitsChosen;  ///< indices touched so far
    std::vector<int> portraitsOrder;   ///< the order to touch, a permutation of 0 to 3
    std::array<engine::Ref<engine::GameObject>, kPortraits> sketches;  ///< of portrait 0 to 3
    std::array<engine::Ref<engine::GameObject>, kPortraits> slots;     ///< first to last
    engine::Ref<engine::GameObject> wardrobe;
    glm::vec3 wardrobeStartPosition{0.0f};
    engine::Ref<engine::GameObject> wardrobeEnd;
    std::string secretRoom = "SECRET_ROOM";  ///< journal entry

    void PortraitChosen(int index);
    bool IsSolved() const { return solved_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The sketches, slots and wardrobe the level placed, where the scene left them unset.
    void FindLevelPieces();
    engine::Routine SlideWardrobe();

    bool solved_ = false;
};

}  // namespace game
