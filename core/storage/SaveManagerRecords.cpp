// SaveManager: nested records behind a presence byte (dates, titles, costumes, traits, talents).
#include "core/storage/SaveManager.h"

#include "economy/EnchantData.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

namespace {

// Presence byte 1 and the record's own fields, or the 0 alone for none.
template <class Record>
void WriteRecord(const Record* record)
{
    if (!record) {
        SaveManager::Write(static_cast<uint8_t>(0));
        return;
    }
    // The fields follow only if the presence byte went in. A failure inside Save5792 is not
    // returned; it stays in the error flag until the record is closed.
    if (SaveManager::Write(static_cast<uint8_t>(1))) {
        record->Save5792();
    }
}

} // namespace

// Unlike the overloads for the other records, this one reports its result. True means the value
// was stored, which includes a null date stored as a single 0.
bool SaveManager::Write(const GameDate* value)
{
    if (!value) {
        return Write(static_cast<uint8_t>(0));
    }
    if (!Write(static_cast<uint8_t>(1))) {
        return false;
    }
    value->Save5792();
    // The call above hands back no result here, so the error flag is the only sign that one of the
    // date's fields failed.
    return !isError;
}

std::shared_ptr<GameDate> SaveManager::ReadGameDate()
{
    // Null stands for a 0, for data that has ended and for a damaged presence byte. Only the
    // damaged byte sets the error, so a caller who must tell them apart asks IsError.
    if (!ReadPresence()) {
        return nullptr;
    }
    return GameDate::Load5792();
}

void SaveManager::Write(const std::shared_ptr<JobTitle>& value)
{
    WriteRecord(value.get());
}

void SaveManager::Write(const std::shared_ptr<CostumeData>& value)
{
    WriteRecord(value.get());
}

void SaveManager::Write(const std::shared_ptr<AccessoryData>& value)
{
    WriteRecord(value.get());
}

void SaveManager::Write(const std::shared_ptr<PersonalityData>& value)
{
    WriteRecord(value.get());
}

void SaveManager::Write(const std::shared_ptr<NativeAbility>& value)
{
    WriteRecord(value.get());
}

void SaveManager::Write(const std::shared_ptr<EnchantData>& value)
{
    WriteRecord(value.get());
}

std::shared_ptr<JobTitle> SaveManager::ReadJobTitle()
{
    // ReadPresence uses up the presence byte, so it has to run before Load5792, which starts at
    // the first field.
    return !ReadPresence() ? nullptr : JobTitle::Load5792();
}

std::shared_ptr<CostumeData> SaveManager::ReadCostumeData()
{
    return !ReadPresence() ? nullptr : CostumeData::Load5792();
}

std::shared_ptr<AccessoryData> SaveManager::ReadAccessoryData()
{
    return !ReadPresence() ? nullptr : AccessoryData::Load5792();
}

std::shared_ptr<PersonalityData> SaveManager::ReadPersonalityData()
{
    return !ReadPresence() ? nullptr : PersonalityData::Load5792();
}

std::shared_ptr<NativeAbility> SaveManager::ReadNativeAbility()
{
    return !ReadPresence() ? nullptr : NativeAbility::Load5792();
}

std::shared_ptr<EnchantData> SaveManager::ReadEnchantData(bool dataCorrection)
{
    // dataCorrection only matters when a record is present; it is handed on as it is.
    return !ReadPresence() ? nullptr : EnchantData::Load5792(dataCorrection);
}

} // namespace kingdom
