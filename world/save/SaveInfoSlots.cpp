// SaveInfo: reading and changing the character slots by index, and the citizens who wear a slot.
#include "world/save/SaveInfo.h"

#include "economy/EnchantData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/PersonalityData.h"
#include "society/CompanyData.h"
#include "world/registry/WorldData.h"
#include "world/save/SlotPC.h"

namespace kingdom {

// Answers questions about a character slot by its index and passes changes on to it, with
// GetSlotPC as the common way in. When there is no slot, a reader gives back a neutral value: 0,
// null, no text or a default-built face type. A setter marks the record as changed after the slot
// has taken the change, so a refusal leaves the flag as it was. GetSlotWrapHuman goes the other
// way and searches the kingdom's citizens for the one who wears the slot.
int32_t SaveInfo::GetSlotGenerationValue(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->Generation() : 0;
}

std::optional<std::string> SaveInfo::GetSlotGenerationText(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->GenerationText() : std::nullopt;
}

std::optional<std::string> SaveInfo::GetSlotFullName(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->FullName() : std::nullopt;
}

int32_t SaveInfo::GetSlotAge(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    // A slot can exist without a profile, so both are checked; either gap reads as age 0.
    return slot && slot->Prof() ? slot->Prof()->Age() : 0;
}

std::optional<std::string> SaveInfo::GetSlotJobLabel(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    // The label depends on the slot's sex; a slot without a job title gives no text, not an empty
    // one.
    return slot && slot->Job() ? slot->Job()->GetIndexLabel(slot->Sex(), true) : std::nullopt;
}

ProfileData::FaceBaseType SaveInfo::GetSlotFaceBaseType(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->GetFaceBaseType() : ProfileData::FaceBaseType{};
}

ProfileData::FacePartsType SaveInfo::GetSlotFacePartsType(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->GetFacePartsType() : ProfileData::FacePartsType{};
}

std::shared_ptr<AppearanceData> SaveInfo::GetSlotAppearance(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->Appearance() : nullptr;
}

uint32_t SaveInfo::GetSlotAccessory(int32_t index, AccessoryType type) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    // The result 0 does not tell a missing slot from one that has no such accessory.
    return slot ? slot->GetCurrentAccessory(type) : 0;
}

std::shared_ptr<PersonalityData> SaveInfo::GetSlotPersonality(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    // The slot makes its personality on first read and keeps it, so this const getter can still
    // fill the slot in. It does not mark the record.
    return slot ? slot->Personality() : nullptr;
}

namespace {

// The slot's profile change, counted only when the slot has a profile and takes it.
template <class Change>
bool changeSlot(const std::shared_ptr<SlotPC>& slot, Change&& change)
{
    // The order matters: the change runs last and gets a reference, so slot and profile must both
    // be known to exist by then.
    return slot && slot->Prof() && change(*slot);
}

} // namespace

// Shared path of the setters that change one number of the profile. SetSlotHairColor(2, 3), for
// example, ends in ChangeHairColor(3) on slot 2, and a false from there comes back to the caller
// with the record unmarked.
bool SaveInfo::setSlotValue(int32_t index, bool (SlotPC::*change)(int32_t), int32_t value)
{
    // The pointer from GetSlotPC lives until the whole condition is evaluated, so the slot stays
    // alive while the change runs.
    if (!changeSlot(GetSlotPC(index), [change, value](SlotPC& s) { return (s.*change)(value); })) {
        return false;
    }
    markChanged();
    return true;
}

// This setter and the six below differ just in the member they name. No range is checked here; the
// slot's method decides whether it takes the value.
bool SaveInfo::SetSlotHairColor(int32_t index, int32_t value) { return setSlotValue(index, &SlotPC::ChangeHairColor, value); }

bool SaveInfo::SetSlotHairStyle(int32_t index, int32_t value) { return setSlotValue(index, &SlotPC::ChangeHairStyle, value); }

bool SaveInfo::SetSlotBeard(int32_t index, int32_t value) { return setSlotValue(index, &SlotPC::ChangeBeard, value); }

bool SaveInfo::SetSlotSkinColor(int32_t index, int32_t value) { return setSlotValue(index, &SlotPC::ChangeSkinColor, value); }

bool SaveInfo::SetSlotEyebrow(int32_t index, int32_t value) { return setSlotValue(index, &SlotPC::ChangeEyebrow, value); }

bool SaveInfo::SetSlotEyes(int32_t index, int32_t value) { return setSlotValue(index, &SlotPC::ChangeEyes, value); }

bool SaveInfo::SetSlotMouth(int32_t index, int32_t value) { return setSlotValue(index, &SlotPC::ChangeMouth, value); }

bool SaveInfo::SetSlotPersonality(int32_t index, const PersonalityData& pd)
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    // An equal personality is refused by the slot, so setting the same one again does not mark the
    // record.
    if (!slot || !slot->SetPersonality(pd)) {
        return false;
    }
    markChanged();
    return true;
}

bool SaveInfo::SetSlotAccessory(int32_t index, AccessoryType type, uint32_t itemId)
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    if (!slot) {
        return false;
    }
    // No result is looked at here: once the slot is found the record counts as changed, even if
    // the same item was already set.
    slot->SetAccessory(type, itemId);
    markChanged();
    return true;
}

uint32_t SaveInfo::GetSlotCostumeId(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->CostumeId() : 0;
}

std::shared_ptr<EnchantData> SaveInfo::GetSlotEnchant(int32_t index) const
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    return slot ? slot->Enchant() : nullptr;
}

bool SaveInfo::SetSlotCostume(int32_t index, uint32_t itemId)
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    if (!slot || !slot->SetCostume(itemId)) {
        return false;
    }
    markChanged();
    return true;
}

bool SaveInfo::SetSlotEnchant(int32_t index, const EnchantData* ed)
{
    const std::shared_ptr<SlotPC> slot = GetSlotPC(index);
    // A null enchant is passed on as it is; the slot decides whether to take it.
    if (!slot || !slot->SetEnchant(ed)) {
        return false;
    }
    markChanged();
    return true;
}

// Finds the citizen who wears the slot, or null when nobody does or the kingdom has no company
// data. If several match, the first in the map's order is returned.
std::shared_ptr<HumanData> SaveInfo::GetSlotWrapHuman(int32_t index) const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return nullptr;
    }
    const uint32_t playerId = HumanData::PlayerId();
    for (const auto& [id, man] : companys->dictHumansData) {
        // Just the player and PvP opponents count; another citizen with the same number is passed
        // over. The low byte alone holds the slot index, so a stored 0x0102 matches index 2, and
        // an index below 0 or above 255 finds nobody.
        if (man && (man->ManId() == playerId || man->IsEnemyPvP()) && (man->WrapSlotNo() & 0xFF) == index) {
            return man;
        }
    }
    return nullptr;
}

} // namespace kingdom
