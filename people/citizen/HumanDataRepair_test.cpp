// Tests of the leaders' official homes and the marriage and striker repairs of loaded worlds.
#include "people/citizen/HumanData.h"

#include <gtest/gtest.h>

#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaData.h"
#include "world/calendar/WeddingData.h"

namespace kingdom::human_data_repair_test {
namespace {

using Group = HumanData::Group;

// Adds to the family tree fixture the few states the repairs read: company membership, friend
// records, free houses and an empty wedding schedule.
class HumanDataRepair : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        // A new schedule for each test keeps a booking from one test out of the next.
        WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    }
    static void Join(const std::shared_ptr<HumanData>& man, Group group)
    {
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(group);
    }
    // Appends a record on one side only, which lets a test build engagements that the other person
    // does not share. The order of calls matters, since the marriage repair looks at the first
    // record when it renews an engagement.
    static void Record(const std::shared_ptr<HumanData>& man, const std::shared_ptr<HumanData>& of, FriendRank rank)
    {
        FriendInfo info(Id(of));
        info.setRank(rank);
        std::vector<FriendInfo> list = man->ListFriends().value_or(std::vector<FriendInfo>{});
        list.push_back(info);
        AnimalDataTestAccess::SetFriends(*man, list);
    }
    static FriendRank RankOf(const std::shared_ptr<HumanData>& man, const std::shared_ptr<HumanData>& of)
    {
        return man->FindFriend(Id(of)).Rank();
    }
    // Replaces the whole list of free houses with consecutive areas starting at
    // area_castletown_2_1_1F, so the first house handed out is known in advance.
    static void FreeHouses(int32_t count)
    {
        std::vector<AreaName> houses;
        for (int32_t i = 0; i < count; ++i) {
            houses.push_back(static_cast<AreaName>(static_cast<int32_t>(AreaName::area_castletown_2_1_1F) + i));
        }
        WorldData::SetAreaFreeHouseNormal(houses);
    }
};

// The captain's kin stay in his official home; an unrelated knight who moved in leaves on its
// next walk home, but only while more than three ordinary houses are free.
TEST_F(HumanDataRepair, OutsidersLeaveTheCaptainsHomeOnTheirWayHome)
{
    const AreaName official = AreaData::KnightLeaderHomes();
    ASSERT_NE(official, AreaName::unknown);
    // The last number given to Person matches the House that lists the person as a child: captain
    // and brother carry 1, the son carries 2, and the others carry 0.
    auto grandpa = Person("Grandpa", M, 70, 0);
    auto captain = Person("Captain", M, 45, 1);
    auto brother = Person("Brother", M, 40, 1);
    House(1, Id(grandpa), 0, {Id(captain), Id(brother)})->ChangeHome(official);
    MarryInto(grandpa, 1);
    auto wife = Person("Wife", F, 42, 0);
    auto son = Person("Son", M, 15, 2);
    auto lodger = Person("Lodger", M, 30, 0);
    House(2, Id(captain), Id(wife), {Id(son)})->ChangeHome(official);
    MarryInto(captain, 2);
    MarryInto(wife, 2);
    // An unrelated knight's own household in the same home.
    House(3, Id(lodger))->ChangeHome(official);
    MarryInto(lodger, 3);
    Join(captain, Group::Knight);
    Join(lodger, Group::Knight);
    // The captain's id is put in the knights' list, and the assertion below confirms that Leader
    // finds him through it. Without a leader everybody would stay and the checks on the kin would
    // prove nothing.
    WorldData::Companys()->Knights->ListKnightsId().emplace(std::vector<std::optional<ManID>>{ManID(captain->ManId())});
    ASSERT_EQ(WorldData::Companys()->Knights->Leader(), captain);

    // Four free houses rule out a shortage as the reason for staying, so only kinship can keep
    // these people in.
    FreeHouses(4);
    // Each relative is kept by a different check: the wife by IsHusband, the son by his parents,
    // the grandfather by IsChildren and the brother by the sibling list.
    for (const auto& kin : {wife, son, grandpa, brother}) {
        SCOPED_TRACE(kin->Name().value_or(""));
        ASSERT_EQ(kin->HomeArea(), official);
        EXPECT_TRUE(kin->changeLeadersHouse(captain.get(), official));
        kin->setActionData(official);
        EXPECT_EQ(kin->HomeArea(), official);
    }
    EXPECT_TRUE(captain->changeLeadersHouse(captain.get(), official)) << "the captain himself";

    // Exactly 3 free houses is the upper edge of the range in which nobody is moved.
    FreeHouses(3);
    lodger->setActionData(official);
    EXPECT_EQ(lodger->HomeArea(), official) << "only three houses free";
    FreeHouses(4);
    lodger->setActionData(AreaName::area_port1);
    EXPECT_EQ(lodger->HomeArea(), official) << "not on the way home";
    lodger->setActionData(official);
    // The lodger gets the first house of the list, which takes the count from 4 to 3. From then on
    // a further outsider would have to stay.
    EXPECT_EQ(lodger->HomeArea(), AreaName::area_castletown_2_1_1F);
    EXPECT_EQ(WorldData::CountFreeHouseNormal(), 3);
}

