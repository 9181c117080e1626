// Scenario: the unsaved road pair: a new guest makes a character, eats a herb and stops before the game's first save; the game started again on the same data folder finds the starting kingdom without a player and makes a new character, who is the player from then on, and after her save a third start goes on with her.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/RunReport.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::unsaved_road_test {
namespace {

using Status = testing::ScriptPlayer::Status;

// One start of the game on the fixture's data folder: the road's lines and what the app tells of the
// run, as a run of the app does, each start with a report of its own.
struct GameRun {
    std::vector<std::string> log;
    std::vector<std::string> told;
    road::RunReport report{[this](const std::string& line) { told.push_back(line); }};
    int64_t frame = 0;

    std::function<void()> AfterFrame(testing::ServerGameFixture& fixture)
    {
        return [this, &fixture] { report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr); };
    }
    bool Told(const std::string& text) const { return testing::Logged(told, text); }
};

std::string PlayerName()
{
    const HumanData* player = WorldData::PlayerData();
    return player ? player->FullName().value_or("") : std::string();
}

TEST(UnsavedRoadTest, ANewGameStoppedBeforeItsFirstSaveStartsAgainWithTheCharacterCreation)
{
    SCOPED_TRACE("seed " + std::to_string(testing::SeedAsRoad("unsaved.txt")));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();

    GameRun first;
    ASSERT_EQ(testing::PlayRoad(fixture, "unsaved.txt", first.log, first.AfterFrame(fixture)), Status::Done)
        << testing::RoadEnd(first.log);
    const std::string guest = PlayerName();
    ASSERT_FALSE(guest.empty());
    EXPECT_TRUE(first.Told("spent: 1 Herb, ")) << ::testing::PrintToString(first.told);
    const std::string firstSummary = first.report.Summary(first.frame);
    EXPECT_NE(firstSummary.find(", last save: slot 1, year 192 day 2 (the starting kingdom), "), std::string::npos)
        << firstSummary;

    // The same folder again: the slot's starting kingdom has no player, so a new character is made.
    ASSERT_TRUE(fixture.Restart());
    testing::SeedAsRoad("unsaved-again.txt");
    GameRun second;
    ASSERT_EQ(testing::PlayRoad(fixture, "unsaved-again.txt", second.log, second.AfterFrame(fixture)), Status::Done)
        << testing::RoadEnd(second.log);
    EXPECT_TRUE(second.Told("(no player is stored for this account: a new character is made)"))
        << ::testing::PrintToString(second.told);
    EXPECT_FALSE(second.Told("the stored player goes on")) << ::testing::PrintToString(second.told);
    EXPECT_EQ(PlayerName(), "Greta Marlowe") << "the first guest was " << guest;
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    const uint32_t greta = WorldData::PlayerData()->ManId();
    EXPECT_TRUE(HumanData::IsEnablePlayer());

    // Her save kept her: a third start goes on with her, and a run that saves nothing names the load.
    ASSERT_TRUE(fixture.Restart());
    testing::StartRoadClock(fixture);
    GameRun third;
    ASSERT_EQ(testing::PlayLines(fixture, {"include parts/continue.txt", "status"}, 0, third.log,
                                 third.AfterFrame(fixture)),
              Status::Done)
        << testing::RoadEnd(third.log);
    EXPECT_TRUE(third.Told("(the stored player goes on)")) << ::testing::PrintToString(third.told);
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->ManId(), greta);
    EXPECT_EQ(PlayerName(), "Greta Marlowe");
    const std::string thirdSummary = third.report.Summary(third.frame);
    EXPECT_NE(thirdSummary.find(", last save: not saved since the load of slot 1, year 192 day "), std::string::npos)
        << thirdSummary;
}

} // namespace
} // namespace kingdom::unsaved_road_test
