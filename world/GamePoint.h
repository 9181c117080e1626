// GamePoint: a saved place in the world: an area, a position and a rotation inside it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Math.h"
#include "world/areas/AreaName.h"

namespace kingdom {

// A point may carry the random-point mark: its coordinates are no real spot yet, and the field
// scene picks one when it places the creature or item there.
//
// Records share a point by std::shared_ptr. The copy constructor is the deliberate copy of a point
// and never carries the mark (a caller that wants a random spot calls Random on the copy); it is
// explicit, and assignment is deleted, so that no point is copied by accident.
class GamePoint {
public:
    GamePoint() = default;
    // A point in the area alone: marked random, at the origin.
    explicit GamePoint(AreaName area);
    GamePoint(AreaName area, const engine::Vector3& pos, const engine::Vector3& angle);
    explicit GamePoint(const GamePoint& other);
    GamePoint& operator=(const GamePoint&) = delete;

    AreaName Area() const { return static_cast<AreaName>(area); }
    engine::Vector3 Point() const { return {posX, posY, posZ}; }
    // Stores the coordinates and clears the mark.
    void SetPoint(const engine::Vector3& pos);
    engine::Vector3 Angle() const { return {angleX, angleY, angleZ}; }
    // Stores the angles; the mark is unchanged.
    void SetAngle(const engine::Vector3& angle);
    bool IsRandomPoint() const { return markRandom; }
    bool IsEnable() const;

    // Each coordinate drawn from -4 to 4 by the engine random source, and the mark set.
    void Random();

    // All three coordinates approximately equal; the area is not compared.
    bool SamePosition(float x, float y, float z) const;
    // Same area and approximately the same position; the mark and the rotation are not compared.
    bool SamePoint(const GamePoint* other) const;
    bool SamePoint(const std::shared_ptr<GamePoint>& other) const { return SamePoint(other.get()); }

    // The engine's approximate equality of two coordinates: a relative tolerance of one
    // millionth, and at zero 8 times the smallest positive (denormal) float.
    static bool Approximately(float a, float b);

    // ---- Record: area as uint16, posX, posY, posZ, the mark as bool, angleX, angleY, angleZ. ----

    void Save5792() const;
    static std::shared_ptr<GamePoint> Load5792();

private:
    uint16_t area = 0;
    float posX = 0.0f;
    float posY = 0.0f;
    float posZ = 0.0f;
    bool markRandom = false;
    float angleX = 0.0f;
    float angleY = 0.0f;
    float angleZ = 0.0f;
};

} // namespace kingdom
