// CostumeData: the costume rows that items dress, the job keys of titles and the saved record of a worn costume.
#include "people/CostumeData.h"

#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "people/JobTitle.h"

namespace kingdom {

// Resolves which costume row an item dresses, sorts job titles into costume groups and stores the
// worn costume as one item id. The lookups chain: an item id gives an item record, the record and
// the sex give a costume id, and that id gives the costume row. Zero means none for both kinds of
// id, and a null record passes through as 0 or null.
const MasterItem* CostumeData::Item() const
{
    return current == 0 ? nullptr : Master::GetItemRecord(current);
}

uint32_t CostumeData::GetItemCostumeId(const MasterItem* item, ProfileData::SexCode sex)
{
    if (!item || item->Attribute() != ItemAttribute::Bag || !item->IsCostume()) {
        return 0;
    }
    // The item's effect values double as costume ids: the second for Female, the first for any
    // other sex code.
    const double value = sex == ProfileData::SexCode::Female ? item->EffectValue2() : item->EffectValue();
    // Saturating conversion: no costume for a negative or non-number value.
    if (!(value > 0)) {
        // Written as a negated test so that NaN, which fails every comparison, ends here too.
        return 0;
    }
    // The limit is tested before the cast because converting an out-of-range double is undefined;
    // fractions are dropped, so 1001.9 gives 1001 and 0.5 gives 0, no costume.
    return value >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(value);
}

uint32_t CostumeData::GetItemCostumeId(uint32_t itemId, ProfileData::SexCode sex)
{
    return itemId == 0 ? 0 : GetItemCostumeId(Master::GetItemRecord(itemId), sex);
}

const MasterCostume* CostumeData::GetItemCostume(const MasterItem* item, ProfileData::SexCode sex)
{
    const uint32_t id = GetItemCostumeId(item, sex);
    return id == 0 ? nullptr : Master::GetCostumeRecord(id);
}

const MasterCostume* CostumeData::GetItemCostume(uint32_t itemId, ProfileData::SexCode sex)
{
    return itemId == 0 ? nullptr : GetItemCostume(Master::GetItemRecord(itemId), sex);
}

CostumeData::keyJob CostumeData::getKeyJob(uint8_t jobTitle)
{
    using J = JobTitle::Index;
    // Titles not listed here, including byte values that match no title, fall into the people
    // group.
    switch (static_cast<J>(jobTitle)) {
    case J::King:
    case J::BeforeKing:
        return keyJob::king;
    case J::KingHusband:
    case J::KingSuccessor:
    case J::KingChild:
    case J::KingHusbandOld:
    case J::KingChildOld:
        return keyJob::royal;
    case J::KnightCaptain:
    case J::KnightHeavy:
    case J::KnightLight:
        return keyJob::knight;
    case J::StrikerCaptain:
    case J::StrikerLeader:
    case J::Striker:
    case J::StrikerHonorary:
        return keyJob::striker;
    case J::GunnerMaster:
    case J::GunnerLeader:
    case J::Gunner:
        return keyJob::gunner;
    case J::FarmerLeader:
    case J::FarmerSubLeader:
    case J::FarmerCaretakers:
    case J::FarmerAdmin:
        return keyJob::farmer;
    case J::PriestMaster:
    case J::Priest:
    case J::MikoMaster:
    case J::Miko:
        return keyJob::temple;
    case J::Student:
    case J::Toddler:
    case J::Baby:
        return keyJob::child;
    case J::Traveler:
        return keyJob::traveler;
    default:
        return keyJob::people;
    }
}

void CostumeData::Save5792() const
{
    SaveManager::Write(current);
}

std::shared_ptr<CostumeData> CostumeData::Load5792()
{
    // The id is taken as read; the item record is looked up later, when Item is called.
    return std::make_shared<CostumeData>(SaveManager::ReadUInt());
}

} // namespace kingdom
