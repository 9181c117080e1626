// Tests of the silent runs of non-player parties: steps to the next event, battles by formula, stage clears and the end of a dungeon, premium areas, giving up and the player leaving, and whole runs through save and reload.
#include <gtest/gtest.h>

#include "battle/PartyTestKit.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterItem.h"
#include "master/MasterRewardLottery.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/Random.h"
#include "testing/RecordFileFixture.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::party_silent_dungeon_test {
namespace {

using PartyData = PartyManager::PartyData;
using PartyMember = PartyData::PartyMember;
using Event = DungeonData::Event;
using testing::AddDungeon;
using testing::AddStage;
using testing::PartyDungeon;

// Plays out the dungeon runs of parties nobody watches and checks where they end. The fixture
// registers one treasure item, one lottery row that yields it and two enemy groups, and each test
// adds its own dungeon and stage rows before a party enters. Parties are then driven either
// directly through PartyData, one step or battle at a time, or through PartyManager, whose
// SilentDungeon pass advances the registered parties. The outcome is read from three places: the
// member records of the party, the citizens themselves, and the registry's list of parties and of
// citizens waiting to return. Draws are random, so tests that depend on them seed the engine
// first.
constexpr uint32_t Treasure = 810;
constexpr uint32_t TreasureLottery = 5;
constexpr uint32_t EnemyGroup = 60;
constexpr uint32_t BossGroup = 61;

// Registers a group of one enemy: slot 1 holds enemy 1 and slots 2 to 9 hold 0. A rewardLottery of
// 0 is what the plain group is given, while the boss group points at the treasure lottery. The
// ASSERT ends only this helper on a bad row, not the test that called it.
void AddEnemyGroup(uint32_t id, uint32_t rewardLottery, uint32_t exp)
{
    engine::JsonValue row{{"id", std::to_string(id)},
                          {"reward_lottery_id", std::to_string(rewardLottery)},
                          {"exp", std::to_string(exp)},
                          {"date", ""}};
    for (int i = 1; i <= 9; ++i) {
        row["enemy_id_" + std::to_string(i)] = i == 1 ? "1" : "0";
    }
    std::optional<MasterEnemyGroup> group = MasterEnemyGroup::FromJson(row);
    ASSERT_TRUE(group);
    Master::AddEnemyGroupRecord(*group);
}

class SilentDungeonTest : public testing::PartyFixture {
protected:
    // The base SetUp has to come first because it reinitializes Master, which would drop rows
    // added before it. The date is rounded down to a multiple of 16, so a day count of 37 becomes
    // 32; the midnight test later adds 14 to the same base to reach the night.
    void SetUp() override
    {
        PartyFixture::SetUp();
        // The 2 explore points per unit enter the totals checked further down, where one treasure
        // and a clear bonus of 10 give (2 + 10) x 2 = 24.
        std::optional<MasterItem> item = MasterItem::FromJson(
            {{"item_id", std::to_string(Treasure)}, {"type", "Material"}, {"point_type", "Explore"}, {"point", "2"}});
        ASSERT_TRUE(item);
        Master::AddItemRecord(*item);
        // Three units per win match the party size of three, so an even split leaves one treasure
        // with each member.
        std::optional<MasterRewardLottery> reward = MasterRewardLottery::FromJson({{"id", "1"},
                                                                                    {"lottery_id", std::to_string(TreasureLottery)},
                                                                                    {"article_type", "Item"},
                                                                                    {"article_id", std::to_string(Treasure)},
                                                                                    {"num", "3"},
                                                                                    {"wait", "10"},
                                                                                    {"flag", "0"},
                                                                                    {"date", ""}});
        ASSERT_TRUE(reward);
        Master::AddRewardLotteryRecord(*reward);
        AddEnemyGroup(EnemyGroup, 0, 30);
        AddEnemyGroup(BossGroup, TreasureLottery, 30);
        // Day time: nobody gives up for the night.
        Info().Today()->Set(Today() / 16 * 16, 0.0f);
    }

    // A citizen in the area whose three parameters are all value.
    std::shared_ptr<HumanData> Member(const std::string& name, AreaName area, int32_t value)
    {
        auto man = Citizen(name, area);
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            AnimalData::Param p;
            p.Now = static_cast<uint16_t>(value);
            p.Max = 255;
            AnimalDataTestAccess::SetParam(*man, code, p);
        }
        return man;
    }

