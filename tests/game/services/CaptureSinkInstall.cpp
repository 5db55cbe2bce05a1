#include "tests/support/CapturedLog.h"

namespace {

// Before main: no test has started a thread yet.
const bool captureInstalled = (testsupport::CapturedLog::Shared(), true);

}  // namespace
