// Tests of the needs of a being: fullness tests, happiness and its flags, fatigue and the daily reset.
#include "people/being/AnimalData.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "testing/WorldFixture.h"

namespace kingdom::animal_data_needs_test {
namespace {

using Access = AnimalDataTestAccess;
using Flag = AnimalData::animalFlags;

// Drives the needs of single beings to their limits and compares the results with numbers worked
// out by hand. Where a starting value matters, the access helper writes it directly, so the rules
// under test do not alter the setup. SetAbilities fixes the fatigue ceiling, which most fatigue
// tests need before they add or compare anything. Tests that look at the shared change flag clear
// it first with ChangeCancel, since building and preparing a being may already have raised it. The
// daily reset is checked last, on mood, relations and flags.
class AnimalNeedsTest : public testing::WorldFixture {
protected:
    // Gives every ability the same level. The weights in MaxFatigue add up to 2, so the ceiling
    // becomes level * 200 / 512, cut to a whole number: 30 gives 11 and 255 gives 99.
    static void SetAbilities(AnimalData& mob, int32_t level)
    {
        for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
            Access::SetParam(mob, code, AnimalData::Param(level, 150, 0, 0, 0));
        }
    }
};

// The rows stand on both sides of each limit: fed from 12, taverna hunger from 7 down, hungry and
// talk7 from 6 down, talk from 1 down, and zero only at 0.
TEST_F(AnimalNeedsTest, FullnessTestsAtTheirBoundaries)
{
    struct Case {
        int32_t fullness;
        bool full, zero, hungry, taverna, talk7, talk, fed;
    };
    const Case cases[] = {
        {15, true, false, false, false, false, false, true},  {12, false, false, false, false, false, false, true},
        {11, false, false, false, false, false, false, false}, {8, false, false, false, false, false, false, false},
        {7, false, false, false, true, false, false, false},   {6, false, false, true, true, true, false, false},
        {2, false, false, true, true, true, false, false},     {1, false, false, true, true, true, true, false},
        {0, false, true, true, true, true, true, false},
    };
    auto mob = AddBeing<MofuData>();
    for (const Case& c : cases) {
        // Adds the fullness value to a failure message, which would otherwise not tell which row
        // broke.
        SCOPED_TRACE(c.fullness);
        mob->SetHungry(c.fullness);
        EXPECT_EQ(mob->IsFullHungry(), c.full);
        EXPECT_EQ(mob->IsZeroHungry(), c.zero);
        EXPECT_EQ(mob->IsHungry(), c.hungry);
        EXPECT_EQ(mob->isTavernaHungry(), c.taverna);
        EXPECT_EQ(mob->IsTalkHungry7(), c.talk7);
        EXPECT_EQ(mob->IsTalkHungry(), c.talk);
        EXPECT_EQ(mob->IsFullyFed(), c.fed);
    }
}

TEST_F(AnimalNeedsTest, FullnessStaysWithinEmptyAndFull)
{
    auto mob = AddBeing<MofuData>();
    // Cleared so that the check below proves SetHungry itself raised the flag.
    AnimalData::ChangeCancel(false);
    mob->SetHungry(20);
    EXPECT_EQ(mob->Hungry(), 15);
    EXPECT_TRUE(AnimalData::IsChanged());
    // The single steps obey the same limits as the setter: one more at 15 stays 15, and one less
    // at 0 stays 0 instead of wrapping the unsigned byte.
    mob->IncHungry();
    EXPECT_EQ(mob->Hungry(), 15);
    mob->SetHungry(-3);
    EXPECT_EQ(mob->Hungry(), 0);
    mob->DecHungry();
    EXPECT_EQ(mob->Hungry(), 0);
    mob->IncHungry();
    EXPECT_EQ(mob->Hungry(), 1);
}

TEST_F(AnimalNeedsTest, HappinessIsClampedAndItsFlagsFollowIt)
{
    auto mob = AddBeing<MofuData>();
    AnimalData::ChangeCancel(false);
    EXPECT_EQ(mob->AddHappy(300), 127);
    EXPECT_EQ(mob->Happy(), 127);
    EXPECT_TRUE(mob->IsHappy());
    EXPECT_TRUE(AnimalData::IsChanged());
    // 127 - 20 = 107 falls below the limit, so the happy flag must go again without any separate
    // call.
    EXPECT_EQ(mob->AddHappy(-20), 107);
    EXPECT_FALSE(mob->IsHappy());
    // The limit itself counts on both sides: 115 is happy and -115 unhappy, while -114 is neither.
    mob->SetHappy(115);
    EXPECT_TRUE(mob->IsHappy());
    mob->SetHappy(-115);
    EXPECT_FALSE(mob->IsHappy());
    EXPECT_TRUE(mob->IsUnHappy());
    mob->SetHappy(-114);
    EXPECT_FALSE(mob->IsUnHappy());
    // The lower end is -127, not the -128 the signed byte could hold.
    EXPECT_EQ(mob->AddHappy(-1000), -127);
    EXPECT_TRUE(mob->IsUnHappy());
    mob->SetHappy(500);
    EXPECT_EQ(mob->Happy(), 127);
}

TEST_F(AnimalNeedsTest, HappinessOfAnEventComesFromTheTable)
{
    auto mob = AddBeing<MofuData>();
    const int32_t amount = HappyData::Value(HappyData::Type::Marry);
    // An amount of zero would let the next checks pass even if AddHappy did nothing.
    ASSERT_NE(amount, 0);
    EXPECT_EQ(mob->AddHappy(HappyData::Type::Marry), amount);
    // AddHappy returns the new total, so the same number after Pray means that this type left
    // happiness where it was.
    EXPECT_EQ(mob->AddHappy(HappyData::Type::Pray), amount);
}

TEST_F(AnimalNeedsTest, MaximumFatigueFollowsTheAbilities)
{
    auto mob = AddBeing<MofuData>();
    SetAbilities(*mob, 30);
    EXPECT_EQ(mob->MaxFatigue(), 11);
    SetAbilities(*mob, 255);
    EXPECT_EQ(mob->MaxFatigue(), 99);
    SetAbilities(*mob, 0);
    EXPECT_EQ(mob->MaxFatigue(), 0);
    // Strength weighs most: 100 strength alone gives 19, 100 agility alone 4.
    Access::SetParam(*mob, AnimalData::ParamCode::Strength, AnimalData::Param(100, 150, 0, 0, 0));
    // 100 * 100 / 512 = 19.5, cut to 19.
    EXPECT_EQ(mob->MaxFatigue(), 19);
    // Takes the strength out again, so that agility alone counts: 25 * 100 / 512 = 4.9, cut to 4.
    SetAbilities(*mob, 0);
    Access::SetParam(*mob, AnimalData::ParamCode::Agility, AnimalData::Param(100, 150, 0, 0, 0));
    EXPECT_EQ(mob->MaxFatigue(), 4);
}

TEST_F(AnimalNeedsTest, FatigueStopsAtTheMaximumAndAtZero)
{
    auto mob = AddBeing<MofuData>();
    SetAbilities(*mob, 30);
    // Halving is asked for, but the mofu is not the player, so the full 20 counts and is cut to
    // the ceiling of 11.
    mob->AddFatigue(20, true);
    EXPECT_EQ(mob->NowFatigue(), 11);
    EXPECT_TRUE(mob->IsFatigueMax());
    AnimalData::ChangeCancel(false);
    mob->AddFatigue(3, false);
    EXPECT_FALSE(AnimalData::IsChanged()); // already full: nothing changed
    // The fall is limited as well: 11 - 30 stops at 0.
    mob->AddFatigue(-30, false);
    EXPECT_EQ(mob->NowFatigue(), 0);
    mob->AddFatigueMax();
    EXPECT_EQ(mob->NowFatigue(), 11);
}

// The player's gains are halved when asked for; a citizen's are not.
TEST_F(AnimalNeedsTest, ThePlayersGainsAreHalved)
{
    auto player = AddCitizen("Pia");
    auto other = AddCitizen("Ole");
    Info().SetPlayerId(player->ManId());
    // Level 255 puts the ceiling at 99, far above the sums here, so only the halving shapes the
    // results.
    SetAbilities(*player, 255);
    SetAbilities(*other, 255);
    // 5 / 2 is cut to 2. The single point that follows is not halved, giving 3, and the unhalved 5
    // then makes 8.
    player->AddFatigue(5, true);
    EXPECT_EQ(player->NowFatigue(), 2);
    player->AddFatigue(1, true);
    EXPECT_EQ(player->NowFatigue(), 3);
    player->AddFatigue(5, false);
    EXPECT_EQ(player->NowFatigue(), 8);
    other->AddFatigue(5, true);
    EXPECT_EQ(other->NowFatigue(), 5);

    other->ClearFatigue(); // only the player's fatigue is cleared
    EXPECT_EQ(other->NowFatigue(), 5);
    player->ClearFatigue();
    EXPECT_EQ(player->NowFatigue(), 0);
}

TEST_F(AnimalNeedsTest, NoFatigueIsGainedInTheFomosArea)
{
    auto mob = AddBeing<MofuData>();
    SetAbilities(*mob, 255);
    // Written directly, so the area rule has no part in the starting value.
    Access::SetFatigue(*mob, 10);
    MoveTo(*mob, AreaName::area_fomos);
    mob->AddFatigue(5, false);
    EXPECT_EQ(mob->NowFatigue(), 10);
    // Recovery still works in this area; only the gain above was ignored.
    mob->AddFatigue(-4, false);
    EXPECT_EQ(mob->NowFatigue(), 6);
}

// Half of 99 is cut to 49, so 48 and 49 lie on either side of that limit, as 98 and 99 do for the
// maximum.
TEST_F(AnimalNeedsTest, FatigueLimits)
{
    auto mob = AddBeing<MofuData>();
    SetAbilities(*mob, 255); // maximum 99
    struct Case {
        int32_t fatigue;
        bool half, per80, max;
    };
    const Case cases[] = {{48, false, false, false}, {49, true, true, false}, {98, true, true, false}, {99, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fatigue);
        Access::SetFatigue(*mob, c.fatigue);
        EXPECT_EQ(mob->IsFatigueHalf(), c.half);
        EXPECT_EQ(mob->IsFatigue80Per(), c.per80);
        EXPECT_EQ(mob->IsFatigueMax(), c.max);
    }
}

TEST_F(AnimalNeedsTest, TirednessOffScreenAndWhileGathering)
{
    auto mob = AddBeing<MofuData>();
    SetAbilities(*mob, 255); // maximum 99: a quarter 24, 80 percent 79, 90 percent 89
    // One below the quarter mark of 24, where the answer is a sure no. 89 is exactly the 90
    // percent mark and a sure yes, so neither check depends on a draw.
    Access::SetFatigue(*mob, 23);
    EXPECT_FALSE(mob->IsFatigueNPC());
    Access::SetFatigue(*mob, 89);
    EXPECT_TRUE(mob->IsFatigueNPC());
    // One below 79, where gathering goes on without a draw.
    Access::SetFatigue(*mob, 78);
    EXPECT_FALSE(mob->TestFatigueByGather());
    // Between a quarter and 90 percent the answer is a draw: at 60 of 99 both answers come up.
    Access::SetFatigue(*mob, 60);
    int tired = 0;
    // With about three draws in five saying yes, 400 equal answers in a row are practically
    // impossible, so both bounds can be strict.
    for (int i = 0; i < 400; ++i) {
        tired += mob->IsFatigueNPC() ? 1 : 0;
    }
    EXPECT_GT(tired, 0);
    EXPECT_LT(tired, 400);
    // At the maximum gathering always stops; at 80 percent about half the time.
    Access::SetFatigue(*mob, 99);
    // Repeated because one yes could also come from a lower limit by luck; at the maximum each
    // draw has to pass.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(mob->TestFatigueByGather());
    }
    Access::SetFatigue(*mob, 80);
    int stops = 0;
    for (int i = 0; i < 400; ++i) {
        stops += mob->TestFatigueByGather() ? 1 : 0;
    }
    // About 200 stops are expected. The bounds lie some eight standard deviations away, so chance
    // alone will hardly fail the test, yet they still tell the limit of 50 from that of 75.
    EXPECT_GT(stops, 120);
    EXPECT_LT(stops, 280);
}

