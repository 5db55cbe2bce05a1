// A cloud save record comes back from the saved-games service, possibly written by another
// build or edited on the way. A record that reads must read the same after being written again.
#include <cstdlib>

#include "game/core/GameProgress.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool Same(const game::GameProgress& a, const game::GameProgress& b) {
    return a.hospital == b.hospital && a.charlie == b.charlie && a.trickOrTreat == b.trickOrTreat &&
           a.endless == b.endless && a.dog == b.dog && a.doubleTrouble == b.doubleTrouble &&
           a.school == b.school && a.coins == b.coins && a.charlieHospital == b.charlieHospital &&
           a.goodBoySchool == b.goodBoySchool && a.immersive == b.immersive && a.witch == b.witch;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto record = game::GameProgress::FromJson(fuzz::AsText(data, size), &error);
    if (!record) {
        if (error.empty())
            std::abort();
        return 0;
    }
    const auto reread = game::GameProgress::FromJson(record->ToJson());
    if (!reread || !Same(*record, *reread))
        std::abort();
    return 0;
}
