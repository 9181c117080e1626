// MigrantCharacter: the migrant record's constructors, exchange form and queries.
#include "server/features/MigrantCharacter.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "economy/EnchantData.h"
#include "economy/ItemLabel.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "server/user/UserRowFields.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Holds a person as a self-contained migrant record that can be sent and read back. A record is
// filled from a living human, from the player's slot or from a JSON answer, and the queries then
// work on its own fields alone. Parts taken from a person are copied, so later changes to that
// person do not reach the record. Whether a migrant code is set also matters to the queries: it
// limits the age and changes how a costume is chosen. The costume object is built on first use and
// dropped when the costume id changes.
template <class T>
std::shared_ptr<T> copyOf(const T* part)
{
    return part ? std::make_shared<T>(*part) : nullptr;
}

} // namespace

MigrantCharacter::MigrantCharacter(const HumanData* man)
{
    // Without a person the record keeps its default values; callers get an empty record, not a
    // failure.
    if (!man) {
        return;
    }
    owner = WorldData::MyAccountNumber();
    nameFirst = man->Name().value_or("");
    nameFamily = man->FamilyName();
    // The current value of each parameter is taken as a plain number, so the record does not
    // follow later changes.
    speed = man->GetParam(AnimalData::ParamCode::Agility).Now;
    stamina = man->GetParam(AnimalData::ParamCode::Strength).Now;
    spirit = man->GetParam(AnimalData::ParamCode::Spirit).Now;
    setCostume(man->CurrentCostumeItemId());
    age = man->Age();
    sex = man->Sex();
    accessoryGlass = man->GetCurrentAccessory(AccessoryType::Glass);
    accessoryShoulder = man->GetCurrentAccessory(AccessoryType::Shoulder);
    accessoryHead = man->GetCurrentAccessory(AccessoryType::Head);
    accessoryHip = man->GetCurrentAccessory(AccessoryType::Hip);
    equipWeapon = fighter_forms::CopyWeapon(man->Weapon());
    equipSkill = fighter_forms::ActiveSkills(*man);
    // Parts a person does not have stay null here. ToJson and CostumeId allow for a missing job,
    // and ToJson for a missing personality or talent.
    job = copyOf(man->GetJobTitle().get());
    face = copyOf(man->Appearance().get());
    personality = copyOf(man->Personality().get());
    talentData = copyOf(man->TalentsData().get());
    SetEnchantData(man->Enchant().get());
}

MigrantCharacter::MigrantCharacter(SlotPC* slot)
{
    if (!slot) {
        return;
    }
    owner = WorldData::MyAccountNumber();
    // A slot without a profile leaves both names and the age at their defaults; the rest is still
    // filled.
    if (const std::shared_ptr<ProfileData>& prof = slot->Prof()) {
        nameFirst = prof->Name();
        nameFamily = prof->FamilyName();
        age = prof->Age();
    }
    sex = slot->Sex();
    speed = slot->GetParam(AnimalData::ParamCode::Agility).Now;
    stamina = slot->GetParam(AnimalData::ParamCode::Strength).Now;
    spirit = slot->GetParam(AnimalData::ParamCode::Spirit).Now;
    setCostume(slot->CostumeItemId());
    accessoryGlass = slot->GetCurrentAccessory(AccessoryType::Glass);
    accessoryShoulder = slot->GetCurrentAccessory(AccessoryType::Shoulder);
    accessoryHead = slot->GetCurrentAccessory(AccessoryType::Head);
    accessoryHip = slot->GetCurrentAccessory(AccessoryType::Hip);
    // Weapon and skills come from the player in the world, not from the slot. If there is no
    // player, the record has neither.
    if (const HumanData* player = WorldData::PlayerData()) {
        equipWeapon = fighter_forms::CopyWeapon(player->Weapon());
        equipSkill = fighter_forms::ActiveSkills(*player);
    }
    job = copyOf(slot->Job().get());
    face = copyOf(slot->Appearance().get());
    personality = copyOf(slot->Personality().get());
    talentData = copyOf(slot->TalentData().get());
    SetEnchantData(slot->Enchant().get());
}

void MigrantCharacter::setCostume(uint32_t itemId)
{
    // A costume licence is not something to wear, so it is kept as 0, meaning no costume item.
    costumeId = ItemLabel::IsCostumeLicences(itemId) ? 0 : itemId;
    // GetCostumeData builds its object from the id once and keeps it. Without this reset it would
    // go on returning the previous costume.
    cacheCostumeData.reset();
}

void MigrantCharacter::SetEnchantData(const EnchantData* value)
{
    // The record keeps its own copy, so the caller's enchant data may change or go away
    // afterwards.
    baseEnchantData = fighter_forms::CopyEnchant(value, true);
}

