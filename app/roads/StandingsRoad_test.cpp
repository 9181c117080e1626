// Scenario: the standings road: a new guest plays into the port, opens the kingdom ranking from the money display and changes its tab and filter, opens the knights' bracket from the notice board, then in the park the league board and both gunners' rankings from their boards, and leaves each with the world running again; the bracket shows its first match's day, the league its first match and, with fighters, its first rank, the gunners' members view its rows or the no-row text.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/MatchInfo.h"
#include "battle/TournamentData.h"
#include "core/resources/SystemTextExt.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/GunnerRankingPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::standings_road_test {
namespace {

std::optional<std::string> LabelText(const char* path)
{
    engine::GameObject* object = engine::GameObject::Find(path);
    engine::UILabel* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
    return label ? std::optional<std::string>(label->Text()) : std::nullopt;
}

TEST(StandingsRoadTest, TheRankingsTheBracketAndTheLeagueBoardShowTheirRowsAndCloseLeavingNoPause)
{
    SCOPED_TRACE(testing::SeedAsRoad("standings.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // What each board showed while open, and what its data says it should show.
    std::optional<std::string> firstDate;
    std::optional<std::string> firstDateOfData;
    // The league's first ranking slot ("1st" with fighters; hidden without) and its first match's day.
    std::optional<std::string> firstRank;
    std::optional<std::string> firstRankOfData;
    std::optional<std::string> firstMatchDate;
    std::optional<std::string> firstMatchDateOfData;
    std::optional<std::string> membersShown;
    std::optional<std::string> membersOfData;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "standings.txt", log, [&] {
        if (!firstDate) {
            firstDate = LabelText("UI Root(Clone)/KnightsTournamentPanel(Clone)/Dates/FirstMatch1");
            const std::shared_ptr<CompanyData>& companies = WorldData::Companys();
            if (firstDate && companies && companies->Knights) {
                const std::optional<MatchInfo> match = companies->Knights->GetMatchInfo(
                    CompanyKnight::Category::Chivalric, TournamentData::Index::FirstMatch1);
                firstDateOfData = match ? "Day " + std::to_string(match->Day() + 1) : "no match";
            }
        }
        if (!firstMatchDate) {
            firstMatchDate = LabelText("UI Root(Clone)/StrikerLeaguePanel(Clone)/Scroll/Grid/cell_0/Date");
            const std::shared_ptr<CompanyData>& companies = WorldData::Companys();
            if (firstMatchDate && companies && companies->Strikers) {
                const std::vector<MatchInfo> matches = companies->Strikers->LeagueInformation();
                firstMatchDateOfData = matches.empty() ? "no match" : "Day " + std::to_string(matches.front().Day() + 1);
                firstRank = LabelText("UI Root(Clone)/StrikerLeaguePanel(Clone)/Ranking/Rank1/Rank").value_or("hidden");
                firstRankOfData = companies->Strikers->LeagueFighters().empty() ? "hidden" : "1st";
            }
        }
        AbstractRoot* root = AbstractRoot::Find();
        for (GunnerRankingPanel* panel : root ? root->FindPanels<GunnerRankingPanel>() : std::vector<GunnerRankingPanel*>{}) {
            const bool members = panel->HelpButton() && !panel->HelpButton()->GetGameObject().ActiveSelf();
            if (membersShown || !members || panel->IsClosed()) {
                continue;
            }
            if (panel->CellCount() > 0) {
                membersShown = LabelText("UI Root(Clone)/GunnerRankingPanel(Clone)/Scroll/Grid/cell_0/Rank");
                membersOfData = "1";
            } else if (panel->NoCellLabel() && panel->NoCellLabel()->GetGameObject().ActiveSelf()) {
                membersShown = panel->NoCellLabel()->Text();
                membersOfData = SystemTextExt::Text(SystemText::RankingNoCell);
            }
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(firstDate) << "the bracket was shown";
    EXPECT_EQ(firstDate, firstDateOfData) << "the first match's day, counted from 1";
    ASSERT_TRUE(firstMatchDate) << "the league board was shown";
    EXPECT_EQ(firstMatchDate, firstMatchDateOfData);
    EXPECT_EQ(firstRank, firstRankOfData) << "the first slot reads 1st while the league has fighters";
    ASSERT_TRUE(membersShown) << "the members' view was shown";
    EXPECT_EQ(membersShown, membersOfData);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Ranking));
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::standings_road_test
