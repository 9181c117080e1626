// Tests of a citizen's next action: the decision chain, bed time, going home, date places, whom a citizen seeks out, and a seeded kingdom planning its day.
#include "people/citizen/HumanData.h"

#include <fstream>
#include <optional>
#include <ranges>
#include <set>

#include <gtest/gtest.h>

#include "behaviour/ThinkData.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/AreaTableFolder.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom::human_data_think_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using DateType = HumanData::DateType;

// Checks which action a citizen takes next, from single rules of the decision chain up to thirty
// citizens planning through twelve rounds. Each test places citizens with homes of their own, sets
// the clock, then calls one rule and reads the outcome from the citizen's action data or from the
// returned value. The clock, area traffic and skip flag belong to the shared world and not to a
// citizen, so tests that reserve traffic or switch skipping on undo it themselves. Set-up must
// have put the tables in place before a rule that reads them runs.
class HumanThinkTest : public testing::KinTree {
protected:
    // The tables are copied into the temporary folder first, then the loaded ones are dropped and
    // the think data is remade, so it is built from these copies. The clock is set last, on the
    // world the base class has prepared.
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("human_think_");
        folder->CopyShipped("AreaData_en.txt");
        folder->CopyShipped("DateArea.txt");
        folder->CopyShipped("ThinkData.txt");
        ResourceLoad::Unload();
        ThinkData::ResetOriginals();
        HumanData::ResetDatePurpose();
        WorldData::RemakeThinkData();
        SetDay(Hour::Afternoon, Koku::Second);
    }
    // Undoes the set-up in reverse: think data and date purposes are reset before the folder goes,
    // and the base class clears its world last.
    void TearDown() override
    {
        ThinkData::ResetOriginals();
        HumanData::ResetDatePurpose();
        folder.reset();
        testing::KinTree::TearDown();
    }
    // Overwrites the kingdom's current date in place, so every later rule sees the new time.
    // Actions already started are not touched by it.
    void SetDay(Hour hour, Koku koku, int32_t day = 5)
    {
        Info().Today()->Set(GameDate(202, day, hour, koku).Value(), 0);
    }
    // A citizen living alone in a home of its own, standing in the area.
    std::shared_ptr<HumanData> Citizen(const std::string& name, Sex sex, uint8_t age, A where)
    {
        // The family number is used here and raised only in the House call below, so person and
        // house share it and the next citizen gets a new one. Two citizens of a test therefore
        // never share a home through this helper.
        auto man = Person(name, sex, age, nextFamily);
        House(nextFamily++, Id(man));
        // Many tests compare a goal with HomeArea, and two unknown areas would compare equal, so a
        // citizen without a real home must fail here.
        EXPECT_TRUE(AreaNameExt::IsEnable(man->HomeArea()));
        MoveTo(*man, where);
        return man;
    }
    static void Flag(HumanData& man, HumanData::humanFlags flag)
    {
        // The bit is added with OR, so flags set earlier stay on.
        HumanDataTestAccess::phFlags(man) |= static_cast<uint32_t>(flag);
    }
    // Subtracts the plain traffic count from the count that includes reservations, leaving the
    // reservations alone. An area with 3 present and 2 reserved gives 5 - 3 = 2.
    static int32_t Reserved(A area) { return WorldData::GetAreaTraffic(area, true) - WorldData::GetAreaTraffic(area, false); }

    std::optional<testing::AreaTableFolder> folder;
    uint32_t nextFamily = 1;
};

TEST_F(HumanThinkTest, ABabyEndsTheChainWithAnEmptyAction)
{
    auto baby = Citizen("Baby", F, 0, A::area_fountainpark);
    ASSERT_TRUE(baby->IsBaby());
    // The baby gets a fishing move first, so the empty action expected below shows that the chain
    // cleared a running action and did not merely leave an idle one.
    baby->StartFishingMove(A::unknown);
    // True means the chain has settled the matter, even though the result is no action at all;
    // later steps are not to plan for the baby.
    EXPECT_TRUE(baby->npcSystemThink());
    EXPECT_EQ(baby->GetActionData()->Action(), Code::None);
}

TEST_F(HumanThinkTest, ASkipSendsAnAwayCitizenHomeIntoItsGoalArea)
{
    auto pc = Citizen("Pc", M, 20, A::area_fountainpark);
    Info().SetPlayerId(pc->ManId());
    auto man = Citizen("Man", M, 20, A::area_fountainpark);
    // The skip flag is global, so it is on just for this one call. The man must end up standing at
    // home, not only have home as his goal.
    WorldData::SetIsSkipping(true);
    EXPECT_TRUE(man->systemThinkHumanPriority());
    WorldData::SetIsSkipping(false);
    EXPECT_EQ(man->NowArea(), man->HomeArea());
}

