/*
 * Keeps stray copies of the key bytes out of memory: moving a std::array merely copies it, so each
 * move wipes its source, and the destructor wipes what remains.
 */
#include "engine/storage/SecureKey.h"

#include <sodium.h>

#include <stdexcept>

namespace engine {

static_assert(SecureKey::kSize == crypto_auth_KEYBYTES);

SecureKey::SecureKey(SecureKey&& other) noexcept : bytes_(other.bytes_) {
    sodium_memzero(other.bytes_.data(), other.bytes_.size());
}

SecureKey& SecureKey::operator=(SecureKey&& other) noexcept {
    if (this != &other) {
        bytes_ = other.bytes_;
        sodium_memzero(other.bytes_.data(), other.bytes_.size());
    }
    return *this;
}

SecureKey::~SecureKey() {
    sodium_memzero(bytes_.data(), bytes_.size());
}

SecureKey SecureKey::Random() {
    // sodium_init returns 1 when already initialised, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium failed to initialise");
    Bytes bytes{};
    crypto_auth_keygen(bytes.data());
    SecureKey key(bytes);
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

}  // namespace engine
