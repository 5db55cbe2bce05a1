// "settings.json" sits in the player's data directory where anyone can edit it; the reader only
// takes a path, so each input is written there first.
#include <cstdlib>

#include "game/services/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& directory = fuzz::ScratchDirectory();
    fuzz::WriteFile(directory / game::Settings::kFileName, fuzz::AsText(data, size));
    const game::Settings settings = game::Settings::Load(directory, NOKTHAR_CONTENT_DIR);
    // Whatever the file says, the values in use keep their own rules.
    if (!(settings.remoteConfigFetchTimeoutSeconds > 0.0f) ||
        !(settings.analyticsUploadIntervalSeconds > 0.0f) || settings.analyticsBatchSize == 0)
        std::abort();
    return 0;
}
