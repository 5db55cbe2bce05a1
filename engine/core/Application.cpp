/*
 * Keeps the version text in one string, built on first use.
 */
#include "engine/core/Application.h"

namespace engine {

const std::string& Application::version() {
    static const std::string value = NOKTHAR_VERSION;
    return value;
}

}  // namespace engine
