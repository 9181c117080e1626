// Tests of the decision chain's rules for litter, bait, deliveries, the dragon cup bets and crowd, selling surplus, the caravan, prayer, farm days, recruitment and hunger.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "core/resources/ResourceLoad.h"
#include "economy/DropData.h"
#include "economy/ShopData.h"
#include "battle/WeaponData.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "battle/TournamentData.h"
#include "behaviour/Think8413.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/EarnedPoints.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_think_rules_test {
namespace {

using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using PF = PersonalityData::personalFlags;
using Group = HumanData::Group;

// SetUp registers a row for each of these ids. The litter row has no type and no price, so rules
// that look for bait, tickets or deliveries pass over it.
constexpr uint32_t Litter = 3400;
constexpr uint32_t Bait = 400;
constexpr uint32_t HarvestBait = 410;
// SetUp prices the ticket at 300. The betting tests count in that price: 3000 is ten tickets, 2999
// falls one coin short and 300 buys exactly one.
constexpr uint32_t Ticket = 2800;
constexpr uint32_t Goods = 5201;   // a citizen's product for the delivery box
constexpr uint32_t Ore = 5202;     // a striker's mature piece

// The kingdom starts without citizens, so a test adds the people it needs through Citizen and sets
// their group, parameters or mood by hand. It then calls a single rule directly instead of running
// the whole chain, so a true result and the started action belong to that rule alone.
class ThinkRulesTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        // The kingdom has to exist before the clock is set at the end of this method, because
        // SetClock writes into the date held by the save data.
        testing::StartEmptyKingdom(20240931);
        WorldData::InitializeDrops();
        // No fields are given, so this row is told from the others by its id alone.
        testing::AddBagItemRow(Litter, {});
        testing::AddBagItemRow(Bait, {{"type", "FishingBait"}});
        testing::AddBagItemRow(HarvestBait, {{"type", "FishingBait"}});
        testing::AddBagItemRow(Ticket, {{"type", "Gibble"}, {"price", "300"}});
        testing::AddBagItemRow(Goods, {{"type", "Delivery"}, {"point_type", "Delivery"}, {"point", "2"}});
        testing::AddBagItemRow(Ore, {{"type", "Mature"}, {"point_type", "Delivery"}, {"point", "2"}});
        // Adds ids 5211 to 5216 as further delivery goods worth one point, so that a bag can hold
        // several separate stacks. The delivery test uses the first four of them.
        for (uint32_t id = Goods + 10; id < Goods + 16; ++id) {
            testing::AddBagItemRow(id, {{"type", "Delivery"}, {"point_type", "Delivery"}, {"point", "1"}});
        }
        // A default date for tests whose rule needs no special day. Tests about cup years,
        // harvests, holidays or the hour move the clock themselves.
        SetClock(1, 5, Hour::Afternoon, Koku::First);
    }
    void TearDown() override
    {
        // The flag is reached through WorldData and not through the fixture. Clearing it here
        // keeps a test that stopped in the middle of a skip from changing how the next one
        // delivers or sells.
        WorldData::SetIsSkipping(false);
        RecordFileFixture::TearDown();
    }

    // Writes the date straight into the save data. The schedule's rows for that day are not
    // rebuilt here, which is why CrowdTest wraps this call in At.
    static void SetClock(int32_t year, int32_t day, Hour hour, Koku koku)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    }
    // Everyone made for the same area stands on the same point, (2, 0, 3). Where a rule looks at
    // what lies nearby, a test must give its citizens different areas to keep them from affecting
    // each other.
    static std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age = 20, AreaName area = AreaName::area_port1)
    {
        auto man = testing::AddKingdomCitizen(name, age, ProfileData::SexCode::Male);
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(area, engine::Vector3{2.0f, 0.0f, 3.0f}, engine::Vector3::Zero()));
        return man;
    }
    // Takes the whole parameter, changes only its current value and writes it back, so the other
    // fields keep what the citizen was created with.
    static void SetNow(AnimalData& man, AnimalData::ParamCode code, uint16_t value)
    {
        AnimalData::Param param = man.GetParam(code);
        param.Now = value;
        AnimalDataTestAccess::SetParam(man, code, param);
    }
    // None is the answer both for a citizen without action data and for one whose action is None,
    // so tests can compare the result without a null check.
    static Code Started(const HumanData& man)
    {
        return man.GetActionData() ? man.GetActionData()->Action() : Code::None;
    }
};

// ---- Litter ----

TEST_F(ThinkRulesTest, ATiredCitizenOutOfViewDropsTheLitterItHoldsWhereItStands)
{
    auto man = Citizen("Lou");
    // Two pieces are given so that one is left after the drop. The second call below then cannot
    // fail for lack of litter.
    man->AddItem(Litter, 2);
    man->SetHandItem(Litter, false);
    man->AddFatigueMax();
    ASSERT_TRUE(man->IsFatigueNPC());
    ASSERT_TRUE(HumanDataTestAccess::thinkPutItem(*man));
    // One piece leaves the bag per drop, not the whole stack: 2 becomes 1.
    EXPECT_EQ(man->CountItem(Litter), 1);
    const DropData::DropList lying = WorldData::DropData()->List(AreaName::area_port1, false);
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying.front()->ItemId(), Litter);
    EXPECT_TRUE(lying.front()->Point()->SamePoint(man->NowPoint()));
    // The citizen is still tired and still holds one piece, so the item already on the ground is
    // what stops the second drop.
    EXPECT_FALSE(HumanDataTestAccess::thinkPutItem(*man)) << "something lies there now";

    // The next two stand in another port, where nothing has been dropped. Each lacks exactly one
    // condition: this one has litter but is not tired, the other is tired but has no litter.
    auto rested = Citizen("Rob", 20, AreaName::area_port2);
    rested->AddItem(Litter, 1);
    EXPECT_FALSE(HumanDataTestAccess::thinkPutItem(*rested)) << "not tired";
    auto empty = Citizen("Eve", 20, AreaName::area_port2);
    empty->AddFatigueMax();
    EXPECT_FALSE(HumanDataTestAccess::thinkPutItem(*empty)) << "no litter";
}

