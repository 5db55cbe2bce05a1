/*
 * Picks the first scale that applies, from the most deliberate choice to a guess by the renderer's
 * name.
 */
#include "app/RenderScale.h"

#include <array>

namespace app {

bool RenderScale::IsSoftwareRenderer(std::string_view rendererName) {
    // Mesa's CPU rasterisers name themselves so; a GPU driver never does.
    constexpr std::array<std::string_view, 3> kSoftware = {"llvmpipe", "softpipe", "SWR"};
    for (std::string_view name : kSoftware) {
        // A match anywhere in the name counts, as a driver may add details around it; case
        // matters.
        if (rendererName.find(name) != std::string_view::npos)
            return true;
    }
    return false;
}

float RenderScale::Choose(std::optional<float> commandLine, float saved,
                          std::string_view rendererName) {
    if (commandLine)
        return *commandLine;
    // A saved 0 falls through to the guess.
    if (saved > 0.0f)
        return saved;
    return IsSoftwareRenderer(rendererName) ? kSoftwareRenderer : kGpu;
}

}  // namespace app
