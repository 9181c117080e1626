// A seeded day of the kingdom's social life out of view: two citizens meet and talk, a couple forms at the start of a day, and a team of three walks to its dungeon and founds a party there.
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "battle/PartyManager.h"
#include "behaviour/ActionData.h"
#include "behaviour/ThinkNPC.h"
#include "core/resources/ResourceLoad.h"
#include "master/Master.h"
#include "master/MasterRequest.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Json.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "talk/TalkData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/DailyAngel.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::talk_day_scenario_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;

// The shipped area and route tables, the player in the port, one talk line that raises both
// impressions, a party registry and dungeon_1 open.
class TalkDayScenario : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-talkday-XXXXXX").string();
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
        TalkData::ResetClassState();
        std::vector<TalkData::msgData> lines{TalkData::msgData(),
                                             TalkData::msgData::Parse("{ 1, 1, {0}, { }, 1, \"\", 0, 44, 0, \"line\", \"\" },")};
        TalkData::SetTables(std::move(lines), {1}, {});
        Master::Initialize();
        const engine::JsonValue rows = {{"1",
                                         {{"id", "1"}, {"area", "dungeon_1"}, {"name", "River Grotto"},
                                          {"stage_num", "2"}, {"first_stage_id", "1"}, {"license", "All"},
                                          {"beg_date", ""}, {"end_date", ""}, {"date", "2024-01-01 00:00:00"}}}};
        ASSERT_EQ(MasterRequest::ApplyRows(Master::Type::Dungeon, rows), 1);
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        engine::Random::InitState(20240611);
        SetClock(Hour::Morning, GameDate::Koku::First);
        player = Grown("Pia", F);
        Info().SetPlayerId(player->ManId());
        MoveTo(*player, A::area_port1);
    }
    void TearDown() override
    {
        WorldData::SetDungeonPartys(nullptr);
        TalkData::ResetClassState();
        ThinkNPC::ResetClassState();
        ActionData::ResetClassState();
        Master::Initialize();
        AreaData::Reset();
        LinkAreaData::Reset();
        testing::KinTree::TearDown();
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
    }

    void SetClock(Hour hour, GameDate::Koku koku) { Info().Today()->Set(GameDate(202, 5, hour, koku).Value(), 0); }

    // A grown citizen of the people in a home of its own.
    std::shared_ptr<HumanData> Grown(const std::string& name, Sex sex)
    {
        auto man = Person(name, sex, 10, nextFamily);
        House(nextFamily++, Id(man));
        man->SetCompany(HumanData::Group::People);
        HumanDataTestAccess::life(*man) = 300;
        return man;
    }

    // One step of each hidden citizen, then the clock moves on by a period every fourth round.
    void Step(const std::vector<std::shared_ptr<HumanData>>& people, int32_t round)
    {
        for (const auto& man : people) {
            man->UpdateActionNPC(true);
        }
        if (round % 4 == 3) {
            Info().Today()->Set(Today() + 1, 0);
        }
    }

    std::filesystem::path dataFolder;
    std::optional<engine::Runtime> runtime;
    std::shared_ptr<HumanData> player;
    uint32_t nextFamily = 1;
};

TEST_F(TalkDayScenario, CitizensMeetPairAndSetOffForTheirDungeon)
{
    // Two strangers out of view: one walks up to the other and they talk silently.
    auto ann = Grown("Ann", F);
    auto bob = Grown("Bob", M);
    MoveTo(*ann, A::area_fountainpark);
    MoveTo(*bob, A::area_marketstreet);
    ASSERT_TRUE(ann->StartTalkMove(bob.get()));
    for (int32_t round = 0; round < 24 && ann->TalkWho() != 0; ++round) {
        Step({ann}, round);
    }
    EXPECT_EQ(ann->TalkWho(), 0u) << "the talk was held";
    EXPECT_EQ(ann->NowArea(), bob->NowArea());
    EXPECT_GT(ann->ImpressionYou(bob.get()), 0);
    EXPECT_GT(bob->ImpressionYou(ann.get()), 0);
    EXPECT_TRUE(ann->IsAlreadyTalk(bob.get(), false));
    EXPECT_TRUE(bob->IsAlreadyTalk(ann.get(), false));
    // Coming home renews her talk with him (the only other citizen she may meet).
    ASSERT_FALSE(ann->TestHome(ann->NowArea()));
    ann->SetNowArea(ann->HomeArea());
    EXPECT_FALSE(ann->FindFriend(bob->ManId()).IsAlreadyTalk());
    EXPECT_TRUE(bob->FindFriend(ann->ManId()).IsAlreadyTalk());

    // The start of a day pairs two singles as lovers.
    DailyAngel angel;
    angel.census(Info().Today()->AddDay(1));
    ASSERT_TRUE(angel.makeCouple(ProfileData::AgeAdult + 3));
    EXPECT_EQ(ann->GetLover(), bob);
    EXPECT_EQ(bob->GetLover(), ann);
    EXPECT_EQ(ann->FindFriendRank(bob->ManId()), FriendRank::FreshLover);
    EXPECT_EQ(bob->FindFriendRank(ann->ManId()), FriendRank::FreshLover);

    // A team of three agrees on dungeon_1, walks there and founds its party.
    SetClock(Hour::Morning, GameDate::Koku::First);
    auto lead = Grown("Lead", M);
    auto one = Grown("One", M);
    auto two = Grown("Two", F);
    const std::vector<std::shared_ptr<HumanData>> team{lead, one, two};
    for (const auto& man : team) {
        MoveTo(*man, A::area_fountainpark);
    }
    ASSERT_TRUE(lead->JoinDungeonMember(one.get(), false));
    ASSERT_TRUE(lead->JoinDungeonMember(two.get(), false));
    lead->SetTogetherDungeon(A::dungeon_1);
    for (const auto& man : team) {
        ASSERT_TRUE(man->GoTogetherDungeon()) << *man->Name();
    }
    const std::shared_ptr<PartyManager>& partys = WorldData::DungeonPartys();
    std::shared_ptr<PartyManager::PartyData> party;
    for (int32_t round = 0; round < 40; ++round) {
        Step(team, round);
        party = partys->Find(lead->ManId());
        if (party && party->MembersCount() == 3) {
            break;
        }
    }
    ASSERT_TRUE(party) << "the leader founded no party";
    EXPECT_EQ(party->MembersCount(), 3);
    EXPECT_EQ(party->Leader(), lead.get());
    for (const auto& man : team) {
        EXPECT_EQ(man->NowArea(), A::dungeon_1) << *man->Name();
        EXPECT_EQ(partys->Find(man->ManId()), party) << *man->Name();
    }
}

} // namespace
} // namespace kingdom::talk_day_scenario_test