// A hungry unhappy citizen keeps its mood overnight; a lada's fades; a content citizen's fades.
TEST_F(AnimalNeedsTest, DailyResetEmptiesFullnessAndFadesHappiness)
{
    auto sad = AddCitizen("Sad");
    auto glad = AddCitizen("Glad");
    auto lada = AddBeing<LadaData>();
    // Not hungry yet at 12. The mood is kept only because the reset empties fullness before it
    // looks at hunger, so this start value guards that order.
    Access::SetHungry(*sad, 12);
    Access::SetHappy(*sad, -50);
    Access::SetHappy(*glad, 40);
    Access::SetHappy(*lada, -50);
    for (AnimalData* mob : {static_cast<AnimalData*>(sad.get()), static_cast<AnimalData*>(glad.get()), static_cast<AnimalData*>(lada.get())}) {
        mob->ToZeroImpression();
        EXPECT_EQ(mob->Hungry(), 0);
    }
    EXPECT_EQ(sad->Happy(), -50);
    // The glad citizen is just as hungry after the reset, but a mood above zero fades anyway: 40 *
    // 0.95 = 38.
    EXPECT_EQ(glad->Happy(), 38);
    // A lada is no citizen, so hunger does not hold its mood: -47.5 is cut toward zero to -47.
    EXPECT_EQ(lada->Happy(), -47);

    Access::SetHappy(*glad, 100);
    glad->ToZeroImpression();
    EXPECT_EQ(glad->Happy(), 95);
    Access::SetHappy(*glad, 1);
    glad->ToZeroImpression();
    // 0.95 is cut to 0, so a faint good mood disappears in one night.
    EXPECT_EQ(glad->Happy(), 0);
}

