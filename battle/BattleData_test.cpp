// Tests of the battle model: fighters and their marks, the enemy advance, escapes and the HP fractions, turns, rewards and the "ws_battle" record.
#include "battle/BattleData.h"

#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/MatchData.h"
#include "master/MasterRewardLottery.h"

namespace kingdom::battle_data_test {
namespace {

using Location = BattleData::Location;

// Fixture for the battle model tests. The world, fighters and battles come from the inherited kit:
// a test makes a battle with NewBattle, puts creatures into it with Join, then reads the state
// back from the battle, its fighters or WorldData. L turns a Location into the plain number that
// Join takes and GetLocation returns.
class BattleDataTest : public testing::BattleTest {
protected:
    static int32_t L(Location l) { return static_cast<int32_t>(l); }
};

TEST_F(BattleDataTest, AddMemberReturnsTheExistingFighterAndRefusesNoPlace)
{
    auto battle = NewBattle();
    auto knight = Knight("K");
    auto first = Join(*battle, *knight, L(Location::AllyCenter));
    ASSERT_TRUE(first);
    EXPECT_TRUE(knight->IsBattleMember());
    // Joining again with another place and another HP value must hand back the very same fighter,
    // still at its first place.
    EXPECT_EQ(Join(*battle, *knight, L(Location::AllyLeft), 5), first);
    EXPECT_EQ(first->GetLocation(), L(Location::AllyCenter)) << "the second call changes nothing";
    EXPECT_EQ(battle->MembersCount(), 1);
    // Limit is not a place on the field, so no fighter is made and null comes back.
    EXPECT_EQ(Join(*battle, *Knight("Fourth"), L(Location::Limit)), nullptr);
    // Place 0 is valid, so it is the creature id 0 that causes this refusal.
    EXPECT_EQ(battle->AddMember(0, 1, 1, 0, 0, 1, 1, 1, 0), nullptr);
    EXPECT_EQ(battle->AddMember(nullptr, 3), nullptr);
    // The world must find the battle from the creature's id alone.
    EXPECT_EQ(WorldData::ScanBattleByAnimalID(knight->AnimalId()), battle);
}

TEST_F(BattleDataTest, RemovingAMonsterTakesItOutOfTheWorld)
{
    auto battle = NewBattle();
    auto knight = Knight("K");
    auto mob = Monster();
    Join(*battle, *knight, 0);
    Join(*battle, *mob, 4);
    // An id that is not in the battle is ignored, and both fighters stay.
    battle->RemoveMember(999);
    EXPECT_EQ(battle->MembersCount(), 2);
    battle->RemoveMember(mob->AnimalId());
    EXPECT_EQ(WorldData::FindAnimal(mob->AnimalId()), nullptr);
    EXPECT_FALSE(mob->IsBattleMember());
    // Fighters refer to each other by plain pointers, so an entry left for the removed monster
    // would dangle.
    EXPECT_TRUE(battle->FindMember(knight->AnimalId())->ComboTargets().empty()) << "no link to the gone fighter";
    EXPECT_TRUE(WorldData::RemoveBattle(battle->BattleId()));
    EXPECT_FALSE(knight->IsBattleMember());
    EXPECT_NE(WorldData::FindAnimal(knight->AnimalId()), nullptr) << "a citizen stays in the world";
    // The battle is already gone, so removing it a second time reports false, as does the id 0.
    EXPECT_FALSE(WorldData::RemoveBattle(battle->BattleId()));
    EXPECT_FALSE(WorldData::RemoveBattle(0));
}

TEST_F(BattleDataTest, CleanMembersDropsFightersWhoseCreatureIsGone)
{
    auto battle = NewBattle();
    auto knight = Knight("K");
    auto mob = Monster();
    Join(*battle, *knight, 0);
    Join(*battle, *mob, 4);
    // Taking the creature straight out of the world leaves its fighter record behind in the
    // battle. CleanMembers has to notice that and drop the record.
    WorldData::RemoveAnimal(mob);
    battle->CleanMembers();
    EXPECT_EQ(battle->MembersCount(), 1);
    EXPECT_EQ(battle->EnemyCount(), 0);
}

TEST_F(BattleDataTest, EnemiesAdvanceRowByRow)
{
    struct Case {
        std::vector<int32_t> before;
        std::vector<int32_t> after;
        bool moved;
    };
    // Enemy rows are 3 to 5 in front, 6 to 8 in the middle and 9 to 11 at the back, so one row
    // forward is minus 3. A lone enemy at 10 goes to 7 and then to 4 in a single update.
    const std::vector<Case> cases{
        {{7, 10}, {4, 10}, true},  // front empty: only the middle row moves
        {{10}, {4}, true},         // middle and front empty: the back moves two rows
        {{3, 10}, {3, 7}, true},   // middle empty, front held: the back moves one row
        {{3, 7, 10}, {3, 7, 10}, false},
    };
    for (const Case& c : cases) {
        // Each case needs a world without the fighters of the case before it, so the world is
        // emptied and the kit's setup is run again.
        WorldData::Reset();
        BattleTest::SetUp();
        auto battle = NewBattle();
        Join(*battle, *Knight("K"), 0);
        std::vector<std::shared_ptr<BattleMember>> enemies;
        for (int32_t l : c.before) {
            // The enemies are kept in the order of the before list, so index i also finds the
            // expected place in the after list.
            enemies.push_back(Join(*battle, *Monster(), l));
        }
        EXPECT_EQ(battle->UpdateEnemyLocation(), c.moved);
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->GetLocation(), c.after[i]) << "case starting at " << c.before[i];
        }
    }
}

