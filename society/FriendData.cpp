// FriendData: construction and the cached other being.
#include "society/FriendData.h"

#include "people/looks/AccessoryData.h"
#include "people/being/AnimalData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

FriendData::FriendData(uint32_t who, FriendRank rank, int16_t impression, uint16_t userMark,
                       std::shared_ptr<AppearanceData> saveAppearance, uint32_t curCostume, uint32_t curGlass,
                       uint32_t curShoulder, uint32_t curHead, uint32_t curHip)
    : who(who), rank(rank), impression(impression), userMark(userMark), saveAppearance(std::move(saveAppearance)),
      curCostume(curCostume), curGlass(curGlass), curShoulder(curShoulder), curHead(curHead), curHip(curHip)
{
}

// The method is const but fills the mutable cache. The cache is a weak pointer, so this record
// never keeps the being alive; once the being is destroyed, lock() gives null and the registry is
// asked again. A failed search leaves the cache empty, so the next call searches anew.
std::shared_ptr<AnimalData> FriendData::Data() const
{
    std::shared_ptr<AnimalData> other = animalData.lock();
    if (!other && who != 0) {
        other = WorldData::FindAnimal(who);
        animalData = other;
    }
    return other;
}

void FriendData::UpdateAppearanceTalkEnd()
{
    const std::shared_ptr<AnimalData> other = Data();
    HumanData* man = other ? other->GetHuman() : nullptr;
    // Without a citizen to look at, the looks noted earlier stay untouched.
    if (!man) {
        return;
    }
    const std::shared_ptr<AppearanceData> looks = man->Appearance();
    // The record gets an AppearanceData object of its own; sharing the citizen's pointer would let
    // later changes to that object show up in the noted looks.
    saveAppearance = looks ? std::make_shared<AppearanceData>(*looks) : nullptr;
    curCostume = man->CurrentCostumeItemId();
    curGlass = man->GetCurrentAccessory(AccessoryType::Glass);
    curShoulder = man->GetCurrentAccessory(AccessoryType::Shoulder);
    curHead = man->GetCurrentAccessory(AccessoryType::Head);
    curHip = man->GetCurrentAccessory(AccessoryType::Hip);
    man->ClearTravelGifts();
}

} // namespace kingdom
