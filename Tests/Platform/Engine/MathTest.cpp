/*
 * Checks the quaternion, vector, scalar and rectangle helpers against values worked out by hand.
 * Angles are in degrees and the axes are left-handed: x right, y up, z forward. Most rotations are
 * judged by what they do to a vector, since q and -q are different numbers for the same turn.
 */
#include "Platform/Engine/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The tolerance applies to each component on its own, not to the distance between the points.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(MathQuaternion, RotatesVectorsAboutEachAxisLeftHanded)
{
    struct Case {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // A quarter turn about up takes forward to right and right to back, clockwise when seen from
    // above. The half turn flips the signs of x and z and leaves y at 2.
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::up()), Vector3::right(), Vector3::back()},
        {Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        {Quaternion::AngleAxis(90, Vector3::right()), Vector3::forward(), Vector3::down()},
        {Quaternion::AngleAxis(90, Vector3::forward()), Vector3::right(), Vector3::up()},
        {Quaternion::Euler(0, 180, 0), Vector3{1, 2, 3}, Vector3{-1, 2, -3}},
        {Quaternion::identity(), Vector3{1, 2, 3}, Vector3{1, 2, 3}},
    };
    for (const auto& c : cases) {
        ExpectNear(c.expected, c.rotation * c.input);
    }
}

TEST(MathQuaternion, EulerAppliesZThenXThenY)
{
    // In a product the rightmost rotation acts first, so this turns 10 about z, then 20 about x,
    // then 30 about y. Euler takes the same angles in x, y, z order.
    const Quaternion composed = Quaternion::AngleAxis(30, Vector3::up()) * Quaternion::AngleAxis(20, Vector3::right()) *
                                Quaternion::AngleAxis(10, Vector3::forward());
    const Vector3 v{0.3f, -0.7f, 1.1f};
    ExpectNear(composed * v, Quaternion::Euler(20, 30, 10) * v);
}

TEST(MathQuaternion, EulerAnglesRoundTrip)
{
    // Angles are expected back in the range from 0 up to 360, so an x of -60 has to be given as
    // 300. An x of 90 is left out, as y and z are not unique there.
    const Vector3 cases[] = {
        {0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 0, 0}, {0, 0, 270}, {300, 200, 100}, {80, 359, 1},
    };
    for (const auto& angles : cases) {
        // Plain differences are compared, so an angle of 0 that came back as 359.9999 would fail.
        ExpectNear(angles, Quaternion::Euler(angles).eulerAngles(), 1e-3f);
    }
}

TEST(MathQuaternion, EulerAnglesAtGimbalLockKeepTheRotation)
{
    // With x at 90 the y and z turns share one axis, so 40 and 25 cannot be recovered separately.
    // The test therefore compares the rotation's effect and not the angles.
    const Quaternion q = Quaternion::Euler(90, 40, 25);
    const Vector3 v{0.2f, 0.5f, -0.9f};
    ExpectNear(q * v, Quaternion::Euler(q.eulerAngles()) * v, 1e-4f);
}

TEST(MathQuaternion, InverseUndoesTheRotation)
{
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    const Vector3 v{4, -5, 6};
    ExpectNear(v, Quaternion::Inverse(q) * (q * v), 1e-4f);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
}

TEST(MathQuaternion, LookRotationFacesForward)
{
    // Straight up is the awkward case: it is parallel to the up direction, so that gives no
    // sideways axis, yet the result must still face the right way.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {-3, 0.5f, 2}};
    for (const auto& d : directions) {
        ExpectNear(d.normalized(), Quaternion::LookRotation(d) * Vector3::forward());
    }
    // Up stays upright when the forward is level.
    ExpectNear(Vector3::up(), Quaternion::LookRotation(Vector3{1, 0, 1}) * Vector3::up());
    // A zero vector has no direction to face, so the answer is no rotation.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(MathQuaternion, SlerpHalfwayAndClamped)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
    // A factor above 1 stops at the end instead of turning on to 180 degrees.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_NEAR(90.0f, Quaternion::Angle(a, b), 1e-3f);
}

TEST(MathQuaternion, FromToRotationTurnsOneDirectionOntoAnother)
{
    // The second pair is exactly opposite: its cross product is zero and names no axis, so another
    // perpendicular one has to serve. The third pair is not of unit length, which must not matter.
    const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 2, 3}, {-2, 0, 1}}};
    for (const auto& p : pairs) {
        ExpectNear(p[1].normalized(), Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized());
    }
}

