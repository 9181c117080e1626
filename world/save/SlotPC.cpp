// SlotPC: a stored character's parts and its saved form.
#include "world/save/SlotPC.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "economy/EnchantData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Copies a part into an object of its own, so later changes to the source don't reach the slot. A
// missing part stays missing.
template <class T>
std::shared_ptr<T> copyOf(const T* part)
{
    return part ? std::make_shared<T>(*part) : nullptr;
}

// Lets the copy constructor pass its shared pointers and still get separate objects.
template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& part)
{
    return copyOf(part.get());
}

} // namespace

// Takes the parts as they are: nothing is copied, and a null part stays null. The slot shares each
// part with any other holder of the pointer.
SlotPC::SlotPC(int32_t generation, std::shared_ptr<JobTitle> job, std::shared_ptr<ProfileData> prof,
               std::optional<ParamArray> param, std::shared_ptr<CostumeData> costume,
               std::shared_ptr<AccessoryData> accessory, std::shared_ptr<PersonalityData> personality,
               std::shared_ptr<NativeAbility> talent, std::shared_ptr<EnchantData> enchant)
    : generation(generation), jobTitle(std::move(job)), profData(std::move(prof)), param(std::move(param)),
      costumeData(std::move(costume)), accessoryData(std::move(accessory)), personality(std::move(personality)),
      talentData(std::move(talent)), enchantData(std::move(enchant))
{
}

// Takes a snapshot of a living character from borrowed pointers. Parts are copied, and a missing
// costume, personality or talent is filled in, while a missing job, profile, accessory or enchant
// stays null.
SlotPC::SlotPC(const JobTitle* job, const ProfileData* prof, const CostumeData* costume, const AccessoryData* accessory,
               const ParamArray& params, const PersonalityData* personality, const NativeAbility* talent,
               const EnchantData* enchant, bool hero)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The generation comes from the current save record and is 0 when none is loaded.
    generation = info ? info->PlayersGeneration() : 0;
    jobTitle = copyOf(job);
    profData = copyOf(prof);
    // The hero mark goes on the copy just made, so the living character's profile keeps its own
    // state.
    if (profData && hero) {
        profData->SetIsHeroSlot(true);
    }
    const uint32_t worn = costume ? costume->Current() : 0;
    // A costume licence is not kept in the snapshot: the slot stores 0 for it, the same as for no
    // costume.
    costumeData = std::make_shared<CostumeData>(ItemLabel::IsCostumeLicences(worn) ? 0 : worn);
    accessoryData = copyOf(accessory);
    param = params;
    this->personality = personality ? std::make_shared<PersonalityData>(*personality) : PersonalityData::CreateRandom();
    talentData = copyOf(talent);
    // Called for its side effect: it creates a talent when none was copied.
    TalentData();
    enchantData = copyOf(enchant);
    // Must follow the copy, so that the lend mark is cleared in the slot's enchants and not in the
    // character's.
    if (enchantData) {
        enchantData->ClearLendFlag();
    }
}

// Gives the new slot parts of its own. The costume is rebuilt from its current item id alone, so
// nothing else it holds is carried over. Missing parts stay missing; no defaults are drawn here.
SlotPC::SlotPC(const SlotPC& other)
    : generation(other.generation), jobTitle(copyOf(other.jobTitle)), profData(copyOf(other.profData)),
      param(other.param), costumeData(other.costumeData ? std::make_shared<CostumeData>(other.costumeData->Current()) : nullptr),
      accessoryData(copyOf(other.accessoryData)), personality(copyOf(other.personality)),
      talentData(copyOf(other.talentData)), enchantData(copyOf(other.enchantData))
{
}

// Without a profile this and the tests below answer false, so a false from IsMale doesn't prove
// the opposite sex.
bool SlotPC::IsHero() const { return profData && profData->IsHeroSlot(); }
bool SlotPC::IsPlayer() const { return profData && profData->IsPlayer(); }
bool SlotPC::IsMale() const { return profData && profData->IsMale(); }
bool SlotPC::IsAdult() const { return profData && profData->IsAdult(); }
bool SlotPC::IsChild() const { return profData && profData->IsChild(); }

ProfileData::SexCode SlotPC::Sex() const
{
    return profData ? profData->Sex() : ProfileData::SexCode::Unknown;
}