    // A departed party of three citizens with parameters of value.
    std::shared_ptr<PartyData> Party(AreaName area, int32_t value, const std::string& prefix = "M")
    {
        // The list is replaced on each call, so a test with two parties must copy members before
        // it creates the second one, as the wipe test and the save test do.
        members.clear();
        for (int i = 0; i < 3; ++i) {
            members.push_back(Member(prefix + std::to_string(i), area, value));
        }
        // The first member founds the party and the others join through him, all before Departure.
        // The checks are EXPECT and not ASSERT because this helper returns a value, and ASSERT
        // macros compile only in functions returning void.
        auto pd = Parties().CreateParty(area, members[0].get());
        EXPECT_NE(pd, nullptr);
        for (size_t i = 1; i < members.size(); ++i) {
            EXPECT_TRUE(Parties().AddParty(members[0].get(), members[i].get()));
        }
        EXPECT_TRUE(Parties().Departure(pd));
        return pd;
    }

    std::vector<std::shared_ptr<HumanData>> members;
};

// Traces a stage of 8 steps with a reward limit of 1: the first silent step jumps from 0 to the
// treasure at 3, the second from 3 to the end at 8 and on into stage 2. Enemies have no weight in
// the row, which leaves the treasure and blank steps to be drawn.
TEST_F(SilentDungeonTest, AStepGoesStraightToTheNextEventAndAfterTheLastOneToTheStagesEnd)
{
    AddDungeon(AreaName::dungeon_1_s, 9, 1);
    AddStage(9, 1,
             {{"step", "8"}, {"reward_wait", "30"}, {"reward_limit", "1"}, {"blank_wait", "70"},
              {"reward_lottery_id", std::to_string(TreasureLottery)}, {"next_stage_id", "2"}});
    AddStage(9, 2, {{"step", "4"}});
    // A draw that puts the treasure three steps ahead.
    std::shared_ptr<PartyData> pd;
    // Which step holds the treasure depends on the draw, so seeds are tried until the first event
    // is a reward at step 3. The seed is part of the name prefix, which keeps the citizens of
    // successive attempts apart.
    for (int32_t seed = 1; seed < 500; ++seed) {
        engine::Random::InitState(seed);
        pd = Party(AreaName::dungeon_1_s, 40, "S" + std::to_string(seed) + "_");
        if (pd->Data()->NextEvent() == Event::Reward && pd->Data()->NextEventStep() == 3) {
            break;
        }
        // The members of a rejected attempt leave their party before the next seed creates another
        // one.
        for (const auto& man : members) {
            pd->Exit(man->ManId());
        }
    }
    ASSERT_EQ(pd->Data()->NextEventStep(), 3);
    // False means that the party is still in the same stage; the call that clears it returns true.
    EXPECT_FALSE(pd->SilentStep());
    EXPECT_EQ(pd->Data()->Step(), 3);
    int32_t gathered = 0;
    for (const auto& man : members) {
        // A member without a share has no first reward to read, so his count is tested before the
        // list is indexed. The sum over the members must equal the 3 units of the lottery row,
        // however they were split.
        gathered += pd->FindMember(man->ManId())->RewardCount() > 0 ? (*pd->FindMember(man->ManId())->Rewards())[0].Num() : 0;
    }
    EXPECT_EQ(gathered, 3) << "the treasure is shared";
    // The reward limit is reached: nothing more waits before the stage's end.
    EXPECT_EQ(pd->Data()->NextEvent(), Event::None);
    // With no event left, the next stop is the stage's own step count, here 8.
    EXPECT_EQ(pd->Data()->NextEventStep(), 8);
    EXPECT_TRUE(pd->SilentStep()) << "the stage is cleared and the next one entered";
    EXPECT_EQ(pd->Data()->CurrentStageId(), 2u);
    EXPECT_EQ(pd->Data()->Step(), 0);
}