// With 1 2 3 4 5 and a draw of 2, the list becomes 1 3 4 5 2: the drawn entry goes to the end and
// the rest close up without changing their order. The second half checks how testHandDust walks
// such a list.
TEST_F(ThinkRulesTest, TheLitterListMovesOneDrawnEntryToItsEndAndTheHandComesFirst)
{
    std::array<uint32_t, 5> list{1, 2, 3, 4, 5};
    std::map<uint32_t, int32_t> moved;
    // The list is carried from round to round, so the shuffle also runs on orders other than the
    // sorted one. If the five entries are equally likely, the chance that 200 draws miss one of
    // them is negligible.
    for (int32_t i = 0; i < 200; ++i) {
        std::array<uint32_t, 5> before = list;
        HumanData::shuffleDrop8313(list);
        std::array<uint32_t, 5> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        // This has to stop the test and not merely report. The copy below fits its four slots only
        // while the last value is one of the five distinct old ones; with a foreign value all five
        // would be copied past the end of the array.
        ASSERT_EQ(sorted, (std::array<uint32_t, 5>{1, 2, 3, 4, 5}));
        // Without its last entry the list is the old one without that entry.
        std::array<uint32_t, 4> rest{};
        std::copy_if(before.begin(), before.end(), rest.begin(), [&](uint32_t v) { return v != list.back(); });
        EXPECT_TRUE(std::equal(rest.begin(), rest.end(), list.begin()));
        ++moved[list.back()];
    }
    // Keys are the values that ended up last, so five keys mean that no position is excluded from
    // the draw.
    EXPECT_EQ(moved.size(), 5u);
    // A list of two is expected back unchanged after the call, so the draw has no effect at that
    // length.
    std::array<uint32_t, 2> two{1, 2};
    HumanData::shuffleDrop8313(two);
    EXPECT_EQ(two, (std::array<uint32_t, 2>{1, 2}));

    auto man = Citizen("Lou");
    // Bait is first in the list but is not put in the bag in this part, so the search has to step
    // over it. Litter is then the first listed item the citizen holds, although the harvest bait
    // was added to the bag earlier.
    const std::array<uint32_t, 3> ids{Bait, Litter, HarvestBait};
    EXPECT_FALSE(man->testHandDust(ids).IsExist());
    man->AddItem(HarvestBait, 1);
    man->AddItem(Litter, 3);
    EXPECT_EQ(man->testHandDust(ids).Id(), Litter) << "the list's order, not the bag's";
    // The harvest bait is last in the list, so it can win over the litter only because it is in
    // the hand.
    man->SetHandItem(HarvestBait, false);
    EXPECT_EQ(man->testHandDust(ids).Id(), HarvestBait) << "the hand first";
}

// ---- Bait ----

TEST_F(ThinkRulesTest, ABaitIsEquippedBeforeFishingAndTheCompetitionWantsTheHarvestBait)
{
    auto man = Citizen("Fin");
    // Nothing is in the bag, so the rule supplies the bait itself: five pieces of the plain one,
    // equipped at once.
    man->SetBaitNPC();
    EXPECT_EQ(man->FishingBaitItemId(), Bait) << "nothing at the shop: the plain bait";
    EXPECT_EQ(man->CountItem(Bait), 5);
    // A second kind of bait is now available, which shows that the call leaves an equipped bait
    // alone and does not choose again.
    man->AddItem(HarvestBait, 1);
    man->SetBaitNPC();
    EXPECT_EQ(man->FishingBaitItemId(), Bait) << "one is equipped already";

    auto other = Citizen("Gil");
    other->AddItem(HarvestBait, 2);
    other->SetBaitNPC();
    EXPECT_EQ(other->FishingBaitItemId(), HarvestBait) << "the bag's only bait";
    // The count stays at 2, so bait already in the bag is equipped without the supply of five
    // being added.
    EXPECT_EQ(other->CountItem(HarvestBait), 2);

    // The competition day of the year.
    for (int32_t day = 0; day < GameDate::LimitDay; ++day) {
        SetClock(1, day, Hour::Morning, Koku::Second);
        // Leaving the loop here keeps the clock on the day just found, and the rest of the test
        // runs on it. If no day matched, the assertion after the loop stops the test.
        if (WorldData::SaveData()->Today()->IsFishingCompetition()) {
            break;
        }
    }
    ASSERT_TRUE(WorldData::SaveData()->Today()->IsFishingCompetition());
    auto angler = Citizen("Hal");
    // Three plain baits would be enough on an ordinary day. On the competition day they are passed
    // over and five harvest baits are supplied instead.
    angler->AddItem(Bait, 3);
    angler->SetBaitNPC();
    EXPECT_EQ(angler->FishingBaitItemId(), HarvestBait);
    EXPECT_EQ(angler->CountItem(HarvestBait), 5);
    // The date is the same as for the angler, so the age of 4 is what brings back the plain bait.
    auto child = Citizen("Ivy", 4);
    child->SetBaitNPC();
    EXPECT_EQ(child->FishingBaitItemId(), Bait) << "the competition bait is for adults";

    // An id of 0 means that nothing was equipped: the automatic supply leaves the player's choice
    // of bait alone.
    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    player->SetBaitNPC();
    EXPECT_EQ(player->FishingBaitItemId(), 0u);
}

// ---- Deliveries ----

TEST_F(ThinkRulesTest, DuringASkipDeliveriesAreMadeAtOnceAndTheChainGoesOn)
{
    auto man = Citizen("Del");
    // Four stacks of four make 16 pieces. The refusal below shows that this many pieces in four
    // stacks do not start a delivery, while the fifth stack added afterwards does.
    for (uint32_t id = Goods + 10; id < Goods + 14; ++id) {
        man->AddItem(id, 4);
    }
    EXPECT_FALSE(man->goDelivery()) << "4 stacks of 16: not yet";
    man->AddItem(Goods, 1);
    WorldData::SetIsSkipping(true);
    // False is the result here as well, but for another reason: the delivery is done on the spot
    // and no action is left to start. The empty count below tells this case from the refusal
    // above.
    EXPECT_FALSE(man->goDelivery());
    EXPECT_EQ(Started(*man), Code::None);
    EXPECT_EQ(man->CountItem(Goods), 0) << "delivered at once";
    WorldData::SetIsSkipping(false);

    auto striker = Citizen("Sid");
    // The accessor returns a reference to the stored group, which is a plain byte, hence the cast
    // from the enum.
    HumanDataTestAccess::hcg(*striker) = static_cast<uint8_t>(Group::Striker);
    // Four single delivery goods and the mature piece again make five stacks. This time nothing is
    // being skipped, so the citizen has to start an action.
    for (uint32_t id = Goods + 10; id < Goods + 14; ++id) {
        striker->AddItem(id, 1);
    }
    striker->AddItem(Ore, 1);
    EXPECT_TRUE(striker->goDelivery());
    EXPECT_EQ(Started(*striker), Code::StockCraft) << "the mature piece goes to the furnace";
}

