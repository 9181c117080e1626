// An axis-aligned box given by its centre and size, as meshes and renderers report their extent.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

struct Bounds {
    Vector3 Center;
    Vector3 Size;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : Center(center), Size(size) {}
    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 Extents() const { return Size * 0.5f; }
    constexpr Vector3 Min() const { return Center - Extents(); }
    constexpr Vector3 Max() const { return Center + Extents(); }
    void SetMinMax(const Vector3& min, const Vector3& max)
    {
        Size = max - min;
        Center = min + Size * 0.5f;
    }

    // Grows the box (never shrinks it) so that it also holds the point or the other box.
    void Encapsulate(const Vector3& point)
    {
        Vector3 lo = Min(), hi = Max();
        SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
                  {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
    }
    void Encapsulate(const Bounds& other)
    {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    bool Contains(const Vector3& p) const
    {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

} // namespace engine
