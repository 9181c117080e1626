// Scenario: the battle road: a new guest plays into the field, gathers in the south woods until a monster battle opens the battle screen, fights it through the attack menu to the win's slide-in, and counts the experience on the result screen, whose close ends the battle; the app tells the enemies, the experience and the reward as those screens show them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/RunReport.h"
#include "battle/BattleData.h"
#include "battle/BattleMember.h"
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
    // The parameters whose gain the result screen marks.
    std::vector<std::string> marked;
    // The enemies as the battle began, with their HP.
    std::vector<std::string> enemies;
    // What the app tells of the run.
    std::vector<std::string> told;
    road::RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "battle.txt", log, [&] {
        report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
        HumanData* player = WorldData::PlayerData();
        if (engine::GameObject* o = engine::GameObject::Find("UI Root(Clone)/BattlePanel(Clone)")) {
            if (const BattlePanel* panel = o->GetComponent<BattlePanel>(); panel && !fought) {
                fought = panel->Battle();
                expBefore = player ? ParamExpSum(*player) : -1;
                for (const std::shared_ptr<BattleMember>& enemy : fought ? fought->EnemyMembers() : BattleData::MemberList{}) {
                    enemies.push_back(enemy->FullName().value_or("?") + " (HP " + std::to_string(enemy->MaxHP()) + ")");
                }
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
            marked.clear();
            for (size_t i = 0; result && i < BattleResultExpPanel::paramLength; ++i) {
                if (result->UpArrow(i) && result->UpArrow(i)->ActiveSelf()) {
                    marked.push_back(AnimalData::GetParamText(AnimalData::ParamCodes[i]).value_or(""));
                }
            }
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

    // The fight as the app tells it: whom the player fought, and what the win gave as the result
    // screens showed it.
    const auto begins = std::find_if(told.begin(), told.end(), [](const std::string& l) { return l.rfind("battle: begins", 0) == 0; });
    ASSERT_NE(begins, told.end());
    ASSERT_FALSE(enemies.empty());
    for (const std::string& enemy : enemies) {
        EXPECT_NE(begins->find(enemy), std::string::npos) << enemy << " in " << *begins;
    }
    const auto ends = std::find_if(told.begin(), told.end(), [](const std::string& l) { return l.rfind("battle: ends", 0) == 0; });
    ASSERT_NE(ends, told.end());
    EXPECT_EQ(ends->rfind("battle: ends: won; experience: ", 0), 0u) << *ends;
    ASSERT_FALSE(marked.empty()) << "the result screen marks a gain";
    for (const std::string& param : {std::string("Agility"), std::string("Strength"), std::string("Spirit")}) {
        const bool shown = std::find(marked.begin(), marked.end(), param) != marked.end();
        EXPECT_EQ(ends->find(" " + param + " +") != std::string::npos, shown) << param << ": " << *ends;
    }
    // The reward named is what the bag then got.
    const size_t reward = ends->find("; reward: ");
    ASSERT_NE(reward, std::string::npos) << *ends;
    const std::string given = ends->substr(reward + 10);
    const auto got = std::find_if(ends, told.end(), [](const std::string& l) { return l.rfind("got: ", 0) == 0; });
    ASSERT_NE(got, told.end()) << ::testing::PrintToString(told);
    EXPECT_EQ(got->rfind("got: " + given + ", ", 0), 0u) << *got << " after " << *ends;
}

} // namespace
} // namespace kingdom::battle_road_test