// ---- Dragon cup bets ----

class GibbleTest : public ThinkRulesTest {
protected:
    // A dragon cup year's day that fits the citizen's day in four.
    int32_t CupDay(const HumanData& man, int32_t from)
    {
        // Looks for the first cup year among years 0 to 7 and remembers it in cupYear. The later
        // clock settings in a test use that field, so this method has to run before they do.
        for (int32_t year = 0; year < 8; ++year) {
            SetClock(year, 0, Hour::Afternoon, Koku::First);
            if (WorldData::SaveData()->Today()->IsDDCupYear()) {
                cupYear = year;
                break;
            }
        }
        // Moves forward at most three days, until the day and the citizen's id leave the same
        // remainder by 4. From 21, an id of 1 gives day 21 and an id of 2 gives day 22.
        int32_t day = from;
        while (man.ManId() % 4 != static_cast<uint32_t>(day) % 4) {
            ++day;
        }
        // The clock is left on the day found, so a call serves to set the date even where its
        // result is ignored.
        SetClock(cupYear, day, Hour::Afternoon, Koku::First);
        return day;
    }
    // Holds a real cup year only after CupDay has been called.
    int32_t cupYear = 0;
};

// The passive bettor is tried one coin below and exactly at 10 x 300. The positive one shows that
// a single ticket price is enough for that character, then serves for the rule against a second
// bet and for the cash days.
TEST_F(GibbleTest, APassiveBettorNeedsTenTicketPricesAndNobodyBetsTwice)
{
    auto man = Citizen("Bet");
    HumanDataTestAccess::Mood(*man, 0, 1, 1, {PF::Passive});
    // Counting from day 0, the matching day is one of 0 to 3, so the bets of this test are placed
    // in the first days of the cup year.
    ASSERT_LE(CupDay(*man, 0), 3);
    man->SetMoney(2999);
    EXPECT_FALSE(HumanDataTestAccess::thinkGibble(*man, false));
    man->SetMoney(3000);
    EXPECT_TRUE(HumanDataTestAccess::thinkGibble(*man, false));
    EXPECT_EQ(Started(*man), Code::GambleGibble);
    // Clears the action just started, so that the next call is judged on its own.
    man->ResetAction();
    // With the flag set the rule considers only cashing. The citizen has the money and the right
    // day but holds no ticket, so there is nothing to do.
    EXPECT_FALSE(HumanDataTestAccess::thinkGibble(*man, true)) << "only cashing";

    auto bold = Citizen("Bo");
    HumanDataTestAccess::Mood(*bold, 3, 1, 1, {PF::Positive});
    CupDay(*bold, 0);
    bold->SetMoney(300);
    EXPECT_TRUE(HumanDataTestAccess::thinkGibble(*bold, false));
    // The ticket is put in the bag by hand, so the refusal below depends on holding one and not on
    // how the started action would end.
    bold->AddItem(Ticket, 1);
    bold->ResetAction();
    EXPECT_FALSE(HumanDataTestAccess::thinkGibble(*bold, false)) << "already holds a ticket";
    // The cash days take ticket holders to the pub, with or without the cashing flag.
    CupDay(*bold, 21);
    EXPECT_TRUE(HumanDataTestAccess::thinkGibble(*bold, true));
    // The date is set again for this citizen, because its id may call for a different day from the
    // one that suited the ticket holder.
    CupDay(*man, 21);
    EXPECT_FALSE(HumanDataTestAccess::thinkGibble(*man, false)) << "no ticket to cash";
    // Another day in four, and no cup at all.
    SetClock(cupYear, static_cast<int32_t>(bold->ManId() % 4 == 0 ? 1 : 0), Hour::Afternoon, Koku::First);
    // The day chosen is 1 for an id divisible by 4 and 0 for others, so the two remainders cannot
    // agree.
    EXPECT_FALSE(HumanDataTestAccess::thinkGibble(*bold, false));
}

// ---- The dragon cup crowd ----

