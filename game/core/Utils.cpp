/*
 * Implements the shared helpers around a few function-local statics: the random generator, the
 * wait objects and the last toast's text. Each is created on first use and lives until the program
 * ends. Random helpers all draw from the one generator, so adding or removing a draw shifts the
 * later results of a seeded run.
 */
#include "game/core/Utils.h"

#include <cmath>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/SystemToast.h"

namespace Bibloteka {

namespace {

std::string& LastToastText() {
    static std::string text;
    return text;
}

}  // namespace

std::mt19937_64& Utils::Generator() {
    static std::mt19937_64 generator{engine::Random::Engine()()};
    return generator;
}

int Utils::RangeInclusive(int minInclusive, int maxInclusive) {
    // An empty or reversed range gives the minimum and uses up no draw.
    if (maxInclusive <= minInclusive)
        return minInclusive;
    // Widened before subtracting, because the full int range would overflow an int.
    auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
    // Rejection keeps every outcome equally likely; written out so a seed replays everywhere.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of span. For 0 to 5, span is 6 and UINT64_MAX % 6 is 3, so the top
    // four values are drawn again.
    std::uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

const engine::WaitForSeconds& Utils::GetDelay(float seconds) {
    // Node-based, so references handed out stay valid as the cache grows.
    static std::unordered_map<float, engine::WaitForSeconds> cache;
    auto found = cache.find(seconds);
    if (found == cache.end())
        found = cache.emplace(seconds, engine::WaitForSeconds{seconds}).first;
    return found->second;
}

const engine::WaitForEndOfFrame& Utils::EndOfFrame() {
    static const engine::WaitForEndOfFrame wait;
    return wait;
}

// Probability(1) succeeds only on a draw of 0, and a chance of 0 or less never does.
bool Utils::Probability(int chance) {
    return RangeInclusive(0, 100) < chance;
}

// With step 0.5, 1.25 is 2.5 steps and goes to 2, giving 1.0; 1.75 is 3.5 steps and goes to 4,
// giving 2.0.
float Utils::RoundToNearest(float value, float step) {
    const float quotient = value / step;
    const float below = std::floor(quotient);
    const float fraction = quotient - below;
    float rounded;
    if (fraction < 0.5f)
        rounded = below;
    else if (fraction > 0.5f)
        rounded = below + 1.0f;
    else
        rounded = std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
    return rounded * step;
}

void Utils::LoadNextSceneInBuildOrder() {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    engine::Scene* active = scenes.GetActiveScene();
    if (!active) {
        spdlog::error("cannot load the next scene in build order: no scene is active");
        return;
    }
    scenes.LoadScene(active->buildIndex() + 1);
}

void Utils::ShowToast(std::string_view text) {
    spdlog::info("toast: {}", text);
    // Recorded before the runtime check, so LastToast works without a runtime.
    LastToastText() = std::string(text);
    if (engine::Runtime::Exists())
        engine::SystemToast::Show(LastToastText());
}

const std::string& Utils::LastToast() {
    return LastToastText();
}

}  // namespace Bibloteka
