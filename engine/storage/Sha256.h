#pragma once

#include <string>
#include <string_view>

namespace engine {

// SHA-256 in lower-case hex, fed in pieces: what a downloaded file is checked against.
class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    std::string HexDigest();  ///< ends the hashing; 64 characters

    static std::string Hex(std::string_view bytes);

private:
    alignas(16) unsigned char state_[128];  // crypto_hash_sha256_state, kept opaque here
};

}  // namespace engine
