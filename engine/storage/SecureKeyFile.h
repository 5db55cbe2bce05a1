#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/SecureKey.h"

namespace engine {

// Keeps the install's secure key in a file of its own ("<product>.key", 32 raw bytes, mode 0600)
// in the data directory. The key is made on first use and never written anywhere else.
class SecureKeyFile {
public:
    static std::string FileName();  ///< "<product>.key"

    struct Loaded {
        std::optional<SecureKey> key;  // nothing when no key can be used this run
        bool created = false;          // there was no usable key file, a new one was stored
        std::string whyUnusable;       // why the key file there cannot be used; it is kept
    };

    // Reads the key, or makes and stores a new one if there is none. Only a file of the wrong
    // size is proven damaged: it is moved aside and replaced. A key that cannot be read (no
    // permission, a symbolic link, an I/O error) is kept untouched and no key is given, so
    // nothing is signed under a key the next launch would not have.
    static Loaded LoadOrCreate(const std::filesystem::path& dataDirectory);
};

}  // namespace engine
