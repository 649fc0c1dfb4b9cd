#pragma once

#include <cstdint>

namespace Engine {

// Frame time as the game reads it. Only the frame driver advances it; nothing reads a wall clock.
class Time {
public:
    // Scaled: the real frame time times the time scale in force when the frame began.
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds);
    static float timeScale() { return timeScale_; }
    // Negative scales are refused (clamped to 0), as a device engine does.
    static void SetTimeScale(float scale);
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return realtimeSinceStartup_; }
    static std::int64_t frameCount() { return frameCount_; }

    static void Reset();

private:
    friend class World;
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtimeSinceStartup_ = 0.0;
    static inline std::int64_t frameCount_ = 0;
};

} // namespace Engine
