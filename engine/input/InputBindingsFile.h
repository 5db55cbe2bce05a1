#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBindings.h"

namespace engine {

// Reads "content/input/bindings.json". A file that does not parse or names something unknown is
// refused as a whole, with the file, the place (line and column, or the JSON path) and what is
// wrong; the built-in defaults are used instead.
class InputBindingsFile {
public:
    struct Result {
        InputBindings bindings;
        std::vector<std::string> errors;  ///< empty when the file was taken
        bool usedDefaults = false;
    };

    static Result Load(const std::filesystem::path& path);
    // The player's own file (the rebinding screen writes it) when it is there and sound, else
    // the shipped one; a broken player file is logged and passed over, never deleted.
    static Result LoadPlayerOrShipped(const std::filesystem::path& playerFile,
                                      const std::filesystem::path& shippedFile);
    static Result Parse(std::string_view text, const std::string& sourceName);
    // The desktop defaults: WASD and mouse, Shift to run, E to tap, Escape back, M map,
    // Q enemy view, J journal, Enter and Backspace to accept and decline.
    static InputBindings Defaults();
    static std::string_view DefaultsText();
};

}  // namespace engine
