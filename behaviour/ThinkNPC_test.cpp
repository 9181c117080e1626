// Tests of the stepping: the catch-up at a period, the background advance while time is skipped with its pre-pass, the rescue home, the hidden movers' hops, the player's call to a walking citizen and the basket rescue of the harvest.
#include "behaviour/ThinkNPC.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "behaviour/ActionData.h"
#include "core/resources/ResourceLoad.h"
#include "economy/ItemLabel.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/models/AnimalModel.h"
#include "field/Zone.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "testing/MasterRows.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/DeviceClock.h"
#include "testing/AnimalTestAccess.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "people/family/BloodDataTestTree.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::think_npc_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;

// A being that counts its advances and always reports activity.
class CountingMofu : public MofuData {
public:
    using MofuData::MofuData;
    // The base step is not called, so the being stays where it was put and its action record is
    // left alone. A test then sees just how often and in which form the stepper called it.
    bool UpdateActionNPC(bool hide) override
    {
        ++advances;
        lastHide = hide;
        return true;
    }
    int32_t advances = 0;
    bool lastHide = false;
};

// A kingdom with the shipped area and route tables and a player standing in area_port1.
class SteppingTest : public testing::KinTree {
protected:
    // ThinkNPC, ActionData, AreaData and LinkAreaData keep static state that outlives a test, so
    // it is put in order here and again in TearDown. A fatal assertion in here skips the test
    // body, but TearDown still runs.
    void SetUp() override
    {
        testing::KinTree::SetUp();
        // mkdtemp overwrites the six X characters in place. The template must therefore be a
        // writable string, and the folder name is taken from it after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-step-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        engine::Application::SetPersistentDataPath(dataFolder.string());
        // Held in an optional so that TearDown can end the runtime at a chosen point, before the
        // data folder is deleted.
        runtime.emplace();
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        LinkAreaData::Setup();
        ThinkNPC::ResetClassState();
        ActionData::ResetClassState();
        // The second period of a part of the day leaves room on both sides: one period more is the
        // third, still in the same part, which the once-per-part test relies on.
        Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Morning, GameDate::Koku::Second).Value(), 0);
        player = Person("Pia", F, 20, 0);
        Info().SetPlayerId(player->ManId());
        // The player's area decides who is in view. A being put into area_port1 belongs to the
        // screen, while one in another area is left to the catch-up.
        MoveTo(*player, A::area_port1);
    }
    void TearDown() override
    {
        // Some tests end with skipping still switched on, so it is cleared here or the next test
        // would start inside a skip.
        WorldData::SetIsSkipping(false);
        ThinkNPC::ResetClassState();
        ActionData::ResetClassState();
        AreaData::Reset();
        LinkAreaData::Reset();
        testing::KinTree::TearDown();
        // The kin tree is torn down while the runtime still exists. The folder goes last, once the
        // data path no longer points to it.
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
    }

    // Makes a being that last acted the given number of periods ago. With 3 the stamp is Today() -
    // 3, so the catch-up finds three periods to make good.
    std::shared_ptr<CountingMofu> Counter(A area, int32_t stopped)
    {
        auto mob = AnimalData::Create<CountingMofu>(Info().Today().get());
        WorldData::AddAnimal(mob);
        MoveTo(*mob, area);
        AnimalDataTestAccess::SetLastActionDate(*mob, std::make_shared<GameDate>(Today() - stopped));
        return mob;
    }
    // A man of 20 without one of the families that the rescue tests add. Tests that need a home
    // call Person with family 7 instead.
    std::shared_ptr<HumanData> Citizen(const std::string& name, A area)
    {
        auto man = Person(name, M, 20, 0);
        MoveTo(*man, area);
        return man;
    }

    std::filesystem::path dataFolder;
    std::optional<engine::Runtime> runtime;
    std::shared_ptr<HumanData> player;
};

// Compares the count of advances with the stopped periods, then moves one period on to show that
// periods beyond the limit are not made up later.
TEST_F(SteppingTest, TheCatchUpAdvancesEachHiddenBeingByItsStoppedPeriodsAtMostEight)
{
    struct Case {
        int32_t stopped;
        int32_t advances;
    };
    // The limit cuts in the second case: 20 periods stopped give 8 advances and the other 12 are
    // lost. A being stopped for 0 periods is not advanced at all.
    const Case cases[] = {{3, 3}, {20, 8}, {0, 0}, {1, 1}};
    std::vector<std::shared_ptr<CountingMofu>> mobs;
    for (const Case& c : cases) {
        mobs.push_back(Counter(A::area_castlestreet, c.stopped));
    }
    // Five periods behind, so a catch-up that ignored the area would show up as five advances
    // instead of none.
    auto inView = Counter(A::area_port1, 5);
    ThinkNPC::ExecuteNPC();
    for (size_t i = 0; i < mobs.size(); ++i) {
        EXPECT_EQ(mobs[i]->advances, cases[i].advances) << "stopped " << cases[i].stopped;
        // Zero is expected for the being that was 20 behind as well. The stamp is brought to the
        // present period, not merely moved on by the 8 advances made.
        EXPECT_EQ(mobs[i]->StoppedTime(Info().Today().get()), 0) << "stamped, lost periods dropped";
    }
    EXPECT_EQ(inView->advances, 0) << "the player's area is stepped on screen";

    // The next period: only the one period since.
    Info().Today()->Set(Today() + 1, 0);
    // The being with 20 stopped periods goes from 8 to 9 here. Had the 12 lost periods been kept,
    // it would have gone up by 8 again.
    ThinkNPC::ExecuteNPC();
    for (size_t i = 0; i < mobs.size(); ++i) {
        EXPECT_EQ(mobs[i]->advances, cases[i].advances + 1);
    }
}

