// HumanData: records reused and filled for arena opponents (from the arena data or a stored character slot) and for migrants.
#include <memory>

#include "core/util/EngineUtility.h"
#include "economy/EnchantData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "server/features/MigrantCharacter.h"
#include "server/features/UserArenaData.h"
#include "society/CompanyData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Position matters: both ChangeToEnemyPvP overloads write form.skills[i] for skillSlots[i], so
// form.skills needs at least as many entries as this list.
constexpr std::array<SkillSlot, 6> skillSlots{SkillSlot::Skill_1, SkillSlot::Skill_2, SkillSlot::Skill_3,
                                              SkillSlot::Skill_4, SkillSlot::Skill_5, SkillSlot::SpSkill};
constexpr std::array<AccessoryType, 4> accessoryTypes{AccessoryType::Glass, AccessoryType::Shoulder, AccessoryType::Head,
                                                      AccessoryType::Hip};

// An item of another player's data is worn only when it has a master row.
uint32_t knownItem(uint32_t itemId) { return itemId != 0 && Master::GetItemRecord(itemId) ? itemId : 0; }

// The IsExist test comes first, so the master table is asked only about a slot that holds a skill.
// For opponents this check runs in changeToEnemyPvP, which covers both ways of filling the form.
bool knownSkill(const SkillData& skill) { return skill.IsExist() && Master::GetSkillRecord(skill.SkillId()); }

// An unknown weapon becomes WeaponData::None(), so callers pass the result straight to AddWeapon
// without a branch of their own.
WeaponData knownWeapon(const WeaponData& weapon)
{
    return weapon.IsExist() && Master::GetWeaponRecord(weapon.WeaponId()) ? weapon : WeaponData::None();
}

// The four accessory slots, each worn only when its item is known.
template <class SlotItem>
std::shared_ptr<AccessoryData> accessoriesOf(SlotItem&& itemAt)
{
    // The result is never null: when no item is known the set is simply left without equipment.
    auto set = std::make_shared<AccessoryData>();
    for (AccessoryType type : accessoryTypes) {
        if (const uint32_t item = knownItem(itemAt(type)); item != 0) {
            set->SetEquip(type, item);
        }
    }
    return set;
}

} // namespace

// Prepares identity only: sex, age, home, name and looks. Abilities, job and equipment come from a
// later ChangeToEnemyPvP, which reads the age set here to choose between school and traveller, so
// this call has to come first.
void HumanData::RecycleEnemyPvP(ProfileData::SexCode sex, int32_t age, AreaName home, std::string_view name1st,
                                const std::shared_ptr<AppearanceData>& face)
{
    recycleVisitor(sex, age, home, name1st, face, false);
    SetMarker(0);
}

void HumanData::ChangeToEnemyPvP(const UserArenaData& uad)
{
    EnemyPvPForm form;
    form.speed = uad.EnemySpeed();
    form.stamina = uad.EnemyStamina();
    form.spirit = uad.EnemySpirit();
    // The form keeps raw pointers to the job and, below, to the enchantment. These local shared
    // pointers keep both objects alive until changeToEnemyPvP has copied them.
    const std::shared_ptr<JobTitle> job = uad.EnemyJob();
    form.job = job.get();
    form.costumeItem = knownItem(uad.EnemyCostume());
    form.accessory = accessoriesOf([&uad](AccessoryType type) { return uad.EnemyAccessory(static_cast<int32_t>(type)); });
    form.weapon = knownWeapon(uad.EnemyWeapon());
    for (size_t i = 0; i < skillSlots.size(); ++i) {
        form.skills[i] = uad.EnemySkill(skillSlots[i]);
    }
    const std::shared_ptr<EnchantData> enchant = uad.EnemyEnchantData();
    form.enchant = enchant.get();
    changeToEnemyPvP(form);
}

// Takes only the current value of each ability; the slot's ceiling and experience do not carry
// over. The weapon comes from the caller, and costume, accessories and weapon are used without the
// master lookup of the arena overload. A null argSkills leaves the opponent without skills.
void HumanData::ChangeToEnemyPvP(SlotPC& slot, const WeaponData& argWeapon, const std::map<SkillSlot, SkillData>* argSkills)
{
    EnemyPvPForm form;
    form.speed = slot.GetParam(ParamCode::Agility).Now;
    form.stamina = slot.GetParam(ParamCode::Strength).Now;
    form.spirit = slot.GetParam(ParamCode::Spirit).Now;
    form.job = slot.Job().get();
    // The worn item, not the costume row it shows; a licence is never taken into the arena.
    const uint32_t worn = slot.CostumeItemId();
    form.costumeItem = ItemLabel::IsCostumeLicences(worn) ? 0 : worn;
    // A copy, so that changing the opponent's accessories later does not reach the stored slot.
    form.accessory = slot.Accessory() ? std::make_shared<AccessoryData>(*slot.Accessory()) : nullptr;
    form.weapon = argWeapon;
    for (size_t i = 0; argSkills && i < skillSlots.size(); ++i) {
        if (const auto found = argSkills->find(skillSlots[i]); found != argSkills->end()) {
            form.skills[i] = found->second;
        }
    }
    form.enchant = slot.Enchant().get();
    changeToEnemyPvP(form);
}