// Reads a record in two grades. Ids, parameters, costume, age and the first two accessories are
// required, and one missing or unreadable value refuses the whole record. The other fields fall
// back to a default, so a record without them is still accepted.
std::optional<MigrantCharacter> MigrantCharacter::FromJson(const engine::JsonValue& record)
{
    if (!record.is_object()) {
        return std::nullopt;
    }
    const std::optional<uint32_t> id = user_row::Unsigned(record, "migrant_id");
    const std::optional<uint32_t> user = user_row::Unsigned(record, "user_id");
    const std::optional<int32_t> speed = user_row::Signed(record, "speed");
    const std::optional<int32_t> stamina = user_row::Signed(record, "stamina");
    const std::optional<int32_t> spirit = user_row::Signed(record, "spirit");
    const std::optional<uint32_t> costume = user_row::Unsigned(record, "costume");
    const std::optional<int32_t> age = user_row::Signed(record, "age");
    const std::optional<uint32_t> glass = user_row::Unsigned(record, "glass");
    const std::optional<uint32_t> shoulder = user_row::Unsigned(record, "shoulder");
    if (!id || !user || !speed || !stamina || !spirit || !costume || !age || !glass || !shoulder) {
        return std::nullopt;
    }
    MigrantCharacter mig;
    mig.migId = *id;
    mig.owner = *user;
    // Left unset when the answer has none. That is a state of its own, which Age and CostumeId
    // treat differently from a set code.
    mig.code = engine::Json::GetString(record, "migrant_code");
    mig.nameFirst = engine::Json::GetString(record, "name_first").value_or("");
    mig.nameFamily = engine::Json::GetString(record, "name_family").value_or("");
    mig.speed = *speed;
    mig.stamina = *stamina;
    mig.spirit = *spirit;
    mig.age = *age;
    // Goes through the setter so that a licence id in the record is turned into 0 here as well.
    mig.setCostume(*costume);
    mig.sex = fighter_forms::ReadSex(record);
    mig.accessoryGlass = *glass;
    mig.accessoryShoulder = *shoulder;
    // Head and hip are not among the required fields tested above, so a record that lacks them is
    // still read.
    mig.accessoryHead = fighter_forms::ReadLaterAccessory(record, "head");
    mig.accessoryHip = fighter_forms::ReadLaterAccessory(record, "hip");
    mig.equipWeapon = fighter_forms::ReadWeapon(record);
    mig.equipSkill = fighter_forms::ReadSkills(record);
    mig.job = fighter_forms::ReadJob(record);
    mig.face = fighter_forms::ReadFace(record);
    const std::optional<std::string> character = fighter_forms::Present(record, "personality");
    mig.personality = character ? PersonalityData::FromSaveString(*character) : nullptr;
    // A missing and an unreadable personality both end here. The replacement is random, so reading
    // the same record twice can give two different characters.
    if (!mig.personality) {
        mig.personality = PersonalityData::CreateRandom();
    }
    const std::optional<std::string> talent = fighter_forms::Present(record, "talent");
    const std::optional<NativeAbility> talents = talent ? NativeAbility::FromSaveString(*talent) : std::nullopt;
    // Talents also never stay null after reading: text that is absent or does not parse is
    // replaced by a newly made set.
    mig.talentData = talents ? std::make_shared<NativeAbility>(*talents) : std::make_shared<NativeAbility>(true);
    mig.baseEnchantData = fighter_forms::ReadEnchant(record, 3, true);
    return mig;
}

// Numbers are written as text, the form the record is exchanged in. The record's own migrant_id is
// not written, and since FromJson requires one, this output cannot be read back until an id has
// been added.
engine::JsonValue MigrantCharacter::ToJson() const
{
    engine::JsonValue out = engine::JsonValue::object();
    out["user_id"] = std::to_string(owner);
    // The key is left out rather than written empty, because a reader tells records with and
    // without a code apart by its presence.
    if (code) {
        out["migrant_code"] = *code;
    }
    out["name_first"] = nameFirst;
    out["name_family"] = nameFamily;
    out["speed"] = std::to_string(speed);
    out["stamina"] = std::to_string(stamina);
    out["spirit"] = std::to_string(spirit);
    out["costume"] = std::to_string(costumeId);
    out["age"] = std::to_string(age);
    out["sex"] = std::string(EnumUtility::GetName(sex));
    out["glass"] = std::to_string(accessoryGlass);
    out["shoulder"] = std::to_string(accessoryShoulder);
    out["head"] = std::to_string(accessoryHead);
    out["hip"] = std::to_string(accessoryHip);
    fighter_forms::PutWeapon(out, equipWeapon);
    fighter_forms::PutSkills(out, equipSkill);
    out["job"] = fighter_forms::JobText(job.get());
    out["face"] = fighter_forms::FaceText(face.get());
    // A missing part is written as empty text so that the key is present in any case; talent does
    // the same.
    out["personality"] = personality ? personality->ToSaveString() : std::string();
    out["talent"] = talentData ? talentData->ToSaveString() : std::string();
    // Unlike the parts above, the enchant key appears only when there is text to store.
    if (std::optional<std::string> text = fighter_forms::EnchantText(baseEnchantData.get()); text && !text->empty()) {
        out["enchant"] = *text;
    }
    return out;
}

