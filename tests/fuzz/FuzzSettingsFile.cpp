// "settings.json" sits in the player's data directory where anyone can edit it; the reader only
// takes a path, so each input is written there first, or stands there as a directory, an
// unreadable file or a pipe (see fuzz::PlaceInput).
#include <cmath>
#include <cstdlib>

#include "game/services/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool Within(float value, float lowest, float highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::GiveUpFileAccessOverride();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& directory = fuzz::ScratchDirectory();
    const fuzz::InputShape shape =
        fuzz::PlaceInput(directory / game::Settings::kFileName, fuzz::AsText(data, size));
    const game::Settings settings = game::Settings::Load(directory, NOKTHAR_CONTENT_DIR);
    const game::Settings defaults = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
    // Whatever the file says, the values in use keep their own rules: no time-out of 0 (no
    // limit for libcurl), below a millisecond, infinite or past a minute.
    if (!Within(settings.remoteConfigFetchTimeoutSeconds, 0.1f, 60.0f) ||
        !Within(settings.analyticsUploadIntervalSeconds, 1.0f, 3600.0f) ||
        settings.analyticsBatchSize == 0)
        std::abort();
    // Something that is no readable file gives the built-in settings.
    if (shape != fuzz::InputShape::File &&
        (settings.remoteConfigUrl != defaults.remoteConfigUrl ||
         settings.remoteConfigFetchTimeoutSeconds != defaults.remoteConfigFetchTimeoutSeconds))
        std::abort();
    return 0;
}
