// Tests of the tournament bracket's readings: entrants, fighters who drop out, the final's winner and runner-up, and the order of the living fighters.
#include <gtest/gtest.h>

#include "battle/TournamentData.h"
#include "battle/MatchInfo.h"
#include "battle/WinLossRecord.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/ProfileData.h"
#include "society/KingData.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::tournament_data_test {
namespace {

using Index = TournamentData::Index;
using Zone = TournamentData::Zone;
using Result = WinLossRecord::ResultCode;
using Humans = std::vector<std::shared_ptr<HumanData>>;

// Drives a tournament bracket through its public readings and changes, with real citizens from the
// world fixture standing in its slots. Fighter makes a knight with chosen win counts, Seat or
// Final writes citizen references straight into the matches, and SetDay moves the calendar that
// today's and tomorrow's readings and the ranking depend on. Since the matches are written
// directly, a test can build states that the entry and result methods would not reach in one step.
// The later tests go through AddEntry, SetWinner and SilentBattle instead, and need the day set
// before a result is recorded.
class TournamentDataTest : public testing::WorldFixture {
protected:
    void SetDay(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    // The season record is given as fights, wins and losses, so passing seasonWins twice makes an
    // unbeaten season: 3 means three fights, three wins, no loss. The lifetime record is separate:
    // 9 wins in 10 fights leaves 1 loss. Keep lifeWins at or below lifeFights, or the loss count
    // turns negative.
    std::shared_ptr<HumanData> Fighter(const std::string& name, int32_t seasonWins = 0, int32_t lifeWins = 0,
                                       int32_t lifeFights = 0)
    {
        auto man = AddCitizen(name, 0, 20 * 30);
        man->Profile()->IncDay();
        man->SetCompany(HumanData::Group::Knight);
        WinLossRecord season(seasonWins, seasonWins, 0);
        season.SetResult(Result::Entry);
        HumanDataTestAccess::matchPointLocal(*man) = season;
        HumanDataTestAccess::matchPointTotal(*man) = WinLossRecord(lifeFights, lifeWins, lifeFights - lifeWins);
        return man;
    }

    // Puts the citizen into the slot of that seed (1 first), as the entries fill them.
    void Seat(int32_t seed, const std::shared_ptr<HumanData>& man)
    {
        const TournamentData::initZone& slot = TournamentData::InitializeList()[static_cast<size_t>(seed - 1)];
        TournamentData::tournamentSchedule& match = Match(slot.gameId);
        (slot.side == Zone::Left ? match.left : match.right) = ManID(man);
    }

    // Relies on the matches standing in index order, with FirstMatch1 at position 0 and FinalMatch
    // at position 14. Index::Unknown must not be passed: 0 minus 1 is no valid position. The
    // reference is writable, so tests use it to set or clear a side directly.
    TournamentData::tournamentSchedule& Match(Index index)
    {
        return bracket.Schedules()[static_cast<size_t>(index) - 1];
    }

    // A null winner leaves the final undecided, while left and right must be real citizens. Each
    // call overwrites all three fields, so a test can replay the final with another outcome.
    void Final(const std::shared_ptr<HumanData>& left, const std::shared_ptr<HumanData>& right,
               const std::shared_ptr<HumanData>& winner)
    {
        Match(Index::FinalMatch).left = ManID(left);
        Match(Index::FinalMatch).right = ManID(right);
        Match(Index::FinalMatch).win = winner ? std::optional<ManID>(ManID(winner)) : std::nullopt;
    }

    // Turns the fighters into names so that a failed order check prints readable text. The list
    // must hold no null pointers.
    static std::vector<std::string> Names(const Humans& list)
    {
        std::vector<std::string> names;
        for (const auto& man : list) {
            names.push_back(man->Name().value_or("?"));
        }
        return names;
    }

    // googletest builds a new fixture for each test, so this bracket starts with fifteen empty
    // matches each time.
    TournamentData bracket;
};

TEST_F(TournamentDataTest, SeedingPairsTheTopSeedsWithTheBottomOnes)
{
    // Each first-round match holds seeds that add up to 17.
    std::array<int32_t, 8> sums{};
    for (int32_t seed = 1; seed <= TournamentData::LimitMembers; ++seed) {
        const auto& slot = TournamentData::InitializeList()[static_cast<size_t>(seed - 1)];
        // These two checks must stop the test on failure, because the match number is used as an
        // array position just below.
        ASSERT_GE(static_cast<int32_t>(slot.gameId), 1);
        ASSERT_LE(static_cast<int32_t>(slot.gameId), 8);
        sums[static_cast<size_t>(slot.gameId) - 1] += seed;
    }
    // Seeds 1 to 16 add up to 136, which is eight times 17. Seed 1 therefore meets 16, and seed 5,
    // on the right of FirstMatch8, meets 12.
    for (int32_t sum : sums) {
        EXPECT_EQ(sum, 17);
    }
    EXPECT_EQ(TournamentData::InitializeList()[0].gameId, Index::FirstMatch1);
    EXPECT_EQ(TournamentData::InitializeList()[4].gameId, Index::FirstMatch8);
    EXPECT_EQ(TournamentData::InitializeList()[4].side, Zone::Right);

    // An integer picks the lookup by day and an Index the lookup by match. Equal pointers show
    // that both reach the same element, not just equal contents.
    EXPECT_EQ(bracket.getSchedule(22), bracket.getSchedule(Index::FinalMatch));
    EXPECT_EQ(bracket.getSchedule(7), nullptr) << "a holiday has no match";
    EXPECT_EQ(bracket.getSchedule(Index::Unknown), nullptr);
    EXPECT_EQ(bracket.getSchedule(Index::SecondMatch2)->Day(), 16);
}

TEST_F(TournamentDataTest, WinnerAndRunnerUpOfTheFinal)
{
    auto a = Fighter("A");
    auto b = Fighter("B");
    EXPECT_EQ(bracket.TournamentWinner(), nullptr);
    // Both finalists are present here, so the missing winner is the only reason for a null
    // runner-up.
    Final(a, b, nullptr);
    EXPECT_EQ(bracket.TournamentSecond(), nullptr) << "no runner-up before the final is decided";
    Final(a, b, b);
    EXPECT_EQ(bracket.TournamentWinner(), b);
    EXPECT_EQ(bracket.TournamentSecond(), a);
    Final(a, b, a);
    EXPECT_EQ(bracket.TournamentSecond(), b);

    // Only one finalist: a winner but no runner-up.
    Match(Index::FinalMatch).right.reset();
    // The recorded winner is resolved on its own and does not need an opponent, whereas the
    // runner-up needs both sides.
    EXPECT_EQ(bracket.TournamentWinner(), a);
    EXPECT_EQ(bracket.TournamentSecond(), nullptr);
    // A recorded winner who fights on neither side leaves no runner-up.
    auto c = Fighter("C");
    Final(a, b, c);
    EXPECT_EQ(bracket.TournamentSecond(), nullptr);

    TournamentData empty;
    // With no matches left at all, the readings have to return null or an empty list instead of
    // reaching for a final that is not there.
    empty.Schedules().clear();
    EXPECT_EQ(empty.TournamentWinner(), nullptr);
    EXPECT_EQ(empty.TournamentSecond(), nullptr);
    EXPECT_TRUE(empty.LifeFighters(true).empty());
}

TEST_F(TournamentDataTest, AKingOrStrikerDropsOutOfTheBracket)
{
    auto a = Fighter("A");
    auto b = Fighter("B");
    Final(a, b, a);
    // The final still stores A's reference on the left and as winner. Only resolving it now gives
    // null, so the bracket needs no rewriting when a citizen changes role.
    Info().KingData()->Chain().NewGeneration(a->ManId());
    ASSERT_TRUE(a->IsKing());
    EXPECT_EQ(bracket.TournamentWinner(), nullptr) << "a crowned champion no longer counts";
    EXPECT_EQ(Match(Index::FinalMatch).Left(), nullptr);
    // B is still an ordinary knight at this point. The runner-up is null because the winner no
    // longer resolves, which leaves the match without a usable result.
    EXPECT_EQ(bracket.TournamentSecond(), nullptr);

    b->SetCompany(HumanData::Group::Striker);
    EXPECT_EQ(Match(Index::FinalMatch).Right(), nullptr);
    EXPECT_EQ(TournamentData::tournamentSchedule::getFighter(ManID(987654)), nullptr) << "nobody has this id";
    EXPECT_EQ(TournamentData::tournamentSchedule::getFighter(std::nullopt), nullptr);
}

TEST_F(TournamentDataTest, AnEntrantHoldsASeedingSlot)
{
    auto a = Fighter("A");
    auto b = Fighter("B");
    // Seed 16 is the last slot in seed order, so the search has to cover the whole list to find A.
    Seat(16, a);
    Match(Index::SecondMatch1).left = ManID(b);
    EXPECT_TRUE(bracket.IsEntry(a.get()));
    EXPECT_FALSE(bracket.IsEntry(b.get())) << "only the first round's slots count";
    EXPECT_FALSE(bracket.IsEntry(nullptr));
    a->SetCompany(HumanData::Group::Striker);
    EXPECT_FALSE(bracket.IsEntry(a.get())) << "a striker drops out";
}

TEST_F(TournamentDataTest, LifeFightersInSeedOrderOrByResults)
{
    SetDay(193, 10); // a cup year, after day 0: the seed order stands
    auto low = Fighter("Low", 0);
    auto high = Fighter("High", 3);
    auto mid = Fighter("Mid", 1);
    auto dead = Fighter("Dead", 4);
    Seat(1, low);
    Seat(2, high);
    Seat(3, dead);
    Seat(16, mid);
    // Dead has the most season wins, four, so he would lead the sorted list if the living were not
    // filtered out.
    dead->Profile()->Kill(GameDate(Today()));
    EXPECT_EQ(Names(bracket.LifeFighters(false)), (std::vector<std::string>{"Low", "High", "Mid"}));
    // So on day 0 of the year after it.
    SetDay(194, 0);
    EXPECT_EQ(Names(bracket.LifeFighters(false)), (std::vector<std::string>{"Low", "High", "Mid"}));

    SetDay(195, 10); // an ordinary year
    // Season wins now decide: High has 3, Mid 1 and Low 0.
    EXPECT_EQ(Names(bracket.LifeFighters(false)), (std::vector<std::string>{"High", "Mid", "Low"}));

    // One fighter is returned as it is.
    TournamentData single;
    single.Schedules()[0].left = ManID(low);
    EXPECT_EQ(single.LifeFighters(true), Humans{low});
}

TEST_F(TournamentDataTest, TotalPutsTheLastWinnerAndRunnerUpFirst)
{
    SetDay(195, 28);
    auto a = Fighter("A", 0);
    auto b = Fighter("B", 2);
    auto c = Fighter("C", 1);
    auto d = Fighter("D", 3);
    Seat(1, a);
    Seat(2, b);
    Seat(3, c);
    Seat(4, d);
    Final(a, c, c); // C won, A was runner-up
    // Season wins 3, 2, 1, 0 first give D, B, C, A. Moving runner-up A to the front gives A, D, B,
    // C, and moving winner C after that gives C, A, D, B. The other order of moves would leave A
    // ahead of the champion.
    EXPECT_EQ(Names(bracket.LifeFighters(true)), (std::vector<std::string>{"C", "A", "D", "B"}));
    EXPECT_EQ(Names(bracket.LifeFighters(false)), (std::vector<std::string>{"D", "B", "C", "A"}))
        << "without total only the results count";

    // Around the cup the Choose entrants are ranked by their lifetime ratio.
    SetDay(193, 4);
    auto e = Fighter("E", 0, 9, 10);
    auto f = Fighter("F", 0, 1, 10);
    // This bracket has no finalists, so nobody is moved to the front and the ranking alone sets
    // the order.
    TournamentData choose;
    choose.Schedules()[0].left = ManID(f);
    choose.Schedules()[2].left = ManID(e);
    choose.Schedules()[4].left = ManID(a);
    // E won 9 of 10 lifetime fights and F 1 of 10, while A has no fights and comes last. All three
    // have zero season wins, so only the lifetime record can produce this order.
    EXPECT_EQ(Names(choose.LifeFighters(true)), (std::vector<std::string>{"E", "F", "A"}));
    EXPECT_EQ(Names(choose.LifeFighters(false)), (std::vector<std::string>{"F", "E", "A"}))
        << "the cup's pause keeps the seed order without total";
    // Days 3 and 4 of the following year sit on either side of the season's end: the lifetime
    // ranking still holds on day 3 and is gone on day 4.
    SetDay(194, 3);
    EXPECT_EQ(Names(choose.LifeFighters(true)), (std::vector<std::string>{"E", "F", "A"}));
    SetDay(194, 4);
    EXPECT_EQ(Names(choose.LifeFighters(true)), (std::vector<std::string>{"F", "E", "A"}))
        << "past the cup season the season keys are all equal: seed order";
}


TEST_F(TournamentDataTest, EntriesFillTheSeedsInOrderAndRefuseASeventeenth)
{
    EXPECT_EQ(bracket.CountFreeFighter(), 16);
    Humans knights;
    for (int i = 0; i < 16; ++i) {
        knights.push_back(Fighter("K" + std::to_string(i)));
        ASSERT_TRUE(bracket.AddEntry(knights.back()));
        EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*knights.back())->Result(), Result::Entry);
    }
    // The bracket is already full here, so the check for an existing entry has to win over the
    // lack of a free slot.
    EXPECT_TRUE(bracket.AddEntry(knights[3])) << "one citizen twice keeps one slot";
    EXPECT_EQ(bracket.CountFreeFighter(), 0);
    EXPECT_FALSE(bracket.AddEntry(Fighter("Seventeenth")));
    // Walks the slots by seed and expects the knight entered at that position: the first knight in
    // seed 1, the sixteenth in seed 16. A slot filled out of turn shows up with its seed number.
    for (int seed = 1; seed <= 16; ++seed) {
        const TournamentData::initZone& slot = TournamentData::InitializeList()[static_cast<size_t>(seed - 1)];
        const auto& match = Match(slot.gameId);
        const auto fighter = slot.side == Zone::Left ? match.Left() : match.Right();
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->ManId(), knights[static_cast<size_t>(seed - 1)]->ManId()) << seed;
    }
    EXPECT_FALSE(bracket.AddEntry(nullptr));
}

