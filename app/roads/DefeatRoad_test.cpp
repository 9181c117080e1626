// Scenario: the defeat road: a new guest walks into Old City Depths 1 alone and meets three goblins and a goblin archer, whose hits wear him down over several turns while his own take their HP; the battle is lost, the rewind question's shop sells a Rewind Clock and its Yes spends it on a rematch against the same monsters with the guest at full HP; the rematch is lost too, and with no clock left the run is given up: the party leaves the dungeon with nothing gained, and the guest walks on from its entrance.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "battle/PartyManager.h"
#include "field/DungeonController.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "server/account/TovikGem.h"
#include "testing/ReportedRoad.h"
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

std::vector<int32_t> EnemyHp(const BattleData& battle)
{
    std::vector<int32_t> hp;
    for (const std::shared_ptr<BattleMember>& enemy : battle.EnemyMembers()) {
        hp.push_back(enemy->NowHP());
    }
    return hp;
}

// One fight as the battle screen showed it: the battle, the player's fighter's HP as it went (each
// value once), the monsters' HP as it began and as the defeat's slide-in showed.
struct Fight {
    std::shared_ptr<BattleData> battle;
    std::set<int32_t> playerHp;
    int32_t playerMaxHp = 0;
    int32_t playerHpAtStart = -1;
    std::vector<int32_t> enemyHpAtStart;
    std::vector<int32_t> enemyHpAtEnd;
    std::vector<int32_t> enemyMaxHp;
    bool lost = false;
};