// The cup's crowd gathers in area_arena1 on the final (day 20) and on the working days 4 to 17,
// in the last period of the Afternoon and the first of the Evening: a positive citizen any of
// those days, another one only on the days that agree with its id by 6, and nobody once ten
// beings stand or head there.
TEST_F(GibbleTest, TheCupCrowdGathersOnTheFinalAndOnWorkingCupDaysAtTheTurnOfTheEvening)
{
    auto fan = Citizen("Fan");
    HumanDataTestAccess::Mood(*fan, 2, 1, 1, {PF::Positive});
    CupDay(*fan, 0);
    // The call before this one is made for its side effect, filling cupYear.
    const int32_t cup = cupYear;
    int32_t noCup = 0;
    // Finds the first year without a cup and keeps its number for the last row of the table.
    for (; noCup < 8; ++noCup) {
        SetClock(noCup, 10, Hour::Afternoon, Koku::Fourth);
        if (!WorldData::Today()->IsDDCupYear()) {
            break;
        }
    }
    // Splits days 4 to 17 by the calendar itself instead of listing them, so the test follows the
    // holiday rule if that changes. Only the first holiday is kept.
    std::vector<int32_t> workdays;
    int32_t holiday = -1;
    for (int32_t day = 4; day <= 17; ++day) {
        SetClock(cup, day, Hour::Afternoon, Koku::Fourth);
        if (WorldData::Today()->IsHoliday()) {
            holiday = holiday < 0 ? day : holiday;
        } else {
            workdays.push_back(day);
        }
    }
    // Without a holiday the value would still be -1, and the holiday row of the table would use a
    // day that does not exist.
    ASSERT_GE(holiday, 0) << "the cup days hold a holiday";
    ASSERT_NE(std::find(workdays.begin(), workdays.end(), 10), workdays.end()) << "day 10 is a working day";
    // The limit of ten is counted below from an empty arena. A being left over there would move
    // the border between nine and ten.
    ASSERT_EQ(WorldData::GetAreaTraffic(AreaName::area_arena1, true), 0);

    // The refused rows stay close to an accepted one: the periods just before and just after the
    // two open ones, days 3 and 18 at the edges of 4 to 17, a holiday, and the same day 10 in a
    // year without the cup.
    const struct {
        const char* what;
        int32_t year;
        int32_t day;
        Hour hour;
        Koku koku;
        bool watches;
    } cases[] = {
        {"the final", cup, 20, Hour::Afternoon, Koku::Fourth, true},
        {"a working day, the Afternoon's last period", cup, 10, Hour::Afternoon, Koku::Fourth, true},
        {"a working day, the Evening's first period", cup, 10, Hour::Evening, Koku::First, true},
        {"the Afternoon's third period", cup, 10, Hour::Afternoon, Koku::Third, false},
        {"the Evening's second period", cup, 10, Hour::Evening, Koku::Second, false},
        {"a holiday among the cup days", cup, holiday, Hour::Afternoon, Koku::Fourth, false},
        {"day 18", cup, 18, Hour::Afternoon, Koku::Fourth, false},
        {"day 3", cup, 3, Hour::Afternoon, Koku::Fourth, false},
        {"a year without the cup", noCup, 10, Hour::Afternoon, Koku::Fourth, false},
    };
    for (const auto& c : cases) {
        SetClock(c.year, c.day, c.hour, c.koku);
        EXPECT_EQ(fan->TestGayaDD5(), c.watches) << c.what;
    }

    auto calm = Citizen("Calm");
    // No flags are given, so this citizen lacks the positive mark and falls under the rule by id.
    // An id of 2, for example, fits days 8 and 14 where those are working days.
    HumanDataTestAccess::Mood(*calm, 1, 1, 1, {});
    for (int32_t day : workdays) {
        SetClock(cup, day, Hour::Afternoon, Koku::Fourth);
        EXPECT_EQ(calm->TestGayaDD5(), calm->ManId() % 6 == static_cast<uint32_t>(day) % 6)
            << "id " << calm->ManId() << ", day " << day;
    }

    // Nine beings there or on their way leave room; the tenth fills it.
    SetClock(cup, 10, Hour::Afternoon, Koku::Fourth);
    // Five beings stand in the arena and four have reserved a place, nine together. Both kinds are
    // used because the limit counts their sum.
    for (int32_t i = 0; i < 5; ++i) {
        WorldData::AppendAreaTraffic(AreaName::area_arena1);
    }
    for (int32_t i = 0; i < 4; ++i) {
        WorldData::ReserveAreaTraffic(AreaName::area_arena1);
    }
    EXPECT_TRUE(fan->TestGayaDD5()) << "nine";
    WorldData::ReserveAreaTraffic(AreaName::area_arena1);
    EXPECT_FALSE(fan->TestGayaDD5()) << "ten";
    // Gives one place back, so the count is nine again and the event entry below has room for the
    // fan.
    WorldData::RemoveReservedTraffic(AreaName::area_arena1);

    // The adult day's event entry takes the fan there.
    ASSERT_TRUE(fan->TestGayaDD5());
    // The clock is still at the last period of the Afternoon of day 10, one of the accepted rows,
    // so the entry can choose the crowd.
    EXPECT_TRUE(Think8413::isEventEntry(fan.get(), *WorldData::Today()));
    ASSERT_NE(fan->GetActionData(), nullptr);
    EXPECT_EQ(fan->GetActionData()->StoredTargetArea(), AreaName::area_arena1);
}

// ---- Prayer ----

TEST_F(ThinkRulesTest, MourningCitizensPrayAtTheCatacombsUnlessSomebodyDiedToday)
{
    // The accepted days do not form one range: 29 and 31 are days of prayer while 30 between them
    // is not, and 5 is refused too. A simple comparison with a limit would not satisfy this table.
    const struct {
        uint8_t days;
        bool prays;
    } cases[] = {{0, false}, {1, true}, {2, true}, {5, false}, {29, true}, {30, false}, {31, true}, {200, true}};
    auto man = Citizen("Mo");
    HumanDataTestAccess::Mood(*man, 1, 2, 3, {PF::Gentle});
    SetClock(1, 5, Hour::Evening, Koku::Second);
    for (const auto& c : cases) {
        HumanDataTestAccess::leftMotyuDays(*man) = c.days;
        // The yes or no answer and the chosen area are checked together, so the two methods cannot
        // drift apart: a refused day has to give the unknown area.
        EXPECT_EQ(man->testInoriMotyu(), c.prays) << int{c.days};
        EXPECT_EQ(man->GetPrayArea(), c.prays ? AreaName::area_catacombe : AreaName::unknown) << int{c.days};
    }
    // Two days was accepted in the table above, so the refusal at the end can come only from the
    // death.
    HumanDataTestAccess::leftMotyuDays(*man) = 2;
    auto dead = Citizen("Ded");
    // The two calls together leave a death recorded as today's: the first names the dead, the
    // second passes nothing for the day after. The assertion confirms this before the prayer is
    // tested.
    WorldData::SaveData()->SetTomorrowDead(ManID(dead->ManId()));
    WorldData::SaveData()->SetTomorrowDead(std::nullopt);
    ASSERT_TRUE(WorldData::SaveData()->TodayDead());
    EXPECT_EQ(man->GetPrayArea(), AreaName::unknown);
}

// ---- Farm days and recruitment ----

TEST_F(ThinkRulesTest, RecruitsNeedTheirParameterAndTheKnightsTakeNobodyOfEighteen)
{
    auto man = Citizen("Kip", 17);
    HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(Group::People);
    // The values a new citizen starts with are enough for neither company.
    EXPECT_FALSE(man->isChooseParam());
    EXPECT_FALSE(man->isCandidateParam());
    SetNow(*man, AnimalData::ParamCode::Agility, 150);
    EXPECT_TRUE(man->isChooseParam());
    // Agility stays at 150, which was accepted a moment ago. One point more of Spirit turns the
    // citizen from the knights to the gunners, so the higher of the two values decides.
    SetNow(*man, AnimalData::ParamCode::Spirit, 151);
    EXPECT_FALSE(man->isChooseParam()) << "spirit is higher";
    EXPECT_TRUE(man->isCandidateParam());
    auto old = Citizen("Ole", 18);
    HumanDataTestAccess::hcg(*old) = static_cast<uint8_t>(Group::People);
    SetNow(*old, AnimalData::ParamCode::Agility, 200);
    // Four days in a row cover all remainders by 4. A rule that let the citizen apply only on some
    // days of its own could not hide behind a single unlucky date.
    for (int32_t day = 0; day < 4; ++day) {
        SetClock(1, day, Hour::Afternoon, Koku::First);
        EXPECT_FALSE(HumanDataTestAccess::thinkChooseKnight(*old));
    }
}

