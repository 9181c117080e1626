// Tests of the stepping: the catch-up at a period, the background advance while time is skipped with its pre-pass, the rescue home and the hidden movers' hops.
#include "behaviour/ThinkNPC.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "behaviour/ActionData.h"
#include "core/resources/ResourceLoad.h"
#include "field/Animal.h"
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
    void SetUp() override
    {
        testing::KinTree::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-step-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        engine::Application::SetPersistentDataPath(dataFolder.string());
        runtime.emplace();
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        LinkAreaData::Setup();
        ThinkNPC::ResetClassState();
        ActionData::ResetClassState();
        Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Morning, GameDate::Koku::Second).Value(), 0);
        player = Person("Pia", F, 20, 0);
        Info().SetPlayerId(player->ManId());
        MoveTo(*player, A::area_port1);
    }
    void TearDown() override
    {
        WorldData::SetIsSkipping(false);
        ThinkNPC::ResetClassState();
        ActionData::ResetClassState();
        AreaData::Reset();
        LinkAreaData::Reset();
        testing::KinTree::TearDown();
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
    }

    std::shared_ptr<CountingMofu> Counter(A area, int32_t stopped)
    {
        auto mob = AnimalData::Create<CountingMofu>(Info().Today().get());
        WorldData::AddAnimal(mob);
        MoveTo(*mob, area);
        AnimalDataTestAccess::SetLastActionDate(*mob, std::make_shared<GameDate>(Today() - stopped));
        return mob;
    }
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

TEST_F(SteppingTest, TheCatchUpAdvancesEachHiddenBeingByItsStoppedPeriodsAtMostEight)
{
    struct Case {
        int32_t stopped;
        int32_t advances;
    };
    const Case cases[] = {{3, 3}, {20, 8}, {0, 0}, {1, 1}};
    std::vector<std::shared_ptr<CountingMofu>> mobs;
    for (const Case& c : cases) {
        mobs.push_back(Counter(A::area_castlestreet, c.stopped));
    }
    auto inView = Counter(A::area_port1, 5);
    ThinkNPC::ExecuteNPC();
    for (size_t i = 0; i < mobs.size(); ++i) {
        EXPECT_EQ(mobs[i]->advances, cases[i].advances) << "stopped " << cases[i].stopped;
        EXPECT_EQ(mobs[i]->StoppedTime(Info().Today().get()), 0) << "stamped, lost periods dropped";
    }
    EXPECT_EQ(inView->advances, 0) << "the player's area is stepped on screen";

    // The next period: only the one period since.
    Info().Today()->Set(Today() + 1, 0);
    ThinkNPC::ExecuteNPC();
    for (size_t i = 0; i < mobs.size(); ++i) {
        EXPECT_EQ(mobs[i]->advances, cases[i].advances + 1);
    }
}

TEST_F(SteppingTest, ASkippedCallDrawsAtMostFifteenCitizensOfThePlayersAreaAndNeverThePlayer)
{
    for (int32_t i = 0; i < 30; ++i) {
        Citizen("C" + std::to_string(i), A::area_port1);
    }
    const auto playerStamp = player->LastActionDate()->Value();
    WorldData::SetIsSkipping(true);
    Info().Today()->Set(Today() + 1, 0);
    ThinkNPC::BackgroundNPC();
    ASSERT_TRUE(ThinkNPC::SkipList());
    EXPECT_EQ(ThinkNPC::SkipList()->size(), 15u) << "15 drawn of 30";
    ThinkNPC::BackgroundNPC();
    EXPECT_TRUE(!ThinkNPC::SkipList() || ThinkNPC::SkipList()->empty()) << "the other 15 drawn";
    EXPECT_EQ(player->LastActionDate()->Value(), playerStamp) << "the player is never advanced";

    // Outside a skip the list is forgotten.
    WorldData::SetIsSkipping(false);
    ThinkNPC::BackgroundNPC();
    EXPECT_FALSE(ThinkNPC::SkipList());
}