TEST_F(HumanDataRepair, AMarriedCitizensFianceRecordOfTheSpouseBecomesHusband)
{
    auto man = Person("Man", M, 30, 0);
    auto wife = Person("Wife", F, 28, 0);
    House(1, Id(man), Id(wife));
    MarryInto(man, 1);
    MarryInto(wife, 1);
    // The two sides disagree on purpose: his record stops at Fiance while the marriage itself and
    // her record are complete. Her repair must leave Husband as it is.
    Record(man, wife, FriendRank::Fiance);
    Record(wife, man, FriendRank::Husband);
    man->RecoverMarriage3658();
    wife->RecoverMarriage3658();
    EXPECT_EQ(RankOf(man, wife), FriendRank::Husband);
    EXPECT_EQ(RankOf(wife, man), FriendRank::Husband);
}

// A booked bride whose groom is engaged to somebody else: the wedding and both engagements go.
// A booked pair engaged to each other stays as it is.
TEST_F(HumanDataRepair, BookedWeddingsAgreeWithTheEngagementsOrAreCancelled)
{
    auto groom = Person("Groom", M, 25, 0);
    auto bride = Person("Bride", F, 24, 0);
    auto other = Person("Other", F, 24, 0);
    // Ids 1 to 3 pick the people at indexes 0 to 2, so each of them has a household of their own.
    for (uint32_t id = 1; id <= 3; ++id) {
        House(id, Id(std::vector{groom, bride, other}[id - 1]));
    }
    ASSERT_NE(WorldData::WeddingSchedules()->SetWedding(groom.get(), bride.get()), nullptr);
    Record(bride, groom, FriendRank::Fiance);
    Record(groom, other, FriendRank::Fiance);
    Record(other, groom, FriendRank::Fiance);
    // One call on the bride is enough. Her fiance is the groom, whose fiance is Other and not the
    // bride, so the booking goes, then the bride and groom are released, and then Other and her
    // fiance.
    bride->RecoverMarriage3658();
    EXPECT_FALSE(WorldData::WeddingSchedules()->Find(bride.get())) << "the wedding is cancelled";
    EXPECT_EQ(RankOf(bride, groom), FriendRank::OldLover);
    EXPECT_EQ(RankOf(groom, other), FriendRank::OldLover);
    EXPECT_EQ(RankOf(other, groom), FriendRank::OldLover);

    auto lonely = Person("Lonely", F, 24, 0);
    auto suitor = Person("Suitor", M, 26, 0);
    House(4, Id(lonely));
    House(5, Id(suitor));
    ASSERT_NE(WorldData::WeddingSchedules()->SetWedding(suitor.get(), lonely.get()), nullptr);
    Record(lonely, suitor, FriendRank::Fiance);
    Record(suitor, lonely, FriendRank::Fiance);
    // The repair runs from both sides, because a loaded world may reach either person first and
    // neither call may disturb the pair.
    lonely->RecoverMarriage3658();
    suitor->RecoverMarriage3658();
    EXPECT_NE(WorldData::WeddingSchedules()->Find(lonely.get()), nullptr) << "a consistent pair is left alone";
    EXPECT_EQ(lonely->GetFiance(), suitor);
    EXPECT_EQ(suitor->GetFiance(), lonely);
}

TEST_F(HumanDataRepair, AStrikerHeadsSonAndBrotherAreWarriorsWhereverTheyLive)
{
    auto grandpa = Person("Grandpa", M, 70, 0);
    auto head = Person("Head", M, 45, 1);
    auto uncle = Person("Uncle", M, 40, 1);
    House(1, Id(grandpa), 0, {Id(head), Id(uncle)});
    auto son = Person("Son", M, 20, 2);
    auto kid = Person("Kid", M, 5, 2);
    House(2, Id(head), 0, {Id(son), Id(kid)});
    MarryInto(head, 2);
    // The son and the uncle move to houses of their own, so their title has to come from kinship
    // with the head and not from a striker home.
    House(3, Id(son));
    MarryInto(son, 3);
    House(4, Id(uncle));
    MarryInto(uncle, 4);
    auto stranger = Person("Stranger", M, 30, 0);
    House(5, Id(stranger));
    Join(head, Group::Striker);
    // The head needs both the striker group and this list entry, since the repair asks for
    // membership and for the place of patriarch.
    WorldData::Companys()->Strikers->ListStrikerId()->emplace_back(Id(head), 0u);
    const auto warrior = static_cast<uint32_t>(HumanData::Titles::Warrior);
    // The son qualifies through a parent and the uncle through a sibling, as his own father is no
    // striker. The kid has the same father as the son but fails the adult check, and the stranger
    // has no parents to look at.
    for (const auto& man : {son, uncle, kid, stranger, head}) {
        man->RecoverOldStriker3742();
    }
    EXPECT_TRUE(son->TestTitles(warrior)) << "the head's son living elsewhere";
    EXPECT_TRUE(uncle->TestTitles(warrior)) << "the head's brother";
    EXPECT_FALSE(kid->TestTitles(warrior)) << "a child";
    EXPECT_FALSE(stranger->TestTitles(warrior));
    EXPECT_TRUE(head->TestTitles(warrior)) << "a striker";
}

} // namespace
} // namespace kingdom::human_data_repair_test
