// Scenario: the contest road: a new guest settles in as one of the people, enters the knights' selection at the port's receipt desk on the last day of the application period, and finds the entry in the selection's bracket on the notice board, facing Thea Nettleby on day 9; the name opens the player's profile.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/MatchInfo.h"
#include "battle/TournamentData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::contest_road_test {
namespace {

using Category = CompanyKnight::Category;

TEST(ContestRoadTest, TheSettledNewcomersEntryTakesAnOpeningMatchOfTheKnightsSelection)
{
    SCOPED_TRACE(testing::SeedAsRoad("contest.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // Whether the player was an entrant on the morning before going to the desk, and the day of the entry.
    std::optional<bool> enteredAtDesk;
    int32_t entryDay = -1;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "contest.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (!player || !companys || !companys->Knights) {
            return;
        }
        if (!enteredAtDesk && testing::Logged(log, "days 1: ok")) {
            enteredAtDesk = companys->Knights->IsChoiceEntry(player);
        }
        if (entryDay < 0 && testing::Logged(log, "Your entry is taken.: ok") && WorldData::Today()) {
            entryDay = WorldData::Today()->ValueDay();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->Knights);
    EXPECT_EQ(enteredAtDesk, std::optional<bool>(false)) << "not an entrant before the desk";
    EXPECT_TRUE(companys->Knights->IsChoiceEntry(player)) << "the desk's Enter took the entry";
    EXPECT_TRUE(CompanyKnight::IsApplicationPeriod()) << "the entry came within the application period";
    EXPECT_EQ(entryDay, 3) << "the last day of the period";

    // The bracket's fourth opening match pairs the player with the entrant the board showed.
    const std::optional<MatchInfo> match = companys->Knights->GetMatchInfo(Category::Choose, TournamentData::Index::FirstMatch4);
    ASSERT_TRUE(match.has_value());
    ASSERT_NE(match->Right(), nullptr);
    EXPECT_EQ(match->Right()->ManId(), player->ManId());
    ASSERT_NE(match->Left(), nullptr);
    EXPECT_EQ(match->Left()->FullName(), std::optional<std::string>("Thea Nettleby"));
    EXPECT_EQ(match->Day() + 1, 9) << "the day the bracket shows";
    EXPECT_EQ(match->Win(), nullptr) << "not fought yet";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::contest_road_test
