// The position, rotation and scale of a scene object, local to its parent and in the world.
#pragma once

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
    void SetLocalPosition(const Vector3& v) { localPosition = v; }
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q) { localRotation = q; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation = Quaternion::Euler(e); }
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& v) { localScale = v; }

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
    void Rotate(const Vector3& eulerDegrees) { localRotation = localRotation * Quaternion::Euler(eulerDegrees); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3::Up());

private:
    GameObject& owner;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
};

} // namespace engine
