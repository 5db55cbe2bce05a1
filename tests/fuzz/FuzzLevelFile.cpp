// Level files come from content packs downloaded at run time, so the loader must refuse any text
// with errors and never crash: parsing, the plan checks and the navmesh build all run here. An
// input with a shape marker (see fuzz::PlaceInput) goes through the file reader instead, as a
// directory, an unreadable file or a pipe where the level file should be.
#include <cstdlib>

#include "game/levels/LevelLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::GiveUpFileAccessOverride();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool oddShape = size > 0 && data[0] >= fuzz::kPipeMarker;
    game::LevelLoadResult result;
    if (oddShape) {
        const std::filesystem::path file = fuzz::ScratchDirectory() / "fuzz.level";
        fuzz::PlaceInput(file, fuzz::AsText(data, size));
        result = game::LoadLevelFile(file);
    } else {
        result = game::LoadLevelText(fuzz::AsText(data, size), "fuzz.level");
    }
    if (oddShape && result.ok())
        std::abort();  // no directory, unreadable file or pipe is a level
    // A level is either taken or refused with at least one reason, never both or neither.
    if (result.ok() == !result.errors.empty())
        std::abort();
    for (const game::LevelError& error : result.errors) {
        if (error.message.empty() || error.line < 0 || error.column < 0)
            std::abort();
    }
    return 0;
}