// Two calls empty a list of 30: the first leaves 15 and the second takes those. The player stands
// in the same area but does not count among the 30.
TEST_F(SteppingTest, ASkippedCallDrawsAtMostFifteenCitizensOfThePlayersAreaAndNeverThePlayer)
{
    for (int32_t i = 0; i < 30; ++i) {
        Citizen("C" + std::to_string(i), A::area_port1);
    }
    // Taken as a plain value, so that a later change of the player's date cannot change the value
    // it is compared with.
    const auto playerStamp = player->LastActionDate()->Value();
    WorldData::SetIsSkipping(true);
    // The clock moves on after the player's stamp was read. If the player were advanced and
    // stamped in this new period, the comparison below would differ.
    Info().Today()->Set(Today() + 1, 0);
    ThinkNPC::BackgroundNPC();
    ASSERT_TRUE(ThinkNPC::SkipList());
    EXPECT_EQ(ThinkNPC::SkipList()->size(), 15u) << "15 drawn of 30";
    ThinkNPC::BackgroundNPC();
    // An exhausted list may be either absent or present and empty, so both are accepted here.
    EXPECT_TRUE(!ThinkNPC::SkipList() || ThinkNPC::SkipList()->empty()) << "the other 15 drawn";
    EXPECT_EQ(player->LastActionDate()->Value(), playerStamp) << "the player is never advanced";

    // Outside a skip the list is forgotten.
    WorldData::SetIsSkipping(false);
    // The call itself drops the list once skipping is off. Here the optional must be absent, as an
    // empty list would not do.
    ThinkNPC::BackgroundNPC();
    EXPECT_FALSE(ThinkNPC::SkipList());
}

// The pre-pass runs inside the first background call of the skip and treats goal-bound beings
// apart from the random draws. Two beings with goals, one quiet and one crowded, are compared with
// one that has none.
TEST_F(SteppingTest, ThePrePassSendsGoalBoundBeingsStraightInOnlyToQuietGoalsOrWithPriority)
{
    auto quiet = Citizen("Quiet", A::area_port1);
    auto crowded = Citizen("Crowd", A::area_port1);
    auto staying = Citizen("Stay", A::area_port1);
    // Enough beings in the player's area that the draws of this call stay in the skip list.
    for (int32_t i = 0; i < 20; ++i) {
        // Together with the three above this makes 23 citizens, more than the 15 that one call
        // draws, so the list is not used up by the draws alone.
        Citizen("F" + std::to_string(i), A::area_port1);
    }
    ASSERT_TRUE(quiet->setActionData(A::area_castletown_1));
    ASSERT_TRUE(crowded->setActionData(A::area_marketstreet));
    // 21 is the first count that makes a goal crowded, since a being goes straight in only while
    // fewer than 21 are there.
    for (int32_t i = 0; i < 21; ++i) {
        WorldData::AppendAreaTraffic(A::area_marketstreet);
    }
    // With false the count leaves out reservations, so the place that the goal-bound citizen has
    // just reserved does not help to reach 21.
    ASSERT_GE(WorldData::GetAreaTraffic(A::area_marketstreet, false), 21);
    WorldData::SetIsSkipping(true);
    Info().Today()->Set(Today() + 1, 0);
    ThinkNPC::BackgroundNPC();
    EXPECT_EQ(quiet->NowArea(), A::area_castletown_1) << "fewer than 21 there: straight in";
    // One step of the route from area_port1 to area_marketstreet, whereas the quiet goal was
    // reached in a single move.
    EXPECT_EQ(crowded->NowArea(), A::area_castlestreet) << "a crowded goal: one area along the way";
    EXPECT_NE(staying->NowArea(), A::area_castlestreet) << "no goal elsewhere: not moved by the pre-pass";
    if (ThinkNPC::SkipList()) {
        for (const auto& mob : *ThinkNPC::SkipList()) {
            EXPECT_NE(mob->AnimalId(), quiet->AnimalId()) << "sent away: out of the skip list";
            EXPECT_NE(mob->AnimalId(), crowded->AnimalId());
        }
    }
}

