// Tests of the citizen's tournament ordering keys: the season key and the lifetime key of the Choose tournament.
#include <gtest/gtest.h>

#include "battle/WinLossRecord.h"
#include "people/HumanData.h"
#include "people/HumanDataTestAccess.h"
#include "society/EarnedPoints.h"
#include "testing/WorldFixture.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

using Result = WinLossRecord::ResultCode;

// Plants win/loss records and explore points straight into new citizens through
// HumanDataTestAccess, then compares the keys they return with numbers worked out by hand. Season
// builds the record of the current season, which TournamentWinPoint reads only when WorldData
// remembers no key other than 0 for that citizen. TournamentWinPointForChoose looks at the
// lifetime record alone, so its test needs neither explore points nor remembered keys.
class HumanDataMatchTest : public testing::WorldFixture {
protected:
    // A season record with that result and win count (fights = wins + losses).
    static WinLossRecord Season(Result result, int32_t wins, int32_t losses = 0)
    {
        WinLossRecord record(wins + losses, wins, losses);
        record.SetResult(result);
        return record;
    }
};

TEST_F(HumanDataMatchTest, SeasonKeyRanksResultThenWinsThenExplorePoints)
{
    struct Case {
        const char* what;
        Result result;
        int32_t wins;
        std::optional<int32_t> explore;
        int32_t key;
    };
    // The first row adds up as 7 * 10,000,000 for the result, 3 * 100,000 for the wins and 250
    // points, giving 70,300,250.
    const std::vector<Case> cases = {
        {"semifinal winner, 3 wins, 250 explore points", Result::SemifinalWin, 3, 250, 70300250},
        {"champion with no explore record", Result::Champion, 4, std::nullopt, 90400000},
        {"explore points above the cap count as 99,999", Result::FirstLose, 0, 250000, 20099999},
        {"entrant only", Result::Entry, 0, 0, 10000000},
    };
    for (const Case& c : cases) {
        auto man = AddCitizen(c.what);
        // The single loss raises the fights above the wins; the season key reads only result and
        // wins, so it must not show in the number.
        HumanDataTestAccess::matchPointLocal(*man) = Season(c.result, c.wins, 1);
        if (c.explore) {
            HumanDataTestAccess::explorePoint(*man) = EarnedPoints(*c.explore, *c.explore);
        } else {
            // An absent record has to count like 0 points, which differs from planting a record
            // that holds 0.
            HumanDataTestAccess::explorePoint(*man).reset();
        }
        EXPECT_EQ(man->TournamentWinPoint(), c.key) << c.what;
    }
    // A better result always outranks more wins and points.
    auto champion = AddCitizen("Champion");
    HumanDataTestAccess::matchPointLocal(*champion) = Season(Result::Champion, 0);
    auto runner = AddCitizen("Runner");
    // 99 wins and 99,999 points add 9,999,999, one less than a single step of the result, so this
    // is the closest a lower result comes with a two-digit win count.
    HumanDataTestAccess::matchPointLocal(*runner) = Season(Result::FinishSecond, 99);
    HumanDataTestAccess::explorePoint(*runner) = EarnedPoints(99999, 99999);
    EXPECT_GT(champion->TournamentWinPoint(), runner->TournamentWinPoint());

    auto none = AddCitizen("No records");
    HumanDataTestAccess::matchPointLocal(*none).reset();
    HumanDataTestAccess::explorePoint(*none).reset();
    EXPECT_EQ(none->TournamentWinPoint(), 0);
}

TEST_F(HumanDataMatchTest, LastYearsKeyStandsAfterTheYearlyReset)
{
    auto knight = AddCitizen("Knight");
    HumanDataTestAccess::matchPointLocal(*knight) = Season(Result::Champion, 4);
    auto other = AddCitizen("Other");
    HumanDataTestAccess::matchPointLocal(*other) = Season(Result::FirstWin, 1);
    // The remembered key is lower than the 90,400,000 of this season, which shows that it replaces
    // the season key and that the larger of the two is not taken.
    WorldData::PushLocalMatchOld(knight->ManId(), 70300250);
    WorldData::PushLocalMatchOld(other->ManId(), 0);
    EXPECT_EQ(knight->TournamentWinPoint(), 70300250) << "the remembered key wins over this season";
    EXPECT_EQ(other->TournamentWinPoint(), 30100000) << "a remembered 0 counts as none";
    // With the memory emptied the same record is computed again: 9 * 10,000,000 + 4 * 100,000.
    WorldData::ClearLocalMatchOld();
    EXPECT_EQ(knight->TournamentWinPoint(), 90400000);
}

TEST_F(HumanDataMatchTest, ChooseKeyWeighsTheLifetimeWinRatio)
{
    struct Case {
        int32_t fights, wins;
        int32_t key;
    };
    // For 7 wins in 9 fights the ratio times 1000 is cut to 777, weighted by 10,000, and the 7
    // wins are added: 7,770,007. The wins thus only order fighters whose cut ratios are equal, as
    // long as they stay below 10,000.
    const std::vector<Case> cases = {
        {9, 7, 7 + 777 * 10000},     // 777.77... is cut, not rounded
        {3, 1, 1 + 333 * 10000},
        {4, 4, 4 + 1000 * 10000},
        {5, 0, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        auto man = AddCitizen("Fighter");
        HumanDataTestAccess::matchPointTotal(*man) = WinLossRecord(c.fights, c.wins, c.fights - c.wins);
        EXPECT_EQ(man->TournamentWinPointForChoose(), c.key) << c.wins << " of " << c.fights;
    }
    // A record that counts wins but no fights gives the wins alone.
    auto odd = AddCitizen("Odd");
    // Zero fights must return before the ratio is formed, since it divides by the fights.
    HumanDataTestAccess::matchPointTotal(*odd) = WinLossRecord(0, 6, 0);
    EXPECT_EQ(odd->TournamentWinPointForChoose(), 6);
    HumanDataTestAccess::matchPointTotal(*odd).reset();
    EXPECT_EQ(odd->TournamentWinPointForChoose(), 0);
}

} // namespace
} // namespace kingdom
