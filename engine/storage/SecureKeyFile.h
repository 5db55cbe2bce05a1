#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/SecureKey.h"

namespace engine {

// Keeps the install's secure key in a file of its own ("nokthar.key", 32 raw bytes, mode 0600)
// in the data directory. The key is made on first use and never written anywhere else.
class SecureKeyFile {
public:
    static constexpr const char* kFileName = "nokthar.key";

    // Reads the key, or makes and stores a new one if there is none. A file of the wrong size
    // is moved aside and replaced. Nothing when no key can be kept there (logged).
    static std::optional<SecureKey> LoadOrCreate(const std::filesystem::path& dataDirectory);
};

}  // namespace engine