TEST_F(SteppingTest, ThePrePassSendsGoalBoundBeingsStraightInOnlyToQuietGoalsOrWithPriority)
{
    auto quiet = Citizen("Quiet", A::area_port1);
    auto crowded = Citizen("Crowd", A::area_port1);
    auto staying = Citizen("Stay", A::area_port1);
    // Enough beings in the player's area that the draws of this call stay in the skip list.
    for (int32_t i = 0; i < 20; ++i) {
        Citizen("F" + std::to_string(i), A::area_port1);
    }
    ASSERT_TRUE(quiet->setActionData(A::area_castletown_1));
    ASSERT_TRUE(crowded->setActionData(A::area_marketstreet));
    for (int32_t i = 0; i < 21; ++i) {
        WorldData::AppendAreaTraffic(A::area_marketstreet);
    }
    ASSERT_GE(WorldData::GetAreaTraffic(A::area_marketstreet, false), 21);
    WorldData::SetIsSkipping(true);
    Info().Today()->Set(Today() + 1, 0);
    ThinkNPC::BackgroundNPC();
    EXPECT_EQ(quiet->NowArea(), A::area_castletown_1) << "fewer than 21 there: straight in";
    EXPECT_EQ(crowded->NowArea(), A::area_castlestreet) << "a crowded goal: one area along the way";
    EXPECT_NE(staying->NowArea(), A::area_castlestreet) << "no goal elsewhere: not moved by the pre-pass";
    if (ThinkNPC::SkipList()) {
        for (const auto& mob : *ThinkNPC::SkipList()) {
            EXPECT_NE(mob->AnimalId(), quiet->AnimalId()) << "sent away: out of the skip list";
            EXPECT_NE(mob->AnimalId(), crowded->AnimalId());
        }
    }
}

TEST_F(SteppingTest, ACrowdedAreaSendsAHiddenWandererHomeOncePerPartOfTheDayAndNeverByTheCatchUp)
{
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
    MoveTo(*man, A::area_marketstreet);

    EXPECT_FALSE(man->UpdateActionNPC(true));
    EXPECT_EQ(man->NowArea(), A::area_castletown_1_1_1F);
    EXPECT_EQ(man->OldArea(), A::area_castletown_1_1_1F);
    ASSERT_TRUE(man->Rescue8797());

    // Back in the crowd in the same part of the day: not again.
    MoveTo(*man, A::area_marketstreet);
    for (int32_t i = 0; i < 50; ++i) {
        WorldData::AppendAreaTraffic(A::area_marketstreet);
    }
    Info().Today()->Set(Today() + 1, 0);
    ASSERT_EQ(Today() / 4, *man->Rescue8797() / 4);
    man->UpdateActionNPC(true);
    EXPECT_NE(man->NowArea(), A::area_castletown_1_1_1F) << "once per part of the day";

    // The next part of the day: again.
    MoveTo(*man, A::area_marketstreet);
    Info().Today()->Set(Today() + 4, 0);
    EXPECT_FALSE(man->UpdateActionNPC(true));
    EXPECT_EQ(man->NowArea(), A::area_castletown_1_1_1F);
}

TEST_F(SteppingTest, ACitizenAtHomeThePlayerWalksToStays)
{
    WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    auto man = Person("Ash", M, 20, 7);
    MoveTo(*man, A::area_castletown_1_1_1F);
    ASSERT_TRUE(man->setActionData(A::area_marketstreet));
    player->setActionData(Code::Talk, man.get(), A::unknown);
    ASSERT_EQ(player->GetActionData()->TalkWho(), man->ManId());
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(man->UpdateActionNPC(true));
    }
    EXPECT_EQ(man->NowArea(), A::area_castletown_1_1_1F);
}