// A commoner of 17 applies to the knights with Agility and to the gunners with Spirit, in the
// application period and with 60 days of life left; a knights' entrant never applies as a gunner.
TEST_F(ThinkRulesTest, ApplicationsToTheKnightsAndTheGunnersNeedSixtyDaysOfLife)
{
    int32_t year = 1;
    // The clock stays on day 0 of the first year without a cup, and the applications below are all
    // made on that date.
    for (; year < 20; ++year) {
        SetClock(year, 0, Hour::Afternoon, Koku::First);
        if (!WorldData::SaveData()->Today()->IsDDCupYear()) {
            break;
        }
    }
    ASSERT_FALSE(WorldData::SaveData()->Today()->IsDDCupYear());
    struct Case {
        const char* what;
        AnimalData::ParamCode param;
        int16_t life;
        Code started;
    };
    // The two parameters are each tried at 60 days of life and at 59, so the limit itself is shown
    // to be included.
    const Case cases[] = {{"agility, 60 days", AnimalData::ParamCode::Agility, 60, Code::ReceiptK},
                          {"agility, 59 days", AnimalData::ParamCode::Agility, 59, Code::None},
                          {"spirit, 60 days", AnimalData::ParamCode::Spirit, 60, Code::ReceiptG},
                          {"spirit, 59 days", AnimalData::ParamCode::Spirit, 59, Code::None}};
    for (const Case& c : cases) {
        // A new citizen for each row keeps an action or parameter of the previous row from
        // influencing the result.
        auto man = Citizen(c.what, 17);
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(Group::People);
        SetNow(*man, c.param, 150);
        HumanDataTestAccess::life(*man) = c.life;
        const bool knights = HumanDataTestAccess::thinkChooseKnight(*man);
        // The gunners are asked only after the knights refused, so a second rule cannot replace an
        // action already started by the first.
        const bool gunners = !knights && HumanDataTestAccess::thinkCandidateGunner(*man);
        EXPECT_EQ(knights || gunners, c.started != Code::None) << c.what;
        EXPECT_EQ(Started(*man), c.started) << c.what;
    }
    auto entrant = Citizen("Entrant", 17);
    HumanDataTestAccess::hcg(*entrant) = static_cast<uint8_t>(Group::People);
    // Same age, Spirit and life as the row that was accepted for the gunners. The entry with the
    // knights is the only difference.
    SetNow(*entrant, AnimalData::ParamCode::Spirit, 150);
    HumanDataTestAccess::life(*entrant) = 60;
    ASSERT_TRUE(WorldData::Companys()->Knights->AddChoiceEntry(entrant));
    EXPECT_FALSE(HumanDataTestAccess::thinkCandidateGunner(*entrant)) << "entered for the knights";
    EXPECT_EQ(Started(*entrant), Code::None);
}

TEST_F(ThinkRulesTest, OnWheatDaysFarmersGoToTheFarmStreetFirstAndTravelersFallThrough)
{
    int32_t crop = -1;
    // The condition on crop ends the loop before the clock moves again, so the date stays on the
    // first harvest day found. The value remains -1 if there is none, which the assertion catches.
    for (int32_t day = 0; day < GameDate::LimitDay && crop < 0; ++day) {
        SetClock(1, day, Hour::Morning, Koku::First);
        crop = WorldData::SaveData()->Today()->IsWheatCropDay() ? day : -1;
    }
    ASSERT_GE(crop, 0);
    auto farmer = Citizen("Fay");
    HumanDataTestAccess::hcg(*farmer) = static_cast<uint8_t>(Group::Farmer);
    EXPECT_TRUE(HumanDataTestAccess::thinkFarmerEvent(*farmer));
    EXPECT_EQ(farmer->GetActionData()->StoredTargetArea(), AreaName::area_farmstreet);
    // Same date and hour as the farmer. False together with no started action means that the rule
    // steps aside and later rules may still decide.
    auto traveler = Citizen("Tom");
    HumanDataTestAccess::hcg(*traveler) = static_cast<uint8_t>(Group::Traveler);
    EXPECT_FALSE(HumanDataTestAccess::thinkFarmerEvent(*traveler));
    EXPECT_EQ(Started(*traveler), Code::None);
    // Only the hour changes from the farmer's successful visit; the harvest day is the same.
    SetClock(1, crop, Hour::Night, Koku::First);
    EXPECT_FALSE(HumanDataTestAccess::thinkFarmerEvent(*farmer)) << "nothing at night";
}

// ---- Daily life ----

TEST_F(ThinkRulesTest, ABabyKeepsSleepingWhateverPostureItIsGiven)
{
    auto baby = Citizen("Bea", 0);
    ASSERT_TRUE(baby->IsBaby());
    // The posture is read before the call and compared afterwards, so the test does not depend on
    // which one a baby is created with.
    const AnimalData::IdleCode stored = baby->GetIdle();
    baby->SetIdle(AnimalData::IdleCode::Sitting);
    EXPECT_EQ(baby->GetIdle(), stored) << "the stored posture does not change";
    EXPECT_TRUE(baby->IsSleeping());
    EXPECT_FALSE(baby->IsStanding());
    EXPECT_FALSE(baby->IsSitting());
    // The counterpart to the baby: for an adult the same call does take effect, so it is the age
    // that holds the posture.
    auto man = Citizen("Max");
    man->SetIdle(AnimalData::IdleCode::Sitting);
    EXPECT_TRUE(man->IsSitting());
}

TEST_F(ThinkRulesTest, AHungryCitizenOutOfViewStocksTableFoodInTheMorning)
{
    constexpr uint32_t Stew = 5301;
    constexpr uint32_t Feast = 5302;
    // The flags of the second dish, 16640, are the 256 of this one plus 16384. Both therefore
    // carry the same mark, and the additional one is what keeps the event dish out.
    testing::AddBagItemRow(Stew, {{"type", "Food"}, {"flags", "256"}});
    testing::AddBagItemRow(Feast, {{"type", "Food"}, {"flags", "16640"}}); // an event dish is never stocked
    auto man = Citizen("Sue");
    // The method under test is meant for citizens who are out of view, so this state is confirmed
    // first.
    ASSERT_FALSE(man->IsActive());
    // The supply follows the hunger value, where lower means hungrier: 0 gives three portions, 1
    // gives two and 2 gives none.
    man->SetHungry(1);
    man->stockTableFoodHide();
    EXPECT_EQ(man->CountItem(Stew), 2);
    // The hunger value has not been changed by the test, so the food already in the bag is what
    // prevents a second supply.
    man->stockTableFoodHide();
    EXPECT_EQ(man->CountItem(Stew), 2) << "it holds table food already";
    auto starving = Citizen("Sal");
    starving->SetHungry(0);
    starving->stockTableFoodHide();
    EXPECT_EQ(starving->CountItem(Stew), 3);
    // Both citizens who were supplied are checked for the event dish, so it was not mixed in with
    // the portions of either.
    EXPECT_EQ(man->CountItem(Feast) + starving->CountItem(Feast), 0);
    auto fed = Citizen("Fed");
    fed->SetHungry(2);
    fed->stockTableFoodHide();
    EXPECT_EQ(fed->CountItem(Stew), 0);
}