TEST_F(BattleDataTest, EscapedMonstersCountAsEnemiesButNotInTheFractions)
{
    auto battle = NewBattle();
    // The last argument is the fighter's maximum HP, which the fractions below are measured
    // against.
    auto ally = Join(*battle, *Knight("K"), 0, 200);
    auto stays = Join(*battle, *Monster(), 3, 100);
    auto runs = Join(*battle, *Monster(), 4, 100);
    ally->SetNowHP(100);
    stays->SetNowHP(50);
    runs->SetNowHP(0);
    EXPECT_FLOAT_EQ(battle->AllyTotalHPPersent(), 0.5f);
    // Only the enemy with 50 of 100 HP counts, giving 0.5. With the one at 0 HP included it would
    // be 50 of 200, or 0.25.
    EXPECT_FLOAT_EQ(battle->EnemyTotalHPPersent(), 0.5f) << "only the living count";
    EXPECT_EQ(battle->EnemyCount(), 2);
    // With no living enemy left the fraction must be a plain 0 and the battle counts as won, while
    // the ally still has HP.
    stays->SetNowHP(0);
    EXPECT_FLOAT_EQ(battle->EnemyTotalHPPersent(), 0.0f);
    EXPECT_TRUE(battle->IsWin());
    EXPECT_FALSE(battle->IsLose());
}

TEST_F(BattleDataTest, TurnsAreLimitedForContestsOnly)
{
    auto match = NewBattle(MatchData::Group::KnightT);
    EXPECT_EQ(match->LimitTurn(), 6);
    // NextTurn reports whether the new turn is still within the limit, so the first six calls
    // succeed and the seventh fails.
    for (int t = 1; t <= 6; ++t) {
        EXPECT_TRUE(match->NextTurn()) << t;
    }
    EXPECT_FALSE(match->NextTurn()) << "turn 7";
    // These groups report a limit of 0, which stands for no turn limit.
    for (auto g : {MatchData::Group::Monster, MatchData::Group::Mofu, MatchData::Group::DungeonBoss,
                   MatchData::Group::VsDragon}) {
        EXPECT_EQ(NewBattle(g)->LimitTurn(), 0);
    }
    EXPECT_EQ(NewBattle(MatchData::Group::EventPvp)->LimitTurn(), 6);
}

