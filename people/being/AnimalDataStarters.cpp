// AnimalData: the action starters, the walk to a talk partner, the walk to the player and the choice of the next action.
#include "people/being/AnimalData.h"

#include <array>

#include "behaviour/ThinkData.h"
#include "core/util/EngineUtility.h"
#include "master/MasterCostume.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using Code = ActionData::ActionCode;

namespace {

// Starts a being's actions and chooses the next one when it has none. The starters check their own
// conditions, if they have any, and hand an action code to setActionData. StartTalkMove guards the
// walks to a talk partner, and talkNPC2PC uses it to bring a citizen to the player.
// InitialyzeActionNPC tries the being's own thinking first, then the thinking table, and last a
// random draw that may end in a talk or a free walk.
bool mayTalkTribe(AnimalData::TribeCode tribe)
{
    return tribe == AnimalData::TribeCode::Human || tribe == AnimalData::TribeCode::Imu ||
           tribe == AnimalData::TribeCode::Steward;
}

} // namespace

// An enabled goal area is handed straight to setActionData; any other value becomes a random walk
// with no set area.
bool AnimalData::StartFreeMove(AreaName goal)
{
    if (AreaNameExt::IsEnable(goal)) {
        return setActionData(goal);
    }
    return setActionData(Code::FreeRandom, this, AreaName::unknown);
}

bool AnimalData::StartFishingMove(AreaName area) { return setActionData(Code::Fishing, this, area); }
bool AnimalData::StartGetHerb(AreaName area) { return setActionData(Code::Herb, this, area); }
bool AnimalData::StartGetMine(AreaName area) { return setActionData(Code::Mine, this, area); }
bool AnimalData::StartPickupFree(AreaName area) { return setActionData(Code::PickFree, this, area); }
bool AnimalData::StartFeyCollect(AreaName area) { return setActionData(Code::FeyCollect, this, area); }
bool AnimalData::StartRiverCollect(AreaName area) { return setActionData(Code::RiverCollect, this, area); }
bool AnimalData::StartShearing(AreaName area) { return setActionData(Code::Shearing, this, area); }
bool AnimalData::StartWheat() { return setActionData(Code::Wheat, this, AreaName::unknown); }
bool AnimalData::StartVegetable() { return setActionData(Code::Vegetable, this, AreaName::unknown); }
bool AnimalData::StartGarden() { return setActionData(Code::Garden, this, AreaName::unknown); }
bool AnimalData::StartShed() { return setActionData(Code::Shed, this, AreaName::unknown); }
bool AnimalData::StartFodder() { return setActionData(Code::Fodder, this, AreaName::unknown); }
bool AnimalData::StartAtrium() { return setActionData(Code::Atrium, this, AreaName::unknown); }
bool AnimalData::StartTropical() { return setActionData(Code::Tropical, this, AreaName::unknown); }
bool AnimalData::StartMatureCheese() { return setActionData(Code::MatureCheese, this, AreaName::unknown); }
bool AnimalData::StartExtractPerfume() { return setActionData(Code::ExtractPerfume, this, AreaName::unknown); }
bool AnimalData::StartFruit() { return setActionData(Code::Fruit, this, AreaName::unknown); }
bool AnimalData::StartBasket() { return setActionData(Code::Basket, this, AreaName::unknown); }
bool AnimalData::StartStockApple() { return setActionData(Code::StockApple, this, AreaName::unknown); }
bool AnimalData::StartPutFoodTavern() { return setActionData(Code::PutFoodTavern, this, AreaName::unknown); }
bool AnimalData::StartPutFoodHome() { return setActionData(Code::PutFoodHome, this, AreaName::unknown); }
bool AnimalData::StartEatLunch() { return setActionData(Code::EatLunch, this, AreaName::unknown); }
bool AnimalData::StartHugBaby() { return setActionData(Code::HugBaby, this, AreaName::unknown); }
bool AnimalData::StartBathing() { return setActionData(Code::Bathing, this, AreaName::unknown); }
bool AnimalData::StartBuyFoodBazaar() { return setActionData(Code::BuyFoodBazaar, this, AreaName::unknown); }
bool AnimalData::StartBuyItemBazaar() { return setActionData(Code::BuyItemBazaar, this, AreaName::unknown); }
bool AnimalData::StartSaleBazaar() { return setActionData(Code::SaleBazaar, this, AreaName::unknown); }