TEST(MathVector, Operations)
{
    EXPECT_FLOAT_EQ(5.0f, (Vector3{3, 4, 0}).magnitude());
    ExpectNear({0.6f, 0.8f, 0}, (Vector3{3, 4, 0}).normalized());
    // A vector this short gives zero rather than being blown up to unit length.
    ExpectNear(Vector3::zero(), (Vector3{1e-7f, 0, 0}).normalized());
    ExpectNear({0, 0, 1}, Vector3::Cross(Vector3::right(), Vector3::up()));
    EXPECT_FLOAT_EQ(32.0f, Vector3::Dot({1, 2, 3}, {4, 5, 6}));
    ExpectNear({1, 0, 0}, Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 1));
    // A full step from 9.5 would land on 10.5; the move stops at the target.
    ExpectNear({10, 0, 0}, Vector3::MoveTowards({9.5f, 0, 0}, {10, 0, 0}, 1));
    ExpectNear({5, 0, 0}, Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 0.5f));
    ExpectNear({10, 0, 0}, Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 3));
    EXPECT_FLOAT_EQ(90.0f, Vector3::Angle(Vector3::up(), Vector3::right()));
    EXPECT_FLOAT_EQ(5.0f, Vector2::Distance({0, 0}, {3, 4}));
    EXPECT_TRUE((Vector2{1, 2} + Vector2{3, 4}) == (Vector2{4, 6}));
    // The conversion is implicit and drops z.
    const Vector2 flat = Vector3{1, 2, 3};
    EXPECT_TRUE(flat == (Vector2{1, 2}));
}

TEST(MathMathf, Helpers)
{
    struct Case {
        float actual;
        float expected;
    };
    // Some edges: InverseLerp over an empty span gives 0 instead of dividing by it, and Sign(0) is
    // 1. SmoothStep at 0.25 is 0.25 * 0.25 * (3 - 0.5) = 0.15625 of 10, so 1.5625. DeltaAngle
    // takes the short way, 20 rather than -340, and PingPong climbs to 3 and comes back to 2.
    const Case cases[] = {
        {Mathf::Clamp(5.0f, 0.0f, 3.0f), 3},
        {Mathf::Clamp(-1.5f, 0.0f, 3.0f), 0},
        {Mathf::Clamp01(0.25f), 0.25f},
        {Mathf::Lerp(2, 4, 0.5f), 3},
        {Mathf::Lerp(2, 4, -1), 2},
        {Mathf::InverseLerp(2, 4, 3), 0.5f},
        {Mathf::InverseLerp(2, 2, 3), 0},
        {Mathf::Sign(0), 1},
        {Mathf::Sign(-0.1f), -1},
        {Mathf::MoveTowards(0, 10, 3), 3},
        {Mathf::MoveTowards(9, 10, 3), 10},
        {Mathf::MoveTowards(0, -10, 3), -3},
        {Mathf::SmoothStep(0, 10, 0.5f), 5},
        {Mathf::SmoothStep(0, 10, 0.25f), 1.5625f},
        {Mathf::DeltaAngle(350, 10), 20},
        {Mathf::Repeat(7, 3), 1},
        {Mathf::PingPong(4, 3), 2},
        {Mathf::Rad2Deg * Mathf::PI, 180},
        {Mathf::Deg2Rad * 90, Mathf::PI / 2},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FLOAT_EQ(cases[i].expected, cases[i].actual) << "case " << i;
    }
    EXPECT_EQ(3, Mathf::Clamp(5, 0, 3));
    // Rounding halves away from zero would give -3 here.
    EXPECT_EQ(-2, Mathf::RoundToInt(-2.5f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathRect, ContainsAndOverlaps)
{
    // Given as x, y, width and height, so it spans 10 to 110 and 20 to 70. The low edges belong to
    // it and the high ones do not, which is why x = 110 is outside and a rectangle that starts
    // there does not overlap.
    const Rect r{10, 20, 100, 50};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({109.9f, 69.9f}));
    EXPECT_FALSE(r.Contains({110, 30}));
    EXPECT_TRUE(r.Overlaps({100, 60, 20, 20}));
    EXPECT_FALSE(r.Overlaps({110, 20, 5, 5}));
    EXPECT_TRUE(r.center() == (Vector2{60, 45}));
}

} // namespace
} // namespace Engine
