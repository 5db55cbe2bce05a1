/*
 * Notes the shared log's length when made and reads only from there on, so several captures can
 * overlap.
 */
#include "tests/support/LogCapture.h"

#include "tests/support/CapturedLog.h"

namespace testsupport {

LogCapture::LogCapture() : start_(CapturedLog::Shared().Size()) {}

std::string LogCapture::Text() const {
    return CapturedLog::Shared().TextFrom(start_);
}

bool LogCapture::Contains(const std::string& part) const {
    return Text().find(part) != std::string::npos;
}

}  // namespace testsupport
