#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/Messages.h"
#include "game/core/Messenger.h"

namespace testsupport {

// Writes what the game posts on the bus into a test's own fields, so a log needs no handler
// method per message:
//   recorder.Keep(Messages::FEEDBACK_LABEL, feedback);
//   recorder.Count(Messages::SAW_FOUND, sawFound);
//   recorder.Note<bool>(Messages::PAUSE, posts, "PAUSE");
// It stops listening when it goes (or on StopAll), so a post after its owner died finds nobody.
class MessageRecorder {
public:
    MessageRecorder() = default;
    ~MessageRecorder() { StopAll(); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Runs `action` on each post of `id`. `Params` are the message's arguments as the bus hands
    // them over: none, bool, int, const std::string&, game::Interactable* or int and float;
    // they are named, never deduced from `action`.
    template <typename... Params>
    void On(game::Messages id, std::type_identity_t<std::function<void(Params...)>> action) {
        auto listener = std::make_unique<Listener<Params...>>(id, std::move(action));
        game::Messenger::addObserver(id, listener.get(), &Listener<Params...>::Heard);
        channels_.push_back(std::move(listener));
    }

    // Counts the posts of a message that carries nothing.
    void Count(game::Messages id, int& count) {
        On<>(id, [&count] { ++count; });
    }

    // Keeps the value of each post.
    template <typename Value>
    void Keep(game::Messages id, std::vector<Value>& values) {
        On<ParamOf<Value>>(id, [&values](ParamOf<Value> value) { values.push_back(value); });
    }

    // Appends `label` to `posts` on each post, whatever it carries, for checks of the order.
    template <typename... Params>
    void Note(game::Messages id, std::vector<std::string>& posts, std::string label) {
        On<Params...>(id, [&posts, label](Params...) { posts.push_back(label); });
    }

    void StopAll() {
        for (auto& channel : channels_)
            channel->Stop();
        channels_.clear();
    }

private:
    // Strings travel by reference on the bus; every other value by copy.
    template <typename Value>
    using ParamOf =
        std::conditional_t<std::is_same_v<Value, std::string>, const std::string&, Value>;

    struct Channel {
        virtual ~Channel() = default;
        virtual void Stop() = 0;
    };

    template <typename... Params>
    class Listener final : public Channel {
    public:
        Listener(game::Messages id, std::function<void(Params...)> action)
            : id_(id), action_(std::move(action)) {}
        void Heard(Params... values) { action_(values...); }
        void Stop() override { game::Messenger::removeObserver(id_, this, &Listener::Heard); }

    private:
        game::Messages id_;
        std::function<void(Params...)> action_;
    };

    std::vector<std::unique_ptr<Channel>> channels_;
};

}  // namespace testsupport