// Steps one man in a crowded street four times: once in the on-screen form and three times hidden,
// with the clock moved between the hidden steps. Only the first hidden step and the one in the
// next part of the day send him home.
TEST_F(SteppingTest, ACrowdedAreaSendsAHiddenWandererHomeOncePerPartOfTheDayAndNeverByTheCatchUp)
{
    // The family has to be listed before the man is made with its number 7, because his home area
    // comes from it. The assertion below checks that this worked.
    WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    auto man = Person("Ash", M, 20, 7);
    MoveTo(*man, A::area_marketstreet);
    ASSERT_EQ(man->HomeArea(), A::area_castletown_1_1_1F);
    for (int32_t i = 0; i < 50; ++i) {
        WorldData::AppendAreaTraffic(A::area_marketstreet);
    }
    const int32_t traffic = WorldData::GetAreaTraffic(A::area_marketstreet, false);
    ASSERT_GE(traffic, 50);

    man->UpdateActionNPC(false);
    EXPECT_NE(man->NowArea(), A::area_castletown_1_1_1F) << "never rescued by the on-screen form";
    // The on-screen step may have walked him to another area, so he is put back into the crowd
    // before the hidden form is tried.
    MoveTo(*man, A::area_marketstreet);

    // The rescue takes the place of the normal step and answers false. The old area is set to his
    // home too, so no arrival from the market street is left on him.
    EXPECT_FALSE(man->UpdateActionNPC(true));
    EXPECT_EQ(man->NowArea(), A::area_castletown_1_1_1F);
    EXPECT_EQ(man->OldArea(), A::area_castletown_1_1_1F);
    ASSERT_TRUE(man->Rescue8797());

    // Back in the crowd in the same part of the day: not again.
    MoveTo(*man, A::area_marketstreet);
    // Fills the street again, so that the refusal that follows comes from the part of the day and
    // not from a crowd that has thinned out.
    for (int32_t i = 0; i < 50; ++i) {
        WorldData::AppendAreaTraffic(A::area_marketstreet);
    }
    Info().Today()->Set(Today() + 1, 0);
    // Each part of the day has four periods, so dividing by 4 gives the same number within one
    // part. The second and third periods of the morning share it.
    ASSERT_EQ(Today() / 4, *man->Rescue8797() / 4);
    man->UpdateActionNPC(true);
    EXPECT_NE(man->NowArea(), A::area_castletown_1_1_1F) << "once per part of the day";

    // The next part of the day: again.
    MoveTo(*man, A::area_marketstreet);
    // Four periods on is the same place in the next part: from the third period of the morning to
    // the third of the afternoon. The quotient by 4 rises by one and the rescue is free again.
    Info().Today()->Set(Today() + 4, 0);
    EXPECT_FALSE(man->UpdateActionNPC(true));
    EXPECT_EQ(man->NowArea(), A::area_castletown_1_1_1F);
}

// The man has a goal of his own outside, and would leave for it if the player were not on the way
// to talk to him.
TEST_F(SteppingTest, ACitizenAtHomeThePlayerWalksToStays)
{
    WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    auto man = Person("Ash", M, 20, 7);
    MoveTo(*man, A::area_castletown_1_1_1F);
    ASSERT_TRUE(man->setActionData(A::area_marketstreet));
    player->setActionData(Code::Talk, man.get(), A::unknown);
    ASSERT_EQ(player->GetActionData()->TalkWho(), man->ManId());
    // Six steps go past the point where a mover that is merely held back sets off, which is the
    // fifth step in the hidden mover test.
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(man->UpdateActionNPC(true));
    }
    EXPECT_EQ(man->NowArea(), A::area_castletown_1_1_1F);
}

// The call answers true both while it holds the mover back and when it hops, so the area has to be
// checked at each step.
TEST_F(SteppingTest, AHiddenMoverWaitsFourStepsAfterLeavingThePlayersAreaAndHopsOnTheFifth)
{
    auto man = Citizen("Walker", A::area_castlestreet);
    ASSERT_TRUE(man->setActionData(A::area_castletown_1_1_1F));
    // The mover's old area is where the player stands now, which is what marks it as having just
    // left the player's area and starts the wait.
    man->SetOldArea(A::area_port1);
    player->SetOldArea(A::area_port2);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(ActionData::HideMoverArea(man.get()));
        EXPECT_EQ(man->NowArea(), A::area_castlestreet) << "held back, step " << i;
    }
    EXPECT_TRUE(ActionData::HideMoverArea(man.get()));
    EXPECT_EQ(man->NowArea(), A::area_castletown_1) << "the fifth step hops";
    // The counter starts again from 0 after the hop, and the record stays at Moving because
    // area_castletown_1 is only a stop on the way to the goal.
    EXPECT_EQ(man->GetActionData()->PcWaitCount(), 0);
    EXPECT_EQ(man->GetActionData()->Result(), ActionData::ResultCode::Moving);
}