// Shared last step of both overloads. It replaces job, group, abilities, friends, looks, weapon,
// skills and enchantment of the recycled record, so that nothing of these is left from its former
// use, and copies what the form merely points to.
void HumanData::changeToEnemyPvP(const EnemyPvPForm& form)
{
    MarkChanged();
    SetIsEnemyPvP(true);
    SetIsHide(false);

    const std::shared_ptr<ProfileData>& prof = Profile();
    // Stays true except for a minor whose job is not People. A Student aged 4 goes to School
    // ungraduated, while a title of People at 4 gives the People group and counts as graduated.
    // Without a profile the age is unknown and the record becomes a Traveler.
    bool graduated = true;
    if (form.job) {
        jobTitle = std::make_shared<JobTitle>(*form.job);
        if (form.job->indexValue() == JobTitle::Index::People) {
            SetCompany(Group::People);
        } else if (prof && prof->Age() < ProfileData::AgeAdult) {
            SetCompany(Group::School);
            graduated = false;
        } else {
            SetCompany(Group::Traveler);
        }
    } else {
        jobTitle = std::make_shared<JobTitle>(JobTitle::Index::Traveler);
        SetCompany(Group::Traveler);
    }
    if (prof) {
        prof->SetIsGraduation(graduated);
    }

    // Current value and ceiling are the same number and experience is zero: a speed of 120 is
    // stored as Param(120, 120, 0, 0, 0) whatever ceiling the source had.
    param[static_cast<size_t>(ParamCode::Agility)] = Param(form.speed, form.speed, 0, 0, 0);
    param[static_cast<size_t>(ParamCode::Strength)] = Param(form.stamina, form.stamina, 0, 0, 0);
    param[static_cast<size_t>(ParamCode::Spirit)] = Param(form.spirit, form.spirit, 0, 0, 0);

    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->DistributionByNewJob(selfShared(), false, false, false);
    }
    setDisableSimleSavePC();
    removeAllFriends();
    listFriends.reset();

    costumeData = std::make_shared<CostumeData>(form.costumeItem);
    endLicenceCostume = std::make_shared<GameDate>();
    cacheCostume.reset();
    accessoryData = form.accessory;

    // Old weapons and skills are cleared before the new ones are added, since the add calls alone
    // would leave those of the previous use in place.
    RemoveWeaponAll();
    AddWeapon(form.weapon);
    RemoveSkillAll();
    for (const SkillData& skill : form.skills) {
        if (knownSkill(skill)) {
            AddSkill(skill, true);
        }
    }

    enchantData = form.enchant ? std::make_shared<EnchantData>(*form.enchant) : nullptr;
    // Comes last so that a model in view is rebuilt from the finished costume, accessories and
    // equipment.
    if (IsView()) {
        reloadModel();
    }
}

// Fills a migrant rather than an opponent: the opponent flag, job title and group are left as they
// are. Each ability gets the guest's value as its current level and its own random draw as
// ceiling.
void HumanData::ChangeFromPassword(const MigrantCharacter& guest)
{
    for (ParamCode code : ParamCodes) {
        param[static_cast<size_t>(code)] = Param(guest.GetParam(code), EngineUtility::RangeRandom(140, 150), 0, 0, 0);
    }
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->DistributionByNewJob(selfShared(), false, false, false);
    }
    setDisableSimleSavePC();
    removeAllFriends();
    listFriends.reset();

    costumeData = std::make_shared<CostumeData>(knownItem(guest.CostumeItemId()));
    endLicenceCostume = std::make_shared<GameDate>();
    accessoryData = accessoriesOf([&guest](AccessoryType type) { return guest.GetCurrentAccessory(type); });

    RemoveWeaponAll();
    AddWeapon(knownWeapon(guest.GetWeapon()));
    for (SkillSlot slot : skillSlots) {
        const SkillData skill = guest.GetSkill(slot);
        if (knownSkill(skill)) {
            // Skills are not cleared as they are for opponents. Only the same skill is taken out
            // first, so the guest's version replaces it and other skills of the record remain.
            RemoveSkill(skill.SkillId());
            AddSkill(skill, false);
        }
    }
    // Runs once after the loop, when all the guest's skills have been added.
    AutoEquipSkills();
}

void HumanData::ResetWrapSlotPC() { wrapSlotNo = 0; }

} // namespace kingdom
