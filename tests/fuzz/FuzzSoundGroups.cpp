// "groups.json" ships with the sounds and is extended by content packs. The library reads it
// from a sound folder, so each input is written into a small folder with two groups, or stands
// there as a directory, an unreadable file or a pipe (see fuzz::PlaceInput).
#include <cstdlib>

#include "engine/audio/SoundLibrary.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::filesystem::path SoundFolder() {
    const auto folder = fuzz::ScratchDirectory() / "sounds";
    std::filesystem::create_directories(folder / "fx");
    std::filesystem::create_directories(folder / "Menu");
    fuzz::WriteFile(folder / "fx" / "totem_loop.wav", "");
    fuzz::WriteFile(folder / "fx" / "step.ogg", "");
    fuzz::WriteFile(folder / "Menu" / "theme.ogg", "");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::GiveUpFileAccessOverride();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = SoundFolder();
    const fuzz::InputShape shape =
        fuzz::PlaceInput(folder / "groups.json", fuzz::AsText(data, size));
    engine::SoundLibrary library;
    const std::vector<std::string> problems = library.LoadDirectory(folder);
    for (const std::string& problem : problems) {
        if (problem.find("groups.json") == std::string::npos)
            std::abort();  // every problem names the file
    }
    if (shape != fuzz::InputShape::File && problems.empty())
        std::abort();  // something that is no readable file is reported, not taken as empty
    // The groups found on disk stay whatever the settings say.
    if (!library.Find("fx") || !library.Find("Menu"))
        std::abort();
    return 0;
}
