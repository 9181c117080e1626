// Tests of the adult's and the child's day rules: working hours, work by group, the child's games beside its parents, company and walks.
#include "behaviour/Think8413.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "behaviour/Think8299.h"
#include "behaviour/ThinkData.h"
#include "battle/TournamentData.h"
#include "battle/WeaponData.h"
#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "people/citizen/CoupleDate.h"
#include "people/profile/FatigueData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/FriendInfo.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/Random.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"

namespace kingdom::think8413_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using PF = PersonalityData::personalFlags;
using G = HumanData::Group;

class DayRulesTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        engine::Random::InitState(8413);
        folder.emplace("day_rules_");
        folder->CopyShipped("AreaData_en.txt");
        folder->CopyShipped("ThinkData.txt");
        ResourceLoad::Unload();
        ThinkData::ResetOriginals();
        WorldData::RemakeThinkData();
        SetDay(Hour::Afternoon, Koku::Second);
    }
    void TearDown() override
    {
        ThinkData::ResetOriginals();
        // The fatigue table is kept once read; the next test reads its own folder's.
        FatigueData::Reset();
        folder.reset();
        testing::KinTree::TearDown();
    }
    void SetDay(Hour hour, Koku koku, int32_t day = 5, float sec = 0)
    {
        Info().Today()->Set(GameDate(202, day, hour, koku).Value(), sec);
    }
    const GameDate& Now() { return *Info().Today(); }
    // A citizen living alone in a home of its own, standing in the area.
    std::shared_ptr<HumanData> Citizen(const std::string& name, Sex sex, uint8_t age, A where)
    {
        auto man = Person(name, sex, age, nextFamily);
        House(nextFamily++, Id(man));
        MoveTo(*man, where);
        return man;
    }
    static void Join(HumanData& man, G group) { HumanDataTestAccess::hcg(man) = static_cast<uint8_t>(group); }
    static Code Action(const std::shared_ptr<HumanData>& man) { return man->GetActionData()->Action(); }

    std::optional<testing::AreaTableFolder> folder;
    uint32_t nextFamily = 1;
};

TEST_F(DayRulesTest, RateTablesReadTheLastEntryAboveThree)
{
    EXPECT_EQ(Think8413::Rate(Think8413::jobsepdiligenceNormal, 0), 450);
    EXPECT_EQ(Think8413::Rate(Think8413::jobsepdiligenceNormal, 3), 900);
    EXPECT_EQ(Think8413::Rate(Think8413::jobsepdiligenceNormal, 200), 900);
    EXPECT_EQ(Think8413::Rate(Think8299::talkParentPositive, 9), 900);
}