// Compares parties below and at the stage's exit rate of 60. Raising the parameters from 40 to 60
// moves both bounds down by 8: the largest loss from 18 to 10 and the smallest from 8 to 0.
TEST_F(SilentDungeonTest, ABattleCostsEachMemberHisShareOfTheGapToTheExitRate)
{
    AddDungeon(AreaName::dungeon_1_s, 9, 1);
    AddStage(9, 1, {{"step", "8"}, {"exit_rate", "60"}});
    struct Case {
        int32_t value;
        int32_t most;  // the largest loss
        int32_t least; // the smallest loss
    };
    for (const Case c : {Case{40, 18, 8}, Case{60, 10, 0}}) {
        SCOPED_TRACE(c.value);
        engine::Random::InitState(c.value);
        auto pd = Party(AreaName::dungeon_1_s, c.value, "B" + std::to_string(c.value) + "_");
        // The loss is random within its bounds, so 40 battles are fought to sample the range. Hit
        // points are refilled before each one; otherwise losses would add up and the difference
        // from the maximum would no longer be the cost of a single battle.
        for (int round = 0; round < 40; ++round) {
            for (const auto& man : members) {
                PartyMember& pm = *pd->FindMember(man->ManId());
                pm.SetNowHP(pm.MaxHP());
            }
            ASSERT_TRUE(pd->SilentBattle(EnemyGroup));
            for (const auto& man : members) {
                const PartyMember& pm = *pd->FindMember(man->ManId());
                const int32_t loss = pm.MaxHP() - pm.NowHP();
                EXPECT_GE(loss, c.least);
                EXPECT_LE(loss, c.most);
            }
        }
        // Experience is read after all the rounds, and only for the first member. It comes from
        // the 30 points of the enemy group's row.
        EXPECT_GT(pd->FindMember(members[0]->ManId())->GetRewardExp(1), 0) << "the survivors gain experience";
    }
}

TEST_F(SilentDungeonTest, AWipedPartyAndAFinishedDungeonLeaveTheRegistryInTheSamePass)
{
    // Party A meets a boss it cannot survive; party B clears the last stage.
    AddDungeon(AreaName::dungeon_1_s, 9, 1);
    // An exit rate of 300 against parameters of 40, together with the 10 hit points set below,
    // makes the boss at the only step fatal.
    AddStage(9, 1, {{"step", "1"}, {"boss_group_id", std::to_string(BossGroup)}, {"exit_rate", "300"}});
    AddDungeon(AreaName::dungeon_1_m, 10, 1);
    AddStage(10, 1, {{"step", "1"}, {"clear_point", "10"}});
    engine::Random::InitState(7);
    auto wiped = Party(AreaName::dungeon_1_s, 40, "A");
    // Creating party B refills members, so the citizens of party A are copied here for the checks
    // at the end.
    const std::vector<std::shared_ptr<HumanData>> lost = members;
    // The doomed party is given treasure beforehand, so that the empty bags afterwards show a loss
    // and not merely that nothing was found.
    wiped->AddReward(ArticleType::Item, Treasure, 3, RewardData::TreasureTypes::Normal);
    for (const auto& man : lost) {
        wiped->FindMember(man->ManId())->SetNowHP(10);
    }
    auto done = Party(AreaName::dungeon_1_m, 40, "B");
    done->AddReward(ArticleType::Item, Treasure, 3, RewardData::TreasureTypes::Normal);
    // Totals are taken before the pass because the test checks the gain, not the absolute value.
    std::vector<int32_t> pointsBefore;
    for (const auto& man : members) {
        pointsBefore.push_back(man->ExplorePointTotal());
    }

    // One call covers both endings. The held PartyData pointers keep the two parties readable
    // after the registry has let them go.
    Parties().SilentDungeon();
    EXPECT_TRUE(Parties().ListPartys().empty());
    for (const auto& man : lost) {
        EXPECT_TRUE(wiped->FindMember(man->ManId())->IsDead());
        EXPECT_FALSE(man->BagItems() && man->BagItems()->contains(Treasure)) << "the dead lose their rewards";
        EXPECT_TRUE(Parties().IsWaitReturns(man->ManId()));
    }
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_TRUE(done->FindMember(members[i]->ManId())->IsExit());
        EXPECT_EQ(members[i]->BagItems()->at(Treasure), 1);
        // The treasure's 2 points and the run's 10, each counted twice for a non-player citizen.
        EXPECT_EQ(members[i]->ExplorePointTotal() - pointsBefore[i], 24);
    }
}

TEST_F(SilentDungeonTest, APremiumAreaPartyDissolvesAtItsFirstStep)
{
    ASSERT_TRUE(AreaData::IsPremiumArea(AreaName::dungeon_challenge1));
    AddDungeon(AreaName::dungeon_challenge1, 11, 1);
    AddStage(11, 1, {{"step", "5"}});
    auto pd = Party(AreaName::dungeon_challenge1, 40);
    // These checks pin down the state before the pass: a full party, still exploring and standing
    // in the area. Without them the empty registry below could come from a party that never set
    // out.
    ASSERT_EQ(pd->PartyResult(), PartyData::Result::Explore);
    ASSERT_EQ(pd->ActiveMemberCount(), 3);
    ASSERT_TRUE(members[0]->IsDungeon());
    ASSERT_EQ(members[0]->NowArea(), AreaName::dungeon_challenge1);
    Parties().SilentDungeon();
    EXPECT_TRUE(Parties().ListPartys().empty());
    for (const auto& man : members) {
        // The members end as dead rather than as having exited, yet they are still put among those
        // waiting to return.
        EXPECT_TRUE(pd->FindMember(man->ManId())->IsDead());
        EXPECT_TRUE(Parties().IsWaitReturns(man->ManId()));
    }
}

