#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double timeSinceLevelLoad = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
};

// The clock of the frame being run. Scaled values stop while timeScale is 0 (pause); unscaled
// ones keep going. Written by the frame loop only.
class Time {
public:
    static float deltaTime() { return state_.deltaTime; }                  ///< scaled [s]
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }  ///< [s]
    static double time() { return state_.time; }                  ///< scaled since start [s]
    static double unscaledTime() { return state_.unscaledTime; }  ///< [s]
    static double timeSinceLevelLoad() { return state_.timeSinceLevelLoad; }  ///< scaled [s]
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }  ///< physics step [s]
    static void SetFixedDeltaTime(float seconds) { state_.fixedDeltaTime = seconds; }
    static float maximumDeltaTime() { return state_.maximumDeltaTime; }  ///< longest frame [s]
    static std::uint64_t frameCount() { return state_.frameCount; }

private:
    friend class Runtime;
    friend class SceneManager;
    static void Reset() { state_ = TimeState{}; }
    static void Advance(float unscaledDelta);
    static void LevelLoaded() { state_.timeSinceLevelLoad = 0.0; }
    static inline TimeState state_{};
};

}  // namespace engine
