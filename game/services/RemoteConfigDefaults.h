#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/RemoteConfigClient.h"

namespace game {

// The defaults the game registers with the remote configuration, and the typed reads that fall
// back to them. Strings stay strings; numbers are 32-bit integers.
class RemoteConfigDefaults {
public:
    using Entry = std::pair<std::string, engine::RemoteDefault>;

    // In the order the values are applied.
    static const std::vector<Entry>& defaults();
    static engine::RemoteConfigClient::Defaults AsServiceDefaults();

    // Null for a key that has no registered default.
    static const engine::RemoteDefault* GetDefault(std::string_view key);
    // The remote text, or the registered default when that text is empty.
    static std::string GetStringOrDefault(std::string_view key);
    // The remote value as a 32-bit integer; anything unreadable logs why and gives the default.
    static int GetIntOrDefault(std::string_view key);
};

}  // namespace game
