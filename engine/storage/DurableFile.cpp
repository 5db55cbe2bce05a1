/*
 * Opens a path, flushes it with fsync and reports success only if the open, the flush and the
 * close all worked.
 */
#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

bool SyncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // Close is called first, so a failed flush does not leak the descriptor.
    return ::close(fd) == 0 && synced;
}

}  // namespace

bool DurableFile::SyncFile(const std::filesystem::path& file) {
    return SyncPath(file, O_RDONLY);
}

bool DurableFile::SyncDirectory(const std::filesystem::path& directory) {
    return SyncPath(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY);
}

}  // namespace engine
