// Slerp: the spherical interpolation of two rotations.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

// From a to b, t clamped to 0..1, along the shorter way.
inline Quaternion Slerp(const Quaternion& a, Quaternion b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Quaternion::Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (d < 0.9995f) {
        const float theta = std::acos(std::min(d, 1.0f));
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    const Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float n = std::sqrt(Quaternion::Dot(q, q));
    return n > 0.0f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::Identity();
}

} // namespace engine