TEST_F(DayRulesTest, MorningWorkStartsByPeriodFractionAndMarks)
{
    auto wife = Person("Wife", F, 25, 0);
    auto man = Person("Husband", M, 25, 0);
    House(nextFamily, Id(man), Id(wife));
    MarryInto(man, nextFamily);
    MarryInto(wife, nextFamily++);
    MoveTo(*man, A::area_fountainpark);
    auto single = Citizen("Single", M, 25, A::area_fountainpark);
    ASSERT_TRUE(man->IsMarriaged());
    ASSERT_FALSE(single->IsMarriaged());
    HumanDataTestAccess::Mood(*man, 1, 1, 1, {PF::Passive});
    HumanDataTestAccess::Mood(*single, 1, 1, 1, {});
    struct Case {
        Hour hour;
        Koku koku;
        float fraction;
        bool married;
        bool single;
    };
    const Case cases[] = {
        {Hour::Morning, Koku::First, 0.9f, false, false},   {Hour::Morning, Koku::Second, 0.0f, false, true},
        {Hour::Morning, Koku::Second, 0.15f, false, true},  {Hour::Morning, Koku::Second, 0.25f, true, true},
        {Hour::Morning, Koku::Third, 0.0f, true, true},     {Hour::Afternoon, Koku::First, 0.0f, true, true},
        {Hour::Night, Koku::Second, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        SetDay(c.hour, c.koku, 5, c.fraction * GameDate::KokuSec);
        EXPECT_EQ(Think8413::IsMorningWorking(man.get(), Now()), c.married) << static_cast<int>(c.hour) << c.fraction;
        EXPECT_EQ(Think8413::IsMorningWorking(single.get(), Now()), c.single) << static_cast<int>(c.hour) << c.fraction;
    }
}

TEST_F(DayRulesTest, AKnightOnAHolidayGoesToTheClosingStep)
{
    SetDay(Hour::Morning, Koku::Third, 7); // day 7: a holiday
    ASSERT_TRUE(Now().IsHoliday());
    auto knight = Citizen("Knight", M, 25, A::area_fountainpark);
    Join(*knight, G::Knight);
    HumanDataTestAccess::Mood(*knight, 1, 1, 1, {});
    EXPECT_TRUE(Think8413::isJobWork(knight.get(), Now(), false));
    EXPECT_EQ(Action(knight), Code::Fishing) << "outside its second shift a rested knight fishes";

    // The second shift: the afternoon for an even id, the evening for an odd one.
    SetDay(knight->ManId() % 2 == 0 ? Hour::Afternoon : Hour::Evening, Koku::First, 7);
    knight->ResetAction();
    EXPECT_TRUE(Think8413::isJobWork(knight.get(), Now(), false));
    EXPECT_EQ(Action(knight), Code::PickFree);

    knight->ResetAction();
    knight->AddFatigueMax();
    EXPECT_FALSE(Think8413::isJobWork(knight.get(), Now(), false));
    EXPECT_EQ(Action(knight), Code::None);
}

TEST_F(DayRulesTest, AKnightOnAWorkingDayWeavesOrShearsByPlaceAndFatigue)
{
    SetDay(Hour::Morning, Koku::Third, 5);
    auto knight = Citizen("Knight", M, 25, AreaData::CraftKnightArea());
    Join(*knight, G::Knight);
    HumanDataTestAccess::Mood(*knight, 1, 1, 1, {});
    ASSERT_FALSE(Think8413::IsSecondShift(knight.get(), Now()));
    EXPECT_TRUE(Think8413::isJobWork(knight.get(), Now(), false));
    EXPECT_EQ(Action(knight), Code::Loom);
    knight->ResetAction();
    knight->AddFatigueMax();
    EXPECT_TRUE(Think8413::isJobWork(knight.get(), Now(), false));
    EXPECT_EQ(Action(knight), Code::Shearing);
}

TEST_F(DayRulesTest, AFarmerOnAWheatCropDayStopsInTheAfternoon)
{
    auto farmer = Citizen("Farmer", M, 25, A::area_fountainpark);
    Join(*farmer, G::Farmer);
    HumanDataTestAccess::Mood(*farmer, 1, 1, 1, {});
    SetDay(Hour::Afternoon, Koku::First, 4); // the wheat crop day
    ASSERT_TRUE(Now().IsWheatCropDay());
    // In the afternoon it takes its ranch or cheese errand (the rule would answer false only when
    // neither starts).
    EXPECT_TRUE(Think8413::isJobWork(farmer.get(), Now(), false));
    EXPECT_NE(Action(farmer), Code::None);
    // In the morning of the same day the errand comes with a chance of 250, else the closing step.
    SetDay(Hour::Morning, Koku::Second, 4);
    int32_t closed = 0;
    int32_t errands = 0;
    for (int32_t i = 0; i < 40; ++i) {
        farmer->ResetAction();
        if (Think8413::isJobWork(farmer.get(), Now(), false)) {
            if (Action(farmer) == Code::Fishing || Action(farmer) == Code::PickFree) {
                ++closed;
            } else {
                ++errands;
            }
        }
    }
    EXPECT_EQ(closed + errands, 40);
    EXPECT_GT(closed, errands);
}

TEST_F(DayRulesTest, IsTalkLooksForCompanyByTheGentleRate)
{
    auto friendly = Citizen("Friend", M, 25, A::area_gatepark);
    auto man = Citizen("Man", M, 25, A::area_fountainpark);
    man->addFriend(FriendInfo(friendly->ManId()));
    auto count = [&](uint8_t gentle) {
        HumanDataTestAccess::Mood(*man, 2, 1, gentle, {});
        int32_t started = 0;
        for (int32_t i = 0; i < 1000; ++i) {
            man->ResetAction();
            if (Think8413::isTalk(man.get())) {
                ++started;
                EXPECT_EQ(Action(man), Code::Talk);
            }
        }
        return started;
    };
    EXPECT_EQ(count(3), 1000);
    const int32_t low = count(0);
    EXPECT_GT(low, 340);
    EXPECT_LT(low, 460);
}

TEST_F(DayRulesTest, TheDailyVisitToThePlayerHasItsOwnPeriod)
{
    auto pc = Citizen("Pc", F, 25, A::area_library);
    Info().SetPlayerId(pc->ManId());
    auto man = Citizen("Man", M, 25, A::area_fountainpark);
    HumanDataTestAccess::Mood(*man, 1, 1, 1, {});
    // Afternoon period 1 is slot 5 of the day.
    const int32_t day = static_cast<int32_t>((5 + 16 * 4 - man->ManId() % 16) % 16);
    int32_t visits[16] = {};
    for (int32_t slot = 0; slot < 16; ++slot) {
        SetDay(static_cast<Hour>(slot / 4), static_cast<Koku>(slot % 4), day);
        for (int32_t i = 0; i < 200; ++i) {
            man->ResetAction();
            if (Think8413::isFamilyTalk(man.get())) {
                ++visits[slot];
                EXPECT_EQ(man->GetActionData()->TalkWho(), pc->ManId());
            }
        }
    }
    for (int32_t slot = 0; slot < 16; ++slot) {
        if (slot == 5) {
            EXPECT_GT(visits[slot], 0);
        } else {
            EXPECT_EQ(visits[slot], 0) << slot;
        }
    }
}

TEST_F(DayRulesTest, APassiveWalkerStaysInAListedCurrentArea)
{
    auto man = Citizen("Man", M, 25, A::area_fountainpark);
    HumanDataTestAccess::Mood(*man, 1, 1, 1, {PF::Passive});
    const std::vector<A> only{A::area_fountainpark};
    for (int32_t i = 0; i < 50; ++i) {
        EXPECT_EQ(Think8413::getRandomGoal(man.get(), &only, nullptr), A::area_fountainpark);
    }
    HumanDataTestAccess::Mood(*man, 1, 1, 1, {});
    MoveTo(*man, A::area_hall);
    const std::vector<A> away{A::area_library};
    bool moved = false;
    for (int32_t i = 0; i < 50 && !moved; ++i) {
        moved = Think8413::getRandomGoal(man.get(), &away, nullptr) != A::area_hall;
    }
    EXPECT_TRUE(moved);
}

TEST_F(DayRulesTest, AMournerPraysOnceADayAtTheCatacombs)
{
    SetDay(Hour::Evening, Koku::Second);
    auto man = Citizen("Mourner", M, 40, A::area_fountainpark);
    HumanDataTestAccess::Mood(*man, 1, 2, 3, {});
    HumanDataTestAccess::leftMotyuDays(*man) = 5;
    EXPECT_FALSE(man->ThinkPray()) << "five days of mourning do not allow prayer";
    HumanDataTestAccess::leftMotyuDays(*man) = 2;
    EXPECT_TRUE(man->ThinkPray());
    EXPECT_EQ(Action(man), Code::Praying);
    man->SetEndPrayMark();
    man->ResetAction();
    EXPECT_FALSE(man->ThinkPray()) << "once until the daily reset";
}

TEST_F(DayRulesTest, TavernHoursByTemper)
{
    auto man = Citizen("Man", M, 25, A::area_fountainpark);
    struct Case {
        Hour hour;
        Koku koku;
        bool cruel;
        bool gentle;
        bool other;
    };
    const Case cases[] = {
        {Hour::Evening, Koku::First, false, false, true}, {Hour::Evening, Koku::Third, true, false, true},
        {Hour::Evening, Koku::Fourth, true, true, true},  {Hour::Night, Koku::Second, false, true, true},
        {Hour::Night, Koku::Third, false, false, false},  {Hour::Afternoon, Koku::Fourth, false, false, false},
    };
    for (const Case& c : cases) {
        SetDay(c.hour, c.koku);
        HumanDataTestAccess::Mood(*man, 1, 1, 1, {PF::Cruel});
        EXPECT_EQ(man->testTavernTime(), c.cruel) << static_cast<int>(c.hour) << static_cast<int>(c.koku);
        HumanDataTestAccess::Mood(*man, 1, 1, 1, {PF::Gentle});
        EXPECT_EQ(man->testTavernTime(), c.gentle) << static_cast<int>(c.hour) << static_cast<int>(c.koku);
        HumanDataTestAccess::Mood(*man, 1, 1, 1, {});
        EXPECT_EQ(man->testTavernTime(), c.other) << static_cast<int>(c.hour) << static_cast<int>(c.koku);
    }
}

// Field work: the diligent citizens' timetable by diligence value and day parity, the players'
// homes that keep their citizens from the fields until the afternoon's third period, and the
// fighting groups' evening work.
TEST_F(DayRulesTest, FieldWorkFollowsTheTimetableTheHomeAndTheGroup)
{
    auto diligent = Citizen("Diligent", M, 25, A::area_fountainpark);
    Join(*diligent, G::People);
    const auto fieldWork = [this](const std::shared_ptr<HumanData>& man) {
        man->ResetAction();
        const bool started = Think8413::isFarmWork(man.get(), *Info().Today());
        EXPECT_EQ(started, Action(man) == Code::Vegetable || Action(man) == Code::Wheat);
        return started;
    };
    // The slots of the day (part of the day x 4 + period) where each diligence value works, on odd
    // and on even days.
    struct Timetable {
        uint8_t diligence;
        std::vector<int32_t> odd;
        std::vector<int32_t> even;
    };
    const Timetable tables[] = {{0, {3, 4, 5}, {}}, {1, {}, {2, 3, 4}}, {2, {1, 2, 3}, {1, 2, 3}}, {3, {0, 1, 2}, {0, 1, 2}}};
    for (const Timetable& t : tables) {
        HumanDataTestAccess::Mood(*diligent, 1, t.diligence, 1, {PF::Diligence});
        for (const int32_t day : {5, 6}) {
            const std::vector<int32_t>& works = day % 2 == 1 ? t.odd : t.even;
            for (int32_t slot = 0; slot < 12; ++slot) {
                SetDay(static_cast<Hour>(slot / 4), static_cast<Koku>(slot % 4), day);
                const bool expected = std::find(works.begin(), works.end(), slot) != works.end();
                EXPECT_EQ(fieldWork(diligent), expected) << "diligence " << int32_t{t.diligence} << " day " << day << " slot " << slot;
            }
        }
    }

    // A citizen without the diligent mark works the fields in the afternoon without a timetable,
    // except from one of the player's homes before the afternoon's third period.
    auto pc = Person("Pc", F, 25, nextFamily);
    auto lodger = Person("Lodger", M, 25, nextFamily);
    House(nextFamily++, Id(pc), Id(lodger));
    MoveTo(*pc, A::area_library);
    MoveTo(*lodger, A::area_fountainpark);
    Info().SetPlayerId(pc->ManId());
    ASSERT_TRUE(pc->TestHome(lodger->HomeArea()));
    // The next household takes the upper floor of the player's house; the neighbour lives apart.
    Citizen("Upstairs", M, 25, A::area_gatepark);
    auto neighbour = Citizen("Neighbour", M, 25, A::area_fountainpark);
    ASSERT_FALSE(pc->TestHome(neighbour->HomeArea()));
    auto knight = Citizen("Knight", M, 25, A::area_fountainpark);
    Join(*knight, G::Knight);
    for (const auto& man : {lodger, neighbour, knight}) {
        Join(*man, man == knight ? G::Knight : G::People);
        HumanDataTestAccess::Mood(*man, 1, 1, 1, {});
    }
    struct Case {
        Hour hour;
        Koku koku;
        bool lodger;
        bool neighbour;
        bool knight;
    };
    const Case cases[] = {
        {Hour::Morning, Koku::Fourth, false, false, false}, {Hour::Afternoon, Koku::First, false, true, false},
        {Hour::Afternoon, Koku::Second, false, true, false}, {Hour::Afternoon, Koku::Third, true, true, false},
        {Hour::Evening, Koku::First, true, true, true},
    };
    for (const Case& c : cases) {
        SetDay(c.hour, c.koku, 5);
        EXPECT_EQ(fieldWork(lodger), c.lodger) << static_cast<int>(c.hour) << static_cast<int>(c.koku);
        EXPECT_EQ(fieldWork(neighbour), c.neighbour) << static_cast<int>(c.hour) << static_cast<int>(c.koku);
        EXPECT_EQ(fieldWork(knight), c.knight) << static_cast<int>(c.hour) << static_cast<int>(c.koku);
    }
    HumanDataTestAccess::Mood(*knight, 1, 1, 1, {PF::Cruel});
    EXPECT_FALSE(fieldWork(knight)) << "a cruel knight";
    Info().SetPlayerId(0);
}

// Lunch: out of view a diligent farmer eats on the spot in the afternoon and the rule answers
// false; a hungry citizen walks to its best friend only in its lunch time and in the period of its
// id, unless its id and the day agree modulo 5.
TEST_F(DayRulesTest, LunchOnTheSpotAndLunchCompanyByTimeAndId)
{
    auto farmer = Citizen("Farmer", M, 25, A::area_farm1);
    Join(*farmer, G::Farmer);
    HumanDataTestAccess::Mood(*farmer, 1, 2, 1, {PF::Diligence});
    struct Meal {
        Koku koku;
        int32_t before;
        int32_t after;
    };
    const Meal meals[] = {{Koku::First, 1, 2}, {Koku::First, 2, 2}, {Koku::Third, 6, 7}, {Koku::Third, 7, 7}};
    for (const Meal& m : meals) {
        SetDay(Hour::Afternoon, m.koku);
        farmer->SetHungry(m.before);
        EXPECT_FALSE(Think8413::isLunch(farmer.get(), Now()));
        EXPECT_EQ(farmer->Hungry(), m.after) << static_cast<int>(m.koku) << " " << m.before;
        EXPECT_EQ(Action(farmer), Code::None);
    }

    auto best = Citizen("Best", M, 25, A::area_gatepark);
    auto man = Citizen("Man", M, 25, A::area_fountainpark);
    FriendInfo bond(best->ManId());
    bond.setRank(FriendRank::BestFriend);
    man->addFriend(bond);
    const int32_t idKoku = static_cast<int32_t>(man->ManId() % 4);
    // A day whose remainder by 5 differs from the id's, and one where they agree.
    const int32_t apart = static_cast<int32_t>((man->ManId() + 1) % 5);
    const int32_t agree = static_cast<int32_t>(man->ManId() % 5);
    struct Temper {
        const char* what;
        uint8_t positive;
        uint8_t diligence;
        std::initializer_list<PF> flags;
        Hour lunchTime;
    };
    const Temper tempers[] = {{"positive", 2, 1, {PF::Positive}, Hour::Morning},
                              {"diligent", 1, 2, {PF::Diligence}, Hour::Afternoon},
                              {"passive", 1, 1, {PF::Passive}, Hour::Evening},
                              {"inactive", 1, 1, {PF::Inactive}, Hour::Evening}};
    for (const Temper& t : tempers) {
        HumanDataTestAccess::Mood(*man, t.positive, t.diligence, 1, t.flags);
        for (const int32_t day : {apart, agree}) {
            for (int32_t slot = 0; slot < 12; ++slot) {
                const auto hour = static_cast<Hour>(slot / 4);
                SetDay(hour, static_cast<Koku>(slot % 4), day);
                man->ResetAction();
                man->SetHungry(0);
                const bool expected = day == agree || (hour == t.lunchTime && slot % 4 == idKoku);
                const bool started = Think8413::isLunch(man.get(), Now());
                const bool walks = started && Action(man) == Code::Talk && man->GetActionData()->TalkWho() == best->ManId();
                EXPECT_EQ(walks, expected) << t.what << " day " << day << " slot " << slot;
                if (!expected) {
                    EXPECT_FALSE(started) << t.what << " day " << day << " slot " << slot;
                }
            }
        }
    }
}

// The tavern night of a single citizen with money whose diligence is below its positive value:
// in the tavern an inactive one puts food on the table and any other walks to an untalked guest
// bound for the tavern; outside it heads for the tavern; without the money, the temper or the hour
// it does neither.
TEST_F(DayRulesTest, TheTavernNightOfASingleCitizen)
{
    const A pub = AreaData::PubArea();
    ASSERT_NE(pub, A::unknown);
    auto guest = Citizen("Guest", F, 25, pub);
    auto man = Citizen("Man", M, 25, pub);
    const auto night = [&](std::initializer_list<PF> flags, uint8_t diligence, int64_t money, A where) {
        HumanDataTestAccess::Mood(*man, 2, diligence, 1, flags);
        man->SetMoney(money);
        MoveTo(*man, where);
        man->ResetAction();
        return HumanDataTestAccess::thinkTavernaNight(*man);
    };
    SetDay(Hour::Evening, Koku::Third);

    EXPECT_TRUE(night({PF::Inactive}, 1, 1000, pub));
    EXPECT_EQ(Action(man), Code::PutFoodTavern);

    EXPECT_TRUE(night({}, 1, 1000, pub));
    EXPECT_EQ(Action(man), Code::Talk);
    EXPECT_EQ(man->GetActionData()->TalkWho(), guest->ManId());

    EXPECT_TRUE(night({}, 1, 1000, A::area_fountainpark));
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), pub);

    struct Refusal {
        const char* what;
        uint8_t diligence;
        int64_t money;
        Hour hour;
        Koku koku;
    };
    const Refusal refusals[] = {{"999 in money", 1, 999, Hour::Evening, Koku::Third},
                                {"diligence equal to positive", 2, 1000, Hour::Evening, Koku::Third},
                                {"before Evening period 2", 1, 1000, Hour::Evening, Koku::Second},
                                {"after its tavern hours", 1, 1000, Hour::Night, Koku::Third}};
    for (const Refusal& r : refusals) {
        SetDay(r.hour, r.koku);
        EXPECT_FALSE(night({}, r.diligence, r.money, A::area_fountainpark)) << r.what;
        EXPECT_EQ(Action(man), Code::None) << r.what;
    }
}

