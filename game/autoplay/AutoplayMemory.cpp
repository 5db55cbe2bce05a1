#include "game/autoplay/AutoplayMemory.h"

#include <algorithm>

namespace game {
namespace {

AutoplayMemory::Thing* Nearest(std::vector<AutoplayMemory::Thing>& things, const glm::vec3& from,
                               float withinDistance, int maxTaps) {
    AutoplayMemory::Thing* best = nullptr;
    float bestDistance = withinDistance;
    for (AutoplayMemory::Thing& thing : things) {
        if (!thing.seen || thing.gone || thing.tapsTried >= maxTaps)
            continue;
        glm::vec3 offset = thing.position - from;
        offset.y *= 3.0f;  // another storey is farther than it looks
        const float distance = glm::length(offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &thing;
        }
    }
    return best;
}

}  // namespace

AutoplayMemory::Thing* AutoplayMemory::NearestBag(const glm::vec3& from, int maxTaps) {
    return Nearest(bags, from, 1e9f, maxTaps);
}

AutoplayMemory::Thing* AutoplayMemory::NearestEye(const glm::vec3& from, float withinDistance,
                                                  int maxTaps) {
    return Nearest(eyes, from, withinDistance, maxTaps);
}

AutoplayMemory::Thing* AutoplayMemory::NearestUnsearched(const glm::vec3& from,
                                                         float withinDistance, int maxTaps) {
    return Nearest(furniture, from, withinDistance, maxTaps);
}

bool AutoplayMemory::IsEye(const Thing& thing) const {
    return !eyes.empty() && &thing >= eyes.data() && &thing < eyes.data() + eyes.size();
}

int AutoplayMemory::UnvisitedCount() const {
    return static_cast<int>(std::count(visited.begin(), visited.end(), false));
}

void AutoplayMemory::ForgetFailedTaps() {
    for (std::vector<Thing>* things : {&bags, &eyes, &furniture}) {
        for (Thing& thing : *things)
            thing.tapsTried = 0;
    }
}

void AutoplayMemory::ForgetVisits() {
    std::fill(visited.begin(), visited.end(), false);
}

}  // namespace game