TEST_F(AnimalNeedsTest, DailyResetWhileTheWorldIsMadeFillsEveryone)
{
    auto sad = AddCitizen("Sad");
    auto lada = AddBeing<LadaData>();
    Access::SetHappy(*sad, -50);
    // The flag is shared by the whole world, so it is lowered again before the checks.
    WorldData::SetIsMakingInitialData(true);
    sad->ToZeroImpression();
    lada->ToZeroImpression();
    WorldData::SetIsMakingInitialData(false);
    EXPECT_EQ(sad->Hungry(), 15);
    EXPECT_EQ(lada->Hungry(), 15);
    // The same mood of -50 that a hungry citizen keeps fades here, because being filled to 15
    // first means it is not hungry.
    EXPECT_EQ(sad->Happy(), -47);
}

// A relation read from its saved form: who, rank, impression and marks.
FriendInfo MakeRelation(uint32_t who, FriendRank rank, int16_t impression, uint16_t marks)
{
    // Made unsigned first, so that a negative impression splits into its two bytes: -15 is 0xFFF1
    // and is stored as F1, FF.
    const auto imp = static_cast<uint16_t>(impression);
    SaveManagerTestAccess::OpenRead({static_cast<uint8_t>(who), 0, 0, 0, static_cast<uint8_t>(rank),
                                     static_cast<uint8_t>(imp & 0xFF), static_cast<uint8_t>(imp >> 8),
                                     static_cast<uint8_t>(marks & 0xFF), static_cast<uint8_t>(marks >> 8), 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0});
    FriendInfo info = FriendInfo::Load5792();
    // Ends the read opened above, so the next relation starts from a fresh state.
    SaveManager::Reset();
    return info;
}

