// FriendInfo: construction, the daily fading, the cached other being and the saved record.
#include "society/FriendInfo.h"

#include "core/storage/SaveManager.h"
#include "people/AnimalData.h"
#include "people/AppearanceData.h"
#include "society/FriendData.h"
#include "world/WorldData.h"

namespace kingdom {

// The looks of the other being are noted at construction and at the end of every talk; they come
// from a citizen's looks, costume and glasses, which join with the citizen record, so until then a
// new relation notes nothing.

FriendInfo::FriendInfo(uint32_t who) : who(who), rank(who != 0 ? FriendRank::Acquaintance : FriendRank::Unknown) {}

FriendInfo::FriendInfo(const std::shared_ptr<AnimalData>& being)
    : animalData(being), who(being ? being->AnimalId() : 0), rank(FriendRank::Acquaintance)
{
}

FriendInfo::FriendInfo(const FriendData& old)
    : who(old.Who()), rank(old.Rank()), impression(old.Impression()), userMark(old.UserMark()),
      costume(old.Costume()), glass(old.Glass())
{
    if (const std::shared_ptr<AppearanceData>& looks = old.Appearance()) {
        hair = looks->HairStyle();
        hairCol = looks->CustomHairColor();
        beard = looks->CurrentBeard();
    }
}

std::shared_ptr<AnimalData> FriendInfo::Data() const
{
    std::shared_ptr<AnimalData> other = animalData.lock();
    if (!other && who != 0) {
        other = WorldData::FindAnimal(who);
        animalData = other;
    }
    return other;
}

void FriendInfo::Save5792() const
{
    SaveManager::Write(who);
    if (who == 0) {
        return;
    }
    SaveManager::Write(static_cast<uint8_t>(rank));
    SaveManager::Write(impression);
    SaveManager::Write(userMark);
    SaveManager::Write(hair);
    SaveManager::Write(hairCol);
    SaveManager::Write(beard);
    SaveManager::Write(costume);
    SaveManager::Write(glass);
}

FriendInfo FriendInfo::Load5792()
{
    FriendInfo info;
    info.who = SaveManager::ReadUInt();
    if (info.who == 0) {
        return info;
    }
    info.rank = static_cast<FriendRank>(SaveManager::ReadByte());
    info.impression = SaveManager::ReadShort();
    info.userMark = SaveManager::ReadUShort();
    info.hair = SaveManager::ReadByte();
    info.hairCol = SaveManager::ReadByte();
    info.beard = SaveManager::ReadByte();
    info.costume = SaveManager::ReadUInt();
    info.glass = SaveManager::ReadUInt();
    return info;
}

void FriendInfo::ToZero()
{
    constexpr uint16_t daily = static_cast<uint16_t>(masks::MaskHello) | static_cast<uint16_t>(masks::MaskTalk) |
                               static_cast<uint16_t>(masks::GiftDaily);
    userMark = static_cast<uint16_t>(userMark & ~daily);
    impression = static_cast<int16_t>(static_cast<float>(impression) * 0.9f);
    if (impression < 0) {
        return;
    }
    switch (rank) {
    case FriendRank::Rival:
        rank = FriendRank::Disagreeable;
        break;
    case FriendRank::Disagreeable:
        rank = FriendRank::DontLike;
        break;
    case FriendRank::DontLike:
        rank = FriendRank::Acquaintance;
        break;
    default:
        break;
    }
}

} // namespace kingdom