// The weighted talk walk: an untalked pair without the others' rule always walks unless the
// walker is passive; a partner already talked with is never sought while it sleeps at night.
TEST_F(DayRulesTest, TheTalkWalkWeighsTalkedPartnersAndSleepers)
{
    auto you = Citizen("You", F, 25, A::area_library);
    auto me = Citizen("Me", M, 25, A::area_fountainpark);
    const auto walks = [&](int32_t tries) {
        int32_t started = 0;
        for (int32_t i = 0; i < tries; ++i) {
            me->ResetAction();
            if (Think8413::startTalkMove(me.get(), you.get(), false)) {
                EXPECT_EQ(me->GetActionData()->TalkWho(), you->ManId());
                ++started;
            }
        }
        return started;
    };
    SetDay(Hour::Evening, Koku::First);
    HumanDataTestAccess::Mood(*me, 1, 1, 1, {});
    EXPECT_EQ(walks(200), 200) << "untalked";
    HumanDataTestAccess::Mood(*me, 1, 1, 1, {PF::Passive});
    const int32_t passive = walks(200);
    EXPECT_GT(passive, 0);
    EXPECT_LT(passive, 200) << "halved for a passive walker";

    HumanDataTestAccess::Mood(*me, 1, 1, 1, {});
    FriendInfo talked(you->ManId());
    talked.AddImpression(1); // a talk today sets the mark
    me->addFriend(talked);
    ASSERT_TRUE(me->IsAlreadyTalk(you.get(), false));
    you->SetIdle(AnimalData::IdleCode::Sleeping);
    SetDay(Hour::Night, Koku::First);
    EXPECT_EQ(walks(200), 0) << "asleep at night";
    SetDay(Hour::Evening, Koku::First);
    EXPECT_GT(walks(200), 0) << "talked, in another area, awake hours";
}

