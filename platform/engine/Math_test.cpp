// Tests of the smooth-damp step against hand-computed values, and of the interpolation and random ball points it is used with.
#include "platform/engine/Math.h"

#include <gtest/gtest.h>

#include "platform/engine/Random.h"

namespace engine::math_test {
namespace {

// T = 0.2 s, dt = 1/30 s: omega 10, x 1/3, e = 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.71665561.
constexpr float T = 0.2f;
constexpr float Dt = 1.0f / 30.0f;

TEST(SmoothDamp, AFloatFollowsTheSpringAndNeverPassesItsTarget)
{
    float velocity = 0;
    float x = Mathf::SmoothDamp(0.0f, 1.0f, velocity, T, Dt);
    EXPECT_NEAR(x, 0.04445919f, 1e-6f);
    EXPECT_NEAR(velocity, 2.38885202f, 1e-5f);
    x = Mathf::SmoothDamp(x, 1.0f, velocity, T, Dt);
    EXPECT_NEAR(x, 0.14400790f, 1e-6f);
    EXPECT_NEAR(velocity, 3.42396840f, 1e-5f);

    // A step that would overshoot stops on the target with no velocity left.
    velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.9f, 1.0f, velocity, T, Dt), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Smooth times below 0.0001 s count as 0.0001 s: practically a jump.
    velocity = 0;
    const float jump = Mathf::SmoothDamp(-5.0f, 3.0f, velocity, 0.0f, Dt);
    EXPECT_NEAR(jump, 3.0f, 1e-3f);
    EXPECT_LE(jump, 3.0f);
}

TEST(SmoothDamp, AVectorFollowsTheSameSpringOnEachAxisAndStopsAtItsTarget)
{
    Vector3 velocity;
    const Vector3 target{1, -2, 0};
    Vector3 p = Vector3::SmoothDamp(Vector3::Zero(), target, velocity, T, Dt);
    EXPECT_NEAR(p.x, 0.04445919f, 1e-6f);
    EXPECT_NEAR(p.y, -0.08891838f, 1e-6f);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_NEAR(velocity.x, 2.38885202f, 1e-5f);
    EXPECT_NEAR(velocity.y, -4.77770404f, 1e-5f);
    p = Vector3::SmoothDamp(p, target, velocity, T, Dt);
    EXPECT_NEAR(p.x, 0.14400790f, 1e-6f);
    EXPECT_NEAR(p.y, -0.28801580f, 1e-6f);

    velocity = {50, 0, 0};
    EXPECT_EQ(Vector3::SmoothDamp({0.95f, -2, 0}, target, velocity, T, Dt), target);
    EXPECT_EQ(velocity, Vector3::Zero());
}

TEST(Slerp, EndsExactlyAtItsEndAndTakesTheShorterWay)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    // The same end written with the other sign still turns by 45 degrees, not the long way.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
}

TEST(RandomBall, PointsLieInsideTheUnitBallAndRepeatForASeed)
{
    Random::InitState(7);
    Vector3 first[20];
    for (Vector3& p : first) {
        p = Random::InsideUnitSphere();
        EXPECT_LE(p.SqrMagnitude(), 1.0f);
    }
    Random::InitState(7);
    for (const Vector3& p : first) {
        EXPECT_EQ(Random::InsideUnitSphere(), p);
    }
}

} // namespace
} // namespace engine::math_test
