#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Difficulty.h"

namespace game {

class WitchTotem;

// Decides which of the level's totems glow in a Witch round: a quota per floor by difficulty at
// the start, and each time one goes out a new one on a floor the player is not on. Outside
// Witch rounds every totem stays off.
class WitchTotemManager : public CustomSingleton<WitchTotemManager> {
public:
    static constexpr const char* kTotemTag = "WitchTotem";
    static constexpr int kFloors = 3;

    std::vector<engine::Ref<engine::GameObject>> totems;  ///< shuffled at the start
    std::array<int, kFloors> maxTotemsPerFloor{};         ///< lit allowed on floors 0, 1, 2
    std::array<int, kFloors> activeTotemsPerFloor{};      ///< lit now

    static std::array<int, kFloors> MaxTotemsPerFloor(Difficulty difficulty);

    void NotifyOfTotemDeactivation(WitchTotem& totem);
    // The floor a new totem lights on when the player stands on `playerFloor`; -1 for none.
    int FloorForNewTotem(int playerFloor) const;
    int LitCount() const;

protected:
    void Start() override;

private:
    void ActivateNewTotem();
    static int FloorOf(const engine::GameObject& totem);
};

}  // namespace game
