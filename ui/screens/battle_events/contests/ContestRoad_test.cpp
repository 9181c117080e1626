// Scenario: the contest road: a new guest settles in as one of the people, enters the knights' selection at the port's receipt desk within the application period, and finds the entry in the selection's bracket on the notice board, in the fourth opening match on day 9; on that day the match preparation opens, the fight is fought in the park arena and won, and the bracket's fourth match has the player as its winner.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/MatchInfo.h"
#include "battle/TournamentData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "field/AreaController.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::contest_road_test {
namespace {

using Category = CompanyKnight::Category;

TEST(ContestRoadTest, TheSettledNewcomersEntryIsPreparedFoughtAndWonInItsOpeningMatchOfTheKnightsSelection)
{
    SCOPED_TRACE(testing::SeedAsRoad("contest.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // Whether the player was an entrant on the morning before going to the desk, and the day of the entry.
    std::optional<bool> enteredAtDesk;
    int32_t entryDay = -1;
    bool entryInPeriod = false;
    // The day the match preparation opened, and the contest fight the player was in.
    int32_t preparedDay = -1;
    std::optional<MatchGroup> fought;
    std::optional<BattleData::Result> result;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "contest.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (!player || !companys || !companys->Knights) {
            return;
        }
        if (!enteredAtDesk && testing::Logged(log, "wait-gone AchievementGetPanel: ok")) {
            enteredAtDesk = companys->Knights->IsChoiceEntry(player);
        }
        AbstractRoot* root = AbstractRoot::Find();
        if (preparedDay < 0 && root && root->FindPanel<MatchPreparePanel>() && WorldData::Today()) {
            preparedDay = WorldData::Today()->ValueDay();
        }
        const AreaController* field = AreaController::Instance();
        if (const std::shared_ptr<BattleData> battle = field ? field->CurrentBattleData() : nullptr;
            battle && battle->IsPlayerBattle()) {
            fought = battle->MatchGroup();
            result = battle->CurrentResult();
        }
        if (entryDay < 0 && testing::Logged(log, "Your entry is taken.: ok") && WorldData::Today()) {
            entryDay = WorldData::Today()->ValueDay();
            entryInPeriod = CompanyKnight::IsApplicationPeriod();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->Knights);
    EXPECT_EQ(enteredAtDesk, std::optional<bool>(false)) << "not an entrant before the desk";
    EXPECT_TRUE(companys->Knights->IsChoiceEntry(player)) << "the desk's Enter took the entry";
    EXPECT_TRUE(entryInPeriod) << "the entry came within the application period";
    EXPECT_EQ(entryDay, 2) << "the day of the arrival";

    // The bracket's fourth opening match, prepared and fought on its day, was won by the player.
    const std::optional<MatchInfo> match = companys->Knights->GetMatchInfo(Category::Choose, TournamentData::Index::FirstMatch4);
    ASSERT_TRUE(match.has_value());
    ASSERT_NE(match->Right(), nullptr);
    EXPECT_EQ(match->Right()->ManId(), player->ManId());
    ASSERT_NE(match->Left(), nullptr);
    EXPECT_EQ(match->Left()->FullName(), std::optional<std::string>("Rowan Ivybridge"));
    EXPECT_EQ(match->Day() + 1, 9) << "the day the bracket shows";
    EXPECT_EQ(preparedDay, match->Day()) << "the preparation opened on the match day";
    EXPECT_EQ(fought, std::optional<MatchGroup>(MatchGroup::ChooseT)) << "the player fought the selection's match";
    EXPECT_EQ(result, std::optional<BattleData::Result>(BattleData::Result::Win));
    ASSERT_NE(match->Win(), nullptr) << "the match has its winner";
    EXPECT_EQ(match->Win()->ManId(), player->ManId());
    EXPECT_TRUE(match->IsWinRight());
    EXPECT_TRUE(player->IsMatchWinner());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::contest_road_test
