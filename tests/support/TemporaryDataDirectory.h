#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// An empty player data directory of this test case alone, removed when the case ends. The name
// carries the case and the process id: cases may run side by side in separate processes.
class TemporaryDataDirectory {
public:
    explicit TemporaryDataDirectory(const std::string& prefix);
    ~TemporaryDataDirectory();
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
