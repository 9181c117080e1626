// Tests of personalities: the daily mood draw and its conflicts, trait tests, toys, labels, text form and saved record.
#include "people/PersonalityData.h"

#include <gtest/gtest.h>

#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;
using R = PersonalityData::Rank;
using F = PersonalityData::personalFlags;

class PersonalityDataTest : public testing::WorldFixture {};

bool Has(const PersonalityData& p, F f) { return (p.flags() & static_cast<uint8_t>(f)) != 0; }

TEST_F(PersonalityDataTest, DailyMoodKeepsAtMostOneFlagOfEachPairByRank)
{
    struct Case {
        R rank;
        F kept;
        F dropped;
        int lowKept; // per-mille bounds of days with the kept flag
        int highKept;
    };
    // VeryHigh: positive on about 80 % of days, and a day with both keeps only Positive.
    // VeryLow: gentle on 10 % at most, and a day with both Gentle and Cruel drops Gentle.
    const std::vector<Case> cases = {
        {R::VeryHigh, F::Positive, F::Passive, 720, 880},
        {R::VeryLow, F::Cruel, F::Gentle, 650, 850},
    };
    for (const Case& c : cases) {
        PersonalityData p(c.rank, c.rank, c.rank);
        int kept = 0;
        for (int day = 0; day < 1000; ++day) {
            p.Reset();
            if (c.rank == R::VeryHigh) {
                EXPECT_FALSE(Has(p, F::Positive) && Has(p, F::Passive));
                EXPECT_FALSE(Has(p, F::Diligence) && Has(p, F::Inactive));
                EXPECT_FALSE(Has(p, F::Gentle) && Has(p, F::Cruel));
            }
            kept += Has(p, c.kept) ? 1 : 0;
            EXPECT_FALSE(Has(p, c.kept) && Has(p, c.dropped));
        }
        EXPECT_GE(kept, c.lowKept);
        EXPECT_LE(kept, c.highKept);
    }
}

TEST_F(PersonalityDataTest, TextFormIsThreeRanksAndReadsBackWithFreshFlags)
{
    PersonalityData p(R::High, R::VeryLow, R::VeryHigh);
    EXPECT_EQ(p.ToSaveString(), "2,0,3");
    auto back = PersonalityData::FromSaveString("2,0,3");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsEqual(&p));
    for (const char* bad : {"", "2,0", "2,0,x", "2,0,300"}) {
        EXPECT_EQ(PersonalityData::FromSaveString(bad), nullptr) << bad;
    }
    // A rank past VeryHigh is kept as read and reads the last entry of every table.
    auto odd = PersonalityData::FromSaveString("9,9,9");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ToSaveString(), "9,9,9");
    EXPECT_EQ(odd->ToString(), "unknown");
    EXPECT_TRUE(odd->TestDateGentleTalkClear()) << "the VeryHigh entry: 1000 per mille";
}

TEST_F(PersonalityDataTest, FormulasOfRetireRateAndCharm)
{
    EXPECT_EQ(PersonalityData(R::VeryLow, R::High, R::VeryLow).GetRetireRateDungeon(), 28);
    EXPECT_EQ(PersonalityData(R::VeryHigh, R::Low, R::VeryHigh).GetRetireRateDungeon(), 10);
    const PersonalityData a(R::Low, R::High, R::VeryHigh);
    EXPECT_EQ(a.CalcCharm(PersonalityData(a)), 27);
    EXPECT_EQ(PersonalityData(R::Low, R::VeryLow, R::High).CalcCharm(PersonalityData(R::Low, R::VeryHigh, R::High)), 0);
    EXPECT_EQ(PersonalityData(R::VeryLow, R::Low, R::VeryLow).CalcCharm(PersonalityData(R::VeryHigh, R::Low, R::VeryHigh)),
              81);
}

TEST_F(PersonalityDataTest, CopyTakesRanksOnlyWhenTheyDiffer)
{
    PersonalityData p(R::High, R::High, R::High);
    const uint8_t today = p.flags();
    const PersonalityData same(R::High, R::High, R::High);
    EXPECT_FALSE(p.Copy(&same));
    EXPECT_EQ(p.flags(), today) << "an equal personality keeps today's flags";
    EXPECT_FALSE(p.Copy(nullptr));
    const PersonalityData other(R::VeryLow, R::High, R::High);
    EXPECT_TRUE(p.Copy(&other));
    EXPECT_EQ(p.positive(), R::VeryLow);

    p.DecGentle();
    p.DecGentle();
    p.DecGentle();
    EXPECT_EQ(p.gentle(), R::VeryLow) << "not below VeryLow";
    p.cancelFlags(0xFF);
    EXPECT_EQ(p.flags(), 0);
}

TEST_F(PersonalityDataTest, ToysShiftTwoRanksWithinTheirBounds)
{
    PersonalityData p(R::VeryHigh, R::VeryLow, R::Low);
    for (int i = 0; i < 2000; ++i) {
        p.UseToyA(); // positive is at the top, diligence at the bottom: nothing can move
    }
    EXPECT_EQ(p.positive(), R::VeryHigh);
    EXPECT_EQ(p.diligence(), R::VeryLow);
    int moved = 0;
    for (int i = 0; i < 2000 && p.gentle() != R::VeryHigh; ++i) {
        p.UseToyC();
        moved = i;
    }
    EXPECT_EQ(p.gentle(), R::VeryHigh);
    EXPECT_EQ(p.positive(), R::Low) << "each gentle step costs a positive step, " << moved;
}

TEST_F(PersonalityDataTest, RecordKeepsFourBytesIncludingTodaysFlags)
{
    EXPECT_EQ(ResaveRecord<PersonalityData>({3, 0, 2, 5}), (Bytes{3, 0, 2, 5})) << "loading does not redraw flags";
    EXPECT_EQ(ResaveRecord<PersonalityData>({9, 200, 4, 255}), (Bytes{9, 200, 4, 255})) << "no range checks";
    EXPECT_EQ(ResaveRecord<PersonalityData>({1}), (Bytes{1, 0, 0, 0})) << "a short record reads zeros";
}

} // namespace
} // namespace kingdom