// The partner's place decides the way: in the player's area the mover comes closer one area at a
// time, elsewhere it jumps straight to the partner.
TEST_F(SteppingTest, AHiddenTalkMoverClosesInOnAPartnerInThePlayersAreaOnlyThroughOutdoorAreas)
{
    auto partner = Citizen("Par", A::area_port1);
    auto mover = Citizen("Mov", A::area_marketstreet);
    mover->setActionData(Code::Talk, partner.get(), A::unknown);
    ASSERT_EQ(mover->GetActionData()->TalkWho(), partner->ManId());
    EXPECT_TRUE(ActionData::HideMoverArea(mover.get()));
    const A now = mover->NowArea();
    // Two outdoor neighbours can serve as the next step towards area_port1, so the test does not
    // fix which one is taken.
    EXPECT_TRUE(now == A::area_castlestreet || now == A::area_port2) << static_cast<int32_t>(now);
    EXPECT_FALSE(AreaData::IsInside(now));
    EXPECT_FALSE(AreaData::IsDungeon(now));

    // A partner out of view: straight into its area.
    MoveTo(*partner, A::area_castletown_1);
    // Puts the mover back at its starting point, so the two halves differ only in whether the
    // partner is in view.
    MoveTo(*mover, A::area_marketstreet);
    EXPECT_TRUE(ActionData::HideMoverArea(mover.get()));
    EXPECT_EQ(mover->NowArea(), A::area_castletown_1);
}

// Covers both sides of the farmer's rule: a target that is itself a farm stays as it is, and a
// target elsewhere gives way to a direct move to a farm.
TEST_F(SteppingTest, AWheatEventFarmerKeepsItsFarmTargetAndLeavesTheMarketForItsFarm)
{
    Info().Today()->Set(GameDate(202, 4, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    auto farmer = Citizen("Far", A::area_marketstreet);
    farmer->SetCompany(HumanData::Group::Farmer);
    ASSERT_TRUE(farmer->IsWheetEventFarmer());
    const A farm = ActionData::setFarmTableArea(farmer.get());
    ASSERT_NE(farm, A::unknown);

    ASSERT_TRUE(farmer->setActionData(A::area_farm3));
    // Chosen to differ from the farm the table gives. If that is area_farm3, the target becomes
    // area_farm1, otherwise area_farm3, so a target overwritten by the table would be noticed.
    const A keep = farm == A::area_farm3 ? A::area_farm1 : A::area_farm3;
    farmer->setActionData(keep);
    ActionData::HideMoverArea(farmer.get());
    EXPECT_EQ(farmer->GetActionData()->StoredTargetArea(), keep) << "a farm or ranch target is kept";
    EXPECT_NE(farmer->NowArea(), farm) << "it hops on toward its own target";

    MoveTo(*farmer, A::area_marketstreet);
    // A park is no farm or ranch, so this target is not kept, and the farmer goes from the market
    // into a farm in one call.
    farmer->setActionData(A::area_fountainpark);
    ActionData::HideMoverArea(farmer.get());
    // Being in one of the listed farms is enough. The test does not ask for the farm that the
    // table gave earlier.
    EXPECT_NE(std::find(ActionData::farmslist.begin(), ActionData::farmslist.end(), farmer->NowArea()),
              ActionData::farmslist.end())
        << "the market for its farm";
}

// Where the moment (Afternoon, First) or (Morning, Second) still lies ahead.
TEST_F(SteppingTest, AMomentIsAheadWithinThePartOfTheDayOrDuringTheLastPeriodBeforeIt)
{
    using H = GameDate::Hour;
    using K = GameDate::Koku;
    struct Case {
        H hour;
        K koku;
        bool afternoonFirst;
        bool morningSecond;
    };
    // In the first period of the morning the afternoon's first moment is not yet ahead, although
    // it comes later that day. It counts as ahead in the morning's fourth period, just before it.
    // The moment itself is no longer ahead: (Afternoon, First) gives false at (Afternoon, First).
    const Case cases[] = {{H::Morning, K::First, false, true},     {H::Morning, K::Second, false, false},
                          {H::Morning, K::Fourth, true, false},    {H::Afternoon, K::First, false, false},
                          {H::Afternoon, K::Fourth, false, false}, {H::Night, K::Fourth, false, false}};
    for (const Case& c : cases) {
        Info().Today()->Set(GameDate(202, 5, c.hour, c.koku).Value(), 0);
        EXPECT_EQ(ActionData::testFuture(H::Afternoon, K::First), c.afternoonFirst)
            << static_cast<int>(c.hour) << "/" << static_cast<int>(c.koku);
        EXPECT_EQ(ActionData::testFuture(H::Morning, K::Second), c.morningSecond)
            << static_cast<int>(c.hour) << "/" << static_cast<int>(c.koku);
        // The form with a day agrees with the short one when the day is today, here 5. For day 6
        // it answers false even in the period when day 5 would give true.
        EXPECT_EQ(ActionData::testFuture(5, H::Afternoon, K::First), c.afternoonFirst);
        EXPECT_FALSE(ActionData::testFuture(6, H::Afternoon, K::First)) << "another day";
    }
}

// Naming someone as tomorrow's dead is not enough: the event becomes due in the fourth period of
// the evening and is over when the night begins.
TEST_F(SteppingTest, TheOneWhoDiesTomorrowIsDueOnlyDuringTheLastPeriodOfTheEvening)
{
    auto dying = Citizen("Dy", A::area_castlestreet);
    auto other = Citizen("Ot", A::area_castlestreet);
    Info().SetTomorrowDead(ManID(dying->ManId()));
    struct Case {
        GameDate::Hour hour;
        GameDate::Koku koku;
        bool due;
    };
    const Case cases[] = {{GameDate::Hour::Evening, GameDate::Koku::Third, false},
                          {GameDate::Hour::Evening, GameDate::Koku::Fourth, true},
                          {GameDate::Hour::Night, GameDate::Koku::First, false}};
    for (const Case& c : cases) {
        Info().Today()->Set(GameDate(202, 5, c.hour, c.koku).Value(), 0);
        EXPECT_EQ(ActionData::IsReadyEventTime(dying.get()), c.due) << static_cast<int>(c.koku);
        EXPECT_FALSE(ActionData::IsReadyEventTime(other.get()));
    }
    // The loop ended in the night, so the clock is set back to the one due period. While the event
    // is due, the being also counts as a priority being.
    Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Evening, GameDate::Koku::Fourth).Value(), 0);
    EXPECT_TRUE(ActionData::TestPreference(dying.get(), false));
}

