// Tests of the Mr and Miss contest's entrant lookups, votes, change marks and saved form.
#include "battle/VoskConData.h"

#include <vector>

#include <gtest/gtest.h>

#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

class VoskConTest : public testing::WorldFixture {};

TEST_F(VoskConTest, ANewContestHasNoEntrants)
{
    VoskConData contest;
    EXPECT_FALSE(contest.EntriesMale());
    EXPECT_TRUE(contest.ListMale().empty());
    EXPECT_EQ(contest.GetMemberFemale(0), nullptr);
    contest.IncMemberMale(0);
    EXPECT_EQ(ResaveRecord<VoskConData>({0x00, 0x00}), (Bytes{0x00, 0x00}));
}

TEST_F(VoskConTest, EntrantsVotesAndMarks)
{
    auto ann = AddCitizen("Ann", 0, 30 * 7, ProfileData::SexCode::Female);
    auto bob = AddCitizen("Bob");
    ASSERT_TRUE(ann && bob);
    auto id = [](uint32_t v) { return Bytes{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), 0, 0}; };
    // Two men (Bob with 3 votes, a citizen who is gone with 1), one woman (Ann, 0 votes).
    Bytes bytes{0x02, 0x01};
    for (Bytes part : {id(bob->ManId()), Bytes{3, 0, 0, 0}, Bytes{0x01}, id(999), Bytes{1, 0, 0, 0}, Bytes{0x01, 0x01},
                       id(ann->ManId()), Bytes{0, 0, 0, 0}}) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<VoskConData> contest = VoskConData::Load5792();
    SaveManager::Reset();
    EXPECT_FALSE(contest->IsChanged());
    ASSERT_EQ(contest->EntriesMale()->size(), 2u);
    EXPECT_EQ(contest->ListMale(), (std::vector<std::shared_ptr<HumanData>>{bob})) << "the one who is gone is left out";
    EXPECT_EQ(contest->GetMemberMale(0), bob);
    EXPECT_EQ(contest->GetMemberMale(1), nullptr);
    EXPECT_EQ(contest->GetMemberFemale(0), ann);

    contest->IncMemberMale(2);
    EXPECT_FALSE(contest->IsChanged()) << "no entry at that index";
    contest->IncMemberMale(0);
    EXPECT_TRUE(contest->IsChanged());
    EXPECT_EQ((*contest->EntriesMale())[0].Point(), 4);
    contest->SetIsChanged(false);
    EXPECT_FALSE(contest->IsChanged());

    bytes[6] = 4; // Bob's votes after the vote
    EXPECT_EQ(ResaveRecord<VoskConData>(bytes), bytes);
}

} // namespace
} // namespace kingdom