TEST(DefeatRoadTest, ALostFightIsTakenAgainWithABoughtRewindClockThenLostAgainAndGivenUp)
{
    SCOPED_TRACE(testing::SeedAsRoad("defeat.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::vector<Fight> fights;
    int32_t bagBeforeRun = -1;
    int32_t gemsBeforeRun = -1;
    const testing::ScriptPlayer::Status status = testing::PlayReportedRoad(
        fixture, "defeat.txt", log,
        [&] {
            const HumanData* player = WorldData::PlayerData();
            if (player && bagBeforeRun < 0 && DungeonController::Instance()) {
                bagBeforeRun = BagCount(*player);
                gemsBeforeRun = TovikGem::GetGemCount();
            }
            AbstractRoot* root = AbstractRoot::Find();
            BattlePanel* panel = root ? root->FindPanel<BattlePanel>() : nullptr;
            if (!panel || !panel->Battle() || !player) {
                return;
            }
            const std::shared_ptr<BattleData>& battle = panel->Battle();
            const std::shared_ptr<BattleMember> fighter = battle->FindMember(player->AnimalId());
            if (fights.empty() || (fights.back().lost && battle->CurrentResult() == BattleData::Result::None)) {
                Fight begun;
                begun.battle = battle;
                begun.playerHpAtStart = fighter ? fighter->NowHP() : -1;
                begun.enemyHpAtStart = EnemyHp(*battle);
                fights.push_back(std::move(begun));
            }
            Fight& fight = fights.back();
            if (fighter) {
                fight.playerHp.insert(fighter->NowHP());
                fight.playerMaxHp = fighter->MaxHP();
            }
            if (!fight.lost && engine::GameObject::Find("UI Root(Clone)/BattleLoseEffectPanel(Clone)")) {
                fight.lost = true;
                fight.enemyHpAtEnd = EnemyHp(*battle);
                for (const std::shared_ptr<BattleMember>& enemy : battle->EnemyMembers()) {
                    fight.enemyMaxHp.push_back(enemy->MaxHP());
                }
            }
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // Two fights, the first and its rematch, both against the same dungeon battle of four monsters,
    // both lost with the defeat's slide-in.
    ASSERT_EQ(fights.size(), 2u) << "the fight and its rematch";
    const Fight& first = fights[0];
    const Fight& rematch = fights[1];
    ASSERT_NE(first.battle, nullptr);
    EXPECT_EQ(rematch.battle, first.battle) << "the rematch takes the lost battle up again";
    EXPECT_EQ(first.battle->MatchGroup(), MatchData::Group::Dungeon);
    EXPECT_EQ(first.battle->CurrentResult(), BattleData::Result::Lose);
    EXPECT_TRUE(first.lost && rematch.lost) << "each fight ended in the defeat's slide-in";
    EXPECT_EQ(std::count(log.begin(), log.end(), "battle: ends: lost"), 2);

    // The monsters acted: in each fight the player's HP fell in several hits from its maximum to 0.
    for (const Fight* fight : {&first, &rematch}) {
        ASSERT_GT(fight->playerMaxHp, 0);
        EXPECT_EQ(fight->playerHpAtStart, fight->playerMaxHp) << "each fight begins at full HP";
        EXPECT_EQ(*fight->playerHp.begin(), 0);
        EXPECT_GE(fight->playerHp.size(), 6u) << "hits of a few per cent each, not one blow";
    }
    // The player's hits counted in the first fight but left all four standing; the rematch met them
    // as the first fight left them.
    ASSERT_EQ(first.enemyHpAtEnd.size(), 4u);
    int32_t taken = 0;
    for (size_t i = 0; i < first.enemyHpAtEnd.size(); ++i) {
        EXPECT_GT(first.enemyHpAtEnd[i], 0) << "monster " << i;
        taken += first.enemyMaxHp[i] - first.enemyHpAtEnd[i];
    }
    EXPECT_GT(taken, 50) << "the player's Slash did more than the floor damage";
    EXPECT_EQ(rematch.enemyHpAtStart, first.enemyHpAtEnd);

    // As the app tells it, from the first defeat to the way out: the question offers the shop
    // while no clock is held and Yes once one is, and after the second defeat No leads to the
    // warning, whose Yes gives up.
    const MasterItem* clock = DungeonController::RewindItem();
    ASSERT_NE(clock, nullptr) << "the item table's rewind item";
    EXPECT_EQ(clock->Name().value_or(""), "Rewind Clock");
    const auto lost = std::find(log.begin(), log.end(), "battle: ends: lost");
    const auto left = std::find_if(lost, log.end(), [](const std::string& l) { return l.starts_with("scene: area_forest1_m"); });
    ASSERT_NE(left, log.end()) << ::testing::PrintToString(log);
    std::vector<std::string> told;
    std::copy_if(lost, left, std::back_inserter(told), [](const std::string& l) {
        return l.starts_with("alert: ") || l.starts_with("battle: ") || l.starts_with("got: ") || l.starts_with("spent: ");
    });
    const std::string question = "Use a Rewind Clock to turn back time and try again?\\nYou have: ";
    const std::string warning = "Without a Rewind Clock the party gives up and leaves the dungeon.\\nIs that all right?";
    // The rematch is told as it begins, right after the Yes, against the same four monsters.
    const auto begins = std::find_if(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("battle: begins"); });
    ASSERT_NE(begins, told.end()) << ::testing::PrintToString(told);
    EXPECT_EQ(begins - told.begin(), 8) << ::testing::PrintToString(told);
    EXPECT_TRUE(begins->starts_with("battle: begins in Old City Depths 1 (dungeon_1_m), 1 against 4:")) << *begins;
    told.erase(begins);
    EXPECT_EQ(told, (std::vector<std::string>{
                        "battle: ends: lost",
                        "alert: \"Use Rewind Clock?: " + question + "0\" with the buttons No, Shop opens",
                        "alert: Shop is pressed on \"" + question + "0\"",
                        "alert: \"You bought Rewind Clock x1.\" with the buttons Close opens",
                        "got: 1 Rewind Clock, 1 in the bag",
                        "alert: Close is pressed on \"You bought Rewind Clock x1.\"",
                        "alert: \"Use Rewind Clock?: " + question + "1\" with the buttons No, Yes opens",
                        "alert: Yes is pressed on \"" + question + "1\"",
                        "spent: 1 Rewind Clock, 0 in the bag",
                        "battle: ends: lost",
                        "alert: \"Use Rewind Clock?: " + question + "0\" with the buttons No, Shop opens",
                        "alert: No is pressed on \"" + question + "0\"",
                        "alert: \"Caution: " + warning + "\" with the buttons No, Yes opens",
                        "alert: Yes is pressed on \"" + warning + "\"",
                    }))
        << ::testing::PrintToString(told);

    // The run is given up: no battle is left, the party is gone, the clock bought and spent, the
    // run's rewards lost with it, and the guest, alive, has walked on to the south woods.
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(WorldData::ListBattles().empty());
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    ASSERT_NE(parties, nullptr);
    EXPECT_EQ(parties->Find(player->ManId()), nullptr) << "the party is gone";
    EXPECT_EQ(player->CountItem(clock->Id()), 0) << "the clock was spent on the rematch";
    EXPECT_EQ(TovikGem::GetGemCount(), gemsBeforeRun - 30) << "the clock cost 30 gems";
    EXPECT_EQ(BagCount(*player), bagBeforeRun) << "nothing gained";
    EXPECT_TRUE(player->IsLiving());
    EXPECT_EQ(player->NowArea(), AreaName::area_forest_m);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::defeat_road_test
