// HumanData: the status queries of a citizen: life, dates, friends, money, points and the bag count.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "society/CompanyData.h"
#include "ui/framework/root/RootServices.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Two or more panels open under the field's UI root hide the coin of a gain, except while the
// root holds an open conversation.
bool coinHiddenByPanels()
{
    // Without a root nothing hides the coin, so the effect is shown.
    const RootServices* root = RootServices::FindAreaRoot();
    return root && root->PanelCount() >= 2 && !root->HasTalkPanel();
}

} // namespace

void HumanData::SetLife(int16_t value)
{
    life = value;
    MarkChanged();
}

// A year has thirty days: a life of 89 days gives 2 and 90 gives 3. Days before birth give 0, as
// the tests show for -40.
int32_t HumanData::LifeYear() const
{
    return GameDate::DayToYear(life);
}

// Compares the ValueDay of both dates. A missing birth date, save or current date answers false.
bool HumanData::IsBirthday() const
{
    const std::shared_ptr<GameDate> birth = BirthDay();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!birth || !info || !info->Today()) {
        return false;
    }
    return birth->ValueDay() == info->Today()->ValueDay();
}

// Stores its own copy of the date, so the caller keeps ownership of the argument; null clears it.
// The record is marked as changed in either case.
void HumanData::SetTomorrowDate(const CoupleDate* value)
{
    MarkChanged();
    if (value) {
        tomorrowDate = std::make_shared<CoupleDate>(*value);
        setDisableSimleSavePC();
    } else {
        // Clearing a date that was not set leaves the simple-save switch alone.
        if (tomorrowDate) {
            setDisableSimleSavePC();
        }
        tomorrowDate.reset();
    }
}

void HumanData::SetTodayDate(const CoupleDate* value)
{
    MarkChanged();
    if (value) {
        todayDate = std::make_shared<CoupleDate>(*value);
        setDisableSimleSavePC();
    } else {
        if (todayDate) {
            setDisableSimleSavePC();
        }
        todayDate.reset();
    }
}

std::shared_ptr<HumanData> HumanData::GetActiveCouple() const
{
    return todayDate ? todayDate->Data() : nullptr;
}

// The first entry with the other's id decides. Ranks are compared by their numeric value, so the
// order of the FriendRank values carries meaning here.
bool HumanData::TestOverFriend(const AnimalData* you, FriendRank rank) const
{
    if (you == nullptr || !friendInfos) {
        return false;
    }
    const uint32_t who = you->AnimalId();
    for (const FriendInfo& info : *friendInfos) {
        if (info.Who() == who) {
            return static_cast<uint8_t>(info.Rank()) >= static_cast<uint8_t>(rank);
        }
    }
    return false;
}

void HumanData::CleanFriend(const HumanData* clr)
{
    if (!clr) {
        return;
    }
    RemoveFriend(clr);
    sortFriends(0);
}

// A negative countLover is the mark for a recount; with any other value the stored count stands.
// The question is put to the others' friend lists, not to this citizen's own.
void HumanData::UpdateCountGoodFriends()
{
    if (countLover >= 0) {
        return;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    int32_t count = 0;
    if (companys) {
        for (const auto& [id, other] : companys->dictHumansData) {
            if (!other || other.get() == this || other->IsEnemyPvP() || !other->IsLiving()) {
                continue;
            }
            if (other->TestOverFriend(this, FriendRank::GoodFriend)) {
                ++count;
            }
        }
    }
    // Not a change of the record: the count is made again after every daily reset.
    countLover = static_cast<int16_t>(std::min<int32_t>(count, INT16_MAX));
}

int32_t HumanData::limitFriendCount() const
{
    if (!IsPlayer()) {
        return limitFriendCountDefaultNPC;
    }
    // The sum is made in 64 bits because an item count near INT32_MAX would overflow. With a base
    // of 52, 10 slot items give 62, while 60 give 112, which is cut to 102.
    const int64_t slots = int64_t{limitFriendCountDefaultPC} + CountItem(FriendListSlotItemId);
    return static_cast<int32_t>(std::clamp<int64_t>(slots, limitFriendCountDefaultPC, LimitFriendCountMaxPC));
}

void HumanData::SetMoney(int32_t value)
{
    const int32_t clamped = EngineUtility::Range(0, LimitMoney, value);
    // Compares the clamped value: setting 10000000 on a full purse of 9999999 marks nothing.
    if (clamped != money) {
        MarkChanged();
    }
    money = clamped;
}

// Books the gain first, then hands out shares on top of it: the player keeps the full amount. A
// receiver is not the player, so the nested AddMoney call does not share again.
void HumanData::AddMoney(int32_t value)
{
    SetMoney(static_cast<int32_t>(std::clamp<int64_t>(int64_t{money} + value, 0, LimitMoney)));
    if (IsPlayer() && value > 0) {
        const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
        if (achievement && money >= AreaData::GetFoutainPrice()) {
            achievement->SetComplete(AchievementData::Kind::Rich);
        }
        int32_t rest = value;
        for (int32_t draw = 0; draw < shareDrawsOfIncome && rest >= 1; ++draw) {
            const std::shared_ptr<HumanData> other = WorldData::PeekActiveHuman();
            if (!other) {
                break;
            }
            // Drawing the player uses up a draw without using up any of the rest, which keeps the
            // loop bounded.
            if (other->IsPlayer()) {
                continue;
            }
            // With a maximum share of 2000, an income of 150 goes whole to the first citizen drawn
            // and ends the loop.
            const int32_t share = std::min(rest, shareOfIncomeMax);
            other->AddMoney(share);
            rest -= share;
        }
        if (achievement) {
            achievement->UpdateCount(AchievementData::Condition::Gold, 1);
        }
        testGoldBlink();
    }
    if (value >= 1 && !coinHiddenByPanels()) {
        AddEffectToTop("coin_1");
    }
}

int32_t HumanData::CountItem(uint32_t itemId) const
{
    if (itemId == 0 || !bagItems) {
        return 0;
    }
    const auto found = bagItems->find(itemId);
    return found == bagItems->end() ? 0 : found->second;
}

} // namespace kingdom
