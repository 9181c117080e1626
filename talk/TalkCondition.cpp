// TalkCondition: the evaluator with its memo, the condition table, and the shared tests of the slots.
#include "talk/TalkCondition.h"

#include <algorithm>

#include "battle/DragonDropCup.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "talk/TalkConditionParty.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using talkparty::human;

// Answers whether a talk line's conditions hold by looking each condition id up in a table of test
// functions. The table is filled once from the slot lists of the header, and isCondition notes in
// two bit arrays which tests have run and what they said. IsConditions chains these answers and
// stops at the first false one. The static helpers serve the slot tests: they read the calendar,
// the day's matches, the item in hand and family ties, and the yes-or-no tests on citizens answer
// false for a null one.
const std::array<AreaName, 4> TalkCondition::zone_temples = {AreaName::area_shrine, AreaName::area_altar,
                                                              AreaName::area_catacombe, AreaName::area_garden_p};
// Five runs of three days with one day left out between runs, such as 7 between 6 and 8.
const std::array<int32_t, 15> TalkCondition::battleDays = {4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22};

const std::array<TalkCondition::funcDelegate, TalkCondition::TableLength>& TalkCondition::funcTables()
{
    // A function-local static is built once, on the first call, even with several threads, so no
    // caller can see the table half filled.
    static const std::array<funcDelegate, TableLength> table = [] {
        // The braces set each pointer to null, which marks a slot that no list fills.
        std::array<funcDelegate, TableLength> slots{};
// X(5, chkOtherSex) becomes slots[5] = &TalkCondition::chkOtherSex. A repeated id would let the
// later entry win, and an id of 593 or more would write past the array.
#define KINGDOM_TALK_SLOT_FILL(id, name) slots[id] = &TalkCondition::name;
        KINGDOM_TALK_SLOTS_PEOPLE(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_EVENTS(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_KIN(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_PLACES(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_STANDING(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_FRIENDS(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_LIFE(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_ITEMS(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_QUESTS(KINGDOM_TALK_SLOT_FILL)
        KINGDOM_TALK_SLOTS_ERRANDS(KINGDOM_TALK_SLOT_FILL)
#undef KINGDOM_TALK_SLOT_FILL
        return slots;
    }();
    return table;
}

bool TalkCondition::IsBuiltSlot(int32_t condition)
{
    return condition >= 0 && condition < TableLength && funcTables()[static_cast<size_t>(condition)] != nullptr;
}

bool TalkCondition::isCondition(int32_t condition)
{
    // A negative id would read before the memo; it answers false like one past the end.
    if (condition < 0 || condition >= TableLength) {
        return false;
    }
    // Id 339 lands in word 10 at bit 19, since 339 = 10 * 32 + 19.
    const size_t w = static_cast<size_t>(condition) / bitFlag;
    const uint32_t m = 1u << (static_cast<uint32_t>(condition) % bitFlag);
    // The call bit is read first because a clear result bit alone could mean either false or not
    // yet asked.
    if ((flagCall[w] & m) != 0) {
        return (flagResult[w] & m) != 0;
    }
    const funcDelegate test = funcTables()[static_cast<size_t>(condition)];
    if (test == nullptr) {
        return false;
    }
    const bool answer = test(speaker, listener);
    flagCall[w] |= m;
    // The result bit starts clear, so a false answer needs no write.
    if (answer) {
        flagResult[w] |= m;
    }
    return answer;
}

bool TalkCondition::IsConditions(const std::vector<int32_t>& conditions)
{
    return std::all_of(conditions.begin(), conditions.end(), [this](int32_t id) { return isCondition(id); });
}

// ---- Calendar ----

int32_t TalkCondition::Day()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // No save or no date reads as day 0, and PartOfDay gives 0 as well, so
    // is1stDayMorningOrAfternoon holds in that case.
    return info && info->Today() ? info->Today()->ValueDay() : 0;
}

int32_t TalkCondition::PartOfDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? static_cast<int32_t>(info->Today()->ValueHour()) : 0;
}

bool TalkCondition::IsDDCupYear()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsDDCupYear();
}

bool TalkCondition::isNormalMorning() { return !GameDate::IsHolidayValue(Day()) && PartOfDay() == 0; }

bool TalkCondition::is1stDayMorningOrAfternoon() { return Day() == 0 && PartOfDay() <= 1; }

// ---- Shared tests ----

bool TalkCondition::checkFriendRankEqu(AnimalData* speaker, AnimalData* listener, FriendRank rank)
{
    const FriendInfo info = talkparty::record(speaker, listener);
    // Without a record the rank is not compared, so no rank matches, not even a default one.
    return info.IsExist() && info.Rank() == rank;
}

bool TalkCondition::chkTeam(AnimalData* man, HumanData::Group group)
{
    HumanData* hd = human(man);
    return hd && hd->IsAdult() && hd->Company() == group;
}

bool TalkCondition::isRoyalMarryNgPair(const HumanData* a, const HumanData* b)
{
    // Being royal on both sides is no bar in itself; the other one has to be of the first
    // generation or a top striker.
    const auto barred = [](const HumanData& royal, const HumanData& other) {
        return royal.IsRoyal() && (other.IsFirstGeneration() || other.IsTopStriker());
    };
    return a && b && (barred(*a, *b) || barred(*b, *a));
}

namespace {

bool sameCitizen(const std::shared_ptr<HumanData>& a, const HumanData* b)
{
    // Compared by id, so two objects for one citizen still match.
    return a && b && a->ManId() == b->ManId();
}

// The other fighter of a match holding the citizen, or none.
std::shared_ptr<HumanData> opponentIn(const std::shared_ptr<HumanData>& left, const std::shared_ptr<HumanData>& right,
                                      const HumanData* man)
{
    // The side returned may itself be null when that fighter is not set.
    if (sameCitizen(left, man)) {
        return right;
    }
    if (sameCitizen(right, man)) {
        return left;
    }
    return nullptr;
}

} // namespace

bool TalkCondition::isTodayWinner(const HumanData* man)
{
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    if (man == nullptr || !data) {
        return false;
    }
    // A cup year looks only at the dragon cup.
    if (IsDDCupYear()) {
        // Returns here even without cup data, so a knight or striker win does not count in a cup
        // year.
        return data->DDCup && sameCitizen(data->DDCup->TodayWinner(), man);
    }
    if (data->Knights && (sameCitizen(data->Knights->GetTodayWinner(CompanyKnight::Category::Choose), man) ||
                          sameCitizen(data->Knights->GetTodayWinner(CompanyKnight::Category::Chivalric), man))) {
        return true;
    }
    return data->Strikers && sameCitizen(data->Strikers->TodayWinner(), man);
}

std::shared_ptr<HumanData> TalkCondition::getEnemy(const HumanData* man)
{
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    if (man == nullptr || !data) {
        return nullptr;
    }
    if (IsDDCupYear()) {
        return data->DDCup ? opponentIn(data->DDCup->TodayLeft(), data->DDCup->TodayRight(), man) : nullptr;
    }
    if (data->Knights) {
        for (const CompanyKnight::Category category : {CompanyKnight::Category::Choose, CompanyKnight::Category::Chivalric}) {
            // A null opponent lets the loop go on, so a citizen not found in Choose is looked for
            // in Chivalric and then among the strikers.
            if (std::shared_ptr<HumanData> enemy = opponentIn(data->Knights->GetTodayLeftFighter(category),
                                                              data->Knights->GetTodayRightFighter(category), man)) {
                return enemy;
            }
        }
    }
    return data->Strikers ? opponentIn(data->Strikers->TodayLeftFighter(), data->Strikers->TodayRightFighter(), man)
                          : nullptr;
}

bool TalkCondition::testHandItemId(HumanData* man, uint32_t itemId)
{
    if (man == nullptr) {
        return false;
    }
    const ItemData hand = man->HandItem();
    return hand.IsExist() && hand.Id() == itemId;
}

bool TalkCondition::testHandItemType(HumanData* man, ItemType type, bool allowCharges)
{
    if (man == nullptr) {
        return false;
    }
    const ItemData hand = man->HandItem();
    return hand.IsExist() && hand.Type() == type && (allowCharges || !hand.IsCharges());
}

bool TalkCondition::testHandAccessory(HumanData* man, AccessoryType type)
{
    if (man == nullptr) {
        return false;
    }
    const ItemData hand = man->HandItem();
    return hand.IsExist() && hand.GetAccessoryType() == type;
}

bool TalkCondition::testHandItemFlag(HumanData* man, MasterItem::Flags what, const HumanData* you)
{
    if (man == nullptr) {
        return false;
    }
    const ItemData hand = man->HandItem();
    const MasterItem* row = hand.IsExist() ? hand.Item() : nullptr;
    if (row == nullptr) {
        return false;
    }
    if (you != nullptr) {
        const MasterItem::Flags age = you->GetItemFlag();
        // An age flag of None puts no limit on the item; otherwise the row has to carry that flag
        // before what is looked at.
        if (age != MasterItem::Flags::None && !row->TestFlag(age)) {
            return false;
        }
        // With you given, None for what asks just for the age match. Without you, None goes on to
        // TestFlag.
        if (what == MasterItem::Flags::None) {
            return true;
        }
    }
    return row->TestFlag(what);
}

bool TalkCondition::testOyako(const HumanData* a, const HumanData* b)
{
    if (a == nullptr || b == nullptr || !b->Profile()) {
        return false;
    }
    const std::optional<std::vector<uint32_t>> parents = b->Profile()->Parents();
    return parents && std::find(parents->begin(), parents->end(), a->ManId()) != parents->end();
}

bool TalkCondition::testEquipFaceMask(const AnimalData* man)
{
    if (man == nullptr) {
        return false;
    }
    // 0 stands for nothing worn in the glass place, so no row is looked up.
    const uint32_t glass = man->GetCurrentAccessory(AccessoryType::Glass);
    const MasterItem* row = glass != 0 ? Master::GetItemRecord(glass) : nullptr;
    return row && row->TestFlag(MasterItem::Flags::FaceMask);
}

bool TalkCondition::isWarrior(const HumanData* man)
{
    if (man == nullptr) {
        return false;
    }
    const HumanData::Group g = man->Company();
    return g == HumanData::Group::Royal || g == HumanData::Group::Knight || g == HumanData::Group::Striker ||
           g == HumanData::Group::Gunner;
}

bool TalkCondition::isNormalPeople(const HumanData* man)
{
    if (man == nullptr) {
        return false;
    }
    // Not the opposite of isWarrior: null, or a group in neither list, answers false to both.
    const HumanData::Group g = man->Company();
    return g == HumanData::Group::Temple || g == HumanData::Group::Farmer || g == HumanData::Group::People ||
           g == HumanData::Group::Traveler;
}

bool TalkCondition::isFamily(const HumanData* a, const HumanData* b)
{
    // A citizen compared with himself also holds, since the area is the same.
    return a && b && a->HomeArea() == b->HomeArea();
}

bool TalkCondition::testDateType(const HumanData* man, HumanData::DateType type)
{
    return man && man->DateMode() == type;
}

} // namespace kingdom
