// Tests of the two-level id index: its geometry, the id-0 rule, duplicates and far ids.
#include "master/MasterIdIndex.h"

#include <gtest/gtest.h>

namespace kingdom::master_id_index_test {
namespace {

// Builds small indexes from hand-made rows and checks both the sizes of their arrays and what Find
// returns. The tag tells apart rows that share an id, so a test can see which one the index kept.
struct Row {
    uint32_t id;
    int tag;
};

using Rows = std::vector<std::shared_ptr<Row>>;

// The index stores plain pointers into these rows, so the caller's list must outlive it.
MasterIdIndex<Row> Build(const Rows& rows)
{
    return MasterIdIndex<Row>::Build(rows, [](const Row& r) { return r.id; });
}

TEST(MasterIdIndex, GeometryFollowsTheHighestIdOfEachSlot)
{
    // The highest id gives 307 / 100 + 1 = 4 outer slots. Slot 0 needs 5 + 1 = 6 places and slot 3
    // needs 7 + 1 = 8.
    const Rows rows{std::make_shared<Row>(Row{5, 1}), std::make_shared<Row>(Row{307, 2})};
    const auto index = Build(rows);
    EXPECT_EQ(index.OuterSize(), 4u);
    EXPECT_EQ(index.InnerSize(0), 6u);
    EXPECT_EQ(index.InnerSize(1), 0u); // absent slots
    EXPECT_EQ(index.InnerSize(2), 0u);
    EXPECT_EQ(index.InnerSize(3), 8u);
    ASSERT_NE(index.Find(5), nullptr);
    EXPECT_EQ(index.Find(5)->tag, 1);
    ASSERT_NE(index.Find(307), nullptr);
    EXPECT_EQ(index.Find(307)->tag, 2);
    // These reach the different ways to miss: id 0, unfilled places (1, 300), past a slot's end
    // (6, 308), an empty slot (150), past the outer array (400) and the far map.
    for (uint32_t missing : {0u, 1u, 6u, 150u, 300u, 308u, 400u, 4294967295u}) {
        EXPECT_EQ(index.Find(missing), nullptr) << missing;
    }
}

TEST(MasterIdIndex, IdZeroIsNeverFoundAndTheLaterDuplicateStays)
{
    const Rows rows{std::make_shared<Row>(Row{0, 1}), std::make_shared<Row>(Row{42, 2}),
                    std::make_shared<Row>(Row{42, 3})};
    const auto index = Build(rows);
    EXPECT_EQ(index.Find(0), nullptr);
    ASSERT_NE(index.Find(42), nullptr);
    EXPECT_EQ(index.Find(42)->tag, 3);
}

TEST(MasterIdIndex, AFarIdDoesNotGrowTheArrays)
{
    // MaxArrayId itself still belongs to the arrays; only larger ids go to the map.
    const Rows rows{std::make_shared<Row>(Row{12, 1}), std::make_shared<Row>(Row{4000000000u, 2}),
                    std::make_shared<Row>(Row{MasterIdIndex<Row>::MaxArrayId, 3})};
    const auto index = Build(rows);
    EXPECT_EQ(index.OuterSize(), MasterIdIndex<Row>::MaxArrayId / 100 + 1);
    ASSERT_NE(index.Find(4000000000u), nullptr);
    EXPECT_EQ(index.Find(4000000000u)->tag, 2);
    EXPECT_EQ(index.Find(MasterIdIndex<Row>::MaxArrayId)->tag, 3);
    EXPECT_EQ(index.Find(12)->tag, 1);
    EXPECT_EQ(index.Find(4000000001u), nullptr);

    // With far ids alone the highest array id stays 0, which leaves 0 / 100 + 1 = 1 outer slot.
    const Rows onlyFar{std::make_shared<Row>(Row{3000000000u, 4})};
    const auto small = Build(onlyFar);
    EXPECT_EQ(small.OuterSize(), 1u);
    EXPECT_EQ(small.Find(3000000000u)->tag, 4);
}

} // namespace
} // namespace kingdom::master_id_index_test