std::optional<std::string> MigrantCharacter::FullName() const { return ProfileData::FormatFullName(nameFirst, nameFamily); }

// The three stored parameters are the only ones a migrant has; asking for another gives 0 instead
// of failing.
int32_t MigrantCharacter::GetParam(AnimalData::ParamCode param) const
{
    switch (param) {
    case AnimalData::ParamCode::Agility: return speed;
    case AnimalData::ParamCode::Strength: return stamina;
    case AnimalData::ParamCode::Spirit: return spirit;
    default: return 0;
    }
}

int32_t MigrantCharacter::Age() const
{
    // With a code the age is held between AgeAdult and AgeOld - 1, so such a migrant is never old
    // for IsOld, the age text or the face base. Without a code the stored age counts as it is.
    return code ? std::clamp<int32_t>(age, ProfileData::AgeAdult, ProfileData::AgeOld - 1) : age;
}

// Uses Age() and not the field, so the limit for coded migrants applies. AgePrime is included,
// AgeOld is not.
bool MigrantCharacter::IsPrime() const { return ProfileData::AgePrime <= Age() && Age() < ProfileData::AgeOld; }

bool MigrantCharacter::IsOld() const { return Age() >= ProfileData::AgeOld; }

std::optional<std::string> MigrantCharacter::AgeLevelText() const
{
    if (IsPrime()) {
        return SystemTextExt::GetText(SystemText::AgePrime);
    }
    // Prime is already ruled out, so an age below AgeOld can only mean young.
    return SystemTextExt::GetText(Age() < ProfileData::AgeOld ? SystemText::AgeYoung : SystemText::AgeOld);
}

ProfileData::FaceBaseType MigrantCharacter::GetFaceBaseType() const
{
    return IsOld() ? ProfileData::FaceBaseType::Elder : ProfileData::FaceBaseType::Normal;
}

ProfileData::FacePartsType MigrantCharacter::GetFacePartsType() const
{
    // The value depends on IsMale() alone: anyone for whom it is false gets 1.
    return static_cast<ProfileData::FacePartsType>(IsMale() ? 0 : 1);
}

// Builds the costume object at the first call, even from a const record. The returned reference is
// to the cached pointer itself, which setCostume empties, so copy it if it must outlive a costume
// change.
const std::shared_ptr<CostumeData>& MigrantCharacter::GetCostumeData() const
{
    if (!cacheCostumeData) {
        cacheCostumeData = std::make_shared<CostumeData>(costumeId);
    }
    return cacheCostumeData;
}

uint32_t MigrantCharacter::CostumeId() const
{
    const std::shared_ptr<CostumeData>& costume = GetCostumeData();
    if (!costume) {
        return 0;
    }
    // The worn costume wins if it has a version for this sex. With an unknown sex, or when the
    // lookup gives 0, a costume is derived from job and age below.
    if (sex != ProfileData::SexCode::Unknown) {
        if (const uint32_t worn = costume->ItemCostumeId(sex); worn != 0) {
            return worn;
        }
    }
    HumanData::Group group = HumanData::Group::Traveler;
    const JobTitle::Index title = job ? job->indexValue() : JobTitle::Index::Unknown;
    // Students and toddlers get the school group with or without a code. For other jobs the job's
    // own group counts only without a code; a coded migrant is dressed as a traveler, as is one
    // without a job.
    if (job && (title == JobTitle::Index::Student || title == JobTitle::Index::Toddler)) {
        group = HumanData::Group::School;
    } else if (!code && job) {
        group = job->Group();
    }
    // The age goes in only as a yes or no at AgePrime, taken from Age() and thus after the limit
    // for coded migrants.
    return CostumeData::GetCostumeID(group, false, sex, Age() >= ProfileData::AgePrime, false, false);
}

std::shared_ptr<AccessoryData> MigrantCharacter::GetAccessoryData() const
{
    return fighter_forms::AccessorySet(accessoryGlass, accessoryShoulder, accessoryHead, accessoryHip);
}

uint32_t MigrantCharacter::GetCurrentAccessory(AccessoryType type) const
{
    return fighter_forms::AccessoryAt(type, accessoryGlass, accessoryShoulder, accessoryHead, accessoryHip);
}

SkillData MigrantCharacter::GetSkill(SkillSlot slot) const { return fighter_forms::SkillAt(equipSkill, slot); }

// No enchant data means no slots, so a loop up to this limit does nothing.
int32_t MigrantCharacter::LimitEquipEnchant() const { return baseEnchantData ? baseEnchantData->LimitEquip() : 0; }

ItemData MigrantCharacter::GetEquipEnchant(int32_t ofs) const
{
    const EnchantData::EquipData* equip = baseEnchantData ? baseEnchantData->GetEquip(ofs) : nullptr;
    // Missing enchant data, an offset without an entry and an entry whose item does not exist all
    // give the same None item, so callers need only one test.
    return equip && EnchantData::ItemExist(equip->Item) ? equip->Item : ItemData::None();
}

} // namespace kingdom