bool AnimalData::StartEatFoodTable()
{
    // The action does begin, yet the answer is false, so callers must not read false here as
    // "nothing started".
    setActionData(Code::EatFoodTable, this, AreaName::unknown);
    return false;
}

bool AnimalData::StartStarFlower() { return setActionData(Code::StarFlower, this, AreaName::unknown); }
bool AnimalData::StartBrushing() { return setActionData(Code::Brushing, this, AreaName::unknown); }
bool AnimalData::StartMilking() { return setActionData(Code::Milking, this, AreaName::unknown); }
bool AnimalData::StartSitDown() { return setActionData(Code::SitDown, this, AreaName::unknown); }
bool AnimalData::StartSleep() { return setActionData(Code::Sleep, this, AreaName::unknown); }
bool AnimalData::StartPutItem() { return setActionData(Code::PutItem, this, AreaName::unknown); }
bool AnimalData::StartItemGet() { return setActionData(Code::ItemGet, this, AreaName::unknown); }
bool AnimalData::StartNormalDelivery() { return setActionData(Code::NormalDelivery, this, AreaName::unknown); }
bool AnimalData::StartStockCraft() { return setActionData(Code::StockCraft, this, AreaName::unknown); }
bool AnimalData::StartGranary() { return setActionData(Code::Granary, this, AreaName::unknown); }
bool AnimalData::StartPickupItem() { return setActionData(Code::PickupItem, this, AreaName::unknown); }
bool AnimalData::StartClearMove() { return setActionData(Code::Clear, this, AreaName::unknown); }
bool AnimalData::StartPraying() { return setActionData(Code::Praying, this, AreaName::unknown); }

bool AnimalData::StartFarmTable()
{
    const HumanData* man = GetHuman();
    // Travellers are refused unless the traveller is the player; beings that are not human pass.
    if (man && !IsPlayer() && man->IsTraveler()) {
        return false;
    }
    return setActionData(Code::FarmTable, this, AreaName::unknown);
}

// Numbers 1 to 6 name a shop, 0 draws one, and anything else is refused before the current action
// is touched.
bool AnimalData::StartShop(int32_t n)
{
    if (n == 0) {
        // The upper bound is left out, so the draw gives 2 to 6 and never shop 1, the pub.
        n = EngineUtility::RangeRandom(2, 7);
    }
    if (n < 1 || n > 6) {
        return false;
    }
    // Relies on the shop codes lying side by side in ActionCode: shop 1 is code 31 and shop 6 is
    // code 36. Renumbering them breaks this cast.
    return setActionData(static_cast<Code>(30 + n), this, AreaName::unknown);
}

bool AnimalData::StartSmith()
{
    HumanData* man = GetHuman();
    if (man == nullptr) {
        return false;
    }
    const WeaponData weapon = man->Weapon();
    // Needs a weapon below its top level and a power-up item in the bag. The checks come before
    // the hand is emptied, so a refusal here leaves the held item in place.
    if (!weapon.IsExist() || weapon.IsLevelMax() || !man->FindBagItem(ItemType::Powerup).IsExist()) {
        return false;
    }
    man->SetHandItem(0, true);
    return setActionData(Code::Smith, this, AreaName::unknown);
}

// Only the player can be barred from talk, and only by a costume that stops it; an item with no
// costume record bars nothing.
bool AnimalData::IsEnableTalk() const
{
    if (!IsPlayer()) {
        return true;
    }
    const MasterCostume* costume = MasterCostume::CvtItem2Costume(CurrentCostumeItemId(), Sex());
    return costume == nullptr || !costume->IsStopTalkGhost();
}

