#include "tests/game/services/ServicesFixture.h"

namespace {

// Before main: no test has started a thread yet.
const bool captureInstalled = (nokthar_test::CaptureSink::Shared(), true);

}  // namespace
