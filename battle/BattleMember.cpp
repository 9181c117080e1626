// BattleMember: the fighter's record, its creature, its place on the field and its saved form.
#include "battle/BattleMember.h"

#include <algorithm>

#include "battle/MatchData.h"
#include "core/storage/SaveManager.h"
#include "economy/EnchantData.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "field/actors/Monster.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Transform.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps both the battle pointer and its id, since the id is what gets saved and what Battle falls
// back on. The start place is stored as the original place too, so that Reset can return to it.
BattleMember::BattleMember(BattleData* battle, uint32_t who, int32_t nowHP, int32_t maxHP, int32_t nowSP,
                           int32_t maxSP, int32_t agility, int32_t strength, int32_t spirit, int32_t location)
    : battleId(battle ? battle->BattleId() : 0), battleData(battle), who(who), agility(agility), strength(strength),
      spirit(spirit), nowHP(nowHP), maxHP(maxHP), nowSP(nowSP), maxSP(maxSP), originalLocation(location),
      location(location)
{
    // The amulet's effect is a percentage of the maximum HP, added to the current HP only: an
    // effect of 25 with maxHP 200 adds 50. Writing this->nowHP matters because the parameter of
    // the same name hides the field.
    if (const float effect = amuletEffect(); effect > 0) {
        this->nowHP += static_cast<int32_t>(effect / 100.0f * static_cast<float>(maxHP));
    }
    nowCP = MaxCP();
    Reset(false);
}

// Brings the fighter back to its starting place with no combo, targets or special condition. A
// rewind keeps the experience gained so far, while a full reset clears it. HP, CP and SP are not
// touched directly here.
void BattleMember::Reset(bool isRewind)
{
    // An array of the wrong length is replaced by zeros even on a rewind, so there is one entry
    // for each parameter code.
    if (paramExps.size() != AnimalData::ParamCodes.size()) {
        paramExps.assign(AnimalData::ParamCodes.size(), 0);
    }
    if (skillExps.size() != SkillSlotCount) {
        skillExps.assign(SkillSlotCount, 0);
    }
    if (!isRewind) {
        std::fill(paramExps.begin(), paramExps.end(), 0);
        std::fill(skillExps.begin(), skillExps.end(), 0);
    }
    // The cached weapon and skills are dropped so that they are worked out again from the
    // creature.
    cacheWeapon.reset();
    cacheSkills.reset();
    clearCombo();
    updateComboTarget();
    attackTargets.clear();
    aimTarget = nullptr;
    condition = Conditions::Normal;
    location = originalLocation;
}

// ---- Identity ----

BattleData* BattleMember::Battle() const
{
    // Without a direct pointer the battle is looked up by id on each call. The result may be null,
    // and it does not keep the battle alive.
    if (battleData == nullptr) {
        return WorldData::FindBattle(battleId).get();
    }
    return battleData;
}

std::shared_ptr<AnimalData> BattleMember::Data() const
{
    // The cache is a weak link, so a fighter does not keep its creature alive. Once the creature
    // is gone, each call searches the world again and may return null.
    if (std::shared_ptr<AnimalData> cached = animalData.lock()) {
        return cached;
    }
    std::shared_ptr<AnimalData> ad = WorldData::FindAnimal(who);
    animalData = ad;
    return ad;
}

bool BattleMember::IsPlayer() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad && ad->IsPlayer();
}

bool BattleMember::IsHuman() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad && ad->IsHuman();
}

bool BattleMember::IsMonster() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad && ad->IsMonster();
}

HumanData* BattleMember::GetHuman() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad ? ad->GetHuman() : nullptr;
}

bool BattleMember::IsView() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad && ad->IsView();
}

Animal* BattleMember::ViewObject() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad ? ad->ViewObject() : nullptr;
}

std::optional<std::string> BattleMember::FullName() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad ? ad->WrapFullName() : std::nullopt;
}

bool BattleMember::IsWrapSlotPC() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad && ad->IsWrapSlotPC();
}

std::shared_ptr<EnchantData> BattleMember::Enchant() const
{
    const std::shared_ptr<AnimalData> ad = Data();
    if (!ad) {
        return nullptr;
    }
    // The wrap slot decides which of the creature's two enchants counts in battle.
    return ad->IsWrapSlotPC() ? ad->WrapEnchant() : ad->Enchant();
}

float BattleMember::enchantEffectValue(ItemType type) const
{
    const std::shared_ptr<AnimalData> ad = Data();
    // A missing creature gives 0, so no enchant effect is applied.
    return ad ? ad->GetEnchantEffectValue(type, ad->IsWrapSlotPC()) : 0.0f;
}

bool BattleMember::isCollect() const
{
    const BattleData* battle = Battle();
    if (battle == nullptr) {
        return false;
    }
    // True for Mofu battles and for the Monster group, but for the latter only outside a dungeon.
    return battle->IsMofu() || (battle->MatchGroup() == MatchData::Group::Monster && !battle->IsDungeon());
}

float BattleMember::pvpBoostValue() const
{
    if (isPvp()) {
        if (const AreaController* controller = AreaController::Instance()) {
            return controller->GetPvpBoostValue(Data().get());
        }
    }
    // A factor of 1 leaves values unchanged, both outside PvP and when there is no area
    // controller.
    return 1.0f;
}

