#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerTracker::Pair TriggerTracker::MakePair(Collider& a, Collider& b) {
    if (a.worldSerial_ < b.worldSerial_)
        return {&a, &b, a.worldSerial_, b.worldSerial_};
    return {&b, &a, b.worldSerial_, a.worldSerial_};
}

bool TriggerTracker::IsOverlapping(Collider& a, Collider& b) const {
    return std::binary_search(current_.begin(), current_.end(), MakePair(a, b));
}

void TriggerTracker::Update(std::vector<Pair>& overlapping) {
    std::sort(overlapping.begin(), overlapping.end());
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());
    entered_.clear();
    exited_.clear();
    std::set_difference(overlapping.begin(), overlapping.end(), current_.begin(), current_.end(),
                        std::back_inserter(entered_));
    std::set_difference(current_.begin(), current_.end(), overlapping.begin(), overlapping.end(),
                        std::back_inserter(exited_));
    current_.swap(overlapping);  // the caller refills the old pairs' storage next step
    if (entered_.empty() && exited_.empty())
        return;

    // A listener may switch colliders off while we talk; Forget then edits current_ and tells
    // its own exits, so each enter is checked against the pairs as they stand.
    std::vector<Pair> exited = std::move(exited_);
    std::vector<Pair> entered = std::move(entered_);
    for (const Pair& pair : exited)
        TellBoth(pair, false);
    for (const Pair& pair : entered)
        TellBoth(pair, true);
    exited_ = std::move(exited);
    entered_ = std::move(entered);
}

void TriggerTracker::Forget(Collider& collider, bool tell) {
    std::vector<Pair> ended;
    std::erase_if(current_, [&](const Pair& pair) {
        bool involved = pair.first == &collider || pair.second == &collider;
        if (involved)
            ended.push_back(pair);
        return involved;
    });
    if (!tell)
        return;
    for (const Pair& pair : ended)
        TellBoth(pair, false);
}

void TriggerTracker::TellBoth(const Pair& pair, bool entered) {
    Collider& first = *pair.first;
    Collider& second = *pair.second;
    Tell(first.gameObject(), second, pair, entered);
    Tell(second.gameObject(), first, pair, entered);
}

void TriggerTracker::Tell(GameObject& listener, Collider& other, const Pair& pair, bool entered) {
    // By index, checked before every call: a listener may add components, switch its object
    // off or end the overlap.
    const auto& components = listener.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (listener.IsBeingDestroyed() || !listener.activeInHierarchy())
            return;
        if (entered && !std::binary_search(current_.begin(), current_.end(), pair))
            return;
        Component& component = *components[i];
        if (component.IsBeingDestroyed())
            continue;
        if (entered)
            component.OnTriggerEnter(other);
        else
            component.OnTriggerExit(other);
    }
}

}  // namespace engine