TEST_F(HumanThinkTest, ALazySleeperKeepsSleepingAtDawnUnlessOnADate)
{
    SetDay(Hour::Morning, Koku::First);
    auto man = Citizen("Man", M, 20, A::area_fountainpark);
    MoveTo(*man, man->HomeArea());
    // The second rank is the one set lowest. With it the sleeper is expected to stay in bed in the
    // first period of the morning.
    HumanDataTestAccess::personality(*man) = std::make_shared<PersonalityData>(
        PersonalityData::Rank::Low, PersonalityData::Rank::VeryLow, PersonalityData::Rank::Low);
    man->SetIdle(AnimalData::IdleCode::Sleeping);
    man->StartSleep();
    EXPECT_TRUE(man->systemThinkHumanPriority());
    EXPECT_EQ(man->GetActionData()->Action(), Code::Sleep);
    // On a date the priority rules stop after the bed-time test.
    Flag(*man, HumanData::humanFlags::DateLeader);
    // The man, the hour and the running sleep are the same as before; only the date flag differs,
    // so the changed answer comes from the flag.
    EXPECT_FALSE(man->systemThinkHumanPriority());
}

TEST_F(HumanThinkTest, AChildPlaysOnlyOnDrawsBelowFourHundred)
{
    auto kid = Citizen("Kid", M, 4, A::area_fountainpark);
    int32_t played = 0;
    int32_t idle = 0;
    for (int32_t round = 0; round < 200; ++round) {
        // Without the reset, an action left from a round that played would still be there in a
        // round that did not, and the check for None would fail.
        kid->ResetAction();
        if (kid->systemThinkChild()) {
            ++played;
            const Code code = kid->GetActionData()->Action();
            EXPECT_TRUE(code == Code::RiverCollect || code == Code::PickFree || code == Code::Mine || code == Code::Herb);
        } else {
            ++idle;
            EXPECT_EQ(kid->GetActionData()->Action(), Code::None);
        }
    }
    // Four in ten draws play.
    EXPECT_GT(played, 50);
    // With 200 rounds about 80 should play and 120 stay idle. The spread is about 7, so the bounds
    // of 50 and 80 lie more than four spreads away and chance hardly ever breaks them.
    EXPECT_GT(idle, 80);
    SetDay(Hour::Night, Koku::First);
    // The child must be away from home for the rule to have somewhere to send it.
    MoveTo(*kid, A::area_gatepark);
    EXPECT_TRUE(kid->systemThinkChild()); // bed time: home
    EXPECT_EQ(kid->GetActionData()->StoredTargetArea(), kid->HomeArea());
}

TEST_F(HumanThinkTest, BedTimeByNightPeriodAndAgeStage)
{
    auto single = Citizen("Single", M, 20, A::area_fountainpark);
    auto toddler = Citizen("Tod", F, 1, A::area_fountainpark);
    auto student = Citizen("Stu", F, 4, A::area_fountainpark);
    // One row for each night period, with the answer expected of each citizen when isNeedBed gets
    // true. The toddler is due from the first period, the student from the second and the single
    // adult from the third.
    struct Case {
        Koku koku;
        bool single;
        bool toddler;
        bool student;
    };
    const Case cases[] = {
        {Koku::First, false, true, false},
        {Koku::Second, false, true, true},
        {Koku::Third, true, true, true},
        {Koku::Fourth, true, true, true},
    };
    for (const Case& c : cases) {
        SetDay(Hour::Night, c.koku);
        EXPECT_EQ(single->isNeedBed(true), c.single) << static_cast<int32_t>(c.koku);
        EXPECT_EQ(toddler->isNeedBed(true), c.toddler) << static_cast<int32_t>(c.koku);
        EXPECT_EQ(student->isNeedBed(true), c.student) << static_cast<int32_t>(c.koku);
        // With false the adult is due in all four periods, also in the first two, where true gives
        // no.
        EXPECT_TRUE(single->isNeedBed(false));
    }
    // At home an unmarried adult needs bed in every night period; by day nobody does.
    SetDay(Hour::Night, Koku::First);
    MoveTo(*single, single->HomeArea());
    EXPECT_TRUE(single->isNeedBed(true));
    SetDay(Hour::Evening, Koku::Fourth);
    EXPECT_FALSE(single->isNeedBed(false));
}

TEST_F(HumanThinkTest, GoingHomeAndToBed)
{
    auto man = Citizen("Man", M, 20, A::area_fountainpark);
    EXPECT_TRUE(man->GoHome());
    // Going home is a walk: the man gets a free move with his home as the stored goal and is not
    // moved at once.
    EXPECT_EQ(man->GetActionData()->Action(), Code::FreeRandom);
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), man->HomeArea());
    EXPECT_TRUE(man->IsGoHome());
    // goBed is called from the bed area itself, so it can start the sleep directly and needs no
    // walk first.
    MoveTo(*man, man->BedArea());
    EXPECT_TRUE(man->goBed());
    EXPECT_EQ(man->GetActionData()->Action(), Code::Sleep);
    // At night outdoors a free move without a goal is a walk home.
    SetDay(Hour::Night, Koku::First);
    MoveTo(*man, A::area_gatepark);
    EXPECT_TRUE(man->StartFreeMove(A::unknown));
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), man->HomeArea());
}