TEST_F(SteppingTest, AHiddenMoverWaitsFourStepsAfterLeavingThePlayersAreaAndHopsOnTheFifth)
{
    auto man = Citizen("Walker", A::area_castlestreet);
    ASSERT_TRUE(man->setActionData(A::area_castletown_1_1_1F));
    man->SetOldArea(A::area_port1);
    player->SetOldArea(A::area_port2);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(ActionData::HideMoverArea(man.get()));
        EXPECT_EQ(man->NowArea(), A::area_castlestreet) << "held back, step " << i;
    }
    EXPECT_TRUE(ActionData::HideMoverArea(man.get()));
    EXPECT_EQ(man->NowArea(), A::area_castletown_1) << "the fifth step hops";
    EXPECT_EQ(man->GetActionData()->PcWaitCount(), 0);
    EXPECT_EQ(man->GetActionData()->Result(), ActionData::ResultCode::Moving);
}

TEST_F(SteppingTest, AHiddenTalkMoverClosesInOnAPartnerInThePlayersAreaOnlyThroughOutdoorAreas)
{
    auto partner = Citizen("Par", A::area_port1);
    auto mover = Citizen("Mov", A::area_marketstreet);
    mover->setActionData(Code::Talk, partner.get(), A::unknown);
    ASSERT_EQ(mover->GetActionData()->TalkWho(), partner->ManId());
    EXPECT_TRUE(ActionData::HideMoverArea(mover.get()));
    const A now = mover->NowArea();
    EXPECT_TRUE(now == A::area_castlestreet || now == A::area_port2) << static_cast<int32_t>(now);
    EXPECT_FALSE(AreaData::IsInside(now));
    EXPECT_FALSE(AreaData::IsDungeon(now));

    // A partner out of view: straight into its area.
    MoveTo(*partner, A::area_castletown_1);
    MoveTo(*mover, A::area_marketstreet);
    EXPECT_TRUE(ActionData::HideMoverArea(mover.get()));
    EXPECT_EQ(mover->NowArea(), A::area_castletown_1);
}

TEST_F(SteppingTest, AWheatEventFarmerKeepsItsFarmTargetAndLeavesTheMarketForItsFarm)
{
    Info().Today()->Set(GameDate(202, 4, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    auto farmer = Citizen("Far", A::area_marketstreet);
    farmer->SetCompany(HumanData::Group::Farmer);
    ASSERT_TRUE(farmer->IsWheetEventFarmer());
    const A farm = ActionData::setFarmTableArea(farmer.get());
    ASSERT_NE(farm, A::unknown);

    ASSERT_TRUE(farmer->setActionData(A::area_farm3));
    const A keep = farm == A::area_farm3 ? A::area_farm1 : A::area_farm3;
    farmer->setActionData(keep);
    ActionData::HideMoverArea(farmer.get());
    EXPECT_EQ(farmer->GetActionData()->StoredTargetArea(), keep) << "a farm or ranch target is kept";
    EXPECT_NE(farmer->NowArea(), farm) << "it hops on toward its own target";

    MoveTo(*farmer, A::area_marketstreet);
    farmer->setActionData(A::area_fountainpark);
    ActionData::HideMoverArea(farmer.get());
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
    const Case cases[] = {{H::Morning, K::First, false, true},     {H::Morning, K::Second, false, false},
                          {H::Morning, K::Fourth, true, false},    {H::Afternoon, K::First, false, false},
                          {H::Afternoon, K::Fourth, false, false}, {H::Night, K::Fourth, false, false}};
    for (const Case& c : cases) {
        Info().Today()->Set(GameDate(202, 5, c.hour, c.koku).Value(), 0);
        EXPECT_EQ(ActionData::testFuture(H::Afternoon, K::First), c.afternoonFirst)
            << static_cast<int>(c.hour) << "/" << static_cast<int>(c.koku);
        EXPECT_EQ(ActionData::testFuture(H::Morning, K::Second), c.morningSecond)
            << static_cast<int>(c.hour) << "/" << static_cast<int>(c.koku);
        EXPECT_EQ(ActionData::testFuture(5, H::Afternoon, K::First), c.afternoonFirst);
        EXPECT_FALSE(ActionData::testFuture(6, H::Afternoon, K::First)) << "another day";
    }
}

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
    Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Evening, GameDate::Koku::Fourth).Value(), 0);
    EXPECT_TRUE(ActionData::TestPreference(dying.get(), false));
}

