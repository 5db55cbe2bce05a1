#include "game/levels/LevelLoader.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include <spdlog/spdlog.h>

#include "engine/core/BoundedFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshData.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelLayout.h"
#include "game/levels/LevelNavigation.h"
#include "game/levels/LevelParser.h"
#include "game/levels/LevelValidator.h"

namespace game {

namespace {

// A level is a few kilobytes of text; anything far larger is the wrong file, refused unread so it
// cannot fill the memory.
constexpr std::uintmax_t kMaxLevelFileBytes = 4u << 20;  ///< [bytes]

// The first control byte that has no place in a text file (a sound or an image saved under the
// wrong name), so it is reported by position instead of being echoed into the messages.
std::optional<LevelError> FindBinaryByte(std::string_view text, const std::string& file) {
    int line = 1;
    int column = 1;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", byte);
            return LevelError{file, line, column,
                              std::string("the level file is not text (byte ") + hex + ")"};
        }
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::nullopt;
}

}  // namespace

LevelLoadResult LoadLevelText(std::string_view text, const std::string& file,
                              const engine::NavMeshCache* navMeshCache) {
    LevelLoadResult result;
    // A level is built from the catalogue's kinds: a broken catalogue breaks every level.
    if (!LevelKinds::Errors().empty()) {
        result.errors = LevelKinds::Errors();
        return result;
    }
    if (auto binary = FindBinaryByte(text, file)) {
        result.errors.push_back(std::move(*binary));
        return result;
    }
    auto level = std::make_shared<LevelData>(LevelParser::Parse(text, file, result.errors));
    if (!result.errors.empty())
        return result;
    LevelValidator::Validate(*level, result.errors);
    if (!result.errors.empty())
        return result;
    const engine::NavMeshBuildSettings settings = LevelNavigation::Settings();
    const engine::NavMeshGeometry geometry =
        LevelNavigation::Geometry(*level, LevelLayout::Build(*level));
    const std::string cacheName = std::filesystem::path(file).stem().string();
    std::optional<engine::NavMeshCacheKey> key;
    if (navMeshCache) {
        key = engine::NavMeshCacheKey::Of(text, geometry, settings);
        engine::NavMeshCacheLoad cached = navMeshCache->Load(cacheName, *key, settings);
        if (cached.ok()) {
            // Only meshes that passed the reachability check are ever saved, and the key holds
            // everything that check reads.
            level->navMesh = std::make_shared<engine::NavMeshData>(std::move(cached.data));
            result.level = std::move(level);
            result.navMeshFromCache = true;
            return result;
        }
        if (cached.status == engine::NavMeshCacheStatus::Damaged)
            spdlog::warn("{}; building the navmesh afresh", cached.message);
        else
            spdlog::info("{}; building the navmesh", cached.message);
    }
    engine::NavMeshBuildResult built = engine::NavMeshBuilder(settings).Build(geometry);
    if (!built.ok()) {
        result.errors.push_back({file, 0, 0,
                                 std::string("the navmesh could not be built: ") +
                                     engine::ToString(built.status) + " " + built.message});
        return result;
    }
    LevelNavigation::CheckReachability(*level, built.data, result.errors);
    if (!result.errors.empty())
        return result;
    if (navMeshCache) {
        std::string error;
        if (!navMeshCache->Save(cacheName, *key, built.data, &error))
            spdlog::warn("the navmesh of {} is not cached: {}", file, error);
    }
    level->navMesh = std::make_shared<engine::NavMeshData>(std::move(built.data));
    result.level = std::move(level);
    return result;
}

LevelLoadResult LoadLevelFile(const std::filesystem::path& path,
                              const engine::NavMeshCache* navMeshCache) {
    const engine::BoundedFile::Read read = engine::BoundedFile::ReadAll(path, kMaxLevelFileBytes);
    if (!read.contents) {
        LevelLoadResult result;
        result.errors.push_back({path.string(), 0, 0, read.error});
        return result;
    }
    return LoadLevelText(*read.contents, path.string(), navMeshCache);
}

LevelErrors CheckLevelFile(const std::filesystem::path& path) {
    return LoadLevelFile(path).errors;
}

std::filesystem::path LevelFilePath(const std::filesystem::path& contentDirectory,
                                    std::string_view sceneName) {
    std::string file(sceneName);
    for (char& c : file)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return contentDirectory / "levels" / (file + ".level");
}

}  // namespace game
