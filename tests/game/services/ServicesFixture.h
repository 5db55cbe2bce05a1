/*
 * Names a fresh directory for a service test; the caller's name after the shared prefix keeps
 * differently named tests apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/services/OnlineServices.h"
#include "tests/engine/net/LoopbackServer.h"

namespace nokthar_test {

inline std::filesystem::path FreshDataDirectory(const std::string& name) {
    return FreshTestDirectory("nokthar_services_" + name);
}

}  // namespace nokthar_test