class BattleRewardTest : public BattleDataTest {
protected:
    // Adds one lottery row that gives two of the item. The row id is built from both numbers, for
    // example lottery 5 and article 700 give 750, so the rows used in these tests do not share an
    // id.
    void AddReward(uint32_t lottery, uint32_t articleId)
    {
        auto row = MasterRewardLottery::FromJson({{"id", std::to_string(lottery * 10 + articleId)},
                                                  {"lottery_id", std::to_string(lottery)},
                                                  {"article_type", "Item"},
                                                  {"article_id", std::to_string(articleId)},
                                                  {"num", "2"},
                                                  {"wait", "1"}});
        ASSERT_TRUE(row);
        Master::AddRewardLotteryRecord(*row);
    }
};

TEST_F(BattleRewardTest, AWinAfterEveryEnemyFledGivesNoReward)
{
    AddReward(5, 700);
    auto battle = NewBattle();
    Join(*battle, *Knight("K"), 0);
    auto mob = Join(*battle, *Monster(), 4);
    // Lottery 5 has a single row, so the draw can only give article 700 and the test does not
    // depend on chance.
    battle->SetReward(5, nullptr, 0);
    ASSERT_TRUE(battle->IsExistReward());
    EXPECT_EQ(battle->TreasureType(), RewardData::TreasureTypes::Monster);
    // The reward is already drawn but is held back until the result is a win.
    EXPECT_FALSE(battle->GetRewardData()) << "not won yet";
    mob->SetNowHP(0);
    battle->SetCurrentResult(BattleData::Result::Win);
    ASSERT_TRUE(battle->GetRewardData());
    EXPECT_EQ(battle->GetRewardData()->Id(), 700u);

    auto fled = NewBattle();
    Join(*fled, *Knight("K2"), 0);
    auto runner = Join(*fled, *Monster({10}), 4);
    fled->SetReward(5, nullptr, 0);
    testing::StandInScreen screen;
    runner->PrepareCombo(true);
    ASSERT_EQ(runner->ComboCount(), 1);
    // Playing the runner's one combo step makes it flee. Its HP is then 0, yet it is still counted
    // as an enemy.
    ASSERT_TRUE(screen.PlayCombo(*runner));
    EXPECT_TRUE(runner->IsEscape());
    EXPECT_EQ(runner->NowHP(), 0);
    EXPECT_EQ(fled->EnemyCount(), 1);
    EXPECT_TRUE(fled->IsEscapeAllEnemy());
    // The result is the same win as in the first battle, so the withheld reward comes only from
    // every enemy having fled.
    fled->SetCurrentResult(BattleData::Result::Win);
    EXPECT_FALSE(fled->GetRewardData());
}

TEST_F(BattleRewardTest, RetriesAreDrawnAsImuTreasure)
{
    auto battle = NewBattle();
    // Lottery 0 means no reward, even with three retries allowed.
    battle->SetReward(0, nullptr, 3);
    EXPECT_FALSE(battle->IsExistReward());
    battle->SetReward(77, nullptr, 2);
    EXPECT_FALSE(battle->IsExistReward()) << "a lottery without rows misses every draw";
    // The row with article 0 acts as a miss and the one with article 800 as the prize, both with
    // the same wait value.
    AddReward(6, 0);
    AddReward(6, 800);
    int imu = 0;
    // The draw is random, so forty battles are tried and a single Imu treasure among them is
    // enough.
    for (int i = 0; i < 40; ++i) {
        auto b = NewBattle();
        b->SetReward(6, nullptr, 2);
        if (b->IsExistReward() && b->TreasureType() == RewardData::TreasureTypes::Imu) {
            ++imu;
        }
    }
    EXPECT_GT(imu, 0) << "a miss on the first draw is retried";
}

TEST_F(BattleDataTest, MusicFollowsTheGroup)
{
    EXPECT_EQ(NewBattle(MatchData::Group::KnightT)->BGMName(), "bgm_match");
    EXPECT_EQ(NewBattle(MatchData::Group::DDCup)->BGMName(), "bgm_ddmatch");
    EXPECT_EQ(NewBattle(MatchData::Group::Pre3DungeonBoss)->BGMName(), "bgm_pre3bossbattle");
    // Mofu has no track of its own and gets the ordinary battle music.
    EXPECT_EQ(NewBattle(MatchData::Group::Mofu)->BGMName(), "bgm_battle");
}