// Runs the same scene in two areas. In the event dungeon the player's exit takes Bo and Cy out as
// well and finishes the party; in the ordinary one they stay and enter stage 2, which is why stage
// 1 needs a next stage.
TEST_F(SilentDungeonTest, ThePlayerLeavingAnEventDungeonTakesEveryoneAnOrdinaryOneGoesOn)
{
    for (const AreaName area : {AreaName::dungeon_event_1, AreaName::dungeon_1_s}) {
        SCOPED_TRACE(EnumUtility::GetName(area));
        const bool isEvent = area == AreaName::dungeon_event_1;
        ASSERT_EQ(AreaData::IsEventDungeon(area), isEvent);
        AddDungeon(area, 12, 1);
        AddStage(12, 1, {{"step", "5"}, {"next_stage_id", "2"}});
        AddStage(12, 2, {{"step", "5"}});
        auto player = Member("Pat", area, 40);
        // The player id is set before the party is created, and the check after Departure confirms
        // that the party counts as the player's.
        HumanData::SetPlayerId(player->ManId());
        player->SetDungeonFlag(true);
        auto pd = Parties().CreateParty(area, player.get());
        auto bo = Member("Bo", area, 40);
        auto cy = Member("Cy", area, 40);
        Parties().AddParty(player.get(), bo.get());
        Parties().AddParty(player.get(), cy.get());
        Parties().Departure(pd);
        ASSERT_TRUE(pd->IsPlayersParty());

        Parties().ExitPlayer();
        EXPECT_TRUE(pd->FindMember(player->ManId())->IsExit());
        EXPECT_EQ(pd->FindMember(bo->ManId())->IsExit(), isEvent);
        EXPECT_EQ(pd->FindMember(cy->ManId())->IsExit(), isEvent);
        EXPECT_EQ(pd->IsFinished(), isEvent);
        if (!isEvent) {
            EXPECT_EQ(pd->Data()->CurrentStageId(), 2u) << "the others move on to the next stage";
        }
        Parties().CleanPartys();
    }
}

TEST_F(SilentDungeonTest, AMemberAtMidnightGivesUpAtTheStageChoice)
{
    AddDungeon(AreaName::dungeon_1_s, 9, 1);
    AddStage(9, 1, {{"step", "5"}, {"next_stage_id", "2"}});
    AddStage(9, 2, {{"step", "5"}});
    auto pd = Party(AreaName::dungeon_1_s, 40);
    // The empty optional, meaning that nobody left, converts to false. This call has to come
    // before the clock is moved, as it is the daytime half of the comparison.
    EXPECT_FALSE(pd->ThinkNextStageForNPC(true, false)) << "nobody leaves by day at full strength";
    // Slot 14 of the 16 in a day: with a day base of 32 the date becomes 46. Only the clock
    // changes between the two calls.
    Info().Today()->Set(Today() / 16 * 16 + 3 * 4 + 2, 0.0f);
    const std::optional<std::vector<uint32_t>> left = pd->ThinkNextStageForNPC(true, false);
    ASSERT_TRUE(left);
    // The returned list has one entry for each member who left; with all three gone the party is
    // finished.
    EXPECT_EQ(left->size(), 3u);
    EXPECT_TRUE(pd->IsFinished());
}

