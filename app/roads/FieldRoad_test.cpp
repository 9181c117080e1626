// Scenarios: the field-days road: a new guest creates his player and lives three in-game days, logs out to the title, comes back as the stored player, saves and lives two more; the citizen-work road: the stored player gathers a herb in the south woods, then sits and prays in the port.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/RunReport.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::field_road_test {
namespace {

class FieldRoadTest : public ::testing::Test {
protected:
    // Plays the road as the app does, and notes the first player made and the clock when the game
    // was last at the title.
    testing::ScriptPlayer::Status Play(const char* name)
    {
        SCOPED_TRACE(testing::SeedAsRoad(name));
        fixture = std::make_unique<testing::ServerGameFixture>();
        EXPECT_TRUE(fixture->Started()) << fixture->Server().Error();
        return testing::PlayRoad(*fixture, name, log, [this] {
            report.AfterFrame(fixture->Game().Runtime(), ++frame, nullptr);
            const HumanData* player = WorldData::PlayerData();
            const std::string scene = fixture->Game().SceneName();
            const bool title = scene == "Title";
            if (player && scene.rfind("area_", 0) == 0 && firstPlayer == 0) {
                firstPlayer = player->AnimalId();
            }
            if (title && WorldData::SaveData() && WorldData::SaveData()->Today()) {
                dayAtTitle = WorldData::SaveData()->Today()->Value();
            }
        });
    }
    // The calls of the script name the server received.
    size_t Calls(const std::string& script)
    {
        size_t n = 0;
        for (const devserver::ReceivedCall& call : fixture->Server().Received()) {
            n += call.script == script ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<testing::ServerGameFixture> fixture;
    std::vector<std::string> log;
    uint32_t firstPlayer = 0;
    int32_t dayAtTitle = -1;
    // What the app tells of the run.
    std::vector<std::string> told;
    road::RunReport report{[this](const std::string& line) { told.push_back(line); }};
    int64_t frame = 0;
};

TEST_F(FieldRoadTest, ANewPlayerLivesThreeDaysLogsOutAndComesBackAsTheStoredPlayerForTwoMore)
{
    ASSERT_EQ(Play("field-days.txt"), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_NE(firstPlayer, 0u);
    EXPECT_EQ(WorldData::PlayerData()->AnimalId(), firstPlayer) << "the stored player, not a new one";
    EXPECT_EQ(Calls("logout.php"), 1u) << "the settings' logout";
    ASSERT_GE(dayAtTitle, 0);
    EXPECT_GE(GameDate::DiffDay(dayAtTitle, WorldData::SaveData()->Today()->Value()), 2);
    // From the new kingdom's first day, day 3, to day 8, across the stay at the title.
    EXPECT_EQ(WorldData::SaveData()->Today()->Value() / 16 % 30 + 1, 8);
    EXPECT_EQ(report.DaysPassed(), 5);
    // The stored player's way in is told with its reason, then its status.
    const auto back = std::find_if(told.begin(), told.end(), [](const std::string& line) {
        return line.rfind("scene: area_port1 at frame ", 0) == 0 && line.ends_with(" (the stored player goes on)");
    });
    ASSERT_NE(back, told.end()) << ::testing::PrintToString(told);
    const auto status = std::find_if(back + 1, told.end(), [](const std::string& line) {
        return line.rfind("status: ", 0) == 0 || line.rfind("scene: ", 0) == 0 || line.rfind("morning: ", 0) == 0;
    });
    ASSERT_NE(status, told.end());
    EXPECT_EQ(status->rfind("status: ", 0), 0U) << *status;
    EXPECT_NE(status->find(" in Port 1 (area_port1), year 192 day "), std::string::npos) << *status;
    ASSERT_NE(AreaRoot::FindAreaRoot(), nullptr);
    EXPECT_NE(AreaRoot::FindAreaRoot()->MainPanel(), nullptr);
    // The development server gave the new account its starting sword and skill, which the title's
    // load of a stored player asks for.
    fixture->Server().WithState([](devserver::DevServerState& state) {
        ASSERT_EQ(state.Accounts().size(), 1u);
        const devserver::DevAccount account = state.Accounts().front();
        EXPECT_EQ(account.tables.value("user_weapon", engine::JsonValue::object()).size(), 1u);
        EXPECT_EQ(account.tables.value("user_skill", engine::JsonValue::object()).size(), 1u);
    });
    EXPECT_EQ(GameSystem::Instance()->IsHttpFailed(), GameSystem::HttpErrorCode::NoError);
}

// The stored player works: it gathers a herb at the south woods' herb spot, then sits on the port's
// bench and prays at its shrine, each as the action button would have it.
TEST_F(FieldRoadTest, AStoredPlayerGathersAHerbInTheWoodsThenSitsAndPraysInThePort)
{
    ASSERT_EQ(Play("citizen-work.txt"), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_NE(firstPlayer, 0u);
    EXPECT_EQ(WorldData::PlayerData()->AnimalId(), firstPlayer) << "the stored player, not a new one";
    EXPECT_EQ(Calls("logout.php"), 1u);
    const auto gathered = std::find_if(told.begin(), told.end(), [](const std::string& line) {
        return line.starts_with("got: ") && line.find(" Herb, ") != std::string::npos;
    });
    EXPECT_NE(gathered, told.end()) << "the herb spot's find: " << ::testing::PrintToString(told);
    EXPECT_EQ(WorldData::PlayerData()->NowArea(), AreaName::area_port1);
}

} // namespace
} // namespace kingdom::field_road_test
