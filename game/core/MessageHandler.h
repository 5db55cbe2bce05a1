#pragma once

#include <cstring>
#include <type_traits>

namespace game {

// A handler on the message bus: a target object and one of its methods. Two handlers are equal
// when both name the same object and the same method, so a registration can be found again
// without the caller keeping anything. Calling one allocates nothing.
template <typename... Args>
class MessageHandler {
public:
    template <typename Target, typename Owner>
    static MessageHandler Bind(Target* target, void (Owner::*method)(Args...)) {
        static_assert(std::is_base_of_v<Owner, Target>, "the method must belong to the target");
        static_assert(sizeof(method) <= kMethodBytes, "member pointer larger than expected");
        MessageHandler handler;
        handler.target_ = static_cast<Owner*>(target);
        std::memcpy(handler.method_, &method, sizeof(method));
        handler.invoke_ = &Invoke<Owner>;
        return handler;
    }

    void operator()(Args... args) const { invoke_(target_, method_, args...); }

    bool operator==(const MessageHandler& other) const {
        return target_ == other.target_ && invoke_ == other.invoke_ &&
               std::memcmp(method_, other.method_, kMethodBytes) == 0;
    }

private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);
    using Invoker = void (*)(void* target, const unsigned char* method, Args... args);

    template <typename Owner>
    static void Invoke(void* target, const unsigned char* method, Args... args) {
        void (Owner::*bound)(Args...);
        std::memcpy(&bound, method, sizeof(bound));
        (static_cast<Owner*>(target)->*bound)(args...);
    }

    void* target_ = nullptr;
    Invoker invoke_ = nullptr;
    alignas(void*) unsigned char method_[kMethodBytes] = {};
};

}  // namespace game
