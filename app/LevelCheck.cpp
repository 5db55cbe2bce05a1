/*
 * Goes through the given paths in order and prints what is wrong with each, or that it is ok, then
 * turns the number of failed paths into an exit code. What lies at a path picks its check: a
 * directory is loaded as a whole catalogue, a `.kind` file is parsed alone, and the rest are taken
 * as levels. A level needs its catalogue in place first, so the tree it belongs to is worked out
 * and loaded before the level itself is checked.
 */
#include "app/LevelCheck.h"

#include <cstdio>
#include <system_error>

#include <spdlog/spdlog.h>

#include "app/ContentDirectory.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Runtime.h"
#include "game/levels/KindCatalogue.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelLoader.h"

namespace app {

namespace {

constexpr std::size_t kMaxKindFileBytes = 256u << 10;  ///< [bytes]

game::LevelErrors CheckKindFile(const std::filesystem::path& path) {
    game::LevelErrors errors;
    const engine::BoundedFile::Read read = engine::BoundedFile::ReadAll(path, kMaxKindFileBytes);
    if (!read.contents)
        errors.push_back({path.string(), 0, 0, read.error});
    else
        game::KindCatalogue::Parse(*read.contents, path.string(), errors);
    return errors;
}

// The content tree a level file belongs to, when it sits in one.
std::filesystem::path ContentOf(const std::filesystem::path& levelFile,
                                const std::filesystem::path& fallback) {
    // The path is made absolute first so that a bare file name still has two parents to drop:
    // /data/levels/a.level gives /data.
    std::error_code error;
    const std::filesystem::path tree =
        std::filesystem::absolute(levelFile, error).parent_path().parent_path();
    if (std::filesystem::is_directory(game::LevelKinds::Folder(tree), error))
        return tree;
    return fallback;
}

}  // namespace

int CheckLevelFiles(const std::vector<std::string>& files,
                    const std::filesystem::path& contentDirectory) {
    // The check builds the navmesh the way a level scene does, which wants an engine to exist.
    spdlog::set_level(spdlog::level::off);  // the report is the output; keep the log quiet
    engine::Runtime runtime;
    std::filesystem::path fallback = contentDirectory;
    // When the search finds nothing either, this stays empty, and a level outside a content tree
    // is checked without loading a catalogue.
    if (fallback.empty()) {
        if (ContentSearch search = FindContentDirectory(ExecutableDirectory()); search.found)
            fallback = *search.found;
    }
    // The tree loaded last, so neighbouring levels share a load: trees A, A, B, A load three
    // times.
    std::filesystem::path catalogueInUse;
    int failed = 0;
    for (const std::string& file : files) {
        std::error_code error;
        game::LevelErrors errors;
        if (std::filesystem::is_directory(file, error)) {
            errors = game::KindCatalogue::LoadFolder(file).errors;
        } else if (std::filesystem::path(file).extension() == ".kind") {
            errors = CheckKindFile(file);
        } else {
            const std::filesystem::path content = ContentOf(file, fallback);
            if (!content.empty() && content != catalogueInUse) {
                game::LevelKinds::Load(content);
                catalogueInUse = content;
            }
            errors = game::CheckLevelFile(file);
        }
        for (const game::LevelError& each : errors)
            std::printf("%s\n", each.ToString().c_str());
        // A path counts as failed once, however many errors it has.
        if (errors.empty())
            std::printf("%s: ok\n", file.c_str());
        else
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace app
