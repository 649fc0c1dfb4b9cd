#pragma once

namespace Engine {

// The handheld device's vibrator. A headless device has none to shake, so each request is counted
// for tests to read; World::Reset clears the count.
class Handheld {
public:
    static void Vibrate();
    static int VibrationCount();
    static void ResetStatics();
};

} // namespace Engine
