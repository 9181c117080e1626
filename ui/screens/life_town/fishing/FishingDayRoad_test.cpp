// Scenario: a new guest buys a sweetfish lure, lands a sweetfish at the port, and on the fishing competition's day five days later hands it in at the park's delivery counter: the catch is weighed into the ranking, whose panel shows the standings with the player's line.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/FishingCompetition.h"
#include "people/citizen/HumanData.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/fishing/FishingRankingListPanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::fishing_day_road_test {
namespace {

constexpr uint32_t sweetfish = 319; // fish lottery 3's only catch, weighed at the competition

TEST(FishingDayRoadTest, ACatchHandedInOnTheCompetitionDayEntersTheRankingWithThePlayersLine)
{
    SCOPED_TRACE(testing::SeedAsRoad("fishing-day.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // The day the sweetfish was caught, whether it was still held as the competition began, and
    // what the ranking panel showed: its rows, the player's line and whether it was the competition.
    std::optional<int32_t> caughtOn;
    bool heldOnTheDay = false;
    std::optional<int> rows;
    std::optional<std::string> playerLine;
    bool competition = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "fishing-day.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        const GameDate* today = WorldData::Today();
        if (!player || !today) {
            return;
        }
        if (!caughtOn && player->CountItem(sweetfish) > 0) {
            caughtOn = today->ValueDay();
        }
        heldOnTheDay = heldOnTheDay || (today->IsFishingCompetition() && player->CountItem(sweetfish) > 0);
        const AbstractRoot* root = AbstractRoot::Find();
        const FishingRankingListPanel* panel = root ? root->FindPanel<FishingRankingListPanel>() : nullptr;
        if (panel && panel->PlayerFishWaitLabel() && !panel->PlayerFishWaitLabel()->Text().empty()) {
            rows = panel->CellCount();
            playerLine = panel->PlayerFishWaitLabel()->Text();
            competition = today->IsFishingCompetition();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_TRUE(caughtOn.has_value()) << "a sweetfish was landed";
    EXPECT_LT(*caughtOn, 7) << "before the competition's day";
    EXPECT_TRUE(heldOnTheDay) << "kept until the competition";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(sweetfish), 0) << "handed in";

    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->FishCompe);
    const std::optional<FishingCompetition::FishInfo> entry = companys->FishCompe->PlayerInfo();
    ASSERT_TRUE(entry.has_value()) << "the player's catch is in the ranking";
    EXPECT_GT(entry->Weight(), 0);
    ASSERT_TRUE(rows.has_value()) << "the ranking panel opened";
    EXPECT_TRUE(competition) << "on the competition's day";
    EXPECT_EQ(*rows, static_cast<int>(companys->FishCompe->FishRanking().size())) << "a row a ranked catch";
    EXPECT_TRUE(playerLine->ends_with(" " + std::to_string(entry->Weight()) + " g")) << "the player's line: " << *playerLine;
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::fishing_day_road_test