// Battle jobs: a striker holding a mature piece stocks its crafts on the working days whose
// remainder by 5 is its id's, never on holidays.
TEST_F(DayRulesTest, AStrikerStocksItsCraftsOnItsWorkingDays)
{
    constexpr uint32_t Piece = 5202;
    testing::AddBagItemRow(Piece, {{"type", "Mature"}, {"point_type", "Delivery"}, {"point", "2"}});
    auto striker = Citizen("Striker", M, 25, A::area_fountainpark);
    Join(*striker, G::Striker);
    HumanDataTestAccess::Mood(*striker, 1, 1, 1, {});
    striker->AddItem(Piece, 1);
    // Working days and holidays whose remainder by 5 agrees with the striker's id or not.
    struct Case {
        int32_t day;
        bool stocks;
    };
    std::vector<Case> cases;
    for (int32_t day = 0; day < GameDate::LimitDay; ++day) {
        SetDay(Hour::Morning, Koku::Third, day);
        cases.push_back({day, !Now().IsHoliday() && static_cast<uint32_t>(day) % 5 == striker->ManId() % 5});
    }
    for (const Case& c : cases) {
        SetDay(Hour::Morning, Koku::Third, c.day);
        striker->ResetAction();
        Think8413::isJobBattle(striker.get(), Now());
        EXPECT_EQ(Action(striker) == Code::StockCraft, c.stocks) << c.day;
    }
    const auto stockDay = std::find_if(cases.begin(), cases.end(), [](const Case& c) { return c.stocks; });
    ASSERT_NE(stockDay, cases.end());
    striker->AddItem(Piece, -1);
    SetDay(Hour::Morning, Koku::Third, stockDay->day);
    striker->ResetAction();
    Think8413::isJobBattle(striker.get(), Now());
    EXPECT_NE(Action(striker), Code::StockCraft) << "nothing mature in the bag";
}

