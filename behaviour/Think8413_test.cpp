// Tests of the adult's and the child's day rules: working hours, work by group, the child's games beside its parents, company and walks.
#include "behaviour/Think8413.h"

#include <optional>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "behaviour/Think8299.h"
#include "behaviour/ThinkData.h"
#include "core/storage/SaveManager.h"
#include "society/FriendInfo.h"
#include "people/BloodDataTestTree.h"
#include "people/HumanDataTestAccess.h"
#include "platform/engine/Random.h"
#include "testing/AreaTableFolder.h"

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
