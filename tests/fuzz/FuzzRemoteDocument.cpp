// The remote configuration document arrives from a server. A document that parses is cached on
// disk and read again at the next launch, so what is written must read back the same.
#include <cstdlib>

#include "engine/net/RemoteConfigValue.h"
#include "engine/net/RemoteDocument.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto values = engine::RemoteDocument::Parse(fuzz::AsText(data, size), error);
    if (!values) {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (const auto& [key, text] : *values)
        (void)engine::RemoteConfigValue(text, engine::RemoteValueSource::Remote).LongValue();
    const std::string cached = engine::RemoteDocument::Serialize(*values);
    std::string cacheError;
    const auto reread = engine::RemoteDocument::Parse(cached, cacheError);
    if (!reread || *reread != *values)
        std::abort();
    return 0;
}
