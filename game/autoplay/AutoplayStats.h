#pragma once

#include <string>
#include <vector>

namespace game {

// What the autoplay player knows about its own round, kept beyond the level scene so the
// round can be reported once it is over.
struct AutoplayStats {
    int bagsCollected = 0;  ///< as the HUD last showed
    int bagsToCollect = 0;  ///< as the HUD last showed; 0 when it showed no goal
    int eyesUsed = 0;
    int deaths = 0;
    int revives = 0;
    bool leftThroughExit = false;          ///< tapped the exit door while the HUD called to escape
    std::vector<std::string> offersTaken;  ///< videos watched for an offer, in order
};

}  // namespace game
