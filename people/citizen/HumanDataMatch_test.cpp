// Tests of the citizen's earned points (scaling, the yearly cap, test mode, the shared gains), its match records and the tournament ordering keys.
#include <gtest/gtest.h>

#include "battle/WinLossRecord.h"
#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/codec/Json.h"
#include "testing/MasterRows.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/ProfileData.h"
#include "society/EarnedPoints.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_match_test {
namespace {

using Result = WinLossRecord::ResultCode;
using Talent = NativeAbility::Talent;

// Both helpers build a starting state directly, so a test can begin at a chosen record or age
// without playing matches or passing years.
class HumanDataMatchTest : public testing::WorldFixture {
protected:
    // A season record with that result and win count (fights = wins + losses).
    static WinLossRecord Season(Result result, int32_t wins, int32_t losses = 0)
    {
        // The constructor takes fights, wins and losses in that order. Counts alone leave the
        // result code to be set separately, so a test may pair a code with counts that no real
        // season would give.
        WinLossRecord record(wins + losses, wins, losses);
        record.SetResult(result);
        return record;
    }
    // A citizen of that age in years (its profile's age set); a child of school age is a student.
    std::shared_ptr<HumanData> Citizen(int32_t age)
    {
        // The age argument counts 30 to a year, so an age of 20 is passed as 600.
        auto man = AddCitizen("Someone", 0, age * 30);
        man->Profile()->IncDay();
        if (age >= ProfileData::AgeStudent && age < ProfileData::AgeAdult) {
            // Being of school age is not enough for these tests: admission is set by hand here so
            // that AddSchoolPoint finds a student.
            man->Profile()->SetIsAdmission(true);
        }
        return man;
    }
};

TEST_F(HumanDataMatchTest, JobPointsStopAtThisYearsCap)
{
    auto man = Citizen(20);
    // The first number is this year's points and the second the total. Keeping them different
    // shows which of the two a grant is measured against.
    HumanDataTestAccess::jobPoint(*man) = EarnedPoints(99990, 150000);
    // 99990 + 25 passes the cap of 99999, so the grant shrinks to the 9 points of room. The total
    // grows by those same 9, although it already stands above the yearly cap.
    EXPECT_EQ(man->AddJobPoint(25, false), 9);
    EXPECT_EQ(man->JobPointLocal(), 99999);
    EXPECT_EQ(man->JobPointTotal(), 150009);

    // The changed flag belongs to the class, not to one citizen, and the grant above has set it.
    // It must be cleared here or the last check would see the old change.
    AnimalData::ResetClassState();
    EXPECT_EQ(man->AddJobPoint(25, false), 0) << "the cap is reached";
    EXPECT_EQ(man->JobPointLocal(), 99999);
    EXPECT_EQ(man->JobPointTotal(), 150009);
    EXPECT_FALSE(AnimalData::IsChanged()) << "nothing was added";
}

TEST_F(HumanDataMatchTest, JobPointsAreScaledByTheAgricultureTalentAndTestModeChangesNothing)
{
    auto farmer = Citizen(20);
    // The talent needs the same value in both places; the mixed pair further down earns the plain
    // 10 points.
    HumanDataTestAccess::talentsData(*farmer) = std::make_shared<NativeAbility>(Talent::Agriculture, Talent::Agriculture);
    EXPECT_FLOAT_EQ(farmer->JobPointMagnitude(), 1.2f);
    AnimalData::ResetClassState();
    // Test mode returns the grant it would give, 10 * 1.2 = 12, and leaves before the points are
    // added, so neither the record nor the changed flag moves.
    EXPECT_EQ(farmer->AddJobPoint(10, true), 12);
    EXPECT_EQ(farmer->JobPointLocal(), 0);
    EXPECT_FALSE(AnimalData::IsChanged());
    EXPECT_EQ(farmer->AddJobPoint(7, false), 8) << "8.4 is cut toward zero";
    EXPECT_EQ(farmer->JobPointLocal(), 8);
    EXPECT_TRUE(AnimalData::IsChanged());

    // One inherited value only is no talent.
    auto plain = Citizen(20);
    HumanDataTestAccess::talentsData(*plain) = std::make_shared<NativeAbility>(Talent::Agriculture, Talent::Lucky);
    EXPECT_EQ(plain->AddJobPoint(10, false), 10);
    EXPECT_FLOAT_EQ(plain->SaleMagnitude(), 1.0f) << "no enchantment equipped";
}

TEST_F(HumanDataMatchTest, EquippedEnchantmentsRaiseJobPointsAndSellingPrices)
{
    // The item records are reached through static calls, not through the fixture, so the table is
    // initialized both before the two rows are added and after the last check.
    Master::Initialize();
    constexpr uint32_t WorkSphere = 9101;
    constexpr uint32_t TradeSphere = 9102;
    Master::AddItemRecord(testing::ReadRow<MasterItem>(
        {{"item_id", std::to_string(WorkSphere)}, {"type", "BoostJobPoint"}, {"attribute", "Sphere"}, {"effect_value", "30"}}));
    Master::AddItemRecord(testing::ReadRow<MasterItem>(
        {{"item_id", std::to_string(TradeSphere)}, {"type", "BusinessAcumen"}, {"attribute", "Sphere"}, {"effect_value", "15"}}));
    auto man = Citizen(20);
    auto set = std::make_shared<EnchantData>(2);
    // The equipped items refer to the rows above by id. If the ids differed, no effect value could
    // be found for them.
    set->SetEquips(std::vector<EnchantData::EquipData>{{ItemData(WorkSphere, 1), false}, {ItemData(TradeSphere, 1), false}});
    AnimalDataTestAccess::SetEnchant(*man, set);
    // Both magnitudes look up an effect value only when this holds; otherwise they stay at their
    // base.
    ASSERT_TRUE(man->IsEquipEnchant());
    const float work = man->GetEnchantEffectValue(ItemType::BoostJobPoint, false);
    const float trade = man->GetEnchantEffectValue(ItemType::BusinessAcumen, false);
    // A value of 0 would leave the magnitude at 1.0 and the comparisons below would pass without
    // proving anything, so the test stops here unless both effects are above 0.
    ASSERT_GT(work, 0.0f);
    ASSERT_GT(trade, 0.0f);
    EXPECT_FLOAT_EQ(man->JobPointMagnitude(), 1.0f + work / 100.0f);
    EXPECT_FLOAT_EQ(man->SaleMagnitude(), 1.0f + trade / 100.0f);
    HumanDataTestAccess::talentsData(*man) = std::make_shared<NativeAbility>(Talent::Agriculture, Talent::Agriculture);
    // Talent and enchantment are added, not multiplied: an effect of 30 gives 1.2 + 0.3 = 1.5,
    // where a product would give 1.56.
    EXPECT_FLOAT_EQ(man->JobPointMagnitude(), 1.2f + work / 100.0f);
    Master::Initialize();
}

TEST_F(HumanDataMatchTest, OnlyAnAdultWithAJobRecordEarnsJobPoints)
{
    auto child = Citizen(4);
    EXPECT_EQ(child->AddJobPoint(10, false), 0);
    EXPECT_EQ(child->JobPointLocal(), 0);
    auto adult = Citizen(20);
    HumanDataTestAccess::jobPoint(*adult).reset();
    EXPECT_EQ(adult->AddJobPoint(10, false), 0);
    // Test mode does not get round the missing record, as that check comes before any grant is
    // worked out.
    EXPECT_EQ(adult->AddJobPoint(10, true), 0);
    EXPECT_EQ(adult->JobPoint(), nullptr);
}

TEST_F(HumanDataMatchTest, ExplorePointsOfTheSharersAreDoubledAndSchoolPointsGoToStudents)
{
    auto player = Citizen(20);
    // Doubling depends on who is the player, so the id must be set before points are shared. The
    // other citizen then counts as a sharer.
    HumanData::SetPlayerId(player->ManId());
    auto npc = Citizen(20);
    // With the flag set, 40 becomes 80 before the cap is applied; without it the next call adds a
    // plain 40, for 120.
    EXPECT_TRUE(npc->AddExplorePoint(40, true));
    EXPECT_EQ(npc->ExplorePointLocal(), 80);
    EXPECT_TRUE(npc->AddExplorePoint(40, false));
    EXPECT_EQ(npc->ExplorePointLocal(), 120);
    EXPECT_TRUE(player->AddExplorePoint(40, true));
    EXPECT_EQ(player->ExplorePointLocal(), 40) << "the player's own points are never doubled";

    HumanDataTestAccess::explorePoint(*npc) = EarnedPoints(99999, 99999);
    EXPECT_FALSE(npc->AddExplorePoint(40, true)) << "the cap is reached";
    // Zero points are reported as false just like a full record: the result tells whether anything
    // was added.
    EXPECT_FALSE(npc->AddExplorePoint(0, false));
    HumanDataTestAccess::explorePoint(*npc).reset();
    EXPECT_FALSE(npc->AddExplorePoint(40, false));

    auto student = Citizen(4);
    ASSERT_TRUE(student->IsStudent());
    EXPECT_TRUE(student->AddSchoolPoint(30));
    EXPECT_EQ(student->SchoolPointLocal(), 30);
    HumanDataTestAccess::schoolPoint(*student) = EarnedPoints(99990, 99990);
    // A grant cut by the cap still succeeds while some of it fits: of 30 points, 9 are added.
    EXPECT_TRUE(student->AddSchoolPoint(30));
    EXPECT_EQ(student->SchoolPointLocal(), 99999);
    EXPECT_FALSE(npc->AddSchoolPoint(30)) << "an adult is no student";
    EXPECT_FALSE(Citizen(2)->AddSchoolPoint(30)) << "nor is a toddler";
}

TEST_F(HumanDataMatchTest, WinnersAndLosersByResultCode)
{
    struct Case {
        Result result;
        bool winner, loser;
    };
    // Second place counts as a loser because it is reached by losing the final. Unknown and Entry
    // are neither winner nor loser, so the two checks are not opposites of each other.
    const std::vector<Case> cases = {
        {Result::Unknown, false, false},      {Result::Entry, false, false},
        {Result::FirstLose, false, true},     {Result::FirstWin, true, false},
        {Result::SecondLose, false, true},    {Result::SecondWin, true, false},
        {Result::SemifinalLose, false, true}, {Result::SemifinalWin, true, false},
        {Result::FinishSecond, false, true},  {Result::Champion, true, false},
    };
    auto man = Citizen(20);
    for (const Case& c : cases) {
        // The win count stays 0 even for winning codes, which shows that the result code alone
        // decides.
        HumanDataTestAccess::matchPointLocal(*man) = Season(c.result, 0);
        EXPECT_EQ(man->MatchResult(), c.result);
        EXPECT_EQ(man->IsMatchWinner(), c.winner) << static_cast<int>(c.result);
        EXPECT_EQ(man->IsMatchLoser(), c.loser) << static_cast<int>(c.result);
    }
    HumanDataTestAccess::matchPointLocal(*man).reset();
    EXPECT_EQ(man->MatchResult(), Result::Unknown);
    EXPECT_FALSE(man->IsMatchWinner());
}

TEST_F(HumanDataMatchTest, EntriesWinsAndLossesCountInBothRecords)
{
    // Achievement counts begin with the kingdom's first day.
    Info().Today()->Set(GameDate::beginDateValue + 16, 0);
    auto achievement = std::make_shared<AchievementData>();
    // IncWin finds the achievement through WorldData, so it must be installed there before the
    // first win.
    WorldData::SetAchievement(achievement);
    auto player = Citizen(20);
    HumanData::SetPlayerId(player->ManId());
    // The lifetime record starts at 6 wins and 4 losses in 10 fights, so its counts cannot be
    // mistaken for those of the season.
    HumanDataTestAccess::matchPointTotal(*player) = WinLossRecord(10, 6, 4);

    AnimalData::ResetClassState();
    player->MatchEntry();
    EXPECT_EQ(player->MatchResult(), Result::Entry);
    EXPECT_TRUE(AnimalData::IsChanged());
    player->IncWin();
    EXPECT_EQ(player->MatchResult(), Result::FirstWin) << "the first round is won";
    EXPECT_EQ(player->MatchPointLocal()->Win(), 1);
    EXPECT_EQ(player->MatchPointTotal()->Win(), 7);
    EXPECT_EQ(player->MatchPointTotal()->All(), 11);
    EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::MatchWin), 1);
    // The result code moves on with each fight: after a won first round, the next loss is a loss
    // in the second.
    player->IncLose();
    EXPECT_EQ(player->MatchResult(), Result::SecondLose);
    EXPECT_EQ(player->MatchPointLocal()->Loss(), 1);
    EXPECT_EQ(player->MatchPointTotal()->Loss(), 5);

    // A seeded fighter starts as if it had won its first round; wins while the world is made
    // count no MatchWin.
    auto seed = Citizen(20);
    seed->SkipEntryForSeed();
    EXPECT_EQ(seed->MatchResult(), Result::FirstWin);
    // This citizen is not the player, so its win changes its own records but leaves the MatchWin
    // count at 1.
    seed->IncWin();
    EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::MatchWin), 1) << "only the player's wins count";
    // The flag is world state and is set back right after the win, so that the skipped count
    // applies to this one call.
    WorldData::SetIsMakingInitialData(true);
    player->IncWin();
    WorldData::SetIsMakingInitialData(false);
    EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::MatchWin), 1);
}

