#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe replacement: the new contents go to a temporary file beside
// the target, are flushed to disk, and are renamed over it, so a reader sees old or new, never
// half of either.
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& path, std::string_view contents,
                      std::string* error = nullptr);
    enum class Created { Written, AlreadyThere, Failed };
    // Puts the file in place only if there is none yet, complete or not at all: of two
    // processes creating it at once, one writes it and the other finds it there.
    static Created CreateIfAbsent(const std::filesystem::path& path, std::string_view contents,
                                  std::string* error = nullptr);
    // The whole file, or nothing when it is missing, unreadable, not a regular file or larger
    // than `maxBytes`.
    static constexpr std::size_t kDefaultMaxBytes = 4u << 20;  ///< [bytes]
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::size_t maxBytes = kDefaultMaxBytes);
    // Moves a damaged file out of the way (to "<name>.damaged") so it is kept, not overwritten.
    static void KeepAside(const std::filesystem::path& path);
};

}  // namespace engine
