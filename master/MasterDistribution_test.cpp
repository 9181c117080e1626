// Tests of the distribution lookup: which articles of a category are handed out, in id order.
#include "master/MasterDistribution.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "platform/codec/Json.h"
#include "server/user/User.h"

namespace kingdom::master_distribution_test {
namespace {

// Checks which rows Master::GetDistributionRecords hands out for a category and in what order. The
// fixture fills small item, weapon and skill tables first, because a distribution row counts only
// if its article exists there and its category allows it. Rows built by DistributionRow then go
// through the same JSON path as a download, and Ids reduces the answer to row ids for comparison.
engine::JsonValue DistributionRow(uint32_t id, uint32_t category, const char* type, uint32_t article)
{
    return {{"id", std::to_string(id)},         {"category_id", std::to_string(category)},
            {"article_type", type},             {"article_id", std::to_string(article)},
            {"num", "1"},                       {"date", "2024-01-01 00:00:00"}};
}

class MasterDistributionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        // The four items differ only in category, so each stands for one outcome: None and Ticket
        // are handed out, Charges is dropped, and RightToUse depends on the user's rights.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", "10"}, {"category", "None"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", "11"}, {"category", "Charges"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", "12"}, {"category", "RightToUse"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", "13"}, {"category", "Ticket"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", "101"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", "102"}, {"category", "Charges"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Skill, {{"id", "7"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Skill, {{"id", "8"}, {"category", "RightToUse"}}));
    }
    // Master is reached through static calls, so tables left filled here would still be there for
    // a later test.
    void TearDown() override { Master::Initialize(); }

    // Keeps the order of the lookup, so comparing the whole vector tests the sorting as well as
    // the selection.
    static std::vector<uint32_t> Ids(uint32_t category)
    {
        std::vector<uint32_t> ids;
        for (const auto& row : Master::GetDistributionRecords(category)) {
            ids.push_back(row->Id());
        }
        return ids;
    }
};

TEST_F(MasterDistributionTest, HandsOutExistingFreeArticlesInIdOrder)
{
    // The ids are deliberately out of order, so the expected ascending lists cannot come from
    // insertion order.
    const engine::JsonValue rows[] = {
        DistributionRow(9, 1, "Item", 10),    DistributionRow(3, 1, "Item", 11),   // paid currency: dropped
        DistributionRow(5, 1, "Item", 12),                                          // a right not held
        DistributionRow(1, 1, "Item", 13),    DistributionRow(8, 1, "Item", 999),  // no such item
        DistributionRow(7, 1, "Weapon", 101), DistributionRow(2, 1, "Weapon", 102), DistributionRow(4, 1, "Weapon", 5),
        DistributionRow(6, 1, "Skill", 7),    DistributionRow(10, 1, "Skill", 8),  DistributionRow(11, 1, "Money", 0),
        DistributionRow(12, 2, "Item", 10),   DistributionRow(13, 1, "Gift", 0), // an unknown type reads as Item 0
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution, row)) << row.dump();
    }
    // Left are 1 (ticket), 6 (skill 7), 7 (weapon 101), 9 (item 10) and 11 (money, which needs no
    // table row). Row 4 names a missing weapon, row 10 a right not held, and row 13 falls to item
    // 0, which does not exist.
    EXPECT_EQ(Ids(1), (std::vector<uint32_t>{1, 6, 7, 9, 11}));
    EXPECT_EQ(Ids(2), (std::vector<uint32_t>{12}));
    EXPECT_TRUE(Ids(3).empty());
    // All 13 rows are stored, so the filtering happens at lookup and not when a row is added.
    EXPECT_EQ(Master::Distribution().size(), 13u);

    // Rights the user holds are handed out; a right of another type does not count.
    User::SetRight(std::make_shared<std::vector<std::shared_ptr<UserRight>>>(std::vector<std::shared_ptr<UserRight>>{
        std::make_shared<UserRight>(12, UserRight::Type::Item), std::make_shared<UserRight>(8, UserRight::Type::Item)}));
    // Row 5 joins because item right 12 is now held. Row 10 stays out: it needs right 8 for a
    // skill, and the user holds 8 as an item.
    EXPECT_EQ(Ids(1), (std::vector<uint32_t>{1, 5, 6, 7, 9, 11}));
    // The rights are class state too and would otherwise outlast this test.
    User::ResetClassState();
}

TEST(MasterDistributionRow, CategoriesOfAKingdomStart)
{
    // 0 and 18 lie just outside the range 1 to 17; 1 and 17 below are its two ends.
    for (uint32_t cid : {0u, 18u, 100u}) {
        EXPECT_FALSE(MasterDistribution::CheckCategoryInitialize(cid)) << cid;
    }
    for (uint32_t cid : {1u, 9u, 17u}) {
        EXPECT_TRUE(MasterDistribution::CheckCategoryInitialize(cid)) << cid;
    }
    const auto row = MasterDistribution::FromJson(DistributionRow(1, 2, "Skill", 3));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ArticleType(), ArticleType::Skill);
}

} // namespace
} // namespace kingdom::master_distribution_test
