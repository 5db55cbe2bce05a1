#include "app/LevelCheck.h"

#include <cstdio>

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "game/levels/LevelLoader.h"

namespace app {

int CheckLevelFiles(const std::vector<std::string>& files) {
    // The check builds the navmesh the way a level scene does, which wants an engine to exist.
    spdlog::set_level(spdlog::level::warn);  // the report is the output; keep the log quiet
    engine::Runtime runtime;
    int failed = 0;
    for (const std::string& file : files) {
        game::LevelErrors errors = game::CheckLevelFile(file);
        for (const game::LevelError& error : errors)
            std::printf("%s\n", error.ToString().c_str());
        if (errors.empty())
            std::printf("%s: ok\n", file.c_str());
        else
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace app
