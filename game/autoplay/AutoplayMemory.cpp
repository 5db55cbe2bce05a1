/*
 * Answers which remembered thing is nearest and still worth going for. The four searches share one
 * filter and hand back a ThingId, which operator[] turns into the thing itself so that callers can
 * change it. The two Forget methods reset visits and failed taps, so that what these had ruled out
 * comes up again.
 */
#include "game/autoplay/AutoplayMemory.h"

#include <algorithm>

namespace game {
namespace {

using ThingId = AutoplayMemory::ThingId;

std::optional<ThingId> Nearest(const std::vector<AutoplayMemory::Thing>& things, ThingId::List list,
                               const glm::vec3& from, float withinDistance, int maxTaps) {
    std::optional<ThingId> best;
    // The limit starts as the best so far, so a thing exactly at it is not taken, and of two
    // equally near the first in the list wins.
    float bestDistance = withinDistance;
    for (std::size_t i = 0; i < things.size(); ++i) {
        const AutoplayMemory::Thing& thing = things[i];
        if (!thing.seen || thing.gone || thing.tapsTried >= maxTaps)
            continue;
        const float distance = AutoplayMemory::PlanDistance(from, thing.position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = ThingId{list, static_cast<int>(i)};
        }
    }
    return best;
}

}  // namespace

// For 2 m up and 3 m across, the height counts as 6 m and the result is about 6.7 m, where the
// true distance is 3.6 m.
float AutoplayMemory::PlanDistance(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 offset = b - a;
    offset.y *= kStoreyWeight;
    return glm::length(offset);
}

float AutoplayMemory::FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// There is no range check: the index has to come from these lists as last filled.
AutoplayMemory::Thing& AutoplayMemory::operator[](ThingId id) {
    switch (id.list) {
        case ThingId::List::Eyes:
            return eyes[id.index];
        case ThingId::List::Furniture:
            return furniture[id.index];
        case ThingId::List::Meat:
            return meat[id.index];
        case ThingId::List::Bags:
            break;
    }
    return bags[id.index];
}

std::optional<ThingId> AutoplayMemory::NearestBag(const glm::vec3& from, int maxTaps) const {
    // The limit is so large that in effect there is none.
    return Nearest(bags, ThingId::List::Bags, from, 1e9f, maxTaps);
}

std::optional<ThingId> AutoplayMemory::NearestEye(const glm::vec3& from, float withinDistance,
                                                  int maxTaps) const {
    return Nearest(eyes, ThingId::List::Eyes, from, withinDistance, maxTaps);
}

std::optional<ThingId> AutoplayMemory::NearestMeat(const glm::vec3& from, float withinDistance,
                                                   int maxTaps) const {
    return Nearest(meat, ThingId::List::Meat, from, withinDistance, maxTaps);
}

std::optional<ThingId> AutoplayMemory::NearestUnsearched(const glm::vec3& from,
                                                         float withinDistance, int maxTaps) const {
    return Nearest(furniture, ThingId::List::Furniture, from, withinDistance, maxTaps);
}

int AutoplayMemory::UnvisitedCount() const {
    return static_cast<int>(std::count(visited.begin(), visited.end(), false));
}

// The gone flag is kept, so things taken or searched do not come back, only those given up on.
void AutoplayMemory::ForgetFailedTaps() {
    for (std::vector<Thing>* things : {&bags, &eyes, &meat, &furniture}) {
        for (Thing& thing : *things)
            thing.tapsTried = 0;
    }
}

void AutoplayMemory::ForgetVisits() {
    std::fill(visited.begin(), visited.end(), false);
}

}  // namespace game
