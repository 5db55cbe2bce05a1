#pragma once

#include <string_view>

namespace game {

// Natural order of light-map names, so "Lightmap-2" comes before "Lightmap-10" and the maps
// line up with the renderers' light-map indices. Names are compared in chunks of digits or of
// other characters: two digit chunks by their value, any other pair as text.
class AlphanumLightmapComparatorFast {
public:
    // Negative when `first` sorts before `second`, 0 when equal; a missing name equals anything.
    static int Compare(const std::string_view* first, const std::string_view* second);
    static int Compare(std::string_view first, std::string_view second) {
        return Compare(&first, &second);
    }
    bool operator()(std::string_view first, std::string_view second) const {
        return Compare(first, second) < 0;
    }
};

}  // namespace game
