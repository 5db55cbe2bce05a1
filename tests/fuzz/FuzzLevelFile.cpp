// Level files come from content packs downloaded at run time, so the loader must refuse any text
// with errors and never crash: parsing, the plan checks and the navmesh build all run here.
#include <cstdlib>

#include "game/levels/LevelLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::LevelLoadResult result =
        game::LoadLevelText(fuzz::AsText(data, size), "fuzz.level");
    // A level is either taken or refused with at least one reason, never both or neither.
    if (result.ok() == !result.errors.empty())
        std::abort();
    for (const game::LevelError& error : result.errors) {
        if (error.message.empty() || error.line < 0 || error.column < 0)
            std::abort();
    }
    return 0;
}
