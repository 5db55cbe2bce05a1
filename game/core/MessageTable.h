#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "game/core/MessageHandler.h"
#include "game/core/MessageTableRegistry.h"

namespace game {

// The handlers of one argument signature, by message id. Made on first use and kept for the
// whole process; ids posted with another signature live in another table and never meet.
template <typename... Args>
class MessageTable final : public MessageTableBase {
public:
    using Handler = MessageHandler<Args...>;

    static MessageTable& Get() {
        static auto* table = new MessageTable();  // outlives every scene, shutdown included
        return *table;
    }

    // Registering the same handler twice leaves one registration.
    void addObserver(int id, const Handler& handler) {
        std::vector<Handler>& list = lists_[id];
        if (std::find(list.begin(), list.end(), handler) == list.end())
            list.push_back(handler);
    }

    void removeObserver(int id, const Handler& handler) {
        auto found = lists_.find(id);
        if (found == lists_.end())
            return;
        std::vector<Handler>& list = found->second;
        auto at = std::find(list.begin(), list.end(), handler);
        if (at != list.end())
            list.erase(at);
    }

    // Last registered first. A handler may remove itself; one added during the post is behind
    // the walk and waits for the next post. Indices emptied by removals are skipped.
    void post(int id, Args... args) const {
        auto found = lists_.find(id);
        if (found == lists_.end())
            return;
        const std::vector<Handler>& list = found->second;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (i >= list.size())
                continue;
            const Handler handler = list[i];  // the call may move the list's elements
            handler(args...);
        }
    }

    // Empties the lists but keeps them, so a post running now simply ends and the next scene
    // registers without allocating again.
    void Clear() override {
        for (auto& entry : lists_)
            entry.second.clear();
    }

    std::size_t ObserverCount(int id) const {
        auto found = lists_.find(id);
        return found == lists_.end() ? 0 : found->second.size();
    }

private:
    MessageTable() { MessageTableRegistry::registerTable(*this); }

    std::unordered_map<int, std::vector<Handler>> lists_;
};

}  // namespace game
