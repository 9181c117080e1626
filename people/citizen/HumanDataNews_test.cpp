// Tests of what the talk conditions read of a citizen: temple retirement, a near birth, told news and the age flag of items.
#include <gtest/gtest.h>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::human_data_news_test {
namespace {

using Access = HumanDataTestAccess;
using Sex = ProfileData::SexCode;

class HumanDataNewsTest : public testing::WorldFixture {
protected:
    // Adds a record on the keeper's side only, so the other citizen knows nothing of it. Records
    // are appended, and the order of calls thus sets which lover IsTempleRetire() meets first.
    static void Relate(AnimalData& keeper, const std::shared_ptr<AnimalData>& other, FriendRank rank)
    {
        std::vector<FriendInfo> list = keeper.ListFriends().value_or(std::vector<FriendInfo>{});
        FriendInfo info(other);
        info.setRank(rank);
        list.push_back(info);
        AnimalDataTestAccess::SetFriends(keeper, std::move(list));
    }
};

TEST_F(HumanDataNewsTest, TempleRetirement)
{
    auto priest = AddCitizen("Pat");
    auto friendA = AddCitizen("Amy", 0, 30 * 7, Sex::Female);
    auto lover = AddCitizen("Liz", 0, 30 * 7, Sex::Female);
    // One day above the limit, so that only the lovers can decide the next checks.
    Access::life(*priest) = 31;
    EXPECT_FALSE(priest->IsTempleRetire()) << "no lover";
    Relate(*priest, friendA, FriendRank::GoodFriend);
    Relate(*priest, lover, FriendRank::HandLover);
    EXPECT_FALSE(priest->IsTempleRetire()) << "the first lover holds hands only";
    // Without emptying the list the HandLover record would still come first and hide the new one.
    AnimalDataTestAccess::SetFriends(*priest, std::nullopt);
    Relate(*priest, lover, FriendRank::KissLover);
    EXPECT_TRUE(priest->IsTempleRetire());
    Access::life(*priest) = 30;
    // With no friends left, the remaining life alone must give the result.
    AnimalDataTestAccess::SetFriends(*priest, std::nullopt);
    EXPECT_TRUE(priest->IsTempleRetire()) << "30 days of life left";
}

TEST_F(HumanDataNewsTest, NearBirthWithinFiveDays)
{
    auto mother = AddCitizen("Ann", 0, 30 * 7, Sex::Female);
    auto father = AddCitizen("Abe");
    auto family = Household(70, mother, father);
    Access::phFlags(*mother) |= static_cast<uint32_t>(HumanData::humanFlags::Pregnant);
    // A negative age is an unborn child: -3 puts the birth three days ahead, inside the range of 1
    // to 5.
    auto unborn = AddCitizen("Kid", 70, -3);
    family->AddChild(unborn->ManId());
    ASSERT_TRUE(unborn->IsFetus());
    EXPECT_TRUE(mother->TestNearBorn());
    EXPECT_TRUE(father->TestNearBorn()) << "a man asks his wife";

    auto later = AddCitizen("Eve", 0, 30 * 7, Sex::Female);
    auto family2 = Household(71, later);
    Access::phFlags(*later) |= static_cast<uint32_t>(HumanData::humanFlags::Pregnant);
    // One day outside the range, with everything else as for Ann.
    auto unborn2 = AddCitizen("Kit", 71, -6);
    family2->AddChild(unborn2->ManId());
    EXPECT_FALSE(later->TestNearBorn()) << "six days ahead";
    // The unborn child stays in the family, so the missing flag alone turns the answer.
    Access::phFlags(*mother) &= ~static_cast<uint32_t>(HumanData::humanFlags::Pregnant);
    EXPECT_FALSE(mother->TestNearBorn()) << "no longer pregnant";
}

TEST_F(HumanDataNewsTest, ToldNewsMarksNeedARecord)
{
    auto a = AddCitizen("Abe");
    auto b = AddCitizen("Bea", 0, 30 * 7, Sex::Female);
    // There is no friend record yet, so even setting the mark fails.
    EXPECT_FALSE(a->IsAlreadyReportKitoku5(b.get(), false));
    Relate(*a, b, FriendRank::Friends);
    // Three steps in a row: the mark is not set, it is stored, and then it reads as set.
    EXPECT_FALSE(a->IsAlreadyReportKitoku5(b.get(), true));
    EXPECT_TRUE(a->IsAlreadyReportKitoku5(b.get(), false));
    EXPECT_TRUE(a->IsAlreadyReportKitoku5(b.get(), true));
    EXPECT_FALSE(a->IsAlreadyReportPregnancy(b.get(), true)) << "each news has its own mark";
    // Relate() wrote only Abe's list, so Bea has no record in which a mark could be found.
    EXPECT_FALSE(b->IsAlreadyReportKitoku5(a.get(), true));
}

// Ages of 20, 4 and 0 give one citizen for each of the three flags; the fallback None is not
// covered.
TEST_F(HumanDataNewsTest, ItemFlagOfTheAge)
{
    EXPECT_EQ(testing::AddKingdomCitizen("Adu", 20, Sex::Male)->GetItemFlag(), MasterItem::Flags::Adult);
    EXPECT_EQ(testing::AddKingdomCitizen("Kid", 4, Sex::Male)->GetItemFlag(), MasterItem::Flags::Child);
    EXPECT_EQ(testing::AddKingdomCitizen("Bab", 0, Sex::Male)->GetItemFlag(), MasterItem::Flags::Baby);
}

} // namespace
} // namespace kingdom::human_data_news_test
