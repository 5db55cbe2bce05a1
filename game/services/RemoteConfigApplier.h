#pragma once

namespace game {

// Copies the remote configuration into GameState, key by key with its parse rule, and marks it
// fetched. Main thread only; the rest of the game reads the GameState fields.
class RemoteConfigApplier {
public:
    static void Apply();
};

}  // namespace game
