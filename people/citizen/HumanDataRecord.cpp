// HumanData: the saved citizen record after the base record, its reader and the record check sum.
#include "people/citizen/HumanData.h"

#include "core/storage/SaveManager.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

namespace {

// Optional value records: a flag byte, then the record.
template <class Record>
void WriteOptional(const std::optional<Record>& value)
{
    // An absent record costs this one zero byte, and nothing follows it.
    SaveManager::Write(value.has_value());
    if (value) {
        value->Save5792();
    }
}

template <class Record>
std::optional<Record> ReadOptional()
{
    // The flag has to be consumed first even when it is false, or the next field would start one
    // byte early.
    if (!SaveManager::ReadBool()) {
        return std::nullopt;
    }
    return Record::Load5792();
}

void WriteDate(const std::shared_ptr<CoupleDate>& date)
{
    SaveManager::Write(date != nullptr);
    if (date) {
        date->Save5792();
    }
}

std::shared_ptr<CoupleDate> ReadDate()
{
    return SaveManager::ReadBool() ? CoupleDate::Load5792() : nullptr;
}

} // namespace

// Example: money 9999999, life -5, age 19 and abilities adding 1170, 2172 and 3174 give 10006529.
int32_t HumanData::ComputeSum() const
{
    // Unsigned arithmetic wraps without undefined behaviour; the sum is stored as its bit pattern.
    uint32_t total = static_cast<uint32_t>(money);
    // A negative life still subtracts: -5 becomes 0xFFFFFFFB, and adding that wraps round to the
    // total less 5.
    total += static_cast<uint32_t>(static_cast<int32_t>(life));
    total += static_cast<uint32_t>(Age());
    for (const Param& ability : param) {
        total += ability.Now;
        total += ability.Max;
        total += static_cast<uint32_t>(ability.Exp);
    }
    return static_cast<int32_t>(total);
}

bool HumanData::TestSum(bool initialFlag)
{
    // Kept before UpdateSum overwrites it. With money 500 and a stored 499 the first call returns
    // false and leaves 500, so a second call returns true: a mismatch is seen once.
    const int32_t stored = sum;
    UpdateSum();
    return initialFlag || stored == sum;
}

bool HumanData::Save5792()
{
    // A failed base record, such as one with id 0, stops here, so no citizen fields follow it.
    if (!AnimalData::Save5792()) {
        return false;
    }
    writeHuman5792();
    // The writes report nothing themselves; a failure in any of them is picked up from the
    // SaveManager here.
    return !SaveManager::IsError();
}

// The order of these calls is the record format, and the width comes from the member's type.
// Changing a type or moving a line must be matched in readHuman5792, or the fields after it are
// misread.
void HumanData::writeHuman5792() const
{
    // Written as stored, not recomputed, so a save after a change of money needs UpdateSum first
    // for the sum to match.
    SaveManager::Write(sum);
    SaveManager::Write(phFlags);
    SaveManager::Write(life);
    SaveManager::Write(peopleDays);
    SaveManager::Write(afterDateMan);
    SaveManager::Write(countLover);
    SaveManager::Write(brokenHeart);
    SaveManager::Write(money);
    SaveManager::Write(hcg);
    SaveManager::Write(companyRank);
    SaveManager::Write(flgT);
    SaveManager::Write(dateMode);
    SaveManager::Write(mySmell);
    SaveManager::Write(wantDungeon);
    SaveManager::Write(leftMotyuDays);
    SaveManager::Write(wrapSlotNo);
    SaveManager::Write(bagItems);
    // This list has no presence flag: none and empty both become count 0.
    SaveManager::Write(equipItem ? *equipItem : std::vector<uint32_t>());
    SaveManager::Write(dungeonMember);
    WriteDate(tomorrowDate);
    WriteDate(todayDate);
    WriteOptional(questData);
    SaveManager::Write(deadPlayer);
    WriteOptional(jobPoint);
    WriteOptional(explorePoint);
    WriteOptional(schoolPoint);
    WriteOptional(matchPointLocal);
    WriteOptional(matchPointTotal);
    SaveManager::Write(talentsData);
    SaveManager::Write(personality);
    SaveManager::Write(jobTitle);
    SaveManager::Write(accessoryData);
    SaveManager::Write(costumeData);
    SaveManager::Write(endLicenceCostume);
    SaveManager::Write(dungeonLeader);
}

std::shared_ptr<HumanData> HumanData::LoadHuman5792()
{
    auto man = std::make_shared<HumanData>(Loading{});
    // If the base cannot be read the citizen fields are skipped, but the object is still returned,
    // so a non-null result does not prove a complete record.
    if (man->readBase5792()) {
        man->readHuman5792();
    }
    return man;
}

void HumanData::readHuman5792()
{
    sum = SaveManager::ReadInt();
    phFlags = SaveManager::ReadUInt();
    life = SaveManager::ReadShort();
    peopleDays = SaveManager::ReadByte();
    afterDateMan = SaveManager::ReadUInt();
    countLover = SaveManager::ReadShort();
    brokenHeart = SaveManager::ReadByte();
    money = SaveManager::ReadInt();
    hcg = SaveManager::ReadByte();
    // The signed read matters: the byte 0xFD comes back as rank -3.
    companyRank = SaveManager::ReadSByte();
    flgT = SaveManager::ReadUInt();
    dateMode = SaveManager::ReadByte();
    mySmell = SaveManager::ReadByte();
    wantDungeon = SaveManager::ReadUShort();
    leftMotyuDays = SaveManager::ReadByte();
    wrapSlotNo = SaveManager::ReadByte();
    bagItems = SaveManager::ReadDictUintInt();
    std::vector<uint32_t> equipped = SaveManager::ReadArrayUInt();
    // Count 0 reads back as none, so an empty list does not survive a save and a load.
    if (equipped.empty()) {
        equipItem.reset();
    } else {
        equipItem = std::move(equipped);
    }
    dungeonMember = SaveManager::ReadListManID();
    tomorrowDate = ReadDate();
    todayDate = ReadDate();
    questData = ReadOptional<QuestData>();
    deadPlayer = SaveManager::ReadManID();
    jobPoint = ReadOptional<EarnedPoints>();
    explorePoint = ReadOptional<EarnedPoints>();
    schoolPoint = ReadOptional<EarnedPoints>();
    matchPointLocal = ReadOptional<WinLossRecord>();
    matchPointTotal = ReadOptional<WinLossRecord>();
    talentsData = SaveManager::ReadNativeAbility();
    personality = SaveManager::ReadPersonalityData();
    jobTitle = SaveManager::ReadJobTitle();
    accessoryData = SaveManager::ReadAccessoryData();
    costumeData = SaveManager::ReadCostumeData();
    // A loaded citizen has a costume object even if the record held none.
    if (!costumeData) {
        costumeData = std::make_shared<CostumeData>();
    }
    endLicenceCostume = SaveManager::ReadGameDate();
    dungeonLeader = SaveManager::ReadManID();
}

} // namespace kingdom
