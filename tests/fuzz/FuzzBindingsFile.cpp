// The bindings file is player-editable: anything in it must end as the file's bindings or as the
// defaults with a reason, never as a crash.
#include <cstdlib>

#include "engine/input/InputBindingsFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::InputBindingsFile::Result result =
        engine::InputBindingsFile::Parse(fuzz::AsText(data, size), "bindings.json");
    if (result.usedDefaults == result.errors.empty())
        std::abort();
    if (result.bindings.actions.empty())
        std::abort();
    // Every map entry refers to an action that exists.
    for (const auto& map : result.bindings.maps) {
        for (int id : map.actionIds) {
            if (result.bindings.FindAction(id) == nullptr)
                std::abort();
        }
    }
    return 0;
}