// Overnight every relation keeps 90 percent of its impression and loses the day's marks, and a
// relation not in the negative softens one step down the hostile ladder.
TEST_F(AnimalNeedsTest, DailyResetFadesEveryRelation)
{
    // The next fields hold what is expected after one reset. The sign that decides the rank is
    // that of the faded impression: -1 fades to 0 and DontLike still softens, while -15 fades to
    // -13 and Disagreeable stays. Of the marks, 0x8000, 0x4000 and 0x0200 go, so 0xC2FF leaves
    // 0x00FF, while 0x0400 and 0x2000 survive.
    struct Case {
        FriendRank rank;
        int16_t impression;
        uint16_t marks;
        FriendRank nextRank;
        int16_t nextImpression;
        uint16_t nextMarks;
    };
    const Case cases[] = {
        {FriendRank::Rival, 15, 0xC2FF, FriendRank::Disagreeable, 13, 0x00FF},
        {FriendRank::Disagreeable, -15, 0x0400, FriendRank::Disagreeable, -13, 0x0400},
        {FriendRank::Disagreeable, 0, 0, FriendRank::DontLike, 0, 0},
        {FriendRank::DontLike, 1, 0x8000, FriendRank::Acquaintance, 0, 0},
        {FriendRank::DontLike, -1, 0, FriendRank::Acquaintance, 0, 0},
        {FriendRank::Friends, -10, 0x2000, FriendRank::Friends, -9, 0x2000},
        {FriendRank::Fiance, 30000, 0x4200, FriendRank::Fiance, 27000, 0},
    };
    auto mob = AddCitizen("Ann"); // room for every case: a mofu keeps four
    std::vector<FriendInfo> list;
    uint32_t who = 1;
    for (const Case& c : cases) {
        // The id is raised before use, so the first case gets id 2 and case i gets i + 2, which
        // the search below relies on.
        list.push_back(MakeRelation(++who, c.rank, c.impression, c.marks));
    }
    Access::SetFriends(*mob, list);
    mob->ToZeroImpression();
    ASSERT_TRUE(mob->ListFriends().has_value());
    ASSERT_EQ(mob->ListFriends()->size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto& faded = *mob->ListFriends();
        // The reset sorts the list again, so each relation is looked up by id and not by its
        // place.
        const auto found = std::find_if(faded.begin(), faded.end(), [&](const FriendInfo& f) { return f.Who() == i + 2; });
        // Stops here on a miss, since the next line would read through the end iterator.
        ASSERT_NE(found, faded.end());
        const FriendInfo& info = *found;
        EXPECT_EQ(info.Rank(), cases[i].nextRank);
        EXPECT_EQ(info.Impression(), cases[i].nextImpression);
        EXPECT_EQ(info.UserMark(), cases[i].nextMarks);
    }
}

TEST_F(AnimalNeedsTest, DailyResetClearsTheRivalMarksAndTheStoppedWalk)
{
    auto mob = AddBeing<MofuData>();
    const uint32_t day = static_cast<uint32_t>(Flag::RivalMorning) | static_cast<uint32_t>(Flag::RivalAfternoon) |
                         static_cast<uint32_t>(Flag::RivalEvening) | static_cast<uint32_t>(Flag::RivalNight);
    // Hide is set alongside as a control: the reset must clear the rival marks and StopWalk
    // without wiping the other flags.
    mob->setBasicFlags(day | static_cast<uint32_t>(Flag::StopWalk) | static_cast<uint32_t>(Flag::Hide));
    AnimalData::ChangeCancel(false);
    mob->ToZeroImpression();
    EXPECT_FALSE(mob->chkBasicFlags(day));
    EXPECT_FALSE(mob->chkBasicFlags(Flag::StopWalk));
    EXPECT_TRUE(mob->IsHide());
    EXPECT_TRUE(AnimalData::IsChanged());
}

} // namespace
} // namespace kingdom::animal_data_needs_test
