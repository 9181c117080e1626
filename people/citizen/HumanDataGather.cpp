// HumanData: one gathering act at a gathering place, the player's points in a job event, the weapon's animation layer, and the farm hand items (fodder grass, barley).
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <string>

#include "economy/ItemLabel.h"

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/AbstractController.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterItemLottery.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterWeapon.h"
#include "people/profile/FatigueData.h"
#include "people/profile/JobPointData.h"
#include "talk/TalkData.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"
#include "world/areas/ZoneData.h"

namespace kingdom {

namespace {

bool isBarley(uint32_t id)
{
    return std::find(ItemLabel::ListBarley.begin(), ItemLabel::ListBarley.end(), id) != ItemLabel::ListBarley.end();
}

// Adds one to the counter, for the player only; without achievement data nothing is counted.
void countAchievement(const HumanData& man, AchievementData::Condition cond)
{
    if (!man.IsPlayer()) {
        return;
    }
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->UpdateCount(cond, 1);
    }
}

} // namespace

// Gathers without a tool. FeyCollect passed here brings no item, because that tag takes its
// lottery from the tool.
std::pair<ItemData, bool> HumanData::Gather(WorldData::Tag tag)
{
    return gather(tag, nullptr);
}

std::pair<ItemData, bool> HumanData::Gather(const MasterItem* useGatherTool)
{
    return gather(WorldData::Tag::FeyCollect, useGatherTool);
}

// Picks a lottery by place, draws one row from it and hands the item to the citizen. The pair
// holds the drawn item and what AddItemOrDrop returned; every early exit returns no item and
// false.
std::pair<ItemData, bool> HumanData::gather(WorldData::Tag tag, const MasterItem* tool)
{
    std::pair<ItemData, bool> result{ItemData::None(), false};
    if (!WorldData::IsGatherTag(tag) || TestFatigueByGather()) {
        return result;
    }
    // Fatigue is added before the draw, so an act that ends without a lottery or a row still costs
    // it.
    AddFatigue(FatigueData::Value(FatigueData::Type::Gathering), true);
    const bool hit = HitOrMiss(0);
    const AreaName area = NowArea();
    const bool adult = IsAdult();
    uint32_t lottery = 0;
    switch (tag) {
    case WorldData::Tag::Herb:
        // The costume is enough to get the gunner's lottery here, while the gunner's job points
        // further down depend on IsGunner alone. Mine treats strikers the same way.
        lottery = ZoneData::GetHerbItemLotteryId(area, hit, adult, IsGunner() || getCostumeLicence() == Group::Gunner);
        break;
    case WorldData::Tag::StarFlower:
        lottery = ZoneData::GetStarFlowerItemLotteryId();
        break;
    case WorldData::Tag::Mine:
        lottery = ZoneData::GetMineItemLotteryId(area, hit, adult, IsStriker() || getCostumeLicence() == Group::Striker);
        break;
    case WorldData::Tag::FeyCollect:
        // The tool's second effect value is itself the lottery id, held as a float; no tool leaves
        // 0, which ends the act below.
        lottery = tool ? static_cast<uint32_t>(EngineUtility::FloatToInt(tool->EffectValue2())) : 0;
        break;
    case WorldData::Tag::RiverCollect:
        lottery = ZoneData::GetRiverCollectItemLotteryId(area, hit, adult);
        break;
    default:
        // Plant lands here, and so does any other gather tag without a case of its own.
        lottery = ZoneData::GetPlantItemLotteryId(area, hit, adult);
        break;
    }
    if (lottery == 0) {
        return result;
    }
    const MasterItemLottery* row = Master::GetItemLotteryResult(lottery, false);
    if (row == nullptr) {
        return result;
    }
    const ItemData item(row->ItemId(), row->Num());
    result.first = item;
    // Item 560 is tested first, so it counts towards Dada alone, even if it were an insect as
    // well.
    if (item.Id() == 560) {
        countAchievement(*this, AchievementData::Condition::Dada);
    } else if (item.IsInsect()) {
        countAchievement(*this, AchievementData::Condition::Insect);
    }
    result.second = AddItemOrDrop(item, true);
    // Reached only after a successful draw, and whatever AddItemOrDrop returned. RiverCollect has
    // no case and so earns no job points.
    switch (tag) {
    case WorldData::Tag::Herb:
        AddJobPoint(IsGunner() ? JobPointData::Type::HerbGunner : JobPointData::Type::Herb);
        countAchievement(*this, AchievementData::Condition::PickHerb);
        break;
    case WorldData::Tag::StarFlower:
        AddJobPoint(JobPointData::Type::StarFlower);
        break;
    case WorldData::Tag::Mine:
        AddJobPoint(IsStriker() ? JobPointData::Type::MineStriker : JobPointData::Type::Mine);
        countAchievement(*this, AchievementData::Condition::Mine);
        break;
    case WorldData::Tag::Plant:
        AddJobPoint(JobPointData::Type::Plant);
        countAchievement(*this, AchievementData::Condition::PickGrass);
        break;
    case WorldData::Tag::FeyCollect:
        AddJobPoint(JobPointData::Value(JobPointData::Type::Plant), false);
        break;
    default:
        break;
    }
    if (hit && IsView()) {
        TalkData::AddEmotionEffect(this, 7, false);
    }
    // The points are per piece: 3 pieces worth 5 points each add 15.
    if (IsPlayer() && item.Count() > 0 && item.EventPoint() > 0) {
        AddEventPoint(item.Count() * item.EventPoint());
    }
    return result;
}

