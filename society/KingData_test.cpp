// Tests of the monarch's record: the chain's lookups and the saved form inside the progress record.
#include "society/KingData.h"

#include <vector>

#include <gtest/gtest.h>

#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

class KingDataTest : public testing::WorldFixture {};

TEST_F(KingDataTest, ANewRecordHasAnEmptyChain)
{
    KingData king;
    EXPECT_FALSE(king.IsCoronation());
    EXPECT_EQ(king.Generation(), -1);
    EXPECT_EQ(king.KingId(), 0u);
    EXPECT_EQ(king.Data(), nullptr);
    EXPECT_EQ(king.BeforeId(), 0u);
    EXPECT_EQ(king.FirstKingId(), 0u);
    EXPECT_EQ(ResaveRecord<KingData>({0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00}),
              (Bytes{0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00}));
}

TEST_F(KingDataTest, AChainOfThreeMonarchsRoundTrips)
{
    const Bytes bytes{0x01, 0x01, 0x08, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00,
                      0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00};
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<KingData> king = KingData::Load5792();
    SaveManager::Reset();
    EXPECT_TRUE(king->IsCoronation());
    EXPECT_EQ(king->Generation(), 8);
    EXPECT_EQ(king->Chain().ListHistorys(), (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(king->BeforeId(), 20u);
    EXPECT_EQ(king->FirstKingId(), 10u);
    EXPECT_EQ(king->Chain().backGeneration(0), 30u);
    EXPECT_EQ(king->Chain().backGeneration(3), 0u);
    EXPECT_EQ(king->Chain().backGeneration(-1), 0u);
    EXPECT_EQ(king->KingId(), 0u) << "no such citizen lives";
    EXPECT_EQ(ResaveRecord<KingData>(bytes), bytes);
}

TEST_F(KingDataTest, WithoutAChainOrAListTheEmptyChainStays)
{
    SaveManagerTestAccess::OpenRead({0x01, 0x00});
    std::shared_ptr<KingData> king = KingData::Load5792();
    SaveManager::Reset();
    EXPECT_TRUE(king->IsCoronation());
    EXPECT_EQ(king->Generation(), -1);

    SaveManagerTestAccess::OpenRead({0x00, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00});
    king = KingData::Load5792();
    SaveManager::Reset();
    EXPECT_EQ(king->Generation(), 7);
    EXPECT_TRUE(king->Chain().ListHistorys().empty());
}

TEST_F(KingDataTest, NewGenerationsNeedALivingCitizen)
{
    KingData king;
    EXPECT_FALSE(king.Chain().NewGeneration(0));
    EXPECT_FALSE(king.Chain().NewGeneration(999));
    EXPECT_EQ(king.Generation(), -1);
    EXPECT_TRUE(king.Chain().ListHistorys().empty());

    auto first = AddCitizen("first");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(king.Chain().NewGeneration(first->ManId()));
    EXPECT_EQ(king.Generation(), 0);
    EXPECT_EQ(king.KingId(), first->ManId());
    EXPECT_EQ(king.Data(), first);
    Info().SetPlayerId(first->ManId());
    EXPECT_TRUE(king.IsKingPC());
}

} // namespace
} // namespace kingdom