// The kingdom's dungeon as a new game's master table lists it (the river grotto, open to all),
// and a sword below its top level with a whetstone to raise it.
class BattleJobTest : public DayRulesTest {
protected:
    static constexpr uint32_t Sword = 901;
    static constexpr uint32_t Whetstone = 7301;

    void SetUp() override
    {
        DayRulesTest::SetUp();
        Master::Initialize();
        testing::AddRiverGrottoRow();
        const auto sword = MasterWeapon::FromJson({{"id", std::to_string(Sword)}, {"attribute", "Slash"}, {"level_max", "5"}});
        ASSERT_TRUE(sword);
        Master::AddWeaponRecord(*sword);
        testing::AddBagItemRow(Whetstone, {{"type", "Powerup"}});
    }
    void TearDown() override
    {
        Master::Initialize();
        DayRulesTest::TearDown();
    }
};

// Smithing on the days whose remainder by 7 is the citizen's id's: a diligent citizen at any
// hour, a positive one in the Morning and the Afternoon, and in the Evening a cruel one without
// any other mark; on the other days nobody smiths.
TEST_F(BattleJobTest, SmithingByTheIdsDayAndTheTemper)
{
    auto man = Citizen("Smith", M, 25, A::area_fountainpark);
    Join(*man, G::People);
    AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(Sword, 0, 1));
    man->AddItem(Whetstone, 1);
    const auto agree = static_cast<int32_t>(man->ManId() % 7);
    const int32_t apart = (agree + 1) % 7;
    struct Temper {
        const char* what;
        uint8_t positive;
        uint8_t gentle;
        std::initializer_list<PF> flags;
        std::array<bool, 4> hours; // Morning, Afternoon, Evening, Night
    };
    const Temper tempers[] = {{"diligent", 1, 1, {PF::Diligence}, {true, true, true, true}},
                              {"positive", 2, 1, {PF::Positive}, {true, true, false, false}},
                              {"cruel alone", 1, 0, {PF::Cruel}, {false, false, true, false}},
                              {"cruel and passive", 0, 0, {PF::Cruel, PF::Passive}, {false, false, false, false}},
                              {"cruel and inactive", 1, 0, {PF::Cruel, PF::Inactive}, {false, false, false, false}},
                              {"without a mark", 1, 1, {}, {false, false, false, false}}};
    for (const Temper& t : tempers) {
        HumanDataTestAccess::Mood(*man, t.positive, 1, t.gentle, t.flags);
        for (const int32_t day : {agree, apart}) {
            for (int32_t hour = 0; hour < 4; ++hour) {
                SetDay(static_cast<Hour>(hour), Koku::Second, day);
                man->ResetAction();
                Think8413::isJobBattle(man.get(), Now());
                const bool smiths = day == agree && t.hours[static_cast<size_t>(hour)];
                EXPECT_EQ(Action(man) == Code::Smith, smiths) << t.what << " day " << day << " hour " << hour;
            }
        }
    }
    // Without the whetstone the smithy does not begin and the day goes on to the dungeon.
    man->AddItem(Whetstone, -1);
    HumanDataTestAccess::Mood(*man, 1, 1, 1, {PF::Diligence});
    SetDay(Hour::Morning, Koku::Second, agree);
    man->ResetAction();
    EXPECT_TRUE(Think8413::isJobBattle(man.get(), Now()));
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), A::dungeon_1);
}

