// The position, rotation and scale of a scene object, local to its parent and in the world.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner; }
    Transform* Parent() const;

    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& v) { assign(localPosition, v); }
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q) { assign(localRotation, q); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& v) { assign(localScale, v); }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // The world scale, as the product of the local scales up the chain.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation * Quaternion::Euler(eulerDegrees)); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3::Up());

    // Change stamps: every change of a local value (and a move to another parent) takes a new stamp
    // from one counter, so that the newest stamp up the parent chain tells whether the world
    // placement may have changed since a stamp was read.
    static uint64_t NextStamp() { return ++stampCounter; }
    uint64_t Stamp() const { return stamp; }
    // The newest stamp of this transform and its ancestors.
    uint64_t ChainStamp() const;
    // Marks the placement as changed (a local value or the parent).
    void Touch() { stamp = NextStamp(); }

private:
    // Sets a local value; a new stamp only when its bits change (so -0 and 0 differ, NaN is itself).
    template <class V>
    void assign(V& field, const V& value)
    {
        if (std::memcmp(&field, &value, sizeof(V)) != 0) {
            field = value;
            Touch();
        }
    }

    static inline uint64_t stampCounter = 0;
    uint64_t stamp = NextStamp();
    GameObject& owner;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
};

} // namespace engine