// The rules are tried in order on the same traveller, and each later step keeps the state set by
// the earlier ones.
TEST_F(SteppingTest, ATravellerWithATalkPartnerIsNoPriorityBeingUnlessAnEarlierRuleHolds)
{
    Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Afternoon, GameDate::Koku::Second).Value(), 0);
    auto traveller = Citizen("Tra", A::area_castlestreet);
    traveller->SetCompany(HumanData::Group::Traveler);
    auto partner = Citizen("Par", A::area_castlestreet);
    traveller->setActionData(Code::Talk, partner.get(), A::unknown);
    // A partner of 0 means nobody, so this makes sure that the refusal below is for a traveller
    // who really has a partner.
    ASSERT_NE(traveller->TalkWho(), 0u);
    EXPECT_FALSE(ActionData::TestPreference(traveller.get(), false));
    EXPECT_TRUE(ActionData::TestPreference(player.get(), false)) << "the player always";
    traveller->SetIsFastViewTalk(true);
    EXPECT_TRUE(ActionData::TestPreference(traveller.get(), false)) << "an earlier rule";
    // The quick-talk mark from the step before is still set, so this shows that being hidden
    // outweighs it.
    traveller->SetIsHide(true);
    EXPECT_FALSE(ActionData::TestPreference(traveller.get(), false)) << "hidden";
}

// Fifty citizens live one day: at each period the catch-up, between periods the background calls
// of a time skip.
TEST_F(SteppingTest, FiftyCitizensSteppedThroughADayAllMoveAndAreCaughtUpAtEveryPeriod)
{
    // The player's area is not among these, so the citizens all start out of view. With i % 5 each
    // area gets ten of the fifty.
    const A areas[] = {A::area_castlestreet, A::area_marketstreet, A::area_castletown_1, A::area_port2,
                       A::area_fountainpark};
    std::vector<std::shared_ptr<HumanData>> people;
    for (int32_t i = 0; i < 50; ++i) {
        people.push_back(Citizen("P" + std::to_string(i), areas[i % 5]));
    }
    std::vector<A> start;
    for (const auto& man : people) {
        start.push_back(man->NowArea());
    }
    std::vector<bool> moved(people.size(), false);
    // Sixteen periods are four parts of the day with four periods each, so the run goes from the
    // second period of one morning to the second of the next.
    for (int32_t period = 0; period < 16; ++period) {
        Info().Today()->Set(Today() + 1, 0);
        ThinkNPC::ExecuteNPC();
        for (const auto& man : people) {
            // A being that is active on screen is not stepped by the catch-up, so its stopped time
            // is not tested.
            if (!man->IsActive()) {
                EXPECT_LE(man->StoppedTime(Info().Today().get()), 8) << "caught up";
            }
        }
        WorldData::SetIsSkipping(true);
        for (int32_t i = 0; i < 19; ++i) {
            ThinkNPC::BackgroundNPC();
        }
        WorldData::SetIsSkipping(false);
        for (size_t i = 0; i < people.size(); ++i) {
            // Once set, the mark stays. A citizen that left and later came back to its first area
            // still counts as having moved.
            moved[i] = moved[i] || people[i]->NowArea() != start[i];
        }
    }
    EXPECT_EQ(std::count(moved.begin(), moved.end(), false), 0) << "every citizen moved";
    // No reservation outlives its record: the counted reservations match the live targets.
    std::map<A, int32_t> live;
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        const std::shared_ptr<ActionData>& record = mob->GetActionData();
        // A record keeps its reservation until it is remade, also once its being stands in the target
        // (a mover that has just hopped in, a free walk that reached its goal and was reset there).
        if (record && AreaNameExt::IsEnable(record->StoredTargetArea())) {
            // Counts, for each area, the records that still hold it as their target. These are the
            // reservations that may exist.
            ++live[record->StoredTargetArea()];
        }
    }
    for (const A area : areas) {
        // The count with true includes reservations and the one with false does not, so the
        // difference is the reservations alone.
        const int32_t reserved = WorldData::GetAreaTraffic(area, true) - WorldData::GetAreaTraffic(area, false);
        // Looking up an area that no record targets gives 0 in the map, so a reservation left
        // behind there fails the test. Fewer reservations than records are allowed.
        EXPECT_LE(reserved, live[area]) << static_cast<int>(area);
    }
}