// Clears each link this fighter holds to another one that is leaving. The pointer is only
// compared, never followed.
void BattleMember::forget(const BattleMember* gone)
{
    std::erase(comboTargets, gone);
    std::erase(attackTargets, gone);
    if (aimTarget == gone) {
        aimTarget = nullptr;
    }
}

// ---- Place ----

bool BattleMember::AdvanceLocation()
{
    // Places 6 to 11 are the middle and back enemy rows, and minus 3 moves one row forward in the
    // same column, so 10 becomes 7 and then 4. The other places stay put and return false. Whether
    // the place ahead is free is not checked here.
    if (location >= 6 && location <= 11) {
        location -= 3;
        return true;
    }
    return false;
}

engine::Vector3 BattleMember::GetPosition() const
{
    const BattleData* battle = Battle();
    const std::shared_ptr<GamePoint> point = battle ? battle->GetPoint(location) : nullptr;
    // Without a battle or a point for this place, the default vector is returned.
    return point ? point->Point() : engine::Vector3{};
}

void BattleMember::UpdatePosition(float /*duration*/)
{
    // The glide over the duration joins with the tweens; the actor is placed where it ends.
    if (Animal* actor = ViewObject()) {
        actor->GetTransform().SetPosition(GetPosition());
    }
}

void BattleMember::initializeAngle()
{
    Animal* actor = ViewObject();
    const BattleData* battle = Battle();
    if (actor == nullptr || battle == nullptr) {
        return;
    }
    // Fighters look at the centre place of the opposing side, not at a particular opponent.
    const auto facing = IsAlly() ? BattleData::Location::EnemyFrontCenter : BattleData::Location::AllyCenter;
    if (const std::shared_ptr<GamePoint> point = battle->GetPoint(static_cast<int32_t>(facing))) {
        actor->GetTransform().LookAt(point->Point());
    }
}

void BattleMember::EscapeAnimation()
{
    if (!IsMonster() || !IsEscape() || !IsView()) {
        return;
    }
    // A monster that is already fading out is left alone, so repeated calls do not start the
    // animation again.
    if (auto* monster = dynamic_cast<Monster*>(ViewObject()); monster && !monster->IsFadeOut()) {
        monster->EscapeAnimation();
    }
}

// ---- Saved form ----

void BattleMember::Save5792() const
{
    // Load5792 reads these fields in exactly this order and with the same widths, so the two
    // methods must change together. Targets and cached data are not written.
    SaveManager::Write(battleId);
    SaveManager::Write(who);
    SaveManager::Write(static_cast<uint8_t>(condition));
    SaveManager::Write(agility);
    SaveManager::Write(strength);
    SaveManager::Write(spirit);
    SaveManager::Write(nowHP);
    SaveManager::Write(maxHP);
    SaveManager::Write(nowCP);
    SaveManager::Write(nowSP);
    SaveManager::Write(maxSP);
    SaveManager::Write(originalLocation);
    SaveManager::Write(location);
    SaveManager::Write(comboIndex);
    SaveManager::Write(paramExps);
    SaveManager::Write(skillExps);
    // The number of steps takes one byte, so at most 255 can be recorded.
    SaveManager::Write(static_cast<uint8_t>(comboList.size()));
    for (const SkillData& skill : comboList) {
        skill.Save5792();
    }
}

std::shared_ptr<BattleMember> BattleMember::Load5792()
{
    // Built without the main constructor, so the amulet bonus is not added a second time to the
    // saved HP.
    std::shared_ptr<BattleMember> m(new BattleMember());
    m->battleId = SaveManager::ReadUInt();
    m->who = SaveManager::ReadUInt();
    m->condition = static_cast<Conditions>(SaveManager::ReadByte());
    m->agility = SaveManager::ReadInt();
    m->strength = SaveManager::ReadInt();
    m->spirit = SaveManager::ReadInt();
    m->nowHP = SaveManager::ReadInt();
    m->maxHP = SaveManager::ReadInt();
    m->nowCP = SaveManager::ReadInt();
    m->nowSP = SaveManager::ReadInt();
    m->maxSP = SaveManager::ReadInt();
    m->originalLocation = SaveManager::ReadInt();
    m->location = SaveManager::ReadInt();
    m->comboIndex = SaveManager::ReadInt();
    m->paramExps = SaveManager::ReadArrayInt();
    // An empty array becomes a full row of zeros, so there is an entry for each parameter code.
    if (m->paramExps.empty()) {
        m->paramExps.assign(AnimalData::ParamCodes.size(), 0);
    }
    m->skillExps = SaveManager::ReadArrayInt();
    if (m->skillExps.empty()) {
        m->skillExps.assign(SkillSlotCount, 0);
    }
    const uint8_t steps = SaveManager::ReadByte();
    // Stops at the first read error, so a damaged count cannot fill the combo with up to 255 bad
    // steps. The fighter is still returned, and the error remains for the caller to check.
    for (uint8_t i = 0; i < steps && !SaveManager::IsError(); ++i) {
        m->comboList.push_back(SkillData::Load5792());
    }
    return m;
}

} // namespace kingdom
