// Scenario: the README's first road: a new guest fights a monster the south woods' herb spot brings out (its result screen shows each ability's experience against the cost of its next level), talks with a citizen in the port, buys bread and walks out to castle street; the app tells each of them as it happens.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "testing/ReportedRoad.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"

namespace kingdom::first_road_test {
namespace {

constexpr uint32_t Bread = 1710; // PasaPasa Bread

TEST(FirstRoadTest, ANewGuestFightsTalksBuysAndWalks)
{
    SCOPED_TRACE(testing::SeedAsRoad("first.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> told;
    const testing::ScriptPlayer::Status status = testing::PlayReportedRoad(fixture, "first.txt", told);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(told);

    const auto first = [&told](const std::string& start) {
        return std::find_if(told.begin(), told.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    const auto won = first("battle: ends: won; ");
    const auto talk = first("talk: ");
    const auto bought = first("got: 1 PasaPasa Bread, 1 in the bag");
    ASSERT_NE(won, told.end()) << ::testing::PrintToString(told);
    ASSERT_NE(talk, told.end()) << ::testing::PrintToString(told);
    ASSERT_NE(bought, told.end()) << ::testing::PrintToString(told);
    EXPECT_LT(won, talk);
    EXPECT_LT(talk, bought);
    EXPECT_EQ(bought[-1], "spent: 40 gold, money 460");
    // The status step in the battle, which has begun by then.
    const auto fighting = std::find_if(first("battle: begins "), told.end(),
                                       [](const std::string& line) { return line.rfind("status: ", 0) == 0; });
    ASSERT_NE(fighting, told.end()) << ::testing::PrintToString(told);
    EXPECT_NE(fighting->find(" in South Woods (area_forest_m), "), std::string::npos) << *fighting;
    EXPECT_LT(fighting, won);
    // The status step once the win's banner is up: the monsters' hits show in the player's HP.
    const auto afterFight = std::find_if(std::next(fighting), won,
                                         [](const std::string& line) { return line.rfind("status: ", 0) == 0; });
    ASSERT_NE(afterFight, won) << ::testing::PrintToString(told);
    const std::size_t hp = afterFight->find(", HP ");
    ASSERT_NE(hp, std::string::npos) << *afterFight;
    int now = 0;
    int max = 0;
    ASSERT_EQ(std::sscanf(afterFight->c_str() + hp, ", HP %d/%d", &now, &max), 2) << *afterFight;
    EXPECT_GT(now, 0) << *afterFight;
    EXPECT_LT(now, max) << *afterFight;

    // The result screen showed each ability's experience against a next level that costs more than 0.
    for (const char* ability : {"Agility", "Strength", "Spirit"}) {
        const std::string label = std::string("BattleResultExpPanel(Clone)/Params/") + ability + "/Exp = ";
        const auto seen = std::find_if(won, talk, [&label](const std::string& line) {
            return line.rfind("step ", 0) == 0 && line.find(label) != std::string::npos && line.ends_with(": ok");
        });
        ASSERT_NE(seen, talk) << ability << ": " << ::testing::PrintToString(told);
        int gained = 0;
        int cost = 0;
        ASSERT_EQ(std::sscanf(seen->c_str() + seen->find(label) + label.size(), "%d/%d", &gained, &cost), 2) << *seen;
        EXPECT_GT(gained, 0) << *seen;
        EXPECT_GT(cost, gained) << *seen;
    }

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(Bread), 1);
    EXPECT_EQ(player->NowArea(), AreaName::area_castlestreet);
}

} // namespace
} // namespace kingdom::first_road_test
