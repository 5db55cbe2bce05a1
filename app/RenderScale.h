#pragma once

#include <optional>
#include <string_view>

namespace app {

// How large the 3-D picture is drawn against the window: the command line's value, else the
// saved setting, else what the machine's renderer affords. A software renderer spends the frame
// in its pixels: at 1280x720 on two cores it draws the Mansion at about 38 frames a second at
// full size and at 60 at half size, so it gets half; a GPU gets full size.
class RenderScale {
public:
    static constexpr float kSoftwareRenderer = 0.5f;  ///< [fraction of the window's side]
    static constexpr float kGpu = 1.0f;               ///< [fraction of the window's side]

    // `saved` of 0 or below means never chosen.
    static float Choose(std::optional<float> commandLine, float saved,
                        std::string_view rendererName);
    static bool IsSoftwareRenderer(std::string_view rendererName);
};

}  // namespace app