// Takes turns for a partner already talked with: the first call notes the id and allows, the
// second clears it and refuses, the third allows again. Since it changes repeatBlockTalk, calling
// it merely to ask uses up a turn. The partner must not be null.
bool AnimalData::isNotRepeatTalk(const AnimalData* other)
{
    if (IsPlayer() || !IsAlreadyTalk(other, false)) {
        return true;
    }
    // The block lifts once it has refused, so a repeated talk is allowed every other time.
    if (repeatBlockTalk == other->AnimalId()) {
        repeatBlockTalk = 0;
        return false;
    }
    repeatBlockTalk = other->AnimalId();
    return true;
}

// Keeps a non-player from following a partner who is in a dungeon or heading for one. A human
// partner must also be free or already talking with this being; the player skips all of this.
bool AnimalData::testDungeonYou(const AnimalData* other) const
{
    if (IsPlayer()) {
        return true;
    }
    if (other == nullptr || other->IsDungeon() || AreaData::IsDungeon(other->NowArea()) ||
        AreaData::IsDungeon(other->GoalArea())) {
        return false;
    }
    const HumanData* man = other->GetHuman();
    // A TalkWho of 0 means the partner is talking with nobody.
    if (man == nullptr || man->TalkWho() == 0) {
        return true;
    }
    return man->TalkWho() == AnimalId();
}

bool AnimalData::StartTalkMove(AnimalData* you)
{
    if (you == nullptr || !you->IsEnableTalk() || !IsLiving()) {
        return false;
    }
    if (!mayTalkTribe(Tribe()) || !mayTalkTribe(you->Tribe()) || !you->IsLiving() || you == this) {
        return false;
    }
    // Comes after the plain refusals because isNotRepeatTalk changes state; a null, dead or
    // unsuitable partner must not use up a turn.
    if (!isNotRepeatTalk(you) || !testDungeonYou(you)) {
        return false;
    }
    // Resumes walking only once every check has passed, so a refused talk leaves the walk as it
    // was.
    ResumeWalk();
    return setActionData(Code::Talk, you, AreaName::unknown);
}

// Looks for this citizen in the player's friend list and starts a walk to the player. With all set
// the whole list counts and the age match is dropped; otherwise the hour limits how many leading
// entries are looked at.
bool AnimalData::talkNPC2PC(bool all)
{
    HumanData* me = GetHuman();
    if (WorldData::IsSkipping() || me == nullptr || IsPlayer()) {
        return false;
    }
    HumanData* pc = WorldData::PlayerData();
    if (pc == nullptr || pc->IsDeadViewPC() || pc->IsDate()) {
        return false;
    }
    const std::optional<std::vector<FriendInfo>>& friends = pc->ListFriends();
    if (!friends || friends->empty()) {
        return false;
    }
    int32_t n = static_cast<int32_t>(friends->size());
    if (!all) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const GameDate* today = info && info->Today() ? info->Today().get() : nullptr;
        // Without a date the hour counts as 3, which gives a limit of 0 and so no walk.
        const int32_t hour = today ? static_cast<int32_t>(today->ValueHour()) : 3;
        // Hours 0, 1 and 2 open the first 1, 2 and 3 entries, doubled to 2, 4 and 6 for a gentle
        // citizen; from hour 3 on there are none.
        n = hour < 3 ? hour + 1 : 0;
        if (me->IsGentle()) {
            n *= 2;
        }
    }
    // Keeps the index inside the list: a limit of 6 with two friends becomes 2.
    n = std::min<int32_t>(n, static_cast<int32_t>(friends->size()));
    for (int32_t i = 0; i < n; ++i) {
        const FriendInfo& info = (*friends)[static_cast<size_t>(i)];
        if (info.Who() != AnimalId() || info.IsAlreadyTalk()) {
            continue;
        }
        // This citizen's own entry has been found, so any obstacle ends the search; later entries
        // concern others. Sharing the player's area is one such obstacle.
        if (!IsLiving() || me->IsHaveBaby() || me->IsCriticalCondition() || IsEvent() || me->IsFetus() ||
            me->IsBaby() || NowArea() == pc->NowArea()) {
            return false;
        }
        if (all || (me->IsAdult() && pc->IsAdult()) || (me->IsChild() && pc->IsChild())) {
            return StartTalkMove(pc);
        }
        return false;
    }
    return false;
}