// A citizen heads for a dungeon it may enter unless it has a date today; a single positive
// citizen outside the tavern from Evening period 2 through the Night heads for the tavern instead.
TEST_F(BattleJobTest, TheDungeonTripWaitsForNoDateAndASinglePositiveCitizenTriesThePubFirst)
{
    const A pub = AreaData::PubArea();
    ASSERT_NE(pub, A::unknown);
    auto single = Citizen("Single", M, 25, A::area_fountainpark);
    auto wife = Person("Wife", F, 25, 0);
    auto husband = Person("Husband", M, 25, 0);
    House(nextFamily, Id(husband), Id(wife));
    MarryInto(husband, nextFamily);
    MarryInto(wife, nextFamily++);
    ASSERT_TRUE(husband->IsMarriaged());
    for (const auto& man : {single, husband}) {
        Join(*man, G::People);
    }
    struct Case {
        const char* what;
        std::shared_ptr<HumanData> man;
        bool positive;
        A where;
        Hour hour;
        Koku koku;
        A goal;
    };
    const Case cases[] = {
        {"without a mark in the Afternoon", single, false, A::area_fountainpark, Hour::Afternoon, Koku::Second, A::dungeon_1},
        {"positive in Evening period 1", single, true, A::area_fountainpark, Hour::Evening, Koku::Second, A::dungeon_1},
        {"positive in Evening period 2", single, true, A::area_fountainpark, Hour::Evening, Koku::Third, pub},
        {"positive at Night", single, true, A::area_fountainpark, Hour::Night, Koku::First, pub},
        {"positive in the tavern", single, true, pub, Hour::Evening, Koku::Third, A::dungeon_1},
        {"without a mark in Evening period 2", single, false, A::area_fountainpark, Hour::Evening, Koku::Third, A::dungeon_1},
        {"married and positive", husband, true, A::area_fountainpark, Hour::Evening, Koku::Third, A::dungeon_1},
    };
    for (const Case& c : cases) {
        SetDay(c.hour, c.koku, 5);
        HumanDataTestAccess::Mood(*c.man, c.positive ? 2 : 1, 1, 1, c.positive ? std::initializer_list<PF>{PF::Positive}
                                                                             : std::initializer_list<PF>{});
        MoveTo(*c.man, c.where);
        c.man->ResetAction();
        EXPECT_TRUE(Think8413::isJobBattle(c.man.get(), Now())) << c.what;
        EXPECT_EQ(c.man->GetActionData()->StoredTargetArea(), c.goal) << c.what;
    }

    // A date today: no dungeon, and so no tavern either.
    HumanDataTestAccess::todayDate(*single) = std::make_shared<CoupleDate>(husband, Hour::Night, A::area_fountainpark);
    for (const Hour hour : {Hour::Afternoon, Hour::Night}) {
        SetDay(hour, Koku::First, 5);
        MoveTo(*single, A::area_fountainpark);
        single->ResetAction();
        EXPECT_FALSE(Think8413::isJobBattle(single.get(), Now())) << static_cast<int>(hour);
        EXPECT_EQ(Action(single), Code::None) << static_cast<int>(hour);
    }
}

