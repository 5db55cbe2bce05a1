#pragma once

#include <utility>
#include <vector>

namespace engine {

class Collider;
class GameObject;

// Remembers which collider pairs with a trigger overlap and tells both objects when a pair
// starts or stops: OnTriggerEnter / OnTriggerExit on every component of each side, with the
// other side's collider. An object that is inactive or being destroyed hears nothing.
class TriggerTracker {
public:
    using Pair = std::pair<Collider*, Collider*>;  // ordered by address

    static Pair MakePair(Collider& a, Collider& b);

    // The pairs that overlap after a step; sends the exits, then the enters.
    void Update(std::vector<Pair> overlapping);
    // The collider left the world: its pairs end now, told to both sides unless `tell` is off.
    void Forget(Collider& collider, bool tell);
    // Drops every pair without a word (the world is going away).
    void Clear() { current_.clear(); }

    bool IsOverlapping(Collider& a, Collider& b) const;
    std::size_t pairCount() const { return current_.size(); }

private:
    static void Tell(GameObject& listener, Collider& other, bool entered);
    static void TellBoth(const Pair& pair, bool entered);

    std::vector<Pair> current_;  // sorted
    std::vector<Pair> entered_;
    std::vector<Pair> exited_;
};

}  // namespace engine
