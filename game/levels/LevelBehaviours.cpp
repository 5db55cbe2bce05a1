/*
 * Holds the callbacks by kind in one shared map, which Register fills and Apply searches, so
 * registration must come first.
 */
#include "game/levels/LevelBehaviours.h"

#include <map>

namespace game {

namespace {

// Built on first call, so registering during static initialisation works.
std::map<std::string, LevelBehaviours::Attach, std::less<>>& Table() {
    static std::map<std::string, LevelBehaviours::Attach, std::less<>> table;
    return table;
}

}  // namespace

void LevelBehaviours::Register(std::string kind, Attach attach) {
    Table()[std::move(kind)] = std::move(attach);
}

void LevelBehaviours::Clear() {
    Table().clear();
}

bool LevelBehaviours::Apply(std::string_view kind, engine::GameObject& object,
                            const LevelObject& source) {
    const auto found = Table().find(kind);
    // An empty std::function would throw if called, so it counts as unregistered.
    if (found == Table().end() || !found->second)
        return false;
    found->second(object, source);
    return true;
}

}  // namespace game
