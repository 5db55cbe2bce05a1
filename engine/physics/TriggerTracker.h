#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class GameObject;

// Remembers which collider pairs with a trigger overlap and tells both objects when a pair
// starts or stops: OnTriggerEnter / OnTriggerExit on every component of each side, with the
// other side's collider. An object that is inactive or being destroyed hears nothing.
class TriggerTracker {
public:
    // Ordered by when the colliders joined the world, so events come in the same order on every
    // run: the earlier collider's object hears first.
    struct Pair {
        Collider* first;
        Collider* second;
        std::uint64_t firstSerial;
        std::uint64_t secondSerial;
        bool operator<(const Pair& other) const {
            return firstSerial != other.firstSerial ? firstSerial < other.firstSerial
                                                    : secondSerial < other.secondSerial;
        }
        bool operator==(const Pair& other) const {
            return firstSerial == other.firstSerial && secondSerial == other.secondSerial;
        }
    };

    static Pair MakePair(Collider& a, Collider& b);

    // The pairs that overlap after a step; sends the exits, then the enters. `overlapping`
    // comes back holding the previous pairs, so its storage serves again.
    void Update(std::vector<Pair>& overlapping);
    // The collider left the world: its pairs end now, told to both sides unless `tell` is off.
    void Forget(Collider& collider, bool tell);
    // Drops every pair without a word (the world is going away).
    void Clear() { current_.clear(); }

    bool IsOverlapping(Collider& a, Collider& b) const;
    std::size_t pairCount() const { return current_.size(); }

private:
    // An enter is told only while its pair still overlaps: a listener may end it mid-way by
    // switching a collider off, and then every later listener hears the exit alone.
    void Tell(GameObject& listener, Collider& other, const Pair& pair, bool entered);
    void TellBoth(const Pair& pair, bool entered);

    std::vector<Pair> current_;  // sorted
    std::vector<Pair> entered_;
    std::vector<Pair> exited_;
};

}  // namespace engine
