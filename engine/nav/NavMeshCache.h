#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

// What a navmesh was built from: a digest of the source file, the geometry taken from it and
// the build settings. Any change to one of them gives another key.
class NavMeshCacheKey {
public:
    static constexpr std::size_t kSize = 32;  ///< [bytes]
    using Bytes = std::array<std::uint8_t, kSize>;

    static NavMeshCacheKey Of(std::string_view source, const NavMeshGeometry& geometry,
                              const NavMeshBuildSettings& settings);

    const Bytes& bytes() const { return bytes_; }
    bool operator==(const NavMeshCacheKey&) const = default;

private:
    Bytes bytes_{};
};

enum class NavMeshCacheStatus {
    Loaded,
    Missing,  ///< no file yet
    Stale,    ///< the file was made from another source, geometry or settings
    Damaged,  ///< the file is cut short, altered or not a navmesh file; see the message
};

const char* ToString(NavMeshCacheStatus status);

struct NavMeshCacheLoad {
    NavMeshCacheStatus status = NavMeshCacheStatus::Missing;
    std::string message;  ///< why a file was refused, for the log
    NavMeshData data;     ///< the mesh when Loaded

    bool ok() const { return status == NavMeshCacheStatus::Loaded; }
};

// Built navmeshes kept on disk, one file per name, so that a level that has not changed loads
// without running Recast. A file carries its key and a digest of its bytes: a file of another
// key is stale, a file whose digest does not match is damaged, and either is refused so the
// caller builds afresh and saves over it.
class NavMeshCache {
public:
    explicit NavMeshCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

    NavMeshCacheLoad Load(std::string_view name, const NavMeshCacheKey& key,
                          const NavMeshBuildSettings& settings) const;
    // Writes beside the old file and renames over it, so a crash never leaves half a file under
    // the name. Returns false, with the reason in `error`, when the file could not be written.
    bool Save(std::string_view name, const NavMeshCacheKey& key, const NavMeshData& data,
              std::string* error = nullptr) const;

    std::filesystem::path FileOf(std::string_view name) const;

private:
    std::filesystem::path directory_;
};

}  // namespace engine