// ---- Crowds ----

// The crowds of the game's own schedule: a game-system object with its schedule and the shipped
// event rows, in a year without the dragon cup, and a kingdom of positive commoners of 20.
class CrowdTest : public ThinkRulesTest {
protected:
    using Label = ScheduleSystem::EventLabel;
    static constexpr int32_t Year = 2;

    void SetUp() override
    {
        // The base class prepares rows, kingdom and clock first. The kingdom is then made a second
        // time further down, after the schedule has been created.
        ThinkRulesTest::SetUp();
        // The schedule clears the world when it wakes, so the kingdom is made after it.
        DropGameSystem();
        holder = engine::GameObject::Create("GameSystem");
        // The schedule is added after the file and resource components, and the game system comes
        // last. The assertions below confirm that it is the active instance and that it found this
        // schedule.
        holder->AddComponent<FileSystem>();
        holder->AddComponent<ResourceLoad>();
        schedule = holder->AddComponent<ScheduleSystem>();
        holder->AddComponent<GameSystem>();
        ASSERT_NE(GameSystem::Instance(), nullptr);
        ASSERT_EQ(GameSystem::Instance()->ScheduleManager(), schedule);
        testing::StartEmptyKingdom(20240931);
        // The crowd counts of an earlier test are forgotten on a day of no crowds.
        At(29, Hour::Morning, Koku::First);
        // Called only for its effect on the remembered crowd counts; the answer is not used.
        HumanData::testGayaTraffic(Label::StarDay, AreaName::unknown);
        // Eight citizens give two for each remainder by 4, such as ids 3 and 7. Tests can then
        // compare two people who are due on the same day.
        for (int32_t i = 0; i < 8; ++i) {
            auto man = Citizen("Commoner" + std::to_string(i + 1));
            HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(Group::People);
            HumanDataTestAccess::Mood(*man, 2, 1, 1, {PF::Positive});
            people.push_back(man);
        }
        // Confirms that the entry at index i has the id i + 1. The crowd tests choose people by
        // index and rely on this for the remainder of their ids.
        ASSERT_EQ(people[6]->ManId(), 7u);
    }
    // The clock and today's rows of the schedule.
    void At(int32_t day, Hour hour, Koku koku)
    {
        // The clock has to move first, because the list is built from the date it holds. SetClock
        // alone would leave the events of the previous day in place.
        SetClock(Year, day, hour, koku);
        schedule->createTodayList(*WorldData::SaveData()->Today());
    }

    // A plain pointer to a component of the holder object, which must not be deleted through it.
    ScheduleSystem* schedule = nullptr;
    std::vector<std::shared_ptr<HumanData>> people; // ids 1 to 8
};

// A positive commoner joins a crowd only on the days whose remainder by 4 is its id's (id 7 on
// days 7 and 19 and not on the knights' days 4 to 6), in the area of the first event of its list
// held today.
TEST_F(CrowdTest, ACommonerJoinsTheCrowdOnTheDaysOfItsId)
{
    struct Case {
        const char* what;
        int32_t day;
        AreaName area;
    };
    // The remainders pick the pair that is due: day 4 takes ids 4 and 8, day 5 takes 1 and 5, day
    // 6 takes 2 and 6, and days 7 and 19 take 3 and 7.
    const Case cases[] = {{"the knights' opening", 4, AreaName::area_arena1},
                          {"a knights' cup day", 5, AreaName::area_arena1},
                          {"another knights' cup day", 6, AreaName::area_arena1},
                          {"the farmers' festival", 7, AreaName::area_altar},
                          {"the star day before the contest", 19, AreaName::area_altar}};
    for (const Case& c : cases) {
        At(c.day, Hour::Afternoon, Koku::Fourth);
        for (const auto& man : people) {
            // The six who are not due have to get the unknown area, so the loop checks the
            // refusals as well as the visits.
            const AreaName expected = man->ManId() % 4 == static_cast<uint32_t>(c.day) % 4 ? c.area : AreaName::unknown;
            EXPECT_EQ(HumanDataTestAccess::getGayaArea(*man), expected) << c.what << ", id " << man->ManId();
        }
    }
    At(7, Hour::Afternoon, Koku::Fourth);
    // Index 6 is id 7, which is due on day 7. Removing the positive mark is therefore the only
    // thing that changes from the table above.
    HumanDataTestAccess::Mood(*people[6], 1, 1, 1, {});
    EXPECT_EQ(HumanDataTestAccess::getGayaArea(*people[6]), AreaName::unknown) << "without the positive mark";
    At(7, Hour::Morning, Koku::Second);
    // The mark is given back, which leaves the early hour as the reason for the refusal.
    HumanDataTestAccess::Mood(*people[6], 2, 1, 1, {PF::Positive});
    EXPECT_EQ(HumanDataTestAccess::getGayaArea(*people[6]), AreaName::unknown) << "the festival's crowd has not begun";
}

// On the star day the crowd at the altar takes its fourteenth citizen; the next one passes to
// the contest in area_arena1, the event after it in the list.
TEST_F(CrowdTest, AFullCrowdPassesToTheNextEventOfTheList)
{
    At(19, Hour::Afternoon, Koku::Fourth);
    // Thirteen places are taken, so one is left at the altar.
    for (int32_t i = 0; i < 13; ++i) {
        WorldData::AppendAreaTraffic(AreaName::area_altar);
    }
    ASSERT_EQ(people[2]->ManId() % 4, 3u);
    // The order of these two calls matters. The first takes the fourteenth place merely by being
    // answered, and so the second citizen, equally due today, is sent on to the arena.
    EXPECT_EQ(HumanDataTestAccess::getGayaArea(*people[2]), AreaName::area_altar);
    EXPECT_EQ(HumanDataTestAccess::getGayaArea(*people[6]), AreaName::area_arena1);
}

