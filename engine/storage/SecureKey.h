#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The per-install secret that signs tamper-resistant values. Wiped from memory when dropped;
// never printed.
class SecureKey {
public:
    static constexpr std::size_t kSize = 32;  ///< crypto_auth key length [bytes]
    using Bytes = std::array<unsigned char, kSize>;

    explicit SecureKey(const Bytes& bytes) : bytes_(bytes) {}
    SecureKey(const SecureKey&) = delete;
    SecureKey& operator=(const SecureKey&) = delete;
    SecureKey(SecureKey&& other) noexcept;
    SecureKey& operator=(SecureKey&& other) noexcept;
    ~SecureKey();

    // A fresh key from the system's random source.
    static SecureKey Random();

    const unsigned char* data() const { return bytes_.data(); }

private:
    Bytes bytes_;
};

}  // namespace engine
