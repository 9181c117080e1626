// Scenario: the defeat road: a new guest walks into Old City Depths 1 alone and meets two wraiths, whose hits wear him down over several turns while his own take their HP; the battle is lost, and with no rewind item to offer a rematch the run is given up: the party leaves the dungeon with nothing gained, and the guest walks on from its entrance.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunReport.h"
#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "battle/PartyManager.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::defeat_road_test {
namespace {

// The items in the bag, counted together.
int32_t BagCount(const HumanData& man)
{
    int32_t count = 0;
    if (man.BagItems()) {
        for (const auto& [id, n] : *man.BagItems()) {
            count += n;
        }
    }
    return count;
}

TEST(DefeatRoadTest, TwoWraithsBeatANewGuestAndTheRunIsGivenUpWithoutARewindItem)
{
    SCOPED_TRACE(testing::SeedAsRoad("defeat.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::shared_ptr<BattleData> fought;
    // The player's fighter's HP as the battle went, each value once, and the enemies' as the
    // defeat's slide-in showed.
    std::set<int32_t> playerHp;
    int32_t playerMaxHp = 0;
    std::vector<int32_t> enemyHpAtEnd;
    std::vector<int32_t> enemyMaxHp;
    bool loseShown = false;
    int32_t bagBeforeRun = -1;
    RunReport report([&log](const std::string& line) { log.push_back(line); });
    int64_t frame = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(
        fixture, "defeat.txt", log,
        [&] {
            report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
            const HumanData* player = WorldData::PlayerData();
            if (player && bagBeforeRun < 0 && DungeonController::Instance()) {
                bagBeforeRun = BagCount(*player);
            }
            AbstractRoot* root = AbstractRoot::Find();
            BattlePanel* panel = root ? root->FindPanel<BattlePanel>() : nullptr;
            if (!panel || !panel->Battle() || !player) {
                return;
            }
            fought = panel->Battle();
            if (const std::shared_ptr<BattleMember> fighter = fought->FindMember(player->AnimalId())) {
                playerHp.insert(fighter->NowHP());
                playerMaxHp = fighter->MaxHP();
            }
            if (!loseShown && engine::GameObject::Find("UI Root(Clone)/BattleLoseEffectPanel(Clone)")) {
                loseShown = true;
                for (const std::shared_ptr<BattleMember>& enemy : fought->EnemyMembers()) {
                    enemyHpAtEnd.push_back(enemy->NowHP());
                    enemyMaxHp.push_back(enemy->MaxHP());
                }
            }
        },
        [&] { report.AfterStep(); });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The fight: a dungeon battle of two wraiths, lost with its slide-in.
    ASSERT_NE(fought, nullptr) << "the battle screen opened";
    EXPECT_EQ(fought->MatchGroup(), MatchData::Group::Dungeon);
    EXPECT_EQ(fought->CurrentResult(), BattleData::Result::Lose);
    EXPECT_TRUE(loseShown) << "the defeat's slide-in was shown";
    // The monsters acted: the player's HP fell in several hits, through values above a few per cent
    // of its maximum, to 0.
    ASSERT_GT(playerMaxHp, 0);
    EXPECT_EQ(*playerHp.begin(), 0);
    EXPECT_EQ(*playerHp.rbegin(), playerMaxHp);
    EXPECT_GE(playerHp.size(), 6u) << "hits of a few per cent each, not one blow";
    // The player's hits counted too, but left both wraiths standing.
    ASSERT_EQ(enemyHpAtEnd.size(), 2u);
    int32_t taken = 0;
    for (size_t i = 0; i < enemyHpAtEnd.size(); ++i) {
        EXPECT_GT(enemyHpAtEnd[i], 0) << "wraith " << i;
        taken += enemyMaxHp[i] - enemyHpAtEnd[i];
    }
    EXPECT_GT(taken, 50) << "the player's Slash did more than the floor damage";

    // As the app tells it: the battle lost, then straight out of the dungeon: the item table holds no
    // rewind item, so no question is asked and nothing is spent.
    EXPECT_EQ(DungeonController::RewindItem(), nullptr) << "with a rewind item the road meets the rewind question";
    const auto lost = std::find(log.begin(), log.end(), "battle: ends: lost");
    ASSERT_NE(lost, log.end()) << ::testing::PrintToString(log);
    const auto left = std::find_if(lost, log.end(), [](const std::string& l) { return l.rfind("scene: area_forest1_m", 0) == 0; });
    ASSERT_NE(left, log.end()) << ::testing::PrintToString(log);
    EXPECT_EQ(std::find_if(lost, left, [](const std::string& l) { return l.rfind("alert: ", 0) == 0; }), left)
        << "no alert between the defeat and the way out";

    // The run is given up: no battle is left, the party is gone, the run's rewards are lost with it,
    // and the guest, alive, has walked on to the south woods.
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(WorldData::ListBattles().empty());
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    ASSERT_NE(parties, nullptr);
    EXPECT_EQ(parties->Find(player->ManId()), nullptr) << "the party is gone";
    EXPECT_EQ(BagCount(*player), bagBeforeRun) << "nothing gained";
    EXPECT_TRUE(player->IsLiving());
    EXPECT_EQ(player->NowArea(), AreaName::area_forest_m);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::defeat_road_test
