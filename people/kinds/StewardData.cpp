// StewardData: construction with the workplace's looks, the group, the name and the saved record.
#include "people/kinds/StewardData.h"

#include "core/storage/SaveManager.h"
#include "master/MasterCostume.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "talk/TalkData.h"

namespace kingdom {

// Builds a steward either new or from the save stream, and answers questions about her looks
// through three shared records: appearance, costume and accessories. The public constructor fills
// all three, while the loading one leaves them null for LoadSteward5792 to fill, so the methods
// that use them test the pointer first. Her group is derived from the workplace, at once for a new
// steward and on the first Company call for a loaded one. Save5792 and LoadSteward5792 must handle
// the same fields in the same order, because the stream carries no field names.
StewardData::StewardData(NewId id, const GameDate* today, AreaName home)
    : AnimalData(id, today), homeArea(static_cast<uint16_t>(home)), costumeData(std::make_shared<CostumeData>()),
      accessoryData(std::make_shared<AccessoryData>())
{
    SetTribe(TribeCode::Steward);
    appearanceData = AppearanceData::CreateRandom();
    // Hair colour and style are set for every workplace, the Unknown group included. A workplace's
    // own setup runs after them and so has the last word.
    appearanceData->SetOriginalHairColor(2);
    appearanceData->SetHairStyle(static_cast<int32_t>(AppearanceData::HairType::HairStyle01));
    stewardGroup = groupOf(home);
    if (stewardGroup == Group::Tavern) {
        appearanceData->SetSkinColor(static_cast<int32_t>(AppearanceData::SkinColors::Brown));
        appearanceData->SetupTavern();
    } else if (stewardGroup == Group::Library) {
        appearanceData->SetSkinColor(static_cast<int32_t>(AppearanceData::SkinColors::Caucasian));
        appearanceData->SetupLibrary();
    }
}

StewardData::StewardData(Loading loading) : AnimalData(loading, TribeCode::Steward) {}

StewardData::~StewardData() = default;

StewardData::Group StewardData::groupOf(AreaName workplace)
{
    switch (workplace) {
    case AreaName::area_tavern1:
        return Group::Tavern;
    case AreaName::area_library:
        return Group::Library;
    default:
        return Group::Unknown;
    }
}

StewardData::Group StewardData::Company() const
{
    // Unknown also stands for not worked out yet, which is the state after loading. A workplace
    // without a group is looked up again on each call, with the same result.
    if (stewardGroup == Group::Unknown) {
        stewardGroup = groupOf(HomeArea());
    }
    return stewardGroup;
}

std::optional<std::string> StewardData::Name() const { return storedInitialName(name); }

void StewardData::Clean()
{
    AnimalData::Clean();
    name.reset();
}

std::optional<std::string> StewardData::ModelName() const
{
    return costumeData ? costumeData->ModelName(this) : std::nullopt;
}

std::optional<std::string> StewardData::TextureName() const
{
    return costumeData ? costumeData->TextureName(this) : std::nullopt;
}

bool StewardData::SetCostume(uint32_t itemId)
{
    // With no costume record the first test is skipped, so even item 0 goes on and creates one.
    // Wearing 6051 and asking for 6051 again returns false before the tables are consulted.
    if ((costumeData && costumeData->Current() == itemId) || !TestEquipCostume(itemId)) {
        return false;
    }
    MarkChanged();
    // A new record replaces the old one instead of being edited, so whoever still shares the old
    // pointer keeps seeing the former costume.
    costumeData = std::make_shared<CostumeData>(itemId);
    return true;
}

bool StewardData::TestEquipCostume(uint32_t itemId) const
{
    if (itemId == 0) {
        return true;
    }
    const MasterCostume* row = MasterCostume::CvtItem2Costume(itemId, ProfileData::SexCode::Unknown);
    return row != nullptr && row->Target() == CostumeTarget::AdultFemale;
}

bool StewardData::SetAccessory(AccessoryType type, uint32_t itemId)
{
    if (!accessoryData) {
        accessoryData = std::make_shared<AccessoryData>();
    }
    // SetEquip returns the previous item, and 0 when it refuses, so its result can't tell success
    // from failure. Reading the slot back can: a refused item 6051 on an empty slot leaves 0,
    // which differs from 6051.
    accessoryData->SetEquip(type, itemId);
    if (accessoryData->GetCurrentEquip(type) != itemId) {
        return false;
    }
    MarkChanged();
    return true;
}

std::optional<std::string> StewardData::AccessoryModelName(AccessoryType type) const
{
    return accessoryData ? accessoryData->ModelName(type) : std::nullopt;
}

void StewardData::ChangeHairColor(int32_t value)
{
    MarkChanged();
    if (appearanceData) {
        appearanceData->SetCustomHairColor(value);
    }
}

void StewardData::ChangeHairStyle(int32_t value)
{
    MarkChanged();
    if (appearanceData) {
        appearanceData->SetHairStyle(value);
    }
}

void StewardData::ChangeBeard(int32_t value)
{
    MarkChanged();
    if (appearanceData) {
        appearanceData->SetCurrentBeard(value);
    }
}

void StewardData::ChangeFace(int32_t face)
{
    if (face != 0) {
        TalkData::ChangeFaceParts(this, face);
    }
}

bool StewardData::UpdateActionNPC(bool hide)
{
    // Both calls come before the common step, so that step already runs with her walking and her
    // workplace as the target. A steward who stopped at home is left standing.
    if (IsStoppedWalk() && !IsArrivedHome()) {
        ResumeWalk();
        setActionData(HomeArea());
    }
    return AnimalData::UpdateActionNPC(hide);
}

uint32_t StewardData::CurrentCostumeItemId() const { return costumeData ? costumeData->Current() : 0; }

uint32_t StewardData::ViewCostumeId() const { return costumeData ? costumeData->GetCostumeID(this, false) : 0; }

bool StewardData::IsShowAccessory(AccessoryType type) const
{
    return costumeData && costumeData->IsShowAccessory(this, type);
}

bool StewardData::Save5792()
{
    if (!AnimalData::Save5792()) {
        return false;
    }
    SaveManager::Write(homeArea);
    // This flag tells the loader whether an appearance record follows. Without it, the loader
    // would take the costume's bytes for looks.
    SaveManager::Write(appearanceData != nullptr);
    if (appearanceData) {
        appearanceData->Save5792();
    }
    SaveManager::Write(costumeData);
    SaveManager::Write(accessoryData);
    return !SaveManager::IsError();
}

std::shared_ptr<StewardData> StewardData::LoadSteward5792()
{
    auto mob = std::make_shared<StewardData>(Loading{});
    // When the base record can't be read, the steward is still returned, with homeArea 0 and null
    // looks, costume and accessories. A non-null result is therefore no sign of a complete load.
    if (mob->readBase5792()) {
        mob->homeArea = SaveManager::ReadUShort();
        if (SaveManager::ReadBool()) {
            mob->appearanceData = AppearanceData::Load5792();
        }
        mob->costumeData = SaveManager::ReadCostumeData();
        mob->accessoryData = SaveManager::ReadAccessoryData();
    }
    return mob;
}

} // namespace kingdom