TEST_F(TournamentDataTest, TodayAndTomorrowFollowTheMatchDays)
{
    Humans knights;
    for (int i = 0; i < 16; ++i) {
        knights.push_back(Fighter("K" + std::to_string(i)));
        bracket.AddEntry(knights.back());
    }
    SetDay(195, 4);
    EXPECT_EQ(bracket.TodayGame(), Index::FirstMatch1);
    SetDay(195, 7);
    EXPECT_EQ(bracket.TodayGame(), Index::Unknown);
    EXPECT_EQ(bracket.TodayLeft(), nullptr);
    // Day 7 has no match of its own, but tomorrow is day 8, when FirstMatch4 is fought.
    EXPECT_EQ(bracket.TomorrowLeft(), Match(Index::FirstMatch4).Left());
    SetDay(195, 6);
    EXPECT_EQ(bracket.TomorrowLeft(), nullptr);
    SetDay(195, 22);
    EXPECT_EQ(bracket.TodayGame(), Index::FinalMatch);
    // Tomorrow is found by adding one to the day, so the last day of the year does not roll over
    // into the next year.
    SetDay(195, 29);
    EXPECT_EQ(bracket.TomorrowLeft(), nullptr);
    EXPECT_EQ(bracket.GetGameData(5), Index::FirstMatch2);
    EXPECT_EQ(bracket.GetGameData(11), Index::Unknown);
    // A day without a match gives no list at all, unlike a day with a single fighter, which gives
    // a list of one.
    EXPECT_FALSE(bracket.GetPairFighter(11));
    ASSERT_TRUE(bracket.GetPairFighter(4));
    EXPECT_EQ(bracket.GetPairFighter(4)->size(), 2u);
    Match(Index::FirstMatch3).right.reset();
    EXPECT_EQ(bracket.GetPairFighter(6)->size(), 1u) << "a match with one fighter";
    EXPECT_TRUE(TournamentData::isExistDay(22));
    EXPECT_FALSE(TournamentData::isExistDay(19));
}

