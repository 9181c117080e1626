// ProfileData: life by the kingdom clock, names, the cached living record and household, and the saved record.
#include "people/ProfileData.h"

#include <string_view>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "people/AppearanceData.h"
#include "people/FamilyData.h"
#include "people/HumanData.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// The kingdom clock's value; none while no kingdom is loaded.
std::optional<int32_t> TodayValue()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return std::nullopt;
    }
    return info->Today()->Value();
}

// "{0}" and "{1}" of a text-table format filled with the two parts of a name.
std::string FillTwo(std::string_view format, std::string_view first, std::string_view second)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // Only a complete "{0}" or "{1}" is replaced; anything else, such as "{2}" or a lone
        // brace, is copied as it is. With the parts "a" and "b", "{1} {0}" becomes "b a". Inserted
        // names are not scanned again, so braces inside a name stay as text.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += format[i + 1] == '0' ? first : second;
            // Together with the loop's own step this passes all three characters of the
            // placeholder.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

} // namespace

// The looks are copied as well as the birth day, so the profile does not share either object with
// the caller.
ProfileData::ProfileData(uint32_t profileId, uint32_t familyId, std::string name, const GameDate& birthDay, SexCode sex,
                         std::shared_ptr<AppearanceData> looks)
    : profileId(profileId), name(std::move(name)), birthDay(std::make_shared<GameDate>(birthDay.Value())),
      appearanceData(looks ? std::make_shared<AppearanceData>(*looks) : nullptr), currentFamilyId(familyId), sex(sex)
{
    changeFlag = true;
}

ProfileData::~ProfileData() = default;

// The birth day counts as alive and the death day does not: born at 100 and dead at 200, the
// person lives from 100 to 199. Without a loaded kingdom or a birth day the answer is false.
bool ProfileData::IsLiving() const
{
    const std::optional<int32_t> today = TodayValue();
    if (!birthDay || !today || *today < birthDay->Value()) {
        return false;
    }
    return !deathDay || *today < deathDay->Value();
}

// Without a loaded kingdom this and IsLiving are both false, so neither being true does not mean
// that the person is dead.
bool ProfileData::IsFetus() const
{
    const std::optional<int32_t> today = TodayValue();
    return birthDay && today && *today < birthDay->Value() && !deathDay;
}

std::string ProfileData::FamilyName() const
{
    const std::shared_ptr<FamilyData> family = CurFamilyData();
    return family ? family->Name() : std::string();
}

std::optional<std::string> ProfileData::FullName() const
{
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::FullNameFormat);
    if (!format) {
        return std::nullopt;
    }
    // Without a household the family name is empty, and any separator in the format remains in the
    // result.
    return FillTwo(*format, name, FamilyName());
}

std::shared_ptr<HumanData> ProfileData::LifeData() const
{
    // The weak pointer does not keep the living record alive. Once the record is gone the lookup
    // by id runs again, and it repeats on each call while nobody is found.
    std::shared_ptr<HumanData> man = lifeData.lock();
    if (!man) {
        man = WorldData::FindHuman(profileId);
        lifeData = man;
    }
    return man;
}

std::shared_ptr<FamilyData> ProfileData::CurFamilyData() const
{
    std::shared_ptr<FamilyData> family = curFamilyData.lock();
    // A household that still exists may no longer be the current one, so the cached entry is also
    // checked against currentFamilyId.
    if (!family || family->FamilyId() != currentFamilyId) {
        family = WorldData::FindFamily(currentFamilyId);
        curFamilyData = family;
    }
    return family;
}

bool ProfileData::Rename(const std::string& newName)
{
    if (newName.empty()) {
        return false;
    }
    name = newName;
    changeFlag = true;
    return true;
}

void ProfileData::Kill(const GameDate& killedDay)
{
    // IsLiving turns false once the clock reaches this value, so a day still ahead leaves the
    // person living until then.
    deathDay = std::make_shared<GameDate>(killedDay.Value());
    changeFlag = true;
}

// The two cached links are not written; a loaded profile finds them again through profileId and
// currentFamilyId. The field order here and in Load5792 must change together.
void ProfileData::Save5792() const
{
    SaveManager::Write(currentFamilyId);
    if (currentFamilyId == 0) {
        return;
    }
    SaveManager::Write(flgP);
    SaveManager::Write(profileId);
    SaveManager::Write(name);
    SaveManager::Write(birthDay);
    SaveManager::Write(deathDay);
    // The looks have no fixed place in the record without this flag: the reader uses it to decide
    // whether to read them or go straight on to oldFamilyId.
    SaveManager::Write(appearanceData != nullptr);
    if (appearanceData) {
        appearanceData->Save5792();
    }
    SaveManager::Write(oldFamilyId);
    SaveManager::Write(static_cast<uint8_t>(sex));
    SaveManager::Write(age);
}

std::shared_ptr<ProfileData> ProfileData::Load5792()
{
    const uint32_t familyId = SaveManager::ReadUInt();
    if (familyId == 0) {
        return nullptr;
    }
    std::shared_ptr<ProfileData> prof(new ProfileData());
    prof->currentFamilyId = familyId;
    prof->flgP = SaveManager::ReadByte();
    prof->profileId = SaveManager::ReadUInt();
    prof->name = SaveManager::ReadString();
    prof->birthDay = SaveManager::ReadGameDate();
    prof->deathDay = SaveManager::ReadGameDate();
    if (SaveManager::ReadBool()) {
        prof->appearanceData = AppearanceData::Load5792();
    }
    prof->oldFamilyId = SaveManager::ReadUInt();
    prof->sex = static_cast<SexCode>(SaveManager::ReadByte());
    prof->age = SaveManager::ReadByte();
    // The flag is shared by the whole class, so this clears it for all profiles, not just the one
    // read. A record with household id 0 returns earlier and leaves the flag alone.
    changeFlag = false;
    return prof;
}

} // namespace kingdom