// A shown citizen of the player's area: its actor counts as initialised without a model.
class InViewTest : public SteppingTest {
protected:
    // Marking the actor as initialised is enough for the being to count as in view and active,
    // which the first test below asserts before it steps the being.
    std::shared_ptr<HumanData> Shown(const std::string& name)
    {
        auto man = Citizen(name, A::area_port1);
        Animal* actor = engine::GameObject::Create(name)->AddComponent<Animal>();
        AnimalTestAccess::SetInitialized(*actor, true);
        man->SetViewObject(actor);
        return man;
    }
    void TearDown() override
    {
        // The fixed clock is set for the whole process, so it is given back to the system before
        // the next test reads the time.
        engine::DeviceClock::UseSystem();
        SteppingTest::TearDown();
    }
};

// Finishing marks the result but keeps the action code, so the record still says Handicraft
// afterwards. The being is already in its goal area, so no walk is involved.
TEST_F(InViewTest, AWorkThatGoesOnInTheGoalAreaFinishesTheRecordAndTheStepAnswersFalse)
{
    auto man = Shown("Wor");
    ASSERT_TRUE(man->IsView());
    ASSERT_TRUE(man->IsActive());
    man->setActionData(Code::Handicraft, man.get(), A::area_port1);
    ASSERT_EQ(man->GoalArea(), A::area_port1);
    EXPECT_FALSE(ActionData::UpdateNPC(man.get()));
    EXPECT_EQ(man->GetActionData()->Result(), ActionData::ResultCode::Finish);
    EXPECT_EQ(man->GetActionData()->Action(), Code::Handicraft);
}

TEST_F(InViewTest, ABeingRestsItsShortestWaitInACrowdDoubledWhenSeated)
{
    // A fixed clock moves on only through Advance, which lets the end of the wait be tested to the
    // second.
    engine::DeviceClock::SetFixed(638000000000000000);
    for (int32_t i = 0; i < 25; ++i) {
        WorldData::AppendAreaTraffic(A::area_port1);
    }
    auto goal = engine::GameObject::Create("Chair");
    for (const bool seated : {false, true}) {
        auto man = Shown(seated ? "Sit" : "Sta");
        if (seated) {
            man->SetIdle(AnimalData::IdleCode::Sitting);
        }
        man->setActionData(Code::FreeRandom, man.get(), A::area_port1);
        // The pause begins from a finished record. The step turns Finish into Pause and drops the
        // walk's goal set below.
        man->GetActionData()->SetFinish();
        AnimalData::RemainTimer walk;
        walk.goal = goal;
        man->SetRemainGoal(walk);
        // A priority being is ruled out first, so that the wait measured here is the ordinary one.
        ASSERT_FALSE(ActionData::TestPreference(man.get(), false));
        EXPECT_TRUE(ActionData::UpdateNPC(man.get()));
        const std::shared_ptr<ActionData>& record = man->GetActionData();
        EXPECT_EQ(record->Result(), ActionData::ResultCode::Pause);
        EXPECT_FALSE(man->RemainGoal().IsExist());
        // With a shortest wait of 3 a standing being rests 3 seconds and a seated one 6. A wait of
        // 0 is raised to 1, which keeps the step of seconds - 1 below from being negative.
        const int32_t seconds = std::max(man->ActionWaitMin() * (seated ? 2 : 1), 1);
        // Stops one second short of the end, where the pause must still hold. The next second has
        // to end it.
        engine::DeviceClock::Advance((seconds - 1) * engine::DeviceClock::TicksPerSecond);
        EXPECT_TRUE(record->IsPauseTimer()) << "seated " << seated;
        engine::DeviceClock::Advance(engine::DeviceClock::TicksPerSecond);
        EXPECT_FALSE(record->IsPauseTimer()) << "seated " << seated;
    }
}

// A true answer means that the approach is over, not that a conversation has begun. With a dated
// partner it is over because the Talk is given up.
TEST_F(InViewTest, NearTalkStartsOnlyWhenTheActorsTouchAndADatedPairNeverTalks)
{
    auto me = Shown("Me");
    auto you = Shown("You");
    me->SetNowPoint(engine::Vector3(0.0f, 0.0f, 0.0f));
    you->SetNowPoint(engine::Vector3(1.5f, 0.0f, 0.0f));
    me->setActionData(Code::Talk, you.get(), A::unknown);
    ASSERT_EQ(me->GetActionData()->TalkWho(), you->ManId());
    EXPECT_FALSE(ActionData::CheckNearTalk(me.get())) << "1.5 apart without touching";
    EXPECT_EQ(me->GetActionData()->TalkWho(), you->ManId()) << "the approach goes on";

    // At 1.0 the pair is close enough for the check to decide, while at 1.5 it let the approach go
    // on. The date then makes that decision a refusal.
    you->SetNowPoint(engine::Vector3(1.0f, 0.0f, 0.0f));
    you->BeginDateMarkChaser();
    EXPECT_TRUE(ActionData::CheckNearTalk(me.get()));
    EXPECT_EQ(me->GetActionData()->Action(), Code::None) << "the Talk ends";
    // The given-up Talk stays readable as the old action, while the present action and the partner
    // are cleared.
    EXPECT_EQ(me->GetActionData()->OldActionCode(), Code::Talk);
    EXPECT_EQ(me->GetActionData()->TalkWho(), 0u);
    EXPECT_FALSE(me->IsAlreadyTalk(you.get(), false)) << "no conversation with a dated partner";
}

