// Small vector, quaternion and colour math for scene objects, in single precision.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Supplies the value types and arithmetic that scene objects use for position, rotation and
// colour. The scalar helpers come first because the vector and quaternion code builds on them for
// clamping and degree conversion. Angles go in and come out in degrees and are turned to radians
// only around the trigonometric calls. Operations return new values, apart from the compound
// assignments and the spring steps, which update the caller's velocity.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float.
    static constexpr float Epsilon = 1.40129846e-45f;

    // A NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // The clamped t rules out extrapolation: Lerp(10, 20, 1.5) is 20.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static bool Approximately(float a, float b)
    {
        // The tolerance is a millionth of the larger magnitude, so 1000000 and 1000000.5 match
        // while 0 and 1e-7 do not. The Epsilon term lets zero equal zero, since the comparison is
        // strict.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // The critically damped spring step toward target over smoothTime (at least 0.0001 s), with
    // the velocity carried between frames; it never passes the target. No speed limit applies.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
    {
        // The floor keeps the division below from dividing by zero.
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // The polynomial approximates exp(x), so e is the decay over this step. From 0 toward 10
        // at rest, with smoothTime 1 and deltaTime 0.5, x is 1 and e about 0.368; the result is
        // about 2.63 and the velocity about 7.37.
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = current - target;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * e;
        float output = target + (change + temp) * e;
        // Both factors share a sign only if the output lies beyond the target as seen from the
        // start. The velocity is cleared too, or the next step would carry on past it.
        if ((target - current) * (output - target) > 0.0f) {
            output = target;
            velocity = 0.0f;
        }
        return output;
    }
    // Degrees wrapped into [0, 360).
    static float Repeat360(float deg)
    {
        // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below, while 450 gives
        // 90.
        float r = std::fmod(deg, 360.0f);
        return r < 0.0f ? r + 360.0f : r;
    }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Compares components exactly; for computed values a tolerance such as Mathf::Approximately is
    // needed.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    Vector3 Normalized() const
    {
        float m = Magnitude();
        // Vectors of length 1e-5 or less give zero rather than a direction made of rounding noise;
        // LookRotation tests for that zero.
        return m > 1e-5f ? *this / m : Zero();
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
    {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // The spring step of Mathf::SmoothDamp on each axis; the overshoot test is on the whole vector.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime)
    {
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const Vector3 change = current - target;
        const Vector3 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * e;
        Vector3 output = target + (change + temp) * e;
        // A positive dot product means the step went beyond the target along the line of travel;
        // all three axes then snap together.
        if (Dot(target - current, output - target) > 0.0f) {
            output = target;
            velocity = Zero();
        }
        return output;
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta)
    {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The zero test matters when maxDelta is negative: the first test then fails even at the
        // target, and the division below would be by zero. From (0, 0, 0) toward (10, 0, 0) with
        // maxDelta 3 the result is (3, 0, 0).
        if (m <= maxDelta || m == 0.0f) {
            return target;
        }
        return current + d / m * maxDelta;
    }
};

// A rotation, the identity by default. Rotating vectors, inverting and measuring angles assume
// unit length, which the constructor does not enforce.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    constexpr bool operator==(const Quaternion&) const = default;

    // The product applies the right-hand rotation first, then the left-hand one; swapping the
    // operands generally gives another rotation.
    constexpr Quaternion operator*(const Quaternion& q) const
    {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(const Vector3& v) const
    {
        // v' = q v q*, expanded.
        Vector3 u{x, y, z};
        // For 90 degrees about y and v = (0, 0, 1), t is about (1.414, 0, 0); t * w adds (1, 0, 0)
        // and the last cross product (0, 0, -1), leaving (1, 0, 0).
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Negating the vector part alone inverts only a unit quaternion, as there is no division by
    // the squared length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(const Quaternion& a, const Quaternion& b)
    {
        // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
        // pushing acos out of its domain.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        // The dot product is the cosine of half the angle, hence the doubling. Differences below
        // about 0.16 degrees read as 0.
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }

    // Spherical interpolation along the shorter arc, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, const Quaternion& b, float t)
    {
        t = Mathf::Clamp01(t);
        if (t == 1.0f) {
            return b;
        }
        float dot = Dot(a, b);
        // Negating a leaves its rotation unchanged but puts it on b's side, so the blend takes the
        // shorter arc.
        if (dot < 0.0f) {
            a = {-a.x, -a.y, -a.z, -a.w};
            dot = -dot;
        }
        float wa = 1.0f - t;
        float wb = t;
        // Close to 1 the sine of theta nears zero and the division would be unstable, so the
        // linear weights stay. They shorten the result slightly, which the normalisation below
        // corrects.
        if (dot < 0.9995f) {
            const float theta = std::acos(dot);
            const float s = std::sin(theta);
            wa = std::sin((1.0f - t) * theta) / s;
            wb = std::sin(t * theta) / s;
        }
        Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
        const float n = std::sqrt(Dot(q, q));
        return n > 0.0f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : b;
    }

    static Quaternion AngleAxis(float degrees, const Vector3& axis)
    {
        Vector3 n = axis.Normalized();
        float half = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // Rotation about z, then x, then y (degrees), the usual order for scene objects.
    static Quaternion Euler(float ex, float ey, float ez)
    {
        // The rightmost factor acts first. EulerAngles undoes exactly this order, so the two must
        // change together.
        return AngleAxis(ey, Vector3::Up()) * AngleAxis(ex, Vector3::Right()) * AngleAxis(ez, Vector3::Forward());
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    // Euler angles in degrees, each in [0, 360), such that Euler(result) gives this rotation.
    Vector3 EulerAngles() const
    {
        float sinX = 2.0f * (w * x - y * z);
        float ex, ey, ez;
        // At a pitch of 90 degrees y and z turn about the same line, so only their combination can
        // be recovered: Euler(90, 30, 10) reads back as about (90, 20, 0).
        if (std::fabs(sinX) >= 0.99999f) {
            // Gimbal lock: put the whole turn into y.
            ex = std::copysign(90.0f, sinX);
            ey = 2.0f * std::atan2(y, w) * Mathf::Rad2Deg;
            ez = 0.0f;
        } else {
            ex = std::asin(sinX) * Mathf::Rad2Deg;
            ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
            ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        }
        return {Mathf::Repeat360(ex), Mathf::Repeat360(ey), Mathf::Repeat360(ez)};
    }
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up())
    {
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() == 0.0f) {
            return Identity();
        }
        Vector3 r = Vector3::Cross(up, f).Normalized();
        // Forward is parallel to up, so their cross product gives no sideways axis. Looking along
        // (0, 1, 0) with the default up takes this path.
        if (r.SqrMagnitude() == 0.0f) {
            r = Vector3::Right();
        }
        Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix columns r, u, f to quaternion.
        float trace = r.x + u.y + f.z;
        Quaternion q;
        // Each branch divides by a component known to be well away from zero. A half turn about y
        // has trace -1 and u.y = 1, so the third branch runs with s = 4 and gives (0, 1, 0, 0).
        if (trace > 0.0f) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        } else if (r.x > u.y && r.x > f.z) {
            float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
            q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
            q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
        }
        return q;
    }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

// Alpha defaults to 1, so a default colour equals Black(), not Clear().
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace engine
