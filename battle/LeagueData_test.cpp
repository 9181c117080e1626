// Tests of the strikers' league: entries, today's and tomorrow's pairings of the family heads, one result a day and the standings.
#include "battle/LeagueData.h"

#include <gtest/gtest.h>

#include "battle/MatchInfo.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyStriker.h"
#include "testing/WorldFixture.h"

namespace kingdom::league_data_test {
namespace {

// Runs the league against six heads whose order of entry fixes their position, so a test can name
// a fighter by his index in heads. SetUp creates the citizens, lists them as striker families and
// enters them; each test then moves today's date with SetDay and asks the league who fights or who
// won.
class LeagueDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        std::vector<CompanyStriker::strikerFamily> families;
        for (int i = 0; i < 6; ++i) {
            auto man = AddCitizen("Head" + std::to_string(i), 0, 40 * 30);
            man->Profile()->IncDay();
            // The group is written straight into the record, and this happens before the family
            // list and the entries that follow.
            HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Striker);
            heads.push_back(man);
            families.emplace_back(man->ManId(), 0);
        }
        WorldData::Companys()->Strikers->ListStrikerId() = families;
        for (const auto& man : heads) {
            // All six entries must succeed here, which leaves the league full for the refusal
            // test.
            EXPECT_TRUE(league.AddEntry(man.get()));
        }
    }
    void SetDay(int32_t day)
    {
        Info().Today()->Set(GameDate(200, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    std::vector<std::shared_ptr<HumanData>> heads;
    LeagueData league;
};

TEST_F(LeagueDataTest, ASeventhEntryAndASecondEntryAreRefused)
{
    EXPECT_FALSE(league.AddEntry(heads[0].get()));
    auto seventh = AddCitizen("Seventh");
    EXPECT_FALSE(league.AddEntry(seventh.get()));
}

TEST_F(LeagueDataTest, TheDaysPairTheFixedPositions)
{
    SetDay(4);
    // Day 4 pairs the first and the fifth entry, indexes 0 and 4.
    EXPECT_EQ(league.LeftToday(), heads[0]);
    EXPECT_EQ(league.RightToday(), heads[4]);
    SetDay(7);
    // Day 7 has no match, so the kind is Unknown and the left side is null.
    EXPECT_EQ(league.MatchToday(), LeagueData::Matches::Unknown);
    EXPECT_EQ(league.LeftToday(), nullptr);
    EXPECT_FALSE(league.GetPairFighter(7));
    SetDay(21);
    EXPECT_TRUE(league.IsGameTommorow(heads[3].get())) << "day 22: areaD against areaF";
    EXPECT_FALSE(league.IsGameTommorow(heads[0].get()));
    EXPECT_EQ(LeagueData::getDayMatch(22), LeagueData::Matches::Match15);
    EXPECT_EQ(LeagueData::getMatchDay(LeagueData::Matches::Match1), 4);
    EXPECT_EQ(LeagueData::getMatchDay(LeagueData::Matches::Unknown), -1);
    // Six entries that each meet once give 6 * 5 / 2 = 15 matches.
    EXPECT_EQ(league.LeagueInformation().size(), 15u);
}

TEST_F(LeagueDataTest, OneResultADayIsRecorded)
{
    SetDay(4);
    ASSERT_TRUE(league.SetWinner(heads[0]));
    EXPECT_EQ(league.WinToday(), heads[0]);
    EXPECT_FALSE(league.SetWinner(heads[4])) << "a second result for today's match is refused";
    EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*heads[0])->Win(), 1);
    // One call settles both records: naming the winner also books the loss of his opponent.
    EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*heads[4])->Loss(), 1);
    const auto info = league.LeagueInformation().front();
    EXPECT_TRUE(info.IsWinLeft());
    SetDay(5);
    // A new day accepts a result again. Only the presence of a winner is checked, not which side
    // won.
    ASSERT_TRUE(league.SilentBattle());
    EXPECT_NE(league.WinToday(), nullptr);
}

} // namespace
} // namespace kingdom::league_data_test