// Shown beings whose actors have a model with its top anchor, in the player's area, the effect
// rows of the player's call, and the apple rows of the orchard harvest.
class ShownModelTest : public InViewTest {
protected:
    void SetUp() override
    {
        InViewTest::SetUp();
        WorldData::SaveCurrentAreaName(A::area_port1);
        // The two effects are looked up by name, so both rows must be present before a call can
        // show anything over the player or the citizen.
        for (auto [id, name] : {std::pair{"190", "ef_call"}, std::pair{"191", "area_emotion_3"}}) {
            std::optional<MasterEffect> row =
                MasterEffect::FromJson({{"id", id}, {"name", name}, {"duration", "0.5"}, {"flag", "1"}});
            ASSERT_TRUE(row);
            Master::AddEffectRecord(*row);
        }
        testing::AddBagItemRow(ItemLabel::EmptyBasket, {});
        testing::AddBagItemRow(ItemLabel::AppleBasket, {{"point_type", "Delivery"}});
    }
    // The beings let go of their actors while the runtime is still there, because the base
    // TearDown ends it.
    void TearDown() override
    {
        for (const auto& man : shown) {
            man->ClearViewObject();
        }
        Master::Initialize();
        InViewTest::TearDown();
    }
    // The being's actor, walking in the area, with a model whose "top" anchor takes effects.
    Animal* Show(HumanData& man)
    {
        Animal* actor = engine::GameObject::Create(man.Name().value_or("actor"))->AddComponent<Animal>();
        AnimalTestAccess::SetInitialized(*actor, true);
        AnimalTestAccess::SetState(*actor, Animal::State::Area);
        man.SetViewObject(actor);
        // The animal model has to exist before GetAnimalModel can be given its root. The tree is
        // complete by then: the actor holds "model", which holds "top", where the effects are
        // hung.
        actor->initializeAnimalModel();
        engine::GameObject* model = engine::GameObject::Create("model", &actor->GetGameObject());
        engine::GameObject::Create("top", model);
        actor->GetAnimalModel()->SetRootModel(model);
        // Keeps the being alive and known to TearDown. The cast is needed because shared_from_this
        // hands back a pointer to a base type.
        shown.push_back(std::static_pointer_cast<HumanData>(man.shared_from_this()));
        return actor;
    }
    std::shared_ptr<HumanData> Walker(const std::string& name)
    {
        auto man = Citizen(name, A::area_port1);
        Show(*man);
        return man;
    }
    static bool Carries(HumanData& man, const char* effect)
    {
        return Animal::IsExistEffect(man.ViewObject()->TopTarget(), effect);
    }

    std::vector<std::shared_ptr<HumanData>> shown;
};

// The player calls out to a walking citizen: the call over the player, surprise over the citizen,
// who stops; a stopped citizen is not called again, nor is one that cannot be.
TEST_F(ShownModelTest, ThePlayerCallsAWalkingCitizenOnceAndOnlyAnOrdinaryOne)
{
    // The player needs an actor as well, since the call effect hangs on the player's own top
    // anchor.
    Show(*player);
    auto you = Walker("You");
    ASSERT_TRUE(player->IsView() && you->IsView());
    ASSERT_FALSE(you->IsStoppedWalk());
    EXPECT_TRUE(ActionData::pauseTalkCall(player.get(), you.get()));
    EXPECT_TRUE(Carries(*player, "ef_call"));
    EXPECT_TRUE(Carries(*you, "area_emotion_3"));
    EXPECT_TRUE(you->IsStoppedWalk());
    EXPECT_FALSE(ActionData::pauseTalkCall(player.get(), you.get())) << "it has stopped";

    // Each entry spoils a single condition of an otherwise ordinary call, so a call that goes
    // through points to the rule that failed.
    const struct {
        const char* what;
        std::function<void(HumanData&)> make;
        bool fromCitizen = false;
    } cases[] = {
        {"a call already shown over it", [](HumanData& to) { to.AddEffectToTop("ef_call"); }},
        {"not called by the player", [](HumanData&) {}, true},
        {"in a dungeon party", [](HumanData& to) { to.setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon)); }},
        {"on a date", [](HumanData& to) { to.BeginDateMarkChaser(); }},
        {"playing a work motion",
         [](HumanData& to) {
             // The record must be in a working motion and the actor must still be playing it. The
             // long animation wait keeps it playing while the call is tried.
             to.GetActionData()->SetWorkingMotion();
             AnimalTestAccess::SetAnimationWait(*to.ViewObject(), 1000.0f);
         }},
        {"hidden", [](HumanData& to) { to.SetIsHide(true); }},
        {"in an event", [](HumanData& to) { to.SetCurrentEvent(ScheduleSystem::EventLabel::Dinner); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new citizen for each case, so that an effect, a flag or an event from one case cannot
        // cause the refusal in the next.
        auto to = Walker("To" + std::to_string(++n));
        auto caller = c.fromCitizen ? Walker("Caller" + std::to_string(n)) : nullptr;
        // The reset comes before the case's change, because afterwards it could undo it, such as
        // the working motion set on the action record.
        to->ResetAction();
        c.make(*to);
        EXPECT_FALSE(ActionData::pauseTalkCall(caller ? caller.get() : player.get(), to.get())) << c.what;
        // A refused call must also leave the citizen walking, not just answer false.
        EXPECT_FALSE(to->IsStoppedWalk()) << c.what;
    }
}

