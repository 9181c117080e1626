// FriendData: a relation record of the older save generation, kept only until the load converts it.
#pragma once

#include <cstdint>
#include <memory>

#include "society/FriendInfo.h"

namespace kingdom {

class AnimalData;
class AppearanceData;

// A reference object with the core fields of FriendInfo and a full copy of the other's looks. The
// older-save reader fills it; the creature record turns each one into a FriendInfo.
class FriendData {
public:
    static constexpr int32_t ImpEngagement = 20000;

    FriendData(uint32_t who, FriendRank rank, int16_t impression, uint16_t userMark,
               std::shared_ptr<AppearanceData> saveAppearance, uint32_t curCostume, uint32_t curGlass,
               uint32_t curShoulder = 0, uint32_t curHead = 0, uint32_t curHip = 0);

    uint32_t Who() const { return who; }
    FriendRank Rank() const { return rank; }
    void setRank(FriendRank value) { rank = value; }
    int16_t Impression() const { return impression; }
    uint16_t UserMark() const { return userMark; }
    const std::shared_ptr<AppearanceData>& Appearance() const { return saveAppearance; }
    uint32_t Costume() const { return curCostume; }
    uint32_t Glass() const { return curGlass; }
    uint32_t Shoulder() const { return curShoulder; }
    uint32_t Head() const { return curHead; }
    uint32_t Hip() const { return curHip; }
    // The other being when it is in the world, looked up once; null otherwise.
    std::shared_ptr<AnimalData> Data() const;
    // Notes a citizen's whole appearance, costume and four accessories, then empties its travel
    // gifts; nothing for another kind of being or one not found.
    void UpdateAppearanceTalkEnd();

private:
    mutable std::weak_ptr<AnimalData> animalData;
    uint32_t who = 0;
    FriendRank rank = FriendRank::Unknown;
    int16_t impression = 0;
    uint16_t userMark = 0;
    std::shared_ptr<AppearanceData> saveAppearance;
    uint32_t curCostume = 0;
    uint32_t curGlass = 0;
    uint32_t curShoulder = 0;
    uint32_t curHead = 0;
    uint32_t curHip = 0;
};

} // namespace kingdom
