// Scenario: the battle road: a new guest plays into the field, gathers in the south woods until a monster battle opens the battle screen, fights it through the attack menu to the win's slide-in, and counts the experience on the result screen, whose close ends the battle.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunReport.h"
#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::battle_road_test {
namespace {

int32_t ParamExpSum(const AnimalData& a)
{
    int32_t sum = 0;
    for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
        sum += a.GetParam(code).Exp + 1000 * a.GetParam(code).Now;
    }
    return sum;
}

TEST(BattleRoadTest, AMonsterFromTheHerbSpotIsFoughtThroughTheBattleScreenAndItsExperienceCounted)
{
    // The gathering's enemy lottery and the fight's rolls come from the engine's random source.
    SCOPED_TRACE(testing::SeedAsRoad("battle.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::shared_ptr<BattleData> fought;
    int32_t expBefore = -1;
    bool menuShown = false;
    bool winShown = false;
    bool resultSkipped = false;
    // What the app tells of the run.
    std::vector<std::string> told;
    RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "battle.txt", log, [&] {
        report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
        HumanData* player = WorldData::PlayerData();
        if (engine::GameObject* o = engine::GameObject::Find("UI Root(Clone)/BattlePanel(Clone)")) {
            if (const BattlePanel* panel = o->GetComponent<BattlePanel>(); panel && !fought) {
                fought = panel->Battle();
                expBefore = player ? ParamExpSum(*player) : -1;
            } else if (panel) {
                menuShown = menuShown || panel->IsShowAttackMenu();
            }
        }
        winShown = winShown || engine::GameObject::Find("UI Root(Clone)/BattleWinEffectPanel(Clone)") != nullptr;
        if (engine::GameObject* o = engine::GameObject::Find("UI Root(Clone)/BattleResultExpPanel(Clone)")) {
            const BattleResultExpPanel* result = o->GetComponent<BattleResultExpPanel>();
            bool counted = result && result->isSkip();
            for (size_t i = 0; counted && i < BattleResultExpPanel::skillLength; ++i) {
                counted = result->SkillExpLeft(i) == 0;
            }
            resultSkipped = resultSkipped || counted;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_NE(fought, nullptr) << "the battle screen opened";
    EXPECT_EQ(fought->MatchGroup(), MatchData::Group::Monster);
    EXPECT_TRUE(menuShown) << "the player commanded through the attack menu";
    EXPECT_EQ(fought->CurrentResult(), BattleData::Result::Win);
    EXPECT_TRUE(winShown) << "the win's slide-in was shown";
    EXPECT_TRUE(resultSkipped) << "the tap finished the counting before the close";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_GT(ParamExpSum(*player), expBefore) << "the won battle's experience is the player's";
    // The battle is over and removed; the field runs in the woods.
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentState(), AreaController::State::Walking);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    EXPECT_TRUE(WorldData::ListBattles().empty());
    EXPECT_EQ(player->NowArea(), AreaName::area_forest_m);
    EXPECT_FALSE(WorldData::IsPauseWorld());
    // The road crosses no night: the new kingdom's first day is the only one.
    EXPECT_EQ(report.DaysPassed(), 0) << ::testing::PrintToString(told);
}

} // namespace
} // namespace kingdom::battle_road_test