// A farmer on the harvest afternoon whose zone did not react at the spot of its walk: at the
// apple stock with a full basket it delivers and fetches the next basket; at the baskets it takes
// one and starts picking.
TEST_F(ShownModelTest, TheBasketRescueCompletesTheHarvestStepAtItsSpot)
{
    Info().Today()->Set(GameDate(202, 21, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    engine::GameObject* stock = engine::GameObject::Create("StockApple");
    stock->SetTag("StockApple");
    engine::GameObject* baskets = engine::GameObject::Create("Basket");
    baskets->SetTag("Basket");
    // The goals above carry a tag but no Zone. Zones are made apart, so a case can place the
    // farmer at a goal without its zone having taken notice.
    const auto zone = [](const char* tag) {
        engine::GameObject* o = engine::GameObject::Create(tag);
        o->SetTag(tag);
        return o->AddComponent<Zone>();
    };
    // remain is the distance left to the goal and still the seconds without progress. standingIn
    // lists the zones the farmer is in, and started is the action expected, with None for no
    // rescue.
    struct Case {
        const char* what;
        WorldData::Tag tag;
        engine::GameObject* goal;
        float remain;
        float still;
        std::vector<const char*> standingIn;
        bool full;
        Code started;
    };
    // Being at the spot is a distance of 0.1. At a distance of 3 the rescue waits until the farmer
    // has been stuck for 5 seconds, and 4 are not enough. The orchard zone alone holds the rescue
    // back at the stock, but not when the stock's zone is there too. The tag and the goal must
    // also match, as the row with the stock step and the baskets shows.
    const Case cases[] = {
        {"at the stock", WorldData::Tag::StockApple, stock, 0.1f, 0, {}, true, Code::Basket},
        {"stuck near the stock for 5 s", WorldData::Tag::StockApple, stock, 3, 5, {}, true, Code::Basket},
        {"still walking to the stock", WorldData::Tag::StockApple, stock, 3, 4, {}, true, Code::None},
        {"in the orchard only", WorldData::Tag::StockApple, stock, 0.1f, 0, {"Fruit"}, true, Code::None},
        {"in the orchard at the stock", WorldData::Tag::StockApple, stock, 0.1f, 0, {"Fruit", "StockApple"}, true, Code::Basket},
        {"no apples to deliver", WorldData::Tag::StockApple, stock, 0.1f, 0, {}, false, Code::None},
        {"the stock step, walking to the baskets", WorldData::Tag::StockApple, baskets, 0.1f, 0, {}, true, Code::None},
        {"at the baskets", WorldData::Tag::Basket, baskets, 0.1f, 0, {}, false, Code::Fruit},
        {"already in the basket zone", WorldData::Tag::Basket, baskets, 0.1f, 0, {"Basket"}, false, Code::None},
        {"another step", WorldData::Tag::Fruit, baskets, 0.1f, 0, {}, false, Code::None},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto farmer = Walker("Farmer" + std::to_string(++n));
        farmer->SetCompany(HumanData::Group::Farmer);
        // A full basket is both among the farmer's items and in the hand, and the delivery has to
        // clear both.
        if (c.full) {
            farmer->AddItem(ItemLabel::AppleBasket, 1);
            ASSERT_TRUE(farmer->SetHandItem(ItemLabel::AppleBasket, true));
        }
        for (const char* tag : c.standingIn) {
            farmer->ViewObject()->SetStayZone(zone(tag));
        }
        farmer->ResetAction(); // (it drops the walk's goal)
        AnimalData::RemainTimer walk;
        walk.goal = c.goal;
        walk.remain = c.remain;
        walk.timer = c.still;
        farmer->SetRemainGoal(walk);
        // The answer is true exactly when an action was started, so one expected code covers the
        // answer and the action.
        EXPECT_EQ(ActionData::rescuePomu(farmer.get(), c.tag), c.started != Code::None) << c.what;
        EXPECT_EQ(farmer->ViewAction(), c.started) << c.what;
        // After a delivery the hand is empty, where 0 stands for no item. The farmer is only on
        // the way to the baskets and gets an empty one there, as the Fruit case shows.
        if (c.started == Code::Basket) {
            EXPECT_FALSE(farmer->IsHaveItem(ItemLabel::AppleBasket)) << c.what;
            EXPECT_EQ(farmer->HandItemId(), 0u) << c.what;
        }
        if (c.started == Code::Fruit) {
            EXPECT_EQ(farmer->HandItemId(), ItemLabel::EmptyBasket) << c.what;
        }
    }
}

} // namespace
} // namespace kingdom::think_npc_test