TEST_F(HumanThinkTest, DateSpotsByOption)
{
    auto leader = Citizen("Lead", M, 20, A::area_fountainpark);
    auto chaser = Citizen("Chase", F, 20, A::area_fountainpark);
    // -11: the ranch places, recorded as the relation kind.
    leader->GoDateSpot(chaser.get(), -11);
    EXPECT_EQ(leader->GetActionData()->Action(), Code::DateLead);
    const A ranch = leader->GetActionData()->StoredTargetArea();
    // The option covers two ranch areas and either may be drawn, so both are accepted.
    EXPECT_TRUE(ranch == A::area_ranch || ranch == A::area_ranch2);
    EXPECT_EQ(leader->DateMode(), DateType::Friend);
    // 5: the chaser's home; 14: the leader's.
    leader->GoDateSpot(chaser.get(), 5);
    // Each of the two lives alone, so the homes differ and the test can tell option 5 from option
    // 14.
    EXPECT_EQ(leader->GetActionData()->StoredTargetArea(), chaser->HomeArea());
    EXPECT_EQ(leader->DateMode(), DateType::Home);
    leader->GoDateSpot(chaser.get(), 14);
    EXPECT_EQ(leader->GetActionData()->StoredTargetArea(), leader->HomeArea());
    EXPECT_EQ(leader->DateMode(), DateType::MyHome);
    // Any other option does nothing.
    leader->ResetAction();
    leader->GoDateSpot(chaser.get(), 23);
    EXPECT_EQ(leader->GetActionData()->Action(), Code::None);
}

TEST_F(HumanThinkTest, RelationKindsOfADate)
{
    auto student = Citizen("Stu", M, 4, A::area_fountainpark);
    auto adult = Citizen("Ad", M, 20, A::area_fountainpark);
    auto you = Citizen("You", F, 20, A::area_fountainpark);
    // Neither the student nor the adult has a friend entry for her yet, so the difference between
    // Child and Friend comes from their ages, 4 and 20.
    EXPECT_EQ(student->testPartner(you.get()), DateType::Child);
    EXPECT_EQ(adult->testPartner(you.get()), DateType::Friend);
    FriendInfo info(you->ManId());
    // The same record is used twice with another rank, and SetFriends puts in a whole new list
    // each time. The second answer therefore does not depend on the first rank.
    info.setRank(FriendRank::OldLover);
    AnimalDataTestAccess::SetFriends(*adult, std::vector<FriendInfo>{info});
    EXPECT_EQ(adult->testPartner(you.get()), DateType::Lover);
    info.setRank(FriendRank::BestFriend);
    AnimalDataTestAccess::SetFriends(*adult, std::vector<FriendInfo>{info});
    EXPECT_EQ(adult->testPartner(you.get()), DateType::BestFriend);
}

TEST_F(HumanThinkTest, ACrowdedCurrentAreaIsKeptForADateActivity)
{
    auto man = Citizen("Man", M, 20, A::area_cave1);
    // Sixty reservations make the cave crowded, so choosing it below shows that the crowd does not
    // drive out the area he stands in.
    for (int32_t i = 0; i < 60; ++i) {
        WorldData::ReserveAreaTraffic(A::area_cave1);
    }
    const std::vector<A> list = {A::area_cave2, A::area_cave1};
    EXPECT_EQ(man->selectRandomArea(&list, nullptr), A::area_cave1);
    const std::vector<A> avoid = {A::area_cave2};
    MoveTo(*man, A::area_fountainpark);
    // He now stands elsewhere and the cave is still crowded, but the avoid list strikes out the
    // only other choice, so the cave is taken all the same.
    EXPECT_EQ(man->selectRandomArea(&list, &avoid), A::area_cave1);
    // Every listed area is also avoided, which leaves nothing; the answer is then unknown, as it
    // is for a missing list.
    EXPECT_EQ(man->selectRandomArea(&avoid, &avoid), A::unknown);
    EXPECT_EQ(man->selectRandomArea(nullptr, nullptr), A::unknown);
    // Traffic is shared by the whole world, so each of the sixty reservations is taken back.
    for (int32_t i = 0; i < 60; ++i) {
        WorldData::RemoveReservedTraffic(A::area_cave1);
    }
}