// Adds points to the locally saved total while a job event is running. Returns false and saves
// nothing for a citizen who is not the player, for points of 0 or less, or outside such an event.
bool HumanData::AddEventPoint(int32_t point)
{
    if (point <= 0 || !IsPlayer()) {
        return false;
    }
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    if (event == nullptr || !event->IsJob() || !event->IsHoldingPeriod()) {
        return false;
    }
    // Summed in 64 bits so that it cannot wrap: 2147483640 plus 10 is saved as 2147483647, the
    // largest int32_t.
    const int64_t total = static_cast<int64_t>(GameSystem::LoadLocalEventPoint()) + point;
    // The option is saved together with the points, so the stored one is read back and passed on
    // to keep it.
    GameSystem::SaveLocalEventPoint(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)),
                                    GameSystem::LoadLocalEventOption().value_or(std::string()));
    if (AbstractController* controller = AbstractController::GetInstance()) {
        controller->StartEnablePointRequest();
    }
    WorldData::SavePC(true, false);
    return true;
}

// Maps attribute and stance to layers 1 to 9, three for each stance: attribute 2 gives 2 for one
// hand, 5 for two hands and 8 for DuelWield. Layer 0 stands for no weapon, another attribute or
// another stance.
int32_t HumanData::WeaponLayer() const
{
    const WeaponData& weapon = EquipWeapon();
    if (!weapon.IsExist()) {
        return 0;
    }
    const auto a = static_cast<int32_t>(weapon.Attribute());
    if (a < 1 || a > 3) {
        return 0;
    }
    switch (weapon.Stance()) {
    case WeaponStance::OneHand:
        return a;
    case WeaponStance::TwoHand:
        return a + 3;
    case WeaponStance::DuelWield:
        return a + 6;
    default:
        return 0;
    }
}

// Puts one fodder grass into the bag and the hand. It is refused to anyone who is a farmer neither
// by job nor by costume, and to anyone who already carries the grass, so repeated calls do not
// pile it up.
bool HumanData::GetLadaGrass()
{
    if (!IsFarmer() && getCostumeLicence() != Group::Farmer) {
        return false;
    }
    if (IsHaveItem(ItemLabel::LadaGrass)) {
        return false;
    }
    AddItem(ItemLabel::LadaGrass, 1);
    SetHandItem(ItemLabel::LadaGrass, true);
    if (IsAdult()) {
        AddJobPoint(JobPointData::Type::Fodder);
    }
    // Only a non-player is sent off by code.
    if (!IsPlayer()) {
        StartFarmLadaMove();
    }
    return true;
}

// Barley already in the hand is kept; otherwise the first barley stack in the bag is taken up.
// False means that there was none, or that SetHandItem returned false.
bool HumanData::SetHandBarley()
{
    if (isBarley(HandItemId())) {
        return true;
    }
    for (const ItemData& item : bagItemList()) {
        // An entry with a count of 0 is passed over, as there is nothing to hold.
        if (item.Count() > 0 && isBarley(item.Id())) {
            return SetHandItem(item, true);
        }
    }
    return false;
}

} // namespace kingdom
