#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A random identifier made once per install and kept in the data directory. It says nothing
// about the machine or the player: 16 random bytes as 32 lower-case hex digits.
class InstallId {
public:
    static std::string LoadOrCreate(const std::filesystem::path& file);
    static bool IsWellFormed(const std::string& id);
};

}  // namespace engine