TEST_F(BattleDataTest, TheRecordRoundTripsByteForByte)
{
    auto battle = NewBattle(MatchData::Group::KnightT);
    auto a = Join(*battle, *Knight("A", {1, 3}), 0, 150, 3, 10);
    Join(*battle, *Knight("B"), 4, 90);
    // A combo step, some experience and a started turn are set first, so the record carries more
    // than default values.
    a->AddCombo(SkillData(1, SkillSlot::Skill_1, 0));
    a->SetParamExp(AnimalData::ParamCode::Strength, 12);
    battle->NextTurn();
    SaveManagerTestAccess::OpenWrite();
    battle->Save5792();
    // The bytes are copied, since the manager is opened again below for reading and for the second
    // writing.
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    SaveManagerTestAccess::OpenRead(bytes);
    auto back = BattleData::Load5792();
    SaveManager::Reset();
    ASSERT_TRUE(back);
    // Loading must not mark the battles as changed.
    EXPECT_FALSE(BattleData::IsChanged());
    SaveManagerTestAccess::OpenWrite();
    back->Save5792();
    // Writing the loaded battle again must give the same bytes, which exposes a field that is lost
    // or read in the wrong order.
    EXPECT_EQ(SaveManagerTestAccess::Written(), bytes);
    SaveManager::Reset();
    // Equal bytes alone would not show that the values were written at all, so a few are checked
    // directly.
    EXPECT_EQ(back->Members()[0]->ComboCount(), 1);
    EXPECT_EQ(back->Members()[0]->GetParamExp(AnimalData::ParamCode::Strength), 12);
    EXPECT_EQ(back->Turn(), 1);
}

TEST_F(BattleDataTest, ABattleWithoutPointsWritesOneZeroByte)
{
    auto battle = WorldData::CreateBattle(MatchData::Group::Monster, AreaName::area_port1, std::nullopt);
    SaveManagerTestAccess::OpenWrite();
    battle->Save5792();
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    // id, group, result, turn, area, no reward, no fighters, no points.
    ASSERT_EQ(bytes.size(), 4u + 1 + 1 + 4 + 2 + 1 + 2 + 1);
    // The record is 16 bytes long, and its last byte is the zero that stands for the absent
    // points.
    EXPECT_EQ(bytes.back(), 0);
}

TEST_F(BattleDataTest, TheWorldFileHoldsEveryBattle)
{
    auto one = NewBattle();
    Join(*one, *Knight("A"), 0);
    Join(*one, *Monster(), 5);
    // The returned battle can be ignored because the world keeps it. It has no fighters, which
    // covers an empty battle in the same file.
    NewBattle(MatchData::Group::ChooseT);
    SaveManagerTestAccess::OpenWrite();
    ASSERT_TRUE(WorldData::writeBattles5792());
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    SaveManagerTestAccess::OpenRead(bytes);
    auto back = WorldData::readBattles5792();
    SaveManager::Reset();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    // The order of the battles must survive the file, so the first one is still the one with two
    // fighters.
    EXPECT_EQ((*back)[0]->BattleId(), one->BattleId());
    EXPECT_EQ((*back)[0]->MembersCount(), 2);
    EXPECT_EQ((*back)[1]->MatchGroup(), MatchData::Group::ChooseT);

    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    SaveManagerTestAccess::OpenRead(cut);
    const bool read = WorldData::readBattles5792().has_value();
    // The damage may show in either place: no list is returned, or closing the manager reports
    // failure. Only both succeeding would mean that the half file was accepted.
    EXPECT_FALSE(read && SaveManager::Dispose()) << "a damaged file is refused";
    SaveManager::Reset();
}

} // namespace
} // namespace kingdom::battle_data_test
