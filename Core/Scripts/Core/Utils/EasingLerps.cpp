#include "Core/Scripts/Core/Utils/EasingLerps.h"

#include <cmath>
#include <numbers>

namespace QVR::Core::Utils {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutFactor = 1.525f;

using Ease = float (*)(float, float, float, float);

struct Family {
    Ease in;
    Ease out;
    Ease inOut;
};

} // namespace

float EasingLerps::EaseInSine(float t, float b, float c, float d) { return -c * std::cos(t / d * (Pi / 2)) + c + b; }
float EasingLerps::EaseOutSine(float t, float b, float c, float d) { return c * std::sin(t / d * (Pi / 2)) + b; }
float EasingLerps::EaseInOutSine(float t, float b, float c, float d) { return -c / 2 * (std::cos(Pi * t / d) - 1) + b; }

float EasingLerps::EaseInQuad(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t + b;
}
float EasingLerps::EaseOutQuad(float t, float b, float c, float d)
{
    t /= d;
    return -c * t * (t - 2) + b;
}
float EasingLerps::EaseInOutQuad(float t, float b, float c, float d)
{
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t + b;
    }
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float EasingLerps::EaseInCubic(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t * t + b;
}
float EasingLerps::EaseOutCubic(float t, float b, float c, float d)
{
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}
float EasingLerps::EaseInOutCubic(float t, float b, float c, float d)
{
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t * t + b;
    }
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

float EasingLerps::EaseInQuart(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t * t * t + b;
}
float EasingLerps::EaseOutQuart(float t, float b, float c, float d)
{
    t = t / d - 1;
    return -c * (t * t * t * t - 1) + b;
}
float EasingLerps::EaseInOutQuart(float t, float b, float c, float d)
{
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t * t * t + b;
    }
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float EasingLerps::EaseInQuint(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t * t * t * t + b;
}
float EasingLerps::EaseOutQuint(float t, float b, float c, float d)
{
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
float EasingLerps::EaseInOutQuint(float t, float b, float c, float d)
{
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t * t * t * t + b;
    }
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float EasingLerps::EaseInExpo(float t, float b, float c, float d)
{
    return t == 0 ? b : c * std::pow(2.0f, 10 * (t / d - 1)) + b;
}
float EasingLerps::EaseOutExpo(float t, float b, float c, float d)
{
    return t == d ? b + c : c * (-std::pow(2.0f, -10 * t / d) + 1) + b;
}
float EasingLerps::EaseInOutExpo(float t, float b, float c, float d)
{
    if (t == 0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    t /= d / 2;
    if (t < 1) {
        return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b;
    }
    t -= 1;
    return c / 2 * (-std::pow(2.0f, -10 * t) + 2) + b;
}

float EasingLerps::EaseInCirc(float t, float b, float c, float d)
{
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
float EasingLerps::EaseOutCirc(float t, float b, float c, float d)
{
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}
float EasingLerps::EaseInOutCirc(float t, float b, float c, float d)
{
    t /= d / 2;
    if (t < 1) {
        return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    }
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

float EasingLerps::EaseInBack(float t, float b, float c, float d)
{
    const float s = BackOvershoot;
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}
float EasingLerps::EaseOutBack(float t, float b, float c, float d)
{
    const float s = BackOvershoot;
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
float EasingLerps::EaseInOutBack(float t, float b, float c, float d)
{
    const float s = BackOvershoot * BackInOutFactor;
    t /= d / 2;
    if (t < 1) {
        return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    }
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

float EasingLerps::EaseInElastic(float t, float b, float c, float d)
{
    if (t == 0) {
        return b;
    }
    t /= d;
    if (t == 1) {
        return b + c;
    }
    const float p = d * 0.3f;
    const float s = p / 4;
    t -= 1;
    return -(c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * Pi) / p)) + b;
}
float EasingLerps::EaseOutElastic(float t, float b, float c, float d)
{
    if (t == 0) {
        return b;
    }
    t /= d;
    if (t == 1) {
        return b + c;
    }
    const float p = d * 0.3f;
    const float s = p / 4;
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * Pi) / p) + c + b;
}
float EasingLerps::EaseInOutElastic(float t, float b, float c, float d)
{
    if (t == 0) {
        return b;
    }
    t /= d / 2;
    if (t == 2) {
        return b + c;
    }
    const float p = d * (0.3f * 1.5f);
    const float s = p / 4;
    t -= 1;
    if (t < 0) {
        return -0.5f * (c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * Pi) / p)) + b;
    }
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * Pi) / p) * 0.5f + c + b;
}

float EasingLerps::EaseOutBounce(float t, float b, float c, float d)
{
    t /= d;
    if (t < 1 / 2.75f) {
        return c * (7.5625f * t * t) + b;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
float EasingLerps::EaseInBounce(float t, float b, float c, float d) { return c - EaseOutBounce(d - t, 0, c, d) + b; }
float EasingLerps::EaseInOutBounce(float t, float b, float c, float d)
{
    if (t < d / 2) {
        return EaseInBounce(t * 2, 0, c, d) * 0.5f + b;
    }
    return EaseOutBounce(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float EasingLerps::EasingLerp(EasingLerpsType type, EasingInOutType inOut, float t, float b, float c, float d)
{
    static constexpr Family families[] = {
        {EaseInSine, EaseOutSine, EaseInOutSine},       {EaseInQuad, EaseOutQuad, EaseInOutQuad},
        {EaseInCubic, EaseOutCubic, EaseInOutCubic},    {EaseInQuint, EaseOutQuint, EaseInOutQuint},
        {EaseInExpo, EaseOutExpo, EaseInOutExpo},       {EaseInCirc, EaseOutCirc, EaseInOutCirc},
        {EaseInBack, EaseOutBack, EaseInOutBack},       {EaseInElastic, EaseOutElastic, EaseInOutElastic},
        {EaseInBounce, EaseOutBounce, EaseInOutBounce},
    };
    const auto index = static_cast<int>(type);
    const Family& family = index >= 0 && index <= 8 ? families[index] : families[0];
    switch (inOut) {
    case EasingInOutType::EaseOut: return family.out(t, b, c, d);
    case EasingInOutType::EaseInOut: return family.inOut(t, b, c, d);
    default: return family.in(t, b, c, d);
    }
}

} // namespace QVR::Core::Utils
