#pragma once

#include <filesystem>

namespace engine {

// Flushes to the disk, so that a rename or a new file survives a power cut, not just a crash.
class DurableFile {
public:
    static bool SyncFile(const std::filesystem::path& file);
    // A new name in a directory is durable only once the directory itself is flushed.
    static bool SyncDirectory(const std::filesystem::path& directory);
};

}  // namespace engine
