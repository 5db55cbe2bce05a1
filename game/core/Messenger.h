#pragma once

#include <string>
#include <type_traits>

#include "game/core/MessageTable.h"
#include "game/core/Messages.h"

namespace game {

class Interactable;

// The message bus: components post ids and never hold one another. Handlers are methods of
// components taking (), (bool), (int), (const std::string&), (Interactable*) or (int, float);
// the method's parameters pick the table. Handlers are not dropped when their component dies:
// the MessageTablesCleaner of each scene wipes every table when the scene unloads.
//   Messenger::addObserver(Messages::CHASE, this, &Blink::OnChase);
//   Messenger::post(Messages::CHASE, true);
class Messenger {
public:
    template <typename Target, typename Owner, typename... Params>
    static void addObserver(Messages id, Target* target, void (Owner::*method)(Params...)) {
        TableFor<Params...>().addObserver(static_cast<int>(id),
                                          MessageHandler<Params...>::Bind(target, method));
    }

    template <typename Target, typename Owner, typename... Params>
    static void removeObserver(Messages id, Target* target, void (Owner::*method)(Params...)) {
        TableFor<Params...>().removeObserver(static_cast<int>(id),
                                             MessageHandler<Params...>::Bind(target, method));
    }

    static void post(Messages id) { MessageTable<>::Get().post(static_cast<int>(id)); }
    static void post(Messages id, bool value) {
        MessageTable<bool>::Get().post(static_cast<int>(id), value);
    }
    static void post(Messages id, int value) {
        MessageTable<int>::Get().post(static_cast<int>(id), value);
    }
    static void post(Messages id, const std::string& text) {
        MessageTable<const std::string&>::Get().post(static_cast<int>(id), text);
    }
    // Without this a string literal would turn into a bool.
    static void post(Messages id, const char* text) { post(id, std::string(text)); }
    static void post(Messages id, Interactable* item) {
        MessageTable<Interactable*>::Get().post(static_cast<int>(id), item);
    }
    static void post(Messages id, int value, float factor) {
        MessageTable<int, float>::Get().post(static_cast<int>(id), value, factor);
    }

private:
    template <typename... Params>
    static MessageTable<Params...>& TableFor() {
        using Signature = void(Params...);
        static_assert(std::is_same_v<Signature, void()> || std::is_same_v<Signature, void(bool)> ||
                          std::is_same_v<Signature, void(int)> ||
                          std::is_same_v<Signature, void(const std::string&)> ||
                          std::is_same_v<Signature, void(Interactable*)> ||
                          std::is_same_v<Signature, void(int, float)>,
                      "message handlers take (), (bool), (int), (const std::string&), "
                      "(Interactable*) or (int, float)");
        return MessageTable<Params...>::Get();
    }
};

}  // namespace game
