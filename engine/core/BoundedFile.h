#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole file that came from outside the game (a download, a player's edit, content)
// with a size it may not pass. A directory, a device, a pipe or an unreadable file in its place
// is refused with a reason, never waited on or read without end.
class BoundedFile {
public:
    struct Read {
        std::optional<std::string> contents;  // the whole file; empty text for an empty file
        bool missing = false;                 // no file there at all
        std::string error;                    // why it was refused: "the file is a directory", ...
    };

    static Read ReadAll(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace engine