TEST_F(SteppingTest, ATravellerWithATalkPartnerIsNoPriorityBeingUnlessAnEarlierRuleHolds)
{
    Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Afternoon, GameDate::Koku::Second).Value(), 0);
    auto traveller = Citizen("Tra", A::area_castlestreet);
    traveller->SetCompany(HumanData::Group::Traveler);
    auto partner = Citizen("Par", A::area_castlestreet);
    traveller->setActionData(Code::Talk, partner.get(), A::unknown);
    ASSERT_NE(traveller->TalkWho(), 0u);
    EXPECT_FALSE(ActionData::TestPreference(traveller.get(), false));
    EXPECT_TRUE(ActionData::TestPreference(player.get(), false)) << "the player always";
    traveller->SetIsFastViewTalk(true);
    EXPECT_TRUE(ActionData::TestPreference(traveller.get(), false)) << "an earlier rule";
    traveller->SetIsHide(true);
    EXPECT_FALSE(ActionData::TestPreference(traveller.get(), false)) << "hidden";
}

// Fifty citizens live one day: at each period the catch-up, between periods the background calls
// of a time skip.
TEST_F(SteppingTest, FiftyCitizensSteppedThroughADayAllMoveAndAreCaughtUpAtEveryPeriod)
{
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
    for (int32_t period = 0; period < 16; ++period) {
        Info().Today()->Set(Today() + 1, 0);
        ThinkNPC::ExecuteNPC();
        for (const auto& man : people) {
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
            ++live[record->StoredTargetArea()];
        }
    }
    for (const A area : areas) {
        const int32_t reserved = WorldData::GetAreaTraffic(area, true) - WorldData::GetAreaTraffic(area, false);
        EXPECT_LE(reserved, live[area]) << static_cast<int>(area);
    }
}

// A shown citizen of the player's area: its actor counts as initialised without a model.
class InViewTest : public SteppingTest {
protected:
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
        engine::DeviceClock::UseSystem();
        SteppingTest::TearDown();
    }
};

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
        man->GetActionData()->SetFinish();
        AnimalData::RemainTimer walk;
        walk.goal = goal;
        man->SetRemainGoal(walk);
        ASSERT_FALSE(ActionData::TestPreference(man.get(), false));
        EXPECT_TRUE(ActionData::UpdateNPC(man.get()));
        const std::shared_ptr<ActionData>& record = man->GetActionData();
        EXPECT_EQ(record->Result(), ActionData::ResultCode::Pause);
        EXPECT_FALSE(man->RemainGoal().IsExist());
        const int32_t seconds = std::max(man->ActionWaitMin() * (seated ? 2 : 1), 1);
        engine::DeviceClock::Advance((seconds - 1) * engine::DeviceClock::TicksPerSecond);
        EXPECT_TRUE(record->IsPauseTimer()) << "seated " << seated;
        engine::DeviceClock::Advance(engine::DeviceClock::TicksPerSecond);
        EXPECT_FALSE(record->IsPauseTimer()) << "seated " << seated;
    }
}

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

    you->SetNowPoint(engine::Vector3(1.0f, 0.0f, 0.0f));
    you->BeginDateMarkChaser();
    EXPECT_TRUE(ActionData::CheckNearTalk(me.get()));
    EXPECT_EQ(me->GetActionData()->Action(), Code::None) << "the Talk ends";
    EXPECT_EQ(me->GetActionData()->OldActionCode(), Code::Talk);
    EXPECT_EQ(me->GetActionData()->TalkWho(), 0u);
    EXPECT_FALSE(me->IsAlreadyTalk(you.get(), false)) << "no conversation with a dated partner";
}

} // namespace
} // namespace kingdom::think_npc_test
