// StewardData: construction with the workplace's looks, the group, the name and the saved record.
#include "people/StewardData.h"

#include "core/storage/SaveManager.h"
#include "people/AccessoryData.h"
#include "people/AppearanceData.h"
#include "people/CostumeData.h"

namespace kingdom {

// The order matters: random looks come first, then the fixed hair colour and style, then the
// settings of the workplace, each step overriding what it sets. A home that is neither the tavern
// nor the library keeps the random skin colour and gets no workplace setup.
StewardData::StewardData(NewId id, const GameDate* today, AreaName home)
    : AnimalData(id, today), homeArea(static_cast<uint16_t>(home)), costumeData(std::make_shared<CostumeData>()),
      accessoryData(std::make_shared<AccessoryData>())
{
    SetTribe(TribeCode::Steward);
    appearanceData = AppearanceData::CreateRandom();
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

// Just two workplaces have a group; every other area, including an unknown one, gives Unknown.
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

// The saved record holds the home area but not the group, so an Unknown group is worked out from
// the home area on demand. A steward whose workplace has no group goes through this again on each
// call, with the same result.
StewardData::Group StewardData::Company() const
{
    if (stewardGroup == Group::Unknown) {
        stewardGroup = groupOf(HomeArea());
    }
    return stewardGroup;
}

std::optional<std::string> StewardData::Name() const { return storedInitialName(name); }

void StewardData::Clean()
{
    AnimalData::Clean();
    // The steward's own name is dropped in addition to whatever the base class clears.
    name.reset();
}

std::optional<std::string> StewardData::ModelName() const
{
    // The costume picks the model and is given this steward to do so; without a costume record
    // there is no model name, and likewise no texture name.
    return costumeData ? costumeData->ModelName(this) : std::nullopt;
}

std::optional<std::string> StewardData::TextureName() const
{
    return costumeData ? costumeData->TextureName(this) : std::nullopt;
}

uint32_t StewardData::CurrentCostumeItemId() const { return costumeData ? costumeData->Current() : 0; }

uint32_t StewardData::ViewCostumeId() const { return costumeData ? costumeData->GetCostumeID(this, false) : 0; }

// Without a costume record no accessory is shown, whatever the type.
bool StewardData::IsShowAccessory(AccessoryType type) const
{
    return costumeData && costumeData->IsShowAccessory(this, type);
}

bool StewardData::Save5792()
{
    // Nothing of the steward's own part may follow a base record that was not written, because the
    // reader takes these fields directly after it.
    if (!AnimalData::Save5792()) {
        return false;
    }
    SaveManager::Write(homeArea);
    // The flag tells the reader whether looks follow; without it the costume record could not be
    // located.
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
    // When the base record can't be read, the remaining fields are not read either, yet the
    // steward is returned. Callers can't take a non-null result as proof of a full read.
    if (mob->readBase5792()) {
        // The reads mirror the order in Save5792, starting with the home area as a 16-bit value.
        // The looks come from the record and are not drawn or set up again for the workplace.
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
