#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

// What was logged since it was made.
class LogCapture {
public:
    LogCapture();

    std::string Text() const;
    bool Contains(const std::string& part) const;

private:
    std::size_t start_;
};

}  // namespace testsupport