bool AnimalData::IsFreeMovePC() const
{
    return IsPlayer() && actionData && actionData->Action() == Code::FreeRandom &&
           actionData->Result() == ActionData::ResultCode::Moving;
}

// Picks the next action in falling priority and stops at the first source that answers. The result
// is that of the starter finally called, so it can be false when a talk is refused.
bool AnimalData::InitialyzeActionNPC()
{
    if (IsHide() || IsManual()) {
        ResetAction();
        // A hidden or manually led being stays idle after the reset in normal play, but while time
        // is being skipped it goes on to choose an action.
        if (!WorldData::IsSkipping()) {
            return true;
        }
    }
    if (npcSystemThink()) {
        return true;
    }
    MarkChanged();
    const std::shared_ptr<ThinkData>& table = WorldData::ThinkData();
    // A missing table counts like a table without a fitting row: both give 0 and lead to the draw
    // below.
    thinkId = table ? table->ChoiceAndExecute(this) : 0;
    if (thinkId != 0) {
        return true;
    }
    // Repeated entries serve as weights: of 11 equal chances, 8 are a free walk and one each goes
    // to picking up, fishing and talk.
    static constexpr std::array<Code, 11> fallback = {Code::PickupItem, Code::Fishing,    Code::Talk,
                                                      Code::FreeRandom, Code::FreeRandom, Code::FreeRandom,
                                                      Code::FreeRandom, Code::FreeRandom, Code::FreeRandom,
                                                      Code::FreeRandom, Code::FreeRandom};
    const Code drawn = fallback[static_cast<size_t>(EngineUtility::RangeRandom(0, 11))];
    HumanData* me = GetHuman();
    if (me == nullptr || IsPlayer()) {
        // This branch seeks no partner, so a drawn talk is replaced by a free walk.
        return setActionData(drawn == Code::Talk ? Code::FreeRandom : drawn, this, AreaName::unknown);
    }
    HumanData* pc = WorldData::PlayerData();
    const bool withPlayer = pc && pc->NowArea() == NowArea();
    // The draw decides only in the player's area. Elsewhere, or when talk was drawn, the search
    // for a partner below takes over.
    if (withPlayer && drawn != Code::Talk) {
        return setActionData(drawn, this, AreaName::unknown);
    }
    // A negative index means the player is not yet among this citizen's friends, and then the
    // player is the partner, whatever the rest of the list holds.
    if (pc && FindFriendIndex(pc->ManId()) < 0) {
        return StartTalkMove(pc);
    }
    std::vector<std::shared_ptr<AnimalData>> candidates;
    bool talkedToday = false;
    if (friendInfos) {
        for (const FriendInfo& info : *friendInfos) {
            // Notes a talk with any friend, even one who is dead or no longer found, because it
            // decides whether the player's friends are considered below.
            talkedToday = talkedToday || info.IsAlreadyTalk();
            std::shared_ptr<AnimalData> other = WorldData::FindAnimal(info.Who());
            if (other && other->IsLiving() && other.get() != pc && !info.IsAlreadyTalk() && other->GetHuman() &&
                other->IsEnableTalk()) {
                candidates.push_back(std::move(other));
            }
        }
    }
    // Widens the choice to the player's friends only while no own friend has been talked with.
    // Someone on both lists is entered twice and so has double the chance.
    if (pc && pc->ListFriends() && !talkedToday) {
        for (const FriendInfo& info : *pc->ListFriends()) {
            std::shared_ptr<AnimalData> other = WorldData::FindAnimal(info.Who());
            if (other && other->IsLiving() && other.get() != this && other->GetHuman()) {
                candidates.push_back(std::move(other));
            }
        }
    }
    if (!candidates.empty()) {
        const auto at = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())));
        // The candidates list holds shared ownership, so the raw pointer stays valid during the
        // call. StartTalkMove checks the partner again and may still refuse.
        return StartTalkMove(candidates[at].get());
    }
    return setActionData(Code::FreeRandom, this, AreaName::unknown);
}

} // namespace kingdom