TEST_F(SilentDungeonTest, TheRetireRateOfThePlayersKinIsThirtyLower)
{
    constexpr uint32_t FamilyId = 900;
    auto player = testing::AddKingdomCitizen("Pat", 40, ProfileData::SexCode::Male, FamilyId);
    auto son = testing::AddKingdomCitizen("Tim", 20, ProfileData::SexCode::Male, FamilyId);
    auto friendly = Member("Bo", PartyDungeon, 40);
    WorldData::ListFamilys().push_back(MakeFamily(FamilyId, "Oak", player->ManId(), 0, {son->ManId()}));
    HumanData::SetPlayerId(player->ManId());
    // AddKingdomCitizen does not place anyone in the dungeon, unlike the fixture's Member helper,
    // so father and son are moved there by hand.
    for (const auto& man : {player, son}) {
        MoveTo(*man, PartyDungeon);
    }
    auto pd = Parties().CreateParty(PartyDungeon, player.get());
    Parties().AddParty(player.get(), son.get());
    Parties().AddParty(player.get(), friendly.get());
    pd->ChangeStage(1);
    // Son and friend get the same personality, parameters and share of hit points, so the family
    // tie is what separates their two rates.
    for (const auto& man : {son, friendly}) {
        // The personality gives up at 28 - 2 x 3 - 4 x 3 = 10.
        HumanDataTestAccess::personality(*man) = std::make_shared<PersonalityData>(
            PersonalityData::Rank::VeryHigh, PersonalityData::Rank::Low, PersonalityData::Rank::VeryHigh);
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            AnimalData::Param p;
            p.Now = 40;
            p.Max = 255;
            AnimalDataTestAccess::SetParam(*man, code, p);
        }
        PartyMember& pm = *pd->FindMember(man->ManId());
        // The added 1 makes up for the integer division. With a maximum of 155, 30 percent is 46.5
        // and truncates to 46, which is below 30 percent; 47 is just above it. The rate is updated
        // afterwards because it is worked out from this percentage.
        pm.SetNowHP(pm.MaxHP() * 30 / 100 + 1);
        ASSERT_EQ(pm.NowHPPersent(), 30);
        pm.UpdateRetireRate(false);
    }
    // (50 - 30) / (50 - 10) x 100 = 50.
    EXPECT_EQ(pd->FindMember(friendly->ManId())->RetireRate(), 50);
    // The friend's 50 less the 30 for kin.
    EXPECT_EQ(pd->FindMember(son->ManId())->RetireRate(), 20);
}

// Two non-player parties explore a two-stage dungeon to its end out of view, saved and read back
// between passes.
TEST_F(SilentDungeonTest, TwoPartiesExploreToTheEndThroughSaveAndReload)
{
    AddDungeon(AreaName::dungeon_1_s, 9, 1);
    AddStage(9, 1,
             {{"step", "6"}, {"next_stage_id", "2"}, {"enemy_wait", "20"}, {"reward_wait", "20"}, {"blank_wait", "60"},
              {"enemy_lottery_id", "0"}, {"reward_lottery_id", std::to_string(TreasureLottery)}, {"clear_point", "5"}});
    // The boss of the last stage uses the group without a reward lottery.
    AddStage(9, 2, {{"step", "4"}, {"boss_group_id", std::to_string(EnemyGroup)}, {"clear_point", "7"}});
    engine::Random::InitState(21);
    Party(AreaName::dungeon_1_s, 120, "P");
    std::vector<std::shared_ptr<HumanData>> everyone = members;
    Party(AreaName::dungeon_1_s, 120, "Q");
    everyone.insert(everyone.end(), members.begin(), members.end());
    ASSERT_EQ(Parties().ListPartys().size(), 2u);

    int32_t passes = 0;
    // The limit of 200 turns a party that never finishes into a failed check instead of an endless
    // loop.
    while (!Parties().ListPartys().empty() && passes < 200) {
        Parties().SilentDungeon();
        ++passes;
        const std::vector<uint8_t> saved = SavedRecord(Parties());
        SaveManagerTestAccess::OpenRead(saved);
        std::shared_ptr<PartyManager> loaded = PartyManager::Load5792();
        ASSERT_TRUE(SaveManager::Dispose());
        // Saving the loaded registry again must give the same bytes, which catches a field that is
        // written but not restored.
        ASSERT_EQ(SavedRecord(*loaded), saved);
        // The next pass runs on the loaded copy, so the whole exploration depends on what the
        // record keeps. The final, empty registry goes through the same round trip, hence the
        // waiting list checked below has also been read back from a save.
        WorldData::SetDungeonPartys(loaded);
    }
    EXPECT_TRUE(Parties().ListPartys().empty()) << "after " << passes << " passes";
    EXPECT_GE(passes, 3);
    for (const auto& man : everyone) {
        // Both stages' clear points, counted twice.
        EXPECT_GE(man->ExplorePointTotal(), 24) << *man->Name();
        EXPECT_EQ(Parties().Find(man->ManId()), nullptr);
        EXPECT_TRUE(Parties().IsWaitReturns(man->ManId()));
    }
}

} // namespace
} // namespace kingdom::party_silent_dungeon_test
