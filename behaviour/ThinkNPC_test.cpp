// Tests of the stepping: the catch-up at a period, the background advance while time is skipped with its pre-pass, the rescue home and the hidden movers' hops.
#include "behaviour/ThinkNPC.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "behaviour/ActionData.h"
#include "core/resources/ResourceLoad.h"
#include "people/MofuData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "people/BloodDataTestTree.h"
#include "world/AreaData.h"
#include "world/LinkAreaData.h"

namespace kingdom {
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

} // namespace
} // namespace kingdom
