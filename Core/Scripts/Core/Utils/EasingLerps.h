#pragma once

namespace QVR::Core::Utils {

// Robert Penner's easing equations: for elapsed time t, start value b, total change c and duration d,
// each gives b at t = 0 and b + c at t = d.
class EasingLerps {
public:
    enum class EasingLerpsType {
        Sine = 0,
        Quad = 1,
        Cubic = 2,
        Quint = 3,
        Expo = 4,
        Circ = 5,
        Back = 6,
        Elastic = 7,
        Bounce = 8
    };
    enum class EasingInOutType { EaseIn = 0, EaseOut = 1, EaseInOut = 2 };

    // EaseIn and any form other than EaseOut and EaseInOut ease in; a type above Bounce is Sine.
    static float EasingLerp(EasingLerpsType type, EasingInOutType inOut, float t, float b, float c, float d);

    static float EaseInSine(float t, float b, float c, float d);
    static float EaseOutSine(float t, float b, float c, float d);
    static float EaseInOutSine(float t, float b, float c, float d);
    static float EaseInQuad(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseInOutQuad(float t, float b, float c, float d);
    static float EaseInCubic(float t, float b, float c, float d);
    static float EaseOutCubic(float t, float b, float c, float d);
    static float EaseInOutCubic(float t, float b, float c, float d);
    // The quartic family; no type selects it.
    static float EaseInQuart(float t, float b, float c, float d);
    static float EaseOutQuart(float t, float b, float c, float d);
    static float EaseInOutQuart(float t, float b, float c, float d);
    static float EaseInQuint(float t, float b, float c, float d);
    static float EaseOutQuint(float t, float b, float c, float d);
    static float EaseInOutQuint(float t, float b, float c, float d);
    static float EaseInExpo(float t, float b, float c, float d);
    static float EaseOutExpo(float t, float b, float c, float d);
    static float EaseInOutExpo(float t, float b, float c, float d);
    static float EaseInCirc(float t, float b, float c, float d);
    static float EaseOutCirc(float t, float b, float c, float d);
    static float EaseInOutCirc(float t, float b, float c, float d);
    static float EaseInBack(float t, float b, float c, float d);
    static float EaseOutBack(float t, float b, float c, float d);
    static float EaseInOutBack(float t, float b, float c, float d);
    static float EaseInElastic(float t, float b, float c, float d);
    static float EaseOutElastic(float t, float b, float c, float d);
    static float EaseInOutElastic(float t, float b, float c, float d);
    static float EaseInBounce(float t, float b, float c, float d);
    static float EaseOutBounce(float t, float b, float c, float d);
    static float EaseInOutBounce(float t, float b, float c, float d);
};

} // namespace QVR::Core::Utils