ProfileData::FaceBaseType SlotPC::GetFaceBaseType() const
{
    return profData ? profData->GetFaceBaseType() : ProfileData::FaceBaseType{};
}

ProfileData::FacePartsType SlotPC::GetFacePartsType() const
{
    return profData ? profData->GetFacePartsType() : ProfileData::FacePartsType{};
}

std::shared_ptr<AppearanceData> SlotPC::Appearance() const
{
    return profData ? profData->Appearance() : nullptr;
}

// Each of these changes passes the value to the profile and returns its answer; a slot without a
// profile refuses the change.
bool SlotPC::ChangeHairColor(int32_t value) { return profData && profData->ChangeHairColor(value); }
bool SlotPC::ChangeHairStyle(int32_t value) { return profData && profData->ChangeHairStyle(value); }
bool SlotPC::ChangeBeard(int32_t value) { return profData && profData->ChangeBeard(value); }
bool SlotPC::ChangeSkinColor(int32_t value) { return profData && profData->ChangeSkinColor(value); }
bool SlotPC::ChangeEyebrow(int32_t value) { return profData && profData->ChangeEyebrow(value); }
bool SlotPC::ChangeEyes(int32_t value) { return profData && profData->ChangeEyes(value); }
bool SlotPC::ChangeMouth(int32_t value) { return profData && profData->ChangeMouth(value); }

// The living player comes first, whatever the generation. Generation 1 has a text of its own, and
// higher ones go into a format. Generation 0, or the -1 of an empty slot, gives no text.
std::optional<std::string> SlotPC::GenerationText() const
{
    if (!profData) {
        return std::nullopt;
    }
    if (profData->IsPlayer()) {
        return SystemTextExt::GetText(SystemText::NowCharacter);
    }
    if (generation == 1) {
        return SystemTextExt::GetText(SystemText::FirstGeneration);
    }
    if (generation >= 2) {
        std::optional<std::string> format = SystemTextExt::GetText(SystemText::GenerationFormat);
        if (!format) {
            return std::nullopt;
        }
        const size_t at = format->find("{0}");
        // Replaces the three characters of "{0}", so generation 4 puts "4" in their place. Only
        // the first placeholder is filled, and a format without one is returned as it is.
        if (at != std::string::npos) {
            format->replace(at, 3, std::to_string(generation));
        }
        return format;
    }
    return std::nullopt;
}

std::optional<std::string> SlotPC::FullName() const
{
    if (!profData) {
        return std::nullopt;
    }
    std::string family = profData->FamilyName();
    // A profile without a family name borrows that of the current player, so the shown name can
    // change with the player. With no player the family stays empty.
    if (family.empty()) {
        if (const HumanData* player = WorldData::PlayerData()) {
            family = player->FamilyName();
        }
    }
    return ProfileData::FormatFullName(profData->Name(), family);
}

uint32_t SlotPC::GetCurrentAccessory(AccessoryType type) const
{
    return accessoryData ? accessoryData->GetCurrentEquip(type) : 0;
}

// Creates the accessory set on first use and doesn't test the item. Whoever needs that check has
// to call IsCanEquipAccessory first.
bool SlotPC::SetAccessory(AccessoryType type, uint32_t itemId)
{
    if (!accessoryData) {
        accessoryData = std::make_shared<AccessoryData>();
    }
    accessoryData->SetEquip(type, itemId);
    return true;
}

// Draws a random personality on the first call and keeps it, so later calls and a later save see
// the same one. Save5792 writes the field directly and draws nothing.
const std::shared_ptr<PersonalityData>& SlotPC::Personality()
{
    if (!personality) {
        personality = PersonalityData::CreateRandom();
    }
    return personality;
}

bool SlotPC::SetPersonality(const PersonalityData& pd)
{
    // Goes through Personality() so there is always something to compare with. A slot without one
    // therefore draws a random one first.
    if (Personality()->IsEqual(&pd)) {
        return false;
    }
    personality = std::make_shared<PersonalityData>(pd);
    return true;
}

AnimalData::Param SlotPC::GetParam(AnimalData::ParamCode code) const
{
    const auto i = static_cast<size_t>(code);
    // Both missing parameters and a code past the end of the array give None, so callers need no
    // check of their own.
    return param && i < param->size() ? (*param)[i] : AnimalData::Param::None();
}

