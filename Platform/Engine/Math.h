/*
 * Supplies the scalar helpers, vectors, quaternion rotations and rectangle that the engine's
 * geometry is written with. The types are plain values with public fields and share no mutable
 * state, and apart from Normalize and the compound assignments their operations return new values.
 * The larger types build on the smaller: quaternion code relies on Vector3 cross products and on
 * Mathf for clamping. Vectors too short to normalise become zero, and the rotation builders test
 * for that zero and answer with identity. Rotating a vector assumes a unit quaternion, so the
 * builders and blends produce normalised ones up to rounding.
 */
#pragma once

// Small value types for positions, directions and rotations. The world is left-handed with +Y up
// and +Z forward; Euler angles are degrees, applied Z first, then X, then Y.

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float, as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    // A comparison with NaN is false, so the second argument wins: Min(NaN, 1) gives 1, but Min(1,
    // NaN) gives NaN.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    static float Round(float v) { return std::nearbyint(v); } // halves go to even
    // The floor comes before the cast because a cast alone truncates towards zero: -1.5 must give
    // -2, not -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Halves go to the even neighbour under the default rounding mode: 0.5 gives 0, 1.5 gives 2
    // and 2.5 gives 2.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

    // The lower bound is tested first, so it wins if the bounds are swapped: Clamp(5, 10, 0) gives
    // 10. NaN fails both tests and passes through.
    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    // Never negative zero: zero counts as positive.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of dividing by zero. Descending ranges work too: for a = 20, b =
    // 10, v = 15 the result is -5 / -10 = 0.5.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

    static bool Approximately(float a, float b)
    {
        // The tolerance grows with the larger magnitude, to about 0.001 around 1000. The tiny
        // floor keeps it above zero, so that 0 and 0 pass the strict comparison.
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    static float MoveTowards(float current, float target, float maxDelta)
    {
        // Landing on the target when it is within reach prevents overshoot: from 9 to 10 with a
        // step of 3 gives 10, not 12. A negative maxDelta moves away from the target.
        if (std::fabs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }

    static float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        // The curve 3t² - 2t³ has zero slope at both ends. At t = 0.25 it gives 0.15625, so from 0
        // to 10 the result is 1.5625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Floor makes negative input wrap upwards, where fmod would keep the sign: Repeat(-30, 360) is
    // -30 + 360 = 330. The clamp catches rounding that lands just outside the range, so the result
    // can equal length.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length)
    {
        // One full cycle is there and back, hence twice the length; the next line folds the second
        // half down. With length 2, t = 3 gives 2 - |3 - 2| = 1.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target)
    {
        // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, which the next line
        // turns into -20.
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    // The result is not wrapped back into a circle: going from 350 to 10 ends at 370.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
};

// Vector2 and Vector3 convert into each other, so one must be declared ahead of the other.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Dropping z, as the engine does when a position is used on the screen plane.
    constexpr Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const
    {
        const float m = magnitude();
        // Very short vectors become exactly zero, because dividing by a tiny length would magnify
        // rounding noise.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    void Normalize() { *this = normalized(); }

    Vector2& operator+=(const Vector2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator/=(float s)
    {
        x /= s;
        y /= s;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Equal within a small distance, so positions computed two ways compare equal.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // Values of t outside 0 to 1 extrapolate past the ends; Lerp clamps t first.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        const Vector2 delta = target - current;
        const float distance = delta.magnitude();
        // The zero test still matters when maxDistanceDelta is negative: it prevents 0 / 0 when
        // both points coincide.
        if (distance <= maxDistanceDelta || distance == 0.0f) {
            return target;
        }
        // Dividing first gives a unit direction. From (0, 0) to (3, 4) the distance is 5, so a
        // step of 2.5 reaches (1.5, 2).
        return current + delta / distance * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        const float m = v.magnitude();
        // Shorter vectors come back untouched, so with a non-negative maxLength a zero vector is
        // not divided by its own length.
        return m > maxLength ? v / m * maxLength : v;
    }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected; z stays 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const
    {
        const float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }
    void Normalize() { *this = normalized(); }

    Vector3& operator+=(const Vector3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Equal within a small distance, so positions computed two ways compare equal.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments negates the result. Here right × up is forward
    // and up × forward is right, which LookRotation depends on.
    static Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        const Vector3 delta = target - current;
        const float distance = delta.magnitude();
        if (distance <= maxDistanceDelta || distance == 0.0f) {
            return target;
        }
        return current + delta / distance * maxDistanceDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        const float m = v.magnitude();
        return m > maxLength ? v / m * maxLength : v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        const float sqr = onNormal.sqrMagnitude();
        // Dividing by the squared length means onNormal need not be a unit vector: projecting (2,
        // 3, 0) on (0, 5, 0) gives a factor of 15 / 25 and the result (0, 3, 0). Epsilon is the
        // smallest positive float, so the test catches just a squared length of zero.
        return sqr < Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / sqr);
    }
    // What remains is at right angles to the normal: (2, 3, 0) against +Y leaves (2, 0, 0). A zero
    // normal leaves v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to)
    {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

// Defined down here because reading v.x and v.y needs the complete Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// A rotation stored as (x, y, z) = axis * sin(half angle) and w = cos(half angle). The default is
// the identity, not all zeros.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Combines two rotations: a * b applies b first and then a, so the order cannot be swapped in
    // general.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    // Rotates v by a unit quaternion using two cross products instead of the full q * v *
    // inverse(q). For 90 degrees about +Y, forward gives t = (1.414, 0, 0), and the sum (0, 0, 1)
    // + (1, 0, 0) + (0, 0, -1) is right.
    friend Vector3 operator*(Quaternion q, Vector3 v)
    {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }

    // Nearly the same orientation. q and -q compare unequal even though they rotate alike.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    Quaternion normalized() const
    {
        const float m = std::sqrt(Dot(*this, *this));
        // A zero quaternion names no rotation, so it becomes the identity instead of a division by
        // zero.
        return m < Mathf::Epsilon ? identity() : Quaternion{x / m, y / m, z / m, w / m};
    }
    void Normalize() { *this = normalized(); }

    static Quaternion AngleAxis(float angleDegrees, Vector3 axis)
    {
        const Vector3 n = axis.normalized();
        // A zero or very short axis was normalised to exactly zero above, so there is no direction
        // to turn about.
        if (n.sqrMagnitude() == 0.0f) {
            return identity();
        }
        // Dividing by 360 rather than 180 converts to radians and halves the angle in one step.
        // For 90 degrees, sine and cosine of the half angle are both about 0.7071.
        const double half = static_cast<double>(angleDegrees) * (3.14159265358979323846 / 360.0);
        const float s = static_cast<float>(std::sin(half));
        return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
    }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees)
    {
        // The rightmost factor acts first, so the product is written in the reverse of the Z, X, Y
        // order in which the turns apply.
        return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
               AngleAxis(zDegrees, Vector3::forward());
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    static Quaternion Inverse(Quaternion q)
    {
        const float sqr = Dot(q, q);
        if (sqr < Mathf::Epsilon) {
            return identity();
        }
        // The conjugate divided by the squared length is a true inverse even for a quaternion that
        // is not of unit length.
        return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
    }

    // Degrees, each in [0, 360).
    Vector3 eulerAngles() const
    {
        const double qx = x, qy = y, qz = z, qw = w;
        // This is the rotation matrix entry equal to minus the sine of the X angle. Rounding can
        // carry it past 1, so it is clamped before asin.
        const double m12 = 2.0 * (qy * qz - qx * qw);
        const double sx = std::clamp(-m12, -1.0, 1.0);
        double ex = std::asin(sx);
        double ey = 0.0;
        double ez = 0.0;
        // The limit lies about 0.06 degrees from straight up or down. Beyond it both arguments of
        // each atan2 approach zero, and yaw and roll can no longer be told apart.
        if (std::fabs(sx) < 0.9999995) {
            ey = std::atan2(2.0 * (qx * qz + qy * qw), 1.0 - 2.0 * (qx * qx + qy * qy));
            ez = std::atan2(2.0 * (qx * qy + qz * qw), 1.0 - 2.0 * (qx * qx + qz * qz));
        } else {
            // Gimbal lock: roll folds into yaw.
            ex = sx > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
            // Roll stays 0 and yaw takes up the combined turn: Euler(90, 30, 10) comes back as
            // about (90, 20, 0), an equal rotation with different angles.
            ey = std::atan2(-2.0 * (qx * qz - qy * qw), 1.0 - 2.0 * (qy * qy + qz * qz));
        }
        return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
    }

    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t)
    {
        float cosTheta = Dot(a, b);
        // q and -q are the same rotation, so flipping b when the dot product is negative makes the
        // blend take the shorter way round.
        if (cosTheta < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            cosTheta = -cosTheta;
        }
        float wa = 1.0f - t;
        float wb = t;
        // For nearly equal rotations sinTheta approaches zero, so the linear weights are kept.
        // Otherwise, rotations 90 degrees apart have theta = 45 degrees, and at t = 0.5 both
        // weights are about 0.541.
        if (cosTheta < 0.9995f) {
            const float theta = std::acos(cosTheta);
            const float sinTheta = std::sin(theta);
            wa = std::sin((1.0f - t) * theta) / sinTheta;
            wb = std::sin(t * theta) / sinTheta;
        }
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
            .normalized();
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // Blends the components in a straight line and renormalises. This avoids the trigonometry of
    // Slerp, but the turning speed is not constant over t.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t)
    {
        t = Mathf::Clamp01(t);
        const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
        return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                          a.w + (b.w * sign - a.w) * t}
            .normalized();
    }

    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b)
    {
        // The absolute value treats q and -q as one rotation, and the cap at 1 keeps acos in its
        // domain.
        const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        // The dot product is the cosine of half the angle, hence the doubling. Rotations closer
        // than roughly 0.16 degrees report exactly 0, which RotateTowards takes as arrived.
        return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }

    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
    {
        const float angle = Angle(from, to);
        // Returning the target at angle 0 also avoids dividing by it. With 90 degrees to go and a
        // step of 30, t is 1/3; the cap at 1 prevents overshoot.
        return angle == 0.0f ? to : SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
    }

    static Quaternion FromToRotation(Vector3 from, Vector3 to)
    {
        const Vector3 f = from.normalized();
        const Vector3 t = to.normalized();
        if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) {
            return identity();
        }
        // For unit vectors this is the turning axis, with the sine of the angle as its length.
        // From forward to right it is (0, 1, 0), giving 90 degrees about +Y.
        Vector3 axis = Vector3::Cross(f, t);
        // A near-zero cross product means the directions are parallel or opposite; the sign of the
        // dot product tells which.
        if (axis.sqrMagnitude() < 1e-12f) {
            if (Vector3::Dot(f, t) > 0.0f) {
                return identity();
            }
            // Opposite directions: any axis at right angles will do.
            axis = Vector3::Cross(f, Vector3::right());
            // The first choice fails when f itself runs along the X axis; +Y is then at right
            // angles to it.
            if (axis.sqrMagnitude() < 1e-12f) {
                axis = Vector3::Cross(f, Vector3::up());
            }
            return AngleAxis(180.0f, axis);
        }
        return AngleAxis(Vector3::Angle(f, t), axis);
    }

    // Rotation whose +Z faces `forward` and whose +Y leans towards `up`. A zero forward gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up())
    {
        const Vector3 f = forward.normalized();
        if (f.sqrMagnitude() == 0.0f) {
            return identity();
        }
        // The right-hand axis of the new frame: facing +X with +Y up it is (0, 0, -1). The up
        // vector need not be perpendicular to forward.
        Vector3 r = Vector3::Cross(up, f);
        // With up parallel to forward, or zero, there is no right-hand axis, so the shortest turn
        // from +Z is used and the roll is whatever that gives.
        if (r.sqrMagnitude() < 1e-12f) {
            return FromToRotation(Vector3::forward(), f);
        }
        r = r.normalized();
        // Already of unit length, because f and r are perpendicular unit vectors. This replaces
        // the caller's up with one that fits the frame exactly.
        const Vector3 u = Vector3::Cross(f, r);
        return FromBasis(r, u, f);
    }

private:
    static float WrapDegrees(double radians)
    {
        double d = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
        // The result of fmod keeps the sign of its input, so -10 degrees is lifted to 350 here.
        if (d < 0.0) {
            d += 360.0;
        }
        const float out = static_cast<float>(d);
        // A tiny negative angle becomes a double just under 360 that can round up to 360.0f;
        // returning 0 keeps the range half-open.
        return out >= 360.0f ? 0.0f : out;
    }

    // Columns r, u, f of an orthonormal rotation matrix.
    static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f)
    {
        // Names are row then column, so m10 is the y part of the first column.
        const float m00 = r.x, m10 = r.y, m20 = r.z;
        const float m01 = u.x, m11 = u.y, m21 = u.z;
        const float m02 = f.x, m12 = f.y, m22 = f.z;
        const float trace = m00 + m11 + m22;
        Quaternion q;
        // Each branch divides by four times one component, and the tests choose one that is not
        // close to zero. The identity has trace 3, so s = 4 and w = 1. A half turn about Y has
        // diagonal (-1, 1, -1) and trace -1, so the m11 branch gives s = 4 and y = 1.
        if (trace > 0.0f) {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        // Removes the small length error left by rounding in the three axes.
        return q.normalized();
    }
};

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    // Width and height may be negative, so the edges are sorted on each call: x = 5 with width -3
    // spans 2 to 5.
    float xMin() const { return std::min(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float xMax() const { return std::max(x, x + width); }
    float yMax() const { return std::max(y, y + height); }
    // Returns the stored corner, which differs from (xMin, yMin) when a size is negative.
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool Overlaps(const Rect& o) const
    {
        // Strict comparisons mean that rectangles sharing just an edge do not overlap, such as x
        // from 0 to 2 beside x from 2 to 4. This agrees with the exclusive maximum edges in
        // Contains.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    friend bool operator==(const Rect& a, const Rect& b)
    {
        // Compares the stored fields exactly, with no tolerance as the vectors have. Two
        // rectangles covering the same area, one of them with a negative width, are unequal.
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace Engine
