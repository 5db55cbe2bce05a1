#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

struct LevelObject;

// Behaviour for level kinds, added by the folders that write it: the loader builds every kind's
// tagged, shaped object with its settings, then calls what is registered here for the kind so
// the behaviour components go on. A kind nobody registered stays a shaped object.
class LevelBehaviours {
public:
    using Attach = std::function<void(engine::GameObject& object, const LevelObject& source)>;

    static void Register(std::string kind, Attach attach);
    static void Clear();
    // Runs the kind's attachment; false when there is none.
    static bool Apply(std::string_view kind, engine::GameObject& object, const LevelObject& source);
};

}  // namespace game