TEST_F(TournamentDataTest, AWinnerMovesOnOnceADay)
{
    const auto a = Fighter("A");
    const auto b = Fighter("B");
    Match(Index::FirstMatch2).left = ManID(a);
    Match(Index::FirstMatch2).right = ManID(b);
    SetDay(195, 5);
    // Day 5 belongs to FirstMatch2. SetWinner takes no match argument and finds it through the
    // calendar, so the day has to be set first.
    ASSERT_TRUE(bracket.SetWinner(a));
    EXPECT_EQ(Match(Index::SecondMatch1).Right(), a) << "FirstMatch2's winner fills SecondMatch1's right";
    EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*a)->Win(), 1);
    EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*b)->Loss(), 1);
    EXPECT_FALSE(bracket.SetWinner(b)) << "a second result on one day is refused";
    // The refused call must leave the records alone; otherwise B's loss would be counted twice.
    EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*b)->Loss(), 1);
    const auto info = bracket.GetMatchInfo(Index::FirstMatch2);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Day(), 5);
    EXPECT_TRUE(info->IsWinLeft());
    EXPECT_TRUE(info->IsToday());
    EXPECT_FALSE(bracket.GetMatchInfo(Index::Unknown));
    SetDay(195, 7);
    EXPECT_FALSE(bracket.SetWinner(a)) << "no match today";
}

