// GamePoint: constructors, position tests and the random spot.
#include "world/GamePoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/storage/SaveManager.h"
#include "platform/engine/Random.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom {

// The position and angles keep the zero initialisers of the class, so only the area and the mark
// are set here.
GamePoint::GamePoint(AreaName area) : area(static_cast<uint16_t>(area)), markRandom(true) {}

GamePoint::GamePoint(AreaName area, const engine::Vector3& pos, const engine::Vector3& angle)
    : area(static_cast<uint16_t>(area)), posX(pos.x), posY(pos.y), posZ(pos.z), markRandom(false),
      angleX(angle.x), angleY(angle.y), angleZ(angle.z)
{
}

// The mark is written as false, not taken from the source, so coordinates drawn by Random become a
// fixed spot in the copy.
GamePoint::GamePoint(const GamePoint& other)
    : area(other.area), posX(other.posX), posY(other.posY), posZ(other.posZ), markRandom(false),
      angleX(other.angleX), angleY(other.angleY), angleZ(other.angleZ)
{
}

void GamePoint::SetPoint(const engine::Vector3& pos)
{
    posX = pos.x;
    posY = pos.y;
    posZ = pos.z;
    markRandom = false;
}

void GamePoint::SetAngle(const engine::Vector3& angle)
{
    angleX = angle.x;
    angleY = angle.y;
    angleZ = angle.z;
}

bool GamePoint::IsEnable() const
{
    return AreaNameExt::IsEnable(Area());
}

void GamePoint::Random()
{
    // The draw from 0 to 8 is shifted down by 4: 0 gives -4 and 6 gives 2. The axes draw in turn
    // from one source, so reordering them changes the spots a given seed yields.
    posX = engine::Random::Range(0.0f, 8.0f) - 4.0f;
    posY = engine::Random::Range(0.0f, 8.0f) - 4.0f;
    posZ = engine::Random::Range(0.0f, 8.0f) - 4.0f;
    markRandom = true;
}

bool GamePoint::Approximately(float a, float b)
{
    // At 100 the tolerance is about 0.0001. Without the lower bound two zeros would get tolerance
    // 0 and fail the strict comparison below.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

bool GamePoint::SamePosition(float x, float y, float z) const
{
    return Approximately(posX, x) && Approximately(posY, y) && Approximately(posZ, z);
}

bool GamePoint::SamePoint(const GamePoint* other) const
{
    if (other == nullptr) {
        return false;
    }
    return AreaNameExt::IsEqual(Area(), other->Area()) && SamePosition(other->posX, other->posY, other->posZ);
}

void GamePoint::Save5792() const
{
    // Load5792 reads in this same order; the widths add up to 2 + 12 + 1 + 12 = 27 bytes.
    SaveManager::Write(area);
    SaveManager::Write(posX);
    SaveManager::Write(posY);
    SaveManager::Write(posZ);
    SaveManager::Write(markRandom);
    SaveManager::Write(angleX);
    SaveManager::Write(angleY);
    SaveManager::Write(angleZ);
}

std::shared_ptr<GamePoint> GamePoint::Load5792()
{
    // The fields are filled directly because SetPoint would clear the mark just read.
    auto point = std::make_shared<GamePoint>();
    point->area = SaveManager::ReadUShort();
    point->posX = SaveManager::ReadFloat();
    point->posY = SaveManager::ReadFloat();
    point->posZ = SaveManager::ReadFloat();
    point->markRandom = SaveManager::ReadBool();
    point->angleX = SaveManager::ReadFloat();
    point->angleY = SaveManager::ReadFloat();
    point->angleZ = SaveManager::ReadFloat();
    return point;
}

} // namespace kingdom
