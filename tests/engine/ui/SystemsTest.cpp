#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

// The systems are looked up once per run and remembered; a later run must get systems of its
// own, not the ones the previous run took down with it.
TEST(UiSystems, EveryRunGetsItsOwnEventAndInterfaceSystems) {
    for (int run = 0; run < 3; ++run) {
        engine::Runtime runtime;
        engine::EventSystem& events = engine::EventSystem::Current();
        engine::UiSystem& ui = engine::UiSystem::Current();
        EXPECT_EQ(&events, runtime.GetSystem<engine::EventSystem>()) << "run " << run;
        EXPECT_EQ(&ui, runtime.GetSystem<engine::UiSystem>()) << "run " << run;
        EXPECT_EQ(&events, &engine::EventSystem::Current()) << "run " << run;
        EXPECT_EQ(events.selected(), nullptr) << "run " << run;
    }
}

}  // namespace
