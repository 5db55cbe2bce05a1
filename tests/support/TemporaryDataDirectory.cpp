/*
 * Creates an empty directory under gtest's temporary folder, named by prefix, test and process id,
 * and deletes it on destruction.
 */
#include "tests/support/TemporaryDataDirectory.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include <gtest/gtest.h>

namespace testsupport {

TemporaryDataDirectory::TemporaryDataDirectory(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and the middle of the name becomes "none".
    std::string name =
        prefix + "_" +
        (test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("none")) +
        "_" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
    path_ = std::filesystem::path(::testing::TempDir()) / name;
    // Process ids come round again, so a killed run may have left this name behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TemporaryDataDirectory::~TemporaryDataDirectory() {
    std::error_code ignored;  // a leftover directory must not fail the case that made it
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
