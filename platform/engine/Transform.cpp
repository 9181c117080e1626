// Local and world placement of a scene object.
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// Derives world placement on demand by recursing up the parent chain; nothing is cached, so a
// getter on a deep object walks to the root. The world setters convert into the parent's space and
// store through assign, which takes a new stamp when bits change. Division by a zero scale yields
// 0, so no infinity enters a stored position.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
} // namespace

Transform* Transform::Parent() const
{
    GameObject* p = owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(const Vector3& local) const
{
    return Rotation() * Vector3::Scale(LossyScale(), local) + Position();
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    Vector3 d = Rotation().Inverse() * (world - Position());
    Vector3 s = LossyScale();
    return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

Vector3 Transform::Position() const
{
    const Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world)
{
    // Under an unrotated parent at (10,0,0) with scale 2, world (14,0,0) is stored as local
    // (2,0,0).
    const Transform* p = Parent();
    assign(localPosition, p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const
{
    const Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world)
{
    const Transform* p = Parent();
    assign(localRotation, p ? p->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const
{
    const Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

uint64_t Transform::ChainStamp() const
{
    // A change to an ancestor leaves this stamp alone, hence the walk.
    uint64_t newest = stamp;
    for (const Transform* p = Parent(); p; p = p->Parent()) {
        newest = std::max(newest, p->stamp);
    }
    return newest;
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up)
{
    Vector3 dir = worldTarget - Position();
    // A target at this very position gives no direction, so the rotation stays.
    if (dir.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(dir, up));
    }
}

} // namespace engine
