#include "engine/net/InstallId.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include <spdlog/spdlog.h>

#include "engine/net/AtomicFile.h"

namespace engine {

namespace {

std::string NewId() {
    if (sodium_init() < 0)
        spdlog::error("libsodium failed to initialise");
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, 33> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data(), 32);
}

}  // namespace

bool InstallId::IsWellFormed(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string InstallId::LoadOrCreate(const std::filesystem::path& file) {
    // Two first launches at once both land here: the one that creates the file wins, the other
    // reads its id back, so every process of one install records events under one id.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto stored = AtomicFile::Read(file)) {
            std::string id = *stored;
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
                id.pop_back();
            if (IsWellFormed(id))
                return id;
            spdlog::error("{}: not an install id", file.string());
            AtomicFile::KeepAside(file);
        }
        const std::string id = NewId();
        std::string error;
        switch (AtomicFile::CreateIfAbsent(file, id + "\n", &error)) {
            case AtomicFile::Created::Written:
                return id;
            case AtomicFile::Created::AlreadyThere:
                continue;
            case AtomicFile::Created::Failed:
                spdlog::warn("install id not saved, a new one comes next launch: {}", error);
                return id;
        }
    }
    const std::string id = NewId();
    spdlog::warn("{}: the install id keeps changing under the game; this run uses its own",
                 file.string());
    return id;
}

}  // namespace engine
