#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// Callbacks registered under an owner key. A listener may add or remove listeners, itself
// included, while it is being called: one removed is not called again, one added is called
// from the next notification on.
template <typename Event>
class ListenerList {
public:
    using Owner = const void*;
    using Listener = std::function<void(const Event&)>;

    // One listener per owner: adding again replaces it.
    void Add(Owner owner, Listener listener) {
        Remove(owner);
        entries_.push_back({owner, std::move(listener), true});
    }
    void Remove(Owner owner) {
        for (Entry& entry : entries_) {
            if (entry.owner == owner)
                entry.live = false;
        }
        Compact();
    }
    bool Contains(Owner owner) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& entry) { return entry.live && entry.owner == owner; });
    }

    void Notify(const Event& event) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].live) {
                Listener call = entries_[i].call;  // the entry may go while it runs
                call(event);
            }
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        Owner owner;
        Listener call;
        bool live;
    };
    void Compact() {
        if (depth_ == 0)
            std::erase_if(entries_, [](const Entry& entry) { return !entry.live; });
    }
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace engine
