#pragma once

#include <filesystem>

namespace engine {

// An exclusive lock on a directory (flock on the directory itself, so no lock file is left
// behind), held while a launch looks into and sets up the player's files there. A second game
// process starting at the same moment waits here instead of building the same files at once.
// Released when the object goes, or when the process dies.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // False when the directory could not be opened or locked; the caller goes on unlocked.
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
