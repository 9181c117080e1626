// Collider: the world shapes of spheres, boxes and capsules and the overlap of any two of them.
#include "platform/engine/Collider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {

// Builds world shapes from a collider's fields and its transform, and tests pairs of them for
// overlap. A sphere is a capsule whose segment ends coincide, so Overlap needs just three cases:
// two capsules, two boxes, or one of each. Tests with a capsule compare squared distance with
// squared radius and need no roots; two boxes are tested by separating axes. Both WorldShape
// methods start from placedShape and add the scaled sizes. Changes pass through ShapeChanged, and
// ShapeStamp then tells users that an earlier shape may be out of date.
float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Any value but 0 and 2 means the y axis. CapsuleCollider::WorldShape picks its scales by the same
// rule, and the two must stay in step.
Vector3 axisOf(int direction)
{
    switch (direction) {
    case 0: return Vector3::Right();
    case 2: return Vector3::Forward();
    default: return Vector3::Up();
    }
}

// Squared distance between the segments p1-q1 and p2-q2 (closest points by the clamped
// parameters of the two lines).
float segmentSegmentSqr(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2)
{
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    constexpr float tiny = 1e-12f;
    float s = 0.0f, t = 0.0f;
    // Segments of almost no length are treated as points, since the divisions below need a and e
    // above zero. Two spheres end here.
    if (a <= tiny && e <= tiny) {
        return Vector3::Dot(r, r);
    }
    if (a <= tiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= tiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments the denominator vanishes and no single closest pair exists, so
            // s starts at 0 and the steps below settle t and, if needed, s.
            s = denom > tiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // When t falls off the second segment it is pulled to the nearer end, and s must be
            // worked out anew, because the old s belonged to the unclamped t.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return Vector3::Dot(gap, gap);
}

// Squared distance from a point to the box of half extents h around the origin.
float pointBoxSqr(const Vector3& p, const Vector3& h)
{
    const auto out = [](float v, float half) {
        const float d = std::fabs(v) - half;
        return d > 0.0f ? d * d : 0.0f;
    };
    // Only the part beyond a face counts, so a point inside gives 0. For p = (3, 0, 0) and half
    // extents of 1 the result is 2 * 2 = 4.
    return out(p.x, h.x) + out(p.y, h.y) + out(p.z, h.z);
}

// Squared distance from a segment to the box (both in the box's frame). The distance along the
// segment is convex, so a ternary search finds its least value.
float segmentBoxSqr(const Vector3& a, const Vector3& b, const Vector3& h)
{
    float lo = 0.0f, hi = 1.0f;
    // Each pass keeps two thirds of the range; after 60 the rest is about 3e-11 of the segment,
    // finer than float can resolve near 1.
    for (int i = 0; i < 60; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (pointBoxSqr(Vector3::Lerp(a, b, m1), h) <= pointBoxSqr(Vector3::Lerp(a, b, m2), h)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    const float t = (lo + hi) * 0.5f;
    // The ends are measured as well, because the search only approaches 0 and 1.
    return std::min({pointBoxSqr(Vector3::Lerp(a, b, t), h), pointBoxSqr(a, h), pointBoxSqr(b, h)});
}

bool capsuleCapsule(const Collider::Shape& c1, const Collider::Shape& c2)
{
    const float reach = c1.radius + c2.radius;
    return segmentSegmentSqr(c1.a, c1.b, c2.a, c2.b) <= reach * reach;
}

bool capsuleBox(const Collider::Shape& capsule, const Collider::Shape& box)
{
    // Turning and shifting the capsule into the box's frame keeps lengths, so its radius can be
    // used unchanged.
    const Quaternion toLocal = box.rotation.Inverse();
    const Vector3 a = toLocal * (capsule.a - box.center);
    const Vector3 b = toLocal * (capsule.b - box.center);
    return segmentBoxSqr(a, b, box.halfExtents) <= capsule.radius * capsule.radius;
}

// Separating axes of two oriented boxes: the 3 + 3 face normals and their 9 cross products.
bool boxBox(const Collider::Shape& p, const Collider::Shape& q)
{
    const std::array<Vector3, 3> ua{p.rotation * Vector3::Right(), p.rotation * Vector3::Up(),
                                    p.rotation * Vector3::Forward()};
    const std::array<Vector3, 3> ub{q.rotation * Vector3::Right(), q.rotation * Vector3::Up(),
                                    q.rotation * Vector3::Forward()};
    const std::array<float, 3> ea{p.halfExtents.x, p.halfExtents.y, p.halfExtents.z};
    const std::array<float, 3> eb{q.halfExtents.x, q.halfExtents.y, q.halfExtents.z};
    const Vector3 t = q.center - p.center;
    const auto separated = [&](const Vector3& axis) {
        if (axis.SqrMagnitude() < 1e-10f) {
            return false; // parallel edges: the face axes decide
        }
        // Half the width of each box's shadow on the axis. The axis need not have unit length, as
        // both sides of the comparison grow with it alike.
        float ra = 0.0f, rb = 0.0f;
        for (size_t i = 0; i < 3; ++i) {
            ra += ea[i] * std::fabs(Vector3::Dot(ua[i], axis));
            rb += eb[i] * std::fabs(Vector3::Dot(ub[i], axis));
        }
        // Strictly greater, so boxes that just touch count as overlapping.
        return std::fabs(Vector3::Dot(t, axis)) > ra + rb;
    };
    for (size_t i = 0; i < 3; ++i) {
        if (separated(ua[i]) || separated(ub[i])) {
            return false;
        }
    }
    // The cross products find gaps between two skew edges, which no face normal reveals.
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            if (separated(Vector3::Cross(ua[i], ub[j]))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void Collider::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "isTrigger", isTrigger);
    Fields::Read(fields, "center", center);
    ShapeChanged();
}

// The stamp comes from Transform's source, which lets ShapeStamp compare it with the chain's stamp
// and take the newer.
void Collider::ShapeChanged() { shapeStamp = Transform::NextStamp(); }

uint64_t Collider::ShapeStamp() const { return std::max(shapeStamp, GetTransform().ChainStamp()); }

Bounds Collider::BoundsOf(const Shape& s)
{
    Bounds bounds;
    if (s.kind == Shape::Kind::Capsule) {
        // The box around both end spheres holds the whole capsule. Bounds takes a full size, hence
        // twice the radius.
        const Vector3 r{s.radius, s.radius, s.radius};
        bounds.SetMinMax(s.a - r, s.a + r);
        bounds.Encapsulate(Bounds(s.b, r * 2.0f));
        return bounds;
    }
    Vector3 reach;
    const Vector3 axes[3] = {s.rotation * Vector3::Right(), s.rotation * Vector3::Up(), s.rotation * Vector3::Forward()};
    const float half[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        // Each turned axis adds its absolute components. Half extents of 1 turned 45 degrees about
        // z reach about 1.41 in x and y and 1 in z.
        reach += Vector3(std::fabs(axes[i].x), std::fabs(axes[i].y), std::fabs(axes[i].z)) * half[i];
    }
    return Bounds(s.center, reach * 2.0f);
}

bool Collider::Overlap(const Shape& first, const Shape& second)
{
    using Kind = Shape::Kind;
    if (first.kind == Kind::Capsule && second.kind == Kind::Capsule) {
        return capsuleCapsule(first, second);
    }
    if (first.kind == Kind::Box && second.kind == Kind::Box) {
        return boxBox(first, second);
    }
    return first.kind == Kind::Capsule ? capsuleBox(first, second) : capsuleBox(second, first);
}

// Fills in kind, centre and rotation; the sizes are left to the caller, who needs the returned
// scale for them.
Collider::Shape Collider::placedShape(Shape::Kind kind, Vector3& scale) const
{
    const Transform& t = GetTransform();
    scale = t.LossyScale();
    Shape s;
    s.kind = kind;
    s.center = t.TransformPoint(center);
    s.rotation = t.Rotation();
    return s;
}

void SphereCollider::ReadFields(const nlohmann::ordered_json& fields)
{
    Collider::ReadFields(fields);
    Fields::Read(fields, "radius", radius);
    // The base call stamped before the radius was read, so the new radius needs a stamp of its
    // own.
    ShapeChanged();
}

Collider::Shape SphereCollider::WorldShape() const
{
    Vector3 scale;
    Shape s = placedShape(Shape::Kind::Capsule, scale);
    s.a = s.b = s.center;
    // Absolute values keep a mirrored object's radius positive: scale (1, -3, 2) turns 0.5 into
    // 1.5.
    s.radius = std::fabs(radius) * std::max(maxAbs(scale.x, scale.y), std::fabs(scale.z));
    return s;
}

void CapsuleCollider::ReadFields(const nlohmann::ordered_json& fields)
{
    Collider::ReadFields(fields);
    Fields::Read(fields, "radius", radius);
    Fields::Read(fields, "height", height);
    Fields::Read(fields, "direction", direction);
    ShapeChanged();
}

Collider::Shape CapsuleCollider::WorldShape() const
{
    Vector3 scale;
    Shape s = placedShape(Shape::Kind::Capsule, scale);
    const float along = direction == 0 ? scale.x : (direction == 2 ? scale.z : scale.y);
    const float across = direction == 0 ? maxAbs(scale.y, scale.z)
                                        : (direction == 2 ? maxAbs(scale.x, scale.y) : maxAbs(scale.x, scale.z));
    s.radius = std::fabs(radius) * across;
    // The height includes both round ends, so the radius comes off each half. Height 2 and radius
    // 0.5 leave 0.5 each way; height 1 leaves 0, a sphere.
    const float halfSegment = std::max(std::fabs(height * along) * 0.5f - s.radius, 0.0f);
    const Vector3 axis = s.rotation * axisOf(direction);
    s.a = s.center - axis * halfSegment;
    s.b = s.center + axis * halfSegment;
    return s;
}

} // namespace engine