// A commoner who fights today in the knights' Choose final joins no crowd, nor does a knight;
// another commoner of the same remainder joins the cup's crowd in area_arena1.
TEST_F(CrowdTest, FightersAndOtherGroupsJoinNoCrowd)
{
    // A reference and not a copy, so that writing the fighter below changes the tournament the
    // knights really hold.
    TournamentData::tournamentSchedule& final =
        WorldData::Companys()->Knights->getTournamentData(CompanyKnight::Category::Choose)->Schedules().back();
    // Day 22 leaves 2 by 4, so ids 2 and 6 are due. That is why the test uses the people at index
    // 1 and 5.
    ASSERT_EQ(final.Day(), 22);
    final.left = ManID(people[1]);
    At(22, Hour::Afternoon, Koku::Fourth);
    ASSERT_TRUE(people[1]->IsTodayFight());
    EXPECT_EQ(HumanDataTestAccess::getGayaArea(*people[1]), AreaName::unknown) << "a fighter of today";
    // Due on the same day and equal in group and mood, but not in the final: this one shows that
    // the crowd is open and that only the fight kept the other away.
    EXPECT_EQ(HumanDataTestAccess::getGayaArea(*people[5]), AreaName::area_arena1);
    people[5]->ResetAction();
    // The same citizen was accepted a moment ago, so the change of group is the only cause of the
    // refusal.
    HumanDataTestAccess::hcg(*people[5]) = static_cast<uint8_t>(Group::Knight);
    EXPECT_EQ(HumanDataTestAccess::getGayaArea(*people[5]), AreaName::unknown) << "a knight";
}

// ---- Selling surplus and the caravan ----

// Food rows to fill a bag with, a priceless row, and two weapons of the caravan's shop (6).
class TradeTest : public ThinkRulesTest {
protected:
    static constexpr uint32_t Food = 5300;      // foods 5300 .. 5315, price 10
    static constexpr uint32_t Priceless = 5320; // rows 5320 .. 5335, price 0
    static constexpr uint32_t Sword = 5401;
    static constexpr uint32_t Blade = 5402;     // slash, sold by the caravan
    static constexpr uint32_t Club = 5403;      // blow, sold by the caravan

    void SetUp() override
    {
        ThinkRulesTest::SetUp();
        // One row for each stack an NPC's bag can hold, so Fill can reach the limit with food
        // alone or with priceless items alone.
        for (uint32_t i = 0; i < HumanData::LimitBagNPC; ++i) {
            testing::AddBagItemRow(Food + i, {{"type", "Food"}, {"price", "10"}});
            testing::AddBagItemRow(Priceless + i, {});
        }
        for (auto [id, attribute] : {std::pair{Sword, "Slash"}, std::pair{Blade, "Slash"}, std::pair{Club, "Blow"}}) {
            testing::AddWeaponRow(id, attribute);
        }
    }
    void TearDown() override
    {
        // The tests add shop and weapon rows to the shared master tables, so these are initialised
        // again before the base class cleans up.
        Master::Initialize();
        ThinkRulesTest::TearDown();
    }
    // Uses consecutive ids with one piece each, because pieces of the same item would join one
    // stack and not fill the bag.
    static void Fill(HumanData& man, uint32_t first, uint32_t stacks)
    {
        for (uint32_t i = 0; i < stacks; ++i) {
            man.AddItem(first + i, 1);
        }
    }
    // Puts one weapon on sale in shop 6 at a price of 5. The row ids must differ between calls. A
    // failed assertion leaves only this helper, not the test that called it.
    static void Caravan(uint32_t row, uint32_t weapon)
    {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Shop, {{"id", std::to_string(row)},
                                                               {"shop_no", "6"},
                                                               {"article_type", "Weapon"},
                                                               {"article_id", std::to_string(weapon)},
                                                               {"num", "1"},
                                                               {"price", "5"},
                                                               {"currency", "Gold"}}));
    }
};

// A full bag with surplus food takes its citizen to one of the shops 2 to 6; during a time skip
// the surplus is sold at once and the chain goes on. A bag with room, nothing to sell or the
// player: no visit.
TEST_F(TradeTest, AFullBagVisitsAShopOrSellsAtOnceDuringASkip)
{
    const Code shops[] = {Code::ShopWeapon, Code::ShopOther, Code::ShopFood, Code::ShopGift, Code::ShopImport};
    auto seller = Citizen("Sel");
    Fill(*seller, Food, HumanData::LimitBagNPC);
    // Sixty tries make a missing shop very unlikely: with five equal chances, fewer than one run
    // in 100,000 would fail to see them all.
    std::set<Code> visited;
    for (int i = 0; i < 60; ++i) {
        // The visit is only started and not carried out, so the bag stays full. Clearing the
        // action is enough to ask again under the same conditions.
        seller->ResetAction();
        ASSERT_TRUE(HumanDataTestAccess::goToSaleItems(*seller));
        ASSERT_NE(std::find(std::begin(shops), std::end(shops), Started(*seller)), std::end(shops));
        visited.insert(Started(*seller));
    }
    EXPECT_EQ(visited.size(), 5u) << "each of the shops 2 to 6";

    seller->ResetAction();
    WorldData::SetIsSkipping(true);
    // The money is noted before the sale. Sixteen foods at 10 each are held and one is kept, so 15
    // are sold for 150.
    const int32_t money = seller->Money();
    EXPECT_FALSE(HumanDataTestAccess::goToSaleItems(*seller));
    EXPECT_EQ(seller->Money(), money + 15 * 10) << "every food but the first, sold";
    EXPECT_EQ(seller->BagItemsCount(), 1);
    EXPECT_EQ(Started(*seller), Code::None);
    WorldData::SetIsSkipping(false);

    // One stack below the limit, with the same food as the seller, so only the free place differs.
    auto roomy = Citizen("Roo");
    Fill(*roomy, Food, HumanData::LimitBagNPC - 1);
    EXPECT_FALSE(HumanDataTestAccess::goToSaleItems(*roomy)) << "room in the bag";
    auto poor = Citizen("Poo");
    // The bag is full this time, but its rows have no price and leave nothing to offer.
    Fill(*poor, Priceless, HumanData::LimitBagNPC);
    EXPECT_FALSE(HumanDataTestAccess::goToSaleItems(*poor)) << "nothing to sell";
    auto player = Citizen("Pia");
    WorldData::SaveData()->SetPlayerId(player->ManId());
    for (const auto& row : Master::Item()) {
        player->AddItem(row->Id(), 1); // a stack of every row fills the player's bag
    }
    // Confirms that the player meets the other conditions, a full bag and something to sell. The
    // refusal can then come only from being the player.
    ASSERT_GE(player->BagItemsCount(), player->limitBag());
    ASSERT_TRUE(ShopData::ListSale(player.get()));
    EXPECT_FALSE(HumanDataTestAccess::goToSaleItems(*player)) << "the player";
}

