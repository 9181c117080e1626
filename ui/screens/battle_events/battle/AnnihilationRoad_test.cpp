// Scenario: the annihilation road: a new guest takes the welcome gifts and the day's gems, gathers in the south woods until a monster battle opens the battle screen, buys the smoke bomb for gems through the battle screen's item button, uses it, and the battle ends as won without a single command.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "server/account/TovikGem.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::annihilation_road_test {
namespace {

constexpr uint32_t smokeBomb = 4610; // the development master's monster annihilation item
constexpr int32_t bombPrice = 30;    // gems, the shop row 11101

TEST(AnnihilationRoadTest, TheSmokeBombBoughtFromTheBattleScreenWinsTheMonsterBattleAtOnce)
{
    SCOPED_TRACE(testing::SeedAsRoad("annihilation.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::shared_ptr<BattleData> fought;
    int32_t gemsAtShop = -1;
    int32_t gemsAtUse = -1;
    int32_t bombsAtUse = -1;
    bool faded = false;
    bool winShown = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "annihilation.txt", log, [&] {
        HumanData* player = WorldData::PlayerData();
        if (engine::GameObject* o = engine::GameObject::Find("UI Root(Clone)/BattlePanel(Clone)")) {
            if (const BattlePanel* panel = o->GetComponent<BattlePanel>()) {
                if (!fought) {
                    fought = panel->Battle();
                }
                faded = faded || panel->IsFadePanel();
            }
        }
        if (player && gemsAtShop < 0 && engine::GameObject::Find("UI Root(Clone)/ShopBuyConfirmPanel(Clone)")) {
            gemsAtShop = TovikGem::GetGemCount();
        }
        if (player && gemsAtUse < 0 && engine::GameObject::Find("UI Root(Clone)/ItemUseConfirmPanel(Clone)")) {
            gemsAtUse = TovikGem::GetGemCount();
            bombsAtUse = player->CountItem(smokeBomb);
        }
        winShown = winShown || engine::GameObject::Find("UI Root(Clone)/BattleWinEffectPanel(Clone)") != nullptr;
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_NE(fought, nullptr) << "the battle screen opened";
    EXPECT_EQ(fought->MatchGroup(), MatchData::Group::Monster);
    EXPECT_EQ(fought->CurrentResult(), BattleData::Result::Win);
    for (const std::shared_ptr<BattleMember>& member : fought->Members()) {
        if (member->IsEnemy()) {
            EXPECT_EQ(member->NowHP(), 0) << "every enemy fell";
        }
    }
    EXPECT_TRUE(faded) << "the screen turned white";
    EXPECT_TRUE(winShown) << "the win's slide-in was shown";
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(gemsAtShop - gemsAtUse, bombPrice) << "the bomb was paid for in gems";
    EXPECT_EQ(bombsAtUse, 1);
    EXPECT_EQ(player->CountItem(smokeBomb), 0) << "the bomb bought was spent";
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentState(), AreaController::State::Walking);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::annihilation_road_test
