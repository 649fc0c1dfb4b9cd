#pragma once

// Small static helpers shared by run code and scene bindings.
class Utility {
public:
    Utility() = delete;

    // True when |a| <= target + precision (callers pass target 0: "a is about zero").
    static bool IsApproximate(float a, float target, float precision);
    // min <= num < max.
    static bool InRange(float num, float min, float max);
    // Vibrates the device once, only while the player's vibration setting is on.
    static void Vibrate();
};
