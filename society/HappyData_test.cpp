// Tests of the happiness table: the shipped amounts, missing kinds and reading the table once.
#include "society/HappyData.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"

namespace kingdom::happy_data_test {
namespace {

using Type = HappyData::Type;

TEST(HappyDataTest, ShippedAmountsAndMissingKinds)
{
    HappyData::Reset();
    EXPECT_LT(HappyData::Value(Type::BrokenHeart), 0);
    EXPECT_LT(HappyData::Value(Type::DownFriend), 0);
    EXPECT_GT(HappyData::Value(Type::UpFriend), 0);
    EXPECT_GT(HappyData::Value(Type::Marry), 0);
    EXPECT_GT(HappyData::Value(Type::Talk60up), 0);
    // No event applies Pray, and the table gives it nothing.
    EXPECT_EQ(HappyData::Value(Type::Pray), 0);
    // Every kind an event applies has an amount.
    for (int32_t v = 0; v < static_cast<int32_t>(Type::Pray); ++v) {
        SCOPED_TRACE(v);
        EXPECT_NE(HappyData::Value(static_cast<Type>(v)), 0);
    }
}

} // namespace
} // namespace kingdom::happy_data_test