TEST_F(TournamentDataTest, AWinnerOnNeitherSideRecordsNoWinner)
{
    const auto a = Fighter("A");
    const auto b = Fighter("B");
    Match(Index::FirstMatch1).left = ManID(a);
    Match(Index::FirstMatch1).right = ManID(b);
    SetDay(195, 4);
    // The call still reports success, because today's match was found and had no result yet.
    // Neither fighter is the given winner, so both take a loss and no winner is stored.
    EXPECT_TRUE(bracket.SetWinner(Fighter("Stranger")));
    EXPECT_EQ(Match(Index::FirstMatch1).Win(), nullptr);
    EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*a)->Loss(), 1);
    EXPECT_EQ(HumanDataTestAccess::matchPointLocal(*b)->Loss(), 1);
}

TEST_F(TournamentDataTest, TheSilentBoutGoesToTheOnlyFighter)
{
    const auto a = Fighter("A");
    Match(Index::FinalMatch).left = ManID(a);
    SetDay(195, 22);
    // With the right side empty, A wins without an opponent.
    ASSERT_TRUE(bracket.SilentBattle());
    EXPECT_EQ(bracket.TournamentWinner(), a);
    EXPECT_EQ(Match(Index::FinalMatch).Win(), a) << "the final's winner stays in the final";
    // One finalist is enough for success; the empty side is passed over.
    ASSERT_TRUE(bracket.SetNextSword());
    EXPECT_TRUE(a->TestTitles(static_cast<uint32_t>(HumanData::Titles::NextSword)));
    SetDay(195, 21);
    EXPECT_FALSE(bracket.SilentBattle()) << "nobody fights";
}

} // namespace
} // namespace kingdom::tournament_data_test