// Cheering: a best friend of either fighter of today's knights' bouts heads for the bout's arena
// (the undecided Chivalric bout in area_arena1, the Choose bout, decided or not, in area_arena3),
// never in the Morning or in the Afternoon's first two periods.
TEST_F(DayRulesTest, BestFriendsCheerTodaysKnightsInTheirArenas)
{
    auto sirA = Citizen("SirA", M, 25, A::area_castlegarden);
    auto sirB = Citizen("SirB", M, 25, A::area_castlegarden);
    auto hopeA = Citizen("HopeA", M, 17, A::area_castlegarden);
    auto hopeB = Citizen("HopeB", M, 17, A::area_castlegarden);
    auto idle = Citizen("Idle", M, 25, A::area_castlegarden);
    Join(*sirA, G::Knight);
    Join(*sirB, G::Knight);
    CompanyKnight& knights = *WorldData::Companys()->Knights;
    TournamentData::tournamentSchedule& chivalric = knights.getTournamentData(CompanyKnight::Category::Chivalric)->Schedules().back();
    TournamentData::tournamentSchedule& choose = knights.getTournamentData(CompanyKnight::Category::Choose)->Schedules().back();
    chivalric.left = ManID(sirA);
    chivalric.right = ManID(sirB);
    choose.left = ManID(hopeA);
    choose.right = ManID(hopeB);
    const int32_t boutDay = chivalric.Day();
    ASSERT_EQ(choose.Day(), boutDay);

    auto fan = Citizen("Fan", F, 25, A::area_fountainpark);
    const auto cheers = [&](const std::shared_ptr<HumanData>& who, FriendRank rank) {
        FriendInfo bond(who->ManId());
        bond.setRank(rank);
        AnimalDataTestAccess::SetFriends(*fan, std::vector<FriendInfo>{bond});
        fan->ResetAction();
        return Think8413::isBattleYell(fan.get()) ? fan->GetActionData()->StoredTargetArea() : A::unknown;
    };
    SetDay(Hour::Evening, Koku::First, boutDay);
    struct Case {
        const char* what;
        std::shared_ptr<HumanData> who;
        FriendRank rank;
        A arena;
    };
    const Case cases[] = {{"the Chivalric bout's left", sirA, FriendRank::BestFriend, A::area_arena1},
                          {"the Chivalric bout's right", sirB, FriendRank::BestFriend, A::area_arena1},
                          {"the Choose bout's left", hopeA, FriendRank::BestFriend, A::area_arena3},
                          {"the Choose bout's right", hopeB, FriendRank::BestFriend, A::area_arena3},
                          {"a good friend of a fighter", sirA, FriendRank::GoodFriend, A::unknown},
                          {"a best friend who does not fight", idle, FriendRank::BestFriend, A::unknown}};
    for (const Case& c : cases) {
        EXPECT_EQ(cheers(c.who, c.rank), c.arena) << c.what;
    }
    // The slots from the Morning to the Evening (at Night a free move takes a citizen home).
    for (int32_t slot = 0; slot < 12; ++slot) {
        SetDay(static_cast<Hour>(slot / 4), static_cast<Koku>(slot % 4), boutDay);
        EXPECT_EQ(cheers(sirA, FriendRank::BestFriend), slot >= 6 ? A::area_arena1 : A::unknown) << "slot " << slot;
    }
    SetDay(Hour::Evening, Koku::First, boutDay);
    chivalric.win = ManID(sirA);
    choose.win = ManID(hopeA);
    EXPECT_EQ(cheers(sirB, FriendRank::BestFriend), A::unknown) << "the Chivalric bout is decided";
    EXPECT_EQ(cheers(hopeB, FriendRank::BestFriend), A::area_arena3) << "the Choose bout draws its crowd all the same";
}

