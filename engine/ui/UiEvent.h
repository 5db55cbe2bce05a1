#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The handlers of one interface event (a click, a changed value), called in the order added.
template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t listenerCount() const { return handlers_.size(); }

    // A handler may add or remove handlers; those changes apply from the next call.
    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot)
            entry.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