AnimalData::ParamCode SlotPC::HighestParamCode() const
{
    AnimalData::ParamCode best = AnimalData::ParamCode::Agility;
    uint16_t highest = 0;
    for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
        const uint16_t now = GetParam(code).Now;
        // Only a strictly higher value wins, so on a tie the code that comes first in ParamCodes
        // is kept. If all values are 0 the answer is Agility.
        if (now > highest) {
            highest = now;
            best = code;
        }
    }
    return best;
}

uint32_t SlotPC::CostumeItemId() const { return costumeData ? costumeData->Current() : 0; }

// Looks for the costume in order: the one worn, then the default of the job. It isn't const
// because it can mark the profile as king.
uint32_t SlotPC::CostumeId()
{
    if (!costumeData || !profData || !jobTitle) {
        return 0;
    }
    if (const uint32_t worn = costumeData->ItemCostumeId(profData->Sex()); worn != 0) {
        return worn;
    }
    // Has to come before DefaultCostumeId, which hands the profile to the costume lookup. The mark
    // stays on the profile afterwards.
    if (jobTitle->indexValue() == JobTitle::Index::King) {
        profData->SetIsKing(true);
    }
    return DefaultCostumeId();
}

uint32_t SlotPC::DefaultCostumeId() const
{
    if (!costumeData || !profData || !jobTitle) {
        return 0;
    }
    return CostumeData::GetCostumeID(jobTitle->Group(), *profData);
}

bool SlotPC::IsCanEquipCostume(uint32_t itemId)
{
    // 0 stands for no costume and is allowed even without a profile, so a costume can always be
    // taken off.
    if (itemId == 0) {
        return true;
    }
    const MasterItem* item = Master::GetItemRecord(itemId);
    if (!item || !TestItemFlag(*item) || !profData) {
        return false;
    }
    return profData->IsCanEquipCostume(itemId, profData->Sex());
}

bool SlotPC::SetCostume(uint32_t itemId)
{
    if (!IsCanEquipCostume(itemId)) {
        return false;
    }
    costumeData = std::make_shared<CostumeData>(itemId);
    return true;
}

// Has no exception for 0 as the costume test has: every id needs an item record that passes the
// age flags.
bool SlotPC::IsCanEquipAccessory(uint32_t itemId) const
{
    const MasterItem* item = Master::GetItemRecord(itemId);
    return item && TestItemFlag(*item);
}

bool SlotPC::TestItemFlag(const MasterItem& item) const
{
    using Flags = MasterItem::Flags;
    // An item with none of the four flags fits everyone. Once one is set, only Adult and Child can
    // match below, so a slot without a profile is refused.
    if (!item.TestFlag(Flags::Baby) && !item.TestFlag(Flags::Child) && !item.TestFlag(Flags::Adult) &&
        !item.TestFlag(Flags::Imu)) {
        return true;
    }
    return (item.TestFlag(Flags::Adult) && IsAdult()) || (item.TestFlag(Flags::Child) && IsChild());
}

uint32_t SlotPC::DefaultWeaponId() const
{
    if (jobTitle) {
        const HumanData::Group group = jobTitle->Group();
        if (group == HumanData::Group::Knight || group == HumanData::Group::Striker || group == HumanData::Group::Gunner) {
            // The id follows from the group's numeric value in steps of 200: a value of 4 gives
            // 800 - 499 = 301. Renumbering the groups would change the weapons.
            return static_cast<uint32_t>(200 * static_cast<int32_t>(group) - 499);
        }
    }
    // Other jobs, or none, go by the strongest parameter, with Agility as the default case.
    switch (HighestParamCode()) {
    case AnimalData::ParamCode::Spirit: return 501;
    case AnimalData::ParamCode::Strength: return 301;
    default: return 101;
    }
}

const std::shared_ptr<NativeAbility>& SlotPC::TalentData()
{
    if (!talentData) {
        talentData = std::make_shared<NativeAbility>(true);
    }
    return talentData;
}

const std::shared_ptr<EnchantData>& SlotPC::Enchant()
{
    if (!enchantData) {
        // With no enchant data yet, the limit comes from the generation, held between 0 and
        // LimitEquipGeneration. An empty slot's -1 thus becomes 0 before the cast to a byte.
        enchantData = std::make_shared<EnchantData>(static_cast<uint8_t>(LimitEquipEnchant()));
    }
    return enchantData;
}

