// Collider: the base of the shapes that meet each other in the physics step, as triggers or solid.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Two enabled colliders on active objects touch when their shapes overlap; when at least one of
// them is a trigger, the physics step tells both objects' components (OnTriggerEnter, OnTriggerStay,
// OnTriggerExit). Solid colliders alone do not push each other: nothing in the game needs it.
// Fields: {"isTrigger": bool, "center": [x, y, z]} and each shape's own.
class Collider : public Component {
public:
    // The shape in world space: a box (centre, rotation, half extents) or a capsule, the set of
    // points within radius of the segment a-b (a sphere when a equals b).
    struct Shape {
        enum class Kind { Box, Capsule };
        Kind kind = Kind::Capsule;
        Vector3 center;
        Quaternion rotation;
        Vector3 halfExtents;
        Vector3 a, b;
        float radius = 0.0f;
    };

    std::string_view TypeName() const override { return "Collider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value)
    {
        isTrigger = value;
        ShapeChanged();
    }
    // Local to the object.
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value)
    {
        center = value;
        ShapeChanged();
    }
    // A stamp that changes whenever the world shape or the trigger flag may have changed: the newest
    // of the collider's own changes and its transform chain's (Transform::ChainStamp).
    uint64_t ShapeStamp() const;

    virtual Shape WorldShape() const = 0;
    // An axis-aligned box around the world shape.
    Bounds WorldBounds() const { return BoundsOf(WorldShape()); }
    // The axis-aligned box around a world shape.
    static Bounds BoundsOf(const Shape& shape);
    // Whether the two world shapes share a point (touching counts).
    static bool Overlap(const Shape& first, const Shape& second);

protected:
    Collider() = default;
    // A shape of the kind at the world position of Center, turned as the object, and the object's
    // world scale.
    Shape placedShape(Shape::Kind kind, Vector3& scale) const;
    // To be called by every change of a value the world shape is made from.
    void ShapeChanged();

private:
    bool isTrigger = false;
    Vector3 center;
    uint64_t shapeStamp = 0;
};

// Fields: {"radius": r}; the radius grows with the largest scale of the object.
class SphereCollider final : public Collider {
public:
    std::string_view TypeName() const override { return "SphereCollider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    float Radius() const { return radius; }
    void SetRadius(float value)
    {
        radius = value;
        ShapeChanged();
    }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
};

// The box collider is platform/widgets/BoxCollider.h: the same class serves as a widget's touch area.

// Fields: {"radius": r, "height": h, "direction": 0, 1 or 2 (the local x, y or z axis)}; the height
// counts the two round ends, and a height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
public:
    std::string_view TypeName() const override { return "CapsuleCollider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    float Radius() const { return radius; }
    void SetRadius(float value)
    {
        radius = value;
        ShapeChanged();
    }
    float Height() const { return height; }
    void SetHeight(float value)
    {
        height = value;
        ShapeChanged();
    }
    int Direction() const { return direction; }
    void SetDirection(int value)
    {
        direction = value;
        ShapeChanged();
    }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

} // namespace engine
