/*
 * Changes and resets the static clock values that the whole program shares.
 */
#include "Platform/Engine/Time.h"

namespace Engine {

void Time::SetFixedDeltaTime(float seconds)
{
    // Zero, negative and NaN steps are ignored, and the earlier value stays.
    if (seconds > 0.0f) {
        fixedDeltaTime_ = seconds;
    }
}

// NaN fails the comparison as well and becomes 0.
void Time::SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

void Time::Reset()
{
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1.0f;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    realtimeSinceStartup_ = 0.0;
    frameCount_ = 0;
}

} // namespace Engine