// Beside the partner of its last outing, in view, a citizen gathers by the kind of the area: in a
// fishing area it fishes and tires by a fishing's fatigue, in a mine area it digs.
TEST_F(DayRulesTest, BesideThePartnerOfItsLastOutingACitizenGathersInView)
{
    folder->CopyShipped("FatigueData.txt");
    FatigueData::Reset();
    ASSERT_GT(FatigueData::Value(FatigueData::Type::Fishing), 0);
    auto pc = Citizen("Pc", F, 25, A::area_port1);
    Info().SetPlayerId(pc->ManId());
    auto partner = Citizen("Partner", F, 25, A::area_port1);
    auto man = Citizen("Man", M, 25, A::area_port1);
    HumanDataTestAccess::afterDateMan(*man) = partner->ManId();
    const int32_t rested = man->FatiguePoint();
    EXPECT_TRUE(Think8413::isWithAction(man.get()));
    EXPECT_EQ(Action(man), Code::Fishing);
    EXPECT_EQ(man->FatiguePoint() - rested, FatigueData::Value(FatigueData::Type::Fishing));

    for (const auto& who : {pc, partner, man}) {
        MoveTo(*who, A::area_cave1);
    }
    man->ResetAction();
    EXPECT_TRUE(Think8413::isWithAction(man.get()));
    EXPECT_EQ(Action(man), Code::Mine);

    struct Refusal {
        const char* what;
        A pc;
        A partner;
        A man;
        uint32_t afterDate;
        bool tired;
    };
    const Refusal refusals[] = {{"out of view", A::area_library, A::area_port1, A::area_port1, partner->ManId(), false},
                                {"the partner elsewhere", A::area_port1, A::area_port2, A::area_port1, partner->ManId(), false},
                                {"no outing", A::area_port1, A::area_port1, A::area_port1, 0, false},
                                {"tired from gathering", A::area_port1, A::area_port1, A::area_port1, partner->ManId(), true},
                                {"nothing to gather", A::area_library, A::area_library, A::area_library, partner->ManId(), false}};
    for (const Refusal& r : refusals) {
        MoveTo(*pc, r.pc);
        MoveTo(*partner, r.partner);
        MoveTo(*man, r.man);
        HumanDataTestAccess::afterDateMan(*man) = r.afterDate;
        man->ClearFatigue();
        if (r.tired) {
            man->AddFatigueMax();
        }
        man->ResetAction();
        EXPECT_FALSE(Think8413::isWithAction(man.get())) << r.what;
        EXPECT_EQ(Action(man), Code::None) << r.what;
    }
    Info().SetPlayerId(0);
}

class ChildDayTest : public DayRulesTest {
protected:
    void SetUp() override
    {
        DayRulesTest::SetUp();
        folder->WriteAreas(R"({
 "area_fountainpark": {"name": "Park", "type": "PublicSpace", "RiverCollect": "true", "Mine": "true"},
 "area_library": {"name": "Library", "type": "PublicSpace"}
})");
    }
};

TEST_F(ChildDayTest, BesideItsMotherARiverThatIsAlsoAMineIsHalfTheTime)
{
    SetDay(Hour::Afternoon, Koku::Second, 7);
    auto mother = Person("Mother", F, 30, 1);
    auto kid = Person("Kid", F, 4, 1);
    House(1, Id(mother), 0, {Id(kid)});
    MoveTo(*mother, A::area_fountainpark);
    MoveTo(*kid, A::area_fountainpark);
    HumanDataTestAccess::Mood(*kid, 3, 1, 1, {});
    int32_t river = 0;
    int32_t mine = 0;
    for (int32_t i = 0; i < 400; ++i) {
        kid->ResetAction();
        if (Think8299::IsChildDay8299(kid.get())) {
            const Code code = Action(kid);
            river += code == Code::RiverCollect;
            mine += code == Code::Mine;
        }
    }
    EXPECT_GT(river, 100);
    EXPECT_GT(mine, 100);
    EXPECT_GT(river + mine, 300) << "positive 3: nine in ten draws seek the mother";
}

} // namespace
} // namespace kingdom::think8413_test
