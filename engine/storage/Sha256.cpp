/*
 * Wraps libsodium's streaming SHA-256: the constructor starts the state, Add feeds it piece by
 * piece and HexDigest closes it, with Hex doing all three for one string.
 */
#include "engine/storage/Sha256.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

crypto_hash_sha256_state& State(unsigned char* bytes) {
    return *reinterpret_cast<crypto_hash_sha256_state*>(bytes);
}

}  // namespace

// The header gives the state a plain buffer of 128 bytes, so a larger libsodium state has to stop
// the build here.
static_assert(sizeof(crypto_hash_sha256_state) <= 128);

Sha256::Sha256() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    crypto_hash_sha256_init(&State(state_));
}

void Sha256::Add(std::string_view bytes) {
    crypto_hash_sha256_update(&State(state_), reinterpret_cast<const unsigned char*>(bytes.data()),
                              bytes.size());
}

std::string Sha256::HexDigest() {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&State(state_), digest);
    // 32 digest bytes give 64 hex characters, plus one for the terminating zero.
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return std::string(hex);
}

std::string Sha256::Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.HexDigest();
}

}  // namespace engine
