#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelError.h"
#include "game/levels/LevelKind.h"

namespace game {

// The object catalogue: one `<Kind>.kind` text file per kind in a folder (content/kinds),
// read and checked the way level files are, every problem reported as file:line:column.
struct KindCatalogue {
    std::vector<LevelKind> kinds;  ///< sorted by name
    LevelErrors errors;
    bool ok() const { return errors.empty(); }

    const LevelKind* Find(std::string_view name) const;

    // Every `.kind` file of the folder; a folder with none is an error.
    static KindCatalogue LoadFolder(const std::filesystem::path& folder);
    // One kind's text; `file` names it in errors and its stem must be the kind's name.
    static LevelKind Parse(std::string_view text, const std::string& file, LevelErrors& errors);
};

}  // namespace game