TEST_F(HumanThinkTest, TrafficTalkRefusesSkippedAreas)
{
    auto you = Citizen("You", F, 20, A::area_library);
    EXPECT_EQ(HumanData::CheckTrafficTalk(you), nullptr);
    MoveTo(*you, A::area_fountainpark);
    EXPECT_EQ(HumanData::CheckTrafficTalk(you), you);
    // She still stands in the park, which was accepted a moment ago. Only her action's goal is now
    // the library, so the goal is tested as well as the place.
    you->setActionData(A::area_library);
    EXPECT_EQ(HumanData::CheckTrafficTalk(you), nullptr);
    EXPECT_EQ(HumanData::CheckTrafficTalk(nullptr), nullptr);
}

TEST_F(HumanThinkTest, SelectTalkFriendPassesOverATalkedNeighbour)
{
    auto me = Citizen("Me", M, 20, A::area_fountainpark);
    auto you = Citizen("You", F, 20, A::area_fountainpark);
    FriendInfo info(you->ManId());
    info.setUserMark(0x4000); // talked today
    AnimalDataTestAccess::SetFriends(*me, std::vector<FriendInfo>{info});
    // The marked friend is the only other citizen placed here, so nobody else can be picked. All
    // twenty calls must give null; a rule that passes over her only now and then would fail.
    for (int32_t round = 0; round < 20; ++round) {
        EXPECT_EQ(me->SelectTalkFriend(), nullptr);
    }
}

// Thirty citizens plan again and again: each finished action is replaced by the chain, the
// table or the fallback, every target is a known area, and no reservation is left behind.
TEST_F(HumanThinkTest, ASeededKingdomPlansItsDay)
{
    std::vector<std::shared_ptr<HumanData>> people;
    const A places[] = {A::area_fountainpark, A::area_gatepark, A::area_marketstreet, A::area_waterfall,
                        A::area_castlestreet};
    for (int32_t i = 0; i < 30; ++i) {
        // Indices 0, 6, 12, 18 and 24 become children of 4; the others are 8 + i years old, from 9
        // to 37. The plan thus runs through both the child's and the adult's rules.
        const uint8_t age = static_cast<uint8_t>(i % 6 == 0 ? 4 : 8 + i);
        people.push_back(Citizen("C" + std::to_string(i), i % 2 ? F : M, age, places[i % 5]));
    }
    Info().SetPlayerId(people.front()->ManId());
    const Hour hours[] = {Hour::Morning, Hour::Afternoon, Hour::Evening, Hour::Night};
    std::set<uint16_t> seen;
    for (int32_t round = 0; round < 12; ++round) {
        // The hour repeats after 4 rounds and the period after 3, so the 12 rounds meet each
        // pairing of the four hours with the periods 1 to 3 exactly once. Round 5, for example, is
        // hour 1 (Afternoon) with period 5 % 3 + 1 = 3.
        SetDay(hours[round % 4], static_cast<Koku>(round % 3 + 1));
        WorldData::ThinkData()->InitialyzeDaily();
        for (const auto& man : people) {
            // Marks the running action as finished, so that the planner has to replace it.
            man->GetActionData()->SetFinish();
            EXPECT_TRUE(man->InitialyzeActionNPC());
            const std::shared_ptr<ActionData>& act = man->GetActionData();
            // Stops the test here if there is no action, because the lines below dereference it.
            ASSERT_TRUE(act);
            const uint16_t id = man->ThinkId();
            seen.insert(id);
            // An id must be the free move, have a row in the original table, or be one of the
            // small ids up to 3, which pass without a row.
            EXPECT_TRUE(id == 0 || id == ThinkData::IdFreeMove || ThinkData::pickupOriginalJson(id) || id <= 3)
                << "think id " << id;
            // None, Talk and Sleep may go without a goal area. Any other action needs a known
            // area, unless its result is None.
            if (act->Action() != Code::None && act->Action() != Code::Talk && act->Action() != Code::Sleep) {
                EXPECT_TRUE(AreaNameExt::IsEnable(act->StoredTargetArea()) || act->Result() == ActionData::ResultCode::None)
                    << man->Profile()->Name() << " code " << static_cast<int32_t>(act->Action());
            }
        }
    }
    // A planner that gives everybody the same one or two ids would pass the checks above, but not
    // this one.
    EXPECT_GE(seen.size(), 3u);
    // The last planned actions may still hold reservations for their goals. They are reset first,
    // so that a count other than 0 below means a reservation nobody released.
    for (const auto& man : people) {
        man->ResetAction();
    }
    for (const A area : EnumUtility::Items<A>() | std::views::transform([](const EnumItem& item) {
                            return static_cast<A>(item.value);
                        })) {
        EXPECT_EQ(Reserved(area), 0) << EnumUtility::GetName(area);
    }
}

} // namespace
} // namespace kingdom::human_data_think_test