bool SlotPC::SetEnchant(const EnchantData* ed)
{
    // False means that nothing was replaced, either because no enchants were given or because they
    // equal the present ones.
    if (!ed || EnchantData::IsEqual(ed, enchantData.get())) {
        return false;
    }
    enchantData = std::make_shared<EnchantData>(*ed);
    return true;
}

int32_t SlotPC::LimitEquipEnchant() const
{
    return enchantData ? enchantData->LimitEquip() : std::clamp<int32_t>(generation, 0, EnchantData::LimitEquipGeneration);
}

bool SlotPC::IsEquipEnchant() const { return enchantData && enchantData->IsEquipEnchantOrSphere(); }

float SlotPC::GetEnchantEffectValue(ItemType type) const { return enchantData ? enchantData->GetEffectValue(type) : 0.0f; }

ItemData SlotPC::GetEquipEnchant(int32_t offset) const
{
    const EnchantData::EquipData* equip = enchantData ? enchantData->GetEquip(offset) : nullptr;
    // An equipped item that ItemExist rejects is reported as None, the same as an empty place.
    return equip && EnchantData::ItemExist(equip->Item) ? equip->Item : ItemData::None();
}

int32_t SlotPC::ParamBoost(AnimalData::ParamCode code) const
{
    // This test also ensures that enchantData is not null where it is used below.
    if (!IsEquipEnchant()) {
        return 0;
    }
    const ItemType type = code == AnimalData::ParamCode::Spirit     ? ItemType::BoostSpirit
                          : code == AnimalData::ParamCode::Strength ? ItemType::BoostStrength
                                                                    : ItemType::BoostAgility;
    // The cast drops the fraction, so an effect of 2.9 boosts by 2.
    return static_cast<int32_t>(enchantData->GetEffectValue(type));
}

// The order here is the saved format and must match Load5792 step by step. The profile and the
// parameters each follow a presence flag. Nothing missing is created, so saving leaves the slot
// unchanged.
void SlotPC::Save5792() const
{
    SaveManager::Write(generation);
    SaveManager::Write(jobTitle);
    SaveManager::Write(profData != nullptr);
    if (profData) {
        profData->Save5792();
    }
    SaveManager::Write(param.has_value());
    if (param) {
        for (const AnimalData::Param& p : *param) {
            SaveManager::Write(p.Now);
            SaveManager::Write(p.Max);
            SaveManager::Write(p.Exp);
            SaveManager::Write(p.Add);
            SaveManager::Write(p.Timer);
        }
    }
    SaveManager::Write(costumeData);
    SaveManager::Write(accessoryData);
    SaveManager::Write(personality);
    SaveManager::Write(talentData);
    SaveManager::Write(enchantData);
}

// Reads the fields in exactly the order Save5792 writes them. A flag of false leaves the part null
// or absent, and no bytes are read for it.
std::shared_ptr<SlotPC> SlotPC::Load5792()
{
    auto slot = std::make_shared<SlotPC>();
    slot->generation = SaveManager::ReadInt();
    slot->jobTitle = SaveManager::ReadJobTitle();
    if (SaveManager::ReadBool()) {
        slot->profData = ProfileData::Load5792();
    }
    if (SaveManager::ReadBool()) {
        ParamArray params;
        for (AnimalData::Param& p : params) {
            // Each value is read in its own statement because C++ doesn't fix the order in which
            // call arguments are evaluated. Reads placed inside the Param call could take the
            // fields in the wrong order.
            const uint16_t now = SaveManager::ReadUShort();
            const uint16_t max = SaveManager::ReadUShort();
            const int32_t exp = SaveManager::ReadInt();
            const int16_t add = SaveManager::ReadShort();
            const int32_t timer = SaveManager::ReadInt();
            p = AnimalData::Param(now, max, exp, add, timer);
        }
        slot->param = params;
    }
    slot->costumeData = SaveManager::ReadCostumeData();
    slot->accessoryData = SaveManager::ReadAccessoryData();
    slot->personality = SaveManager::ReadPersonalityData();
    slot->talentData = SaveManager::ReadNativeAbility();
    slot->enchantData = SaveManager::ReadEnchantData(false);
    return slot;
}

} // namespace kingdom
