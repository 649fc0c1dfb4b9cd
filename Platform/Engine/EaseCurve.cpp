/*
 * Maps a tween's progress, clamped to 0..1, to the eased fraction for a chosen curve. Evaluate is
 * a pure function: it picks a closed formula per curve and hands the bounce and elastic families
 * to small helpers. Back and elastic curves may leave the 0..1 range on the way, so callers must
 * not assume a bounded result. The overshoot argument doubles as the amplitude of the elastic
 * curves, and period matters only to those.
 */
#include "Platform/Engine/EaseCurve.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float HalfPi = Pi / 2.0f;
constexpr float TwoPi = Pi * 2.0f;

// Four parabolas with the same steepness, meeting at 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75. Each later one is centred on its own interval and lifted so it peaks
// at 1 again: at its edge the second gives 0.25 + 0.75.
float OutBounce(float t)
{
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Amplitude below 1 is raised to 1; the phase shift follows from it.
float ElasticShift(float& amplitude, float period)
{
    // Besides returning the shift, this changes the caller's amplitude. A quarter period is what
    // the general formula gives for amplitude 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Picks the shift s where amplitude * sin(s * TwoPi / period) is 1, which makes the wave meet
    // the curve's resting value.
    return period / TwoPi * std::asin(1.0f / amplitude);
}

} // namespace

float EaseCurve::Evaluate(Ease ease, float t, float overshoot, float period)
{
    // Clamping keeps the square roots of the circular curves from going negative and lets the
    // exact comparisons with 0 and 1 below catch the ends.
    if (t <= 0.0f) {
        t = 0.0f;
    }
    if (t >= 1.0f) {
        t = 1.0f;
    }
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine: return std::sin(t * HalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    // The InOut curves double t and give each half of the time half of the range. At 0.75, t
    // becomes 1.5, then 0.5, and the result is -0.5 * (-0.75 - 1) = 0.875.
    case Ease::InOutQuad:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t;
        }
        t -= 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t;
        }
        // Now t runs from -1 to 0, so the cube climbs back to zero: 0.75 gives 0.5 * (-0.125 + 2)
        // = 0.9375. Even powers need the opposite sign, as in InOutQuart.
        t -= 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t * t;
        }
        t -= 2.0f;
        return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t * t * t;
        }
        t -= 2.0f;
        return 0.5f * (t * t * t * t * t + 2.0f);
    // The power is still 2^-10 at t = 0, so the start is returned as an exact 0. OutExpo needs the
    // same at its end.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
        }
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
        t *= 2.0f;
        if (t < 1.0f) {
            return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
        }
        t -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InElastic: {
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        const float p = period > 0.0f ? period : 0.3f;
        // A copy, because ElasticShift may raise it to 1.
        float a = overshoot;
        const float s = ElasticShift(a, p);
        t -= 1.0f;
        return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / p));
    }
    case Ease::OutElastic: {
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        const float p = period > 0.0f ? period : 0.3f;
        float a = overshoot;
        const float s = ElasticShift(a, p);
        return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / p) + 1.0f;
    }
    case Ease::InOutElastic: {
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        const float p = period > 0.0f ? period : 0.45f;
        float a = overshoot;
        const float s = ElasticShift(a, p);
        // t now runs from -1 to 1, growing the wave up to the middle and damping it after. Both
        // branches give 0.5 at t = 0, so they join.
        t = t * 2.0f - 1.0f;
        if (t < 0.0f) {
            return -0.5f * a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / p);
        }
        return 0.5f * a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / p) + 1.0f;
    }
    // Dips below zero first: with overshoot 1, t = 0.25 gives 0.0625 * (0.5 - 1) = -0.03125.
    // Overshoot 0 leaves a plain cubic.
    case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: t -= 1.0f; return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
    case Ease::InOutBack: {
        const float s = overshoot * 1.525f;
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * (t * t * ((s + 1.0f) * t - s));
        }
        t -= 2.0f;
        return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    // Both halves meet at 0.5, since InBounce(1) is 1 and OutBounce(0) is 0.
    case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // A value outside the enum behaves as Linear.
    return t;
}

} // namespace Engine