TEST_F(HumanDataMatchTest, SeasonKeyRanksResultThenWinsThenExplorePoints)
{
    struct Case {
        const char* what;
        Result result;
        int32_t wins;
        std::optional<int32_t> explore;
        int32_t key;
    };
    // The key is result * 10000000 + wins * 100000 + explore points. A semifinal win has code 7,
    // so 3 wins and 250 points give 70000000 + 300000 + 250 = 70300250.
    const std::vector<Case> cases = {
        {"semifinal winner, 3 wins, 250 explore points", Result::SemifinalWin, 3, 250, 70300250},
        {"champion with no explore record", Result::Champion, 4, std::nullopt, 90400000},
        {"explore points above the cap count as 99,999", Result::FirstLose, 0, 250000, 20099999},
        {"entrant only", Result::Entry, 0, 0, 10000000},
    };
    for (const Case& c : cases) {
        auto man = AddCitizen(c.what);
        // Each season also carries one loss, which must leave no trace in the key.
        HumanDataTestAccess::matchPointLocal(*man) = Season(c.result, c.wins, 1);
        if (c.explore) {
            HumanDataTestAccess::explorePoint(*man) = EarnedPoints(*c.explore, *c.explore);
        } else {
            HumanDataTestAccess::explorePoint(*man).reset();
        }
        EXPECT_EQ(man->TournamentWinPoint(), c.key) << c.what;
    }
    // A better result always outranks more wins and points.
    auto champion = AddCitizen("Champion");
    HumanDataTestAccess::matchPointLocal(*champion) = Season(Result::Champion, 0);
    auto runner = AddCitizen("Runner");
    // The closest case: code 8 with 99 wins and 99999 points gives 89999999, one below the
    // 90000000 of a champion without wins or points. A hundredth win would carry into the result's
    // digits.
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
    // The remembered key is lower than this season's 90400000, so the check proves that it
    // replaces the season key and is not merely the larger of the two.
    WorldData::PushLocalMatchOld(knight->ManId(), 70300250);
    WorldData::PushLocalMatchOld(other->ManId(), 0);
    EXPECT_EQ(knight->TournamentWinPoint(), 70300250) << "the remembered key wins over this season";
    // A remembered 0 falls through to the season: code 3 and 1 win give 30100000.
    EXPECT_EQ(other->TournamentWinPoint(), 30100000) << "a remembered 0 counts as none";
    WorldData::ClearLocalMatchOld();
    EXPECT_EQ(knight->TournamentWinPoint(), 90400000);
}

TEST_F(HumanDataMatchTest, ChooseKeyWeighsTheLifetimeWinRatio)
{
    struct Case {
        int32_t fights, wins;
        int32_t key;
    };
    // The key is the wins plus 10000 times the win ratio in whole thousandths. For 7 of 9 that is
    // 7 + 7770000 = 7770007, so the ratio decides first and the number of wins separates equal
    // ratios.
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
    // With no fights the ratio is skipped, which also avoids a division by zero.
    HumanDataTestAccess::matchPointTotal(*odd) = WinLossRecord(0, 6, 0);
    EXPECT_EQ(odd->TournamentWinPointForChoose(), 6);
    HumanDataTestAccess::matchPointTotal(*odd).reset();
    EXPECT_EQ(odd->TournamentWinPointForChoose(), 0);
}

} // namespace
} // namespace kingdom::human_data_match_test