// A knight with a sword visits the caravan only while it sells a slashing weapon.
TEST_F(TradeTest, TheCaravanIsVisitedOnlyForAWeaponOfTheCitizensKind)
{
    auto knight = Citizen("Kit");
    HumanDataTestAccess::hcg(*knight) = static_cast<uint8_t>(Group::Knight);
    AnimalDataTestAccess::SetEquipWeapon(*knight, WeaponData(Sword, 0, 0));
    // Far more than the price of 5, so money is not what decides the refusals below.
    knight->SetMoney(100);
    EXPECT_FALSE(HumanDataTestAccess::goCaravan(*knight)) << "the caravan sells nothing";
    // A weapon is now on sale, but it is of the blow kind while the knight's sword slashes. The
    // second row adds the matching kind and the visit starts.
    Caravan(9601, Club);
    EXPECT_FALSE(HumanDataTestAccess::goCaravan(*knight)) << "only a club";
    EXPECT_EQ(Started(*knight), Code::None);
    Caravan(9602, Blade);
    EXPECT_TRUE(HumanDataTestAccess::goCaravan(*knight));
    EXPECT_EQ(Started(*knight), Code::ShopImport);

    // Has the same sword and the same money, and the matching blade is still on sale, so the group
    // alone makes the difference.
    auto commoner = Citizen("Com");
    HumanDataTestAccess::hcg(*commoner) = static_cast<uint8_t>(Group::People);
    AnimalDataTestAccess::SetEquipWeapon(*commoner, WeaponData(Sword, 0, 0));
    commoner->SetMoney(100);
    EXPECT_FALSE(HumanDataTestAccess::goCaravan(*commoner)) << "no fighter";
}

// ---- Gunner candidates ----

// The kingdom's dungeon as a new game's master table lists it: the river grotto, open to all.
class CandidateTripTest : public ThinkRulesTest {
protected:
    void SetUp() override
    {
        ThinkRulesTest::SetUp();
        testing::AddRiverGrottoRow();
    }
    void TearDown() override
    {
        Master::Initialize();
        ThinkRulesTest::TearDown();
    }
};

// Outside a cup year and the application period a gunner candidate with 30 days of life goes to
// the dungeon while its explore points are below its age, and otherwise only from home: in the
// Morning when diligent, in the Afternoon when positive, in the Evening always.
TEST_F(CandidateTripTest, AGunnerCandidatesDungeonTripsByPointsHomeAndHour)
{
    constexpr AreaName Home = AreaName::area_castletown_1_1_1F;
    auto man = Citizen("Cand", 20, AreaName::area_fountainpark);
    HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(Group::People);
    // The last family in the list is the one just created with this citizen. This must happen
    // before the second citizen is made, or the home would go to the wrong family; the assertion
    // below checks it.
    WorldData::ListFamilys().back()->ChangeHome(Home);
    ASSERT_EQ(man->HomeArea(), Home);
    SetClock(2, 1, Hour::Morning, Koku::First);
    // A negative result means that the candidate was not accepted. The clock is set outside the
    // application period beforehand.
    ASSERT_GE(WorldData::Companys()->Gunners->AddCandidate(man, true), 0);
    auto other = Citizen("Other", 20, AreaName::area_fountainpark);
    HumanDataTestAccess::hcg(*other) = static_cast<uint8_t>(Group::People);
    struct Case {
        const char* what;
        int32_t year;
        int32_t day;
        int16_t life;
        int32_t explore;
        AreaName where;
        Hour hour;
        // A list like this does not own its values. They live as long as the table because the
        // rows are written in place; a row built elsewhere and copied in would refer to values
        // already gone.
        std::initializer_list<PF> flags;
        bool trips;
    };
    const AreaName away = AreaName::area_fountainpark;
    // Age 20 makes 19 points the last value below it and 20 the first at it. The rows at home use
    // 20 points, so the low score cannot start the trip and place, hour and character decide. The
    // last rows use 0 points, which would otherwise start it.
    const Case cases[] = {
        {"points below its age, away", 2, 5, 100, 19, away, Hour::Morning, {}, true},
        {"points at its age, away", 2, 5, 100, 20, away, Hour::Evening, {}, false},
        {"at home in the Evening", 2, 5, 100, 20, Home, Hour::Evening, {}, true},
        {"at home in the Morning, diligent", 2, 5, 100, 20, Home, Hour::Morning, {PF::Diligence}, true},
        {"at home in the Morning, positive", 2, 5, 100, 20, Home, Hour::Morning, {PF::Positive}, false},
        {"at home in the Afternoon, positive", 2, 5, 100, 20, Home, Hour::Afternoon, {PF::Positive}, true},
        {"at home in the Afternoon, diligent", 2, 5, 100, 20, Home, Hour::Afternoon, {PF::Diligence}, false},
        {"at home at Night", 2, 5, 100, 20, Home, Hour::Night, {PF::Diligence, PF::Positive}, false},
        {"30 days of life", 2, 5, 30, 0, away, Hour::Morning, {}, true},
        {"29 days of life", 2, 5, 29, 0, away, Hour::Morning, {}, false},
        {"the application period", 2, 0, 100, 0, away, Hour::Morning, {}, false},
        {"a cup year", 1, 5, 100, 0, away, Hour::Morning, {}, false},
    };
    for (const Case& c : cases) {
        SetClock(c.year, c.day, c.hour, Koku::Second);
        // The same citizen goes through all rows, so life, points, mood, place and action are set
        // anew for each one before the rule is asked.
        HumanDataTestAccess::life(*man) = c.life;
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints(c.explore, c.explore);
        HumanDataTestAccess::Mood(*man, 1, 1, 1, c.flags);
        man->ChangeCurrentArea(c.where, false);
        man->ResetAction();
        EXPECT_EQ(HumanDataTestAccess::ThinkCandidateGunners(*man), c.trips) << c.what;
        // Refused rows read the target area too, so they rely on the reset leaving action data in
        // place with the unknown area.
        EXPECT_EQ(man->GetActionData()->StoredTargetArea(), c.trips ? AreaName::dungeon_1 : AreaName::unknown) << c.what;
    }
    // Date and hour are those of the first accepted row, so the day itself allows a candidate's
    // trip.
    SetClock(2, 5, Hour::Morning, Koku::Second);
    EXPECT_FALSE(HumanDataTestAccess::ThinkCandidateGunners(*other)) << "not a candidate";
}

} // namespace
} // namespace kingdom::human_data_think_rules_test
