#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// In the win scene: reports the won round once it starts, its difficulty achievement and its
// escape time, the endless score, the Double and Halloween results, and escaping unseen or
// without eyes.
class AchievementsWin : public engine::Component {
public:
    static constexpr float kShortestTimedRoundSeconds = 10.0f;  ///< shorter is not reported [s]
    static constexpr long long kFastEscapeScore = 599999;       ///< under ten minutes

    // The round time as a board score (whole seconds x 1000) when it is over 10 s; an escape
    // under ten minutes unlocks the fast achievement.
    static void SubmitScoreToLeadboard(const std::string& board);
    static void EndlessModeScore();

protected:
    void Start() override;
};

}  // namespace game
