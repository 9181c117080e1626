// Tests of the quest owner kinds that ask the kingdom's royalty, love, marriage and kinship of the player and a citizen.
#include "master/MasterQuest.h"

#include <string>

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "people/family/BloodDataTestTree.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyTemple.h"
#include "society/RankManager.h"
#include "world/registry/WorldData.h"

namespace kingdom::master_quest_owner_test {
namespace {

using Q = MasterQuest;
using K = MasterQuest::PreOwnType;

// The player (household 1's elder child) married out into household 2 with a wife and a son; his
// parents and sister stay in household 1; the king and queen (household 5) have a married son,
// the heir (household 6); a stranger lives alone (household 7).
class MasterQuestOwnerKin : public testing::KinTree {
protected:
    // People come first because the households refer to their ids. The player and the prince are
    // each listed twice, as a child in the parents' household and as a head in their own, and
    // MarryInto then moves them to the second one. The player id is set last, once its owner
    // exists.
    void SetUp() override
    {
        KinTree::SetUp();
        father = Person("Father", M, 30, 1);
        mother = Person("Mother", F, 30, 1);
        player = Person("Player", M, 10, 1);
        sister = Person("Sister", F, 8, 1);
        wife = Person("Wife", F, 10, 2);
        son = Person("Son", M, 0, 2);
        king = Person("King", M, 40, 5);
        queen = Person("Queen", F, 40, 5);
        prince = Person("Prince", M, 12, 5);
        stranger = Person("Stranger", F, 12, 7);
        House(1, Id(father), Id(mother), {Id(player), Id(sister)});
        House(2, Id(player), Id(wife), {Id(son)});
        MarryInto(player, 2);
        House(5, Id(king), Id(queen), {Id(prince)});
        House(6, Id(prince));
        MarryInto(prince, 6);
        House(7, Id(stranger));
        Crown(king);
        King().SetCoronation(true);
        HumanData::SetPlayerId(Id(player));
    }

    // The player member is only the default player. Some tests pass another id to SetPlayerId, and
    // TestOwner then judges from that person's side.
    std::shared_ptr<HumanData> father, mother, player, sister, wife, son, king, queen, prince, stranger;
};

// Each row is one call of TestOwner seen from the married player. Most kinds appear with a person
// who matches and one who does not; the player kinds are asked without a citizen, and the player
// is neither king nor royal.
TEST_F(MasterQuestOwnerKin, KindsOfRoyaltyMarriageAndKinship)
{
    struct Case {
        K kind;
        std::shared_ptr<HumanData> man;
        bool holds;
    };
    const Case cases[] = {
        {K::King, king, true},
        {K::King, prince, false},
        {K::RoyalFamily, prince, true},
        {K::RoyalFamily, queen, true},
        {K::RoyalFamily, stranger, false},
        {K::Husband, wife, true},
        {K::Husband, stranger, false},
        {K::Parent, father, true},
        {K::Parent, sister, false},
        {K::Child, son, true},
        {K::Child, father, false},
        {K::Sibling, sister, true},
        {K::Sibling, son, false},
        {K::Family, sister, true},  // close kin in another home
        {K::Family, wife, true},    // the same home
        {K::Family, son, false},    // a baby
        {K::Family, stranger, false},
        {K::Others, stranger, true},
        {K::Others, sister, false}, // kin
        {K::Others, wife, false},   // the same home
        {K::Unrelated, sister, true},
        {K::Unrelated, wife, false},
        {K::KingPC, nullptr, false},
        {K::RoyalPC, nullptr, false},
    };
    // The man may be null in the rows for player kinds, so the failure message falls back to
    // "none" instead of reading a name.
    for (const Case& c : cases) {
        EXPECT_EQ(Q::TestOwner(c.man.get(), c.kind), c.holds)
            << EnumUtility::GetName(c.kind) << " / " << (c.man ? *c.man->Name() : std::string("none"));
    }
}

// The stranger shares neither home nor blood with the player, so only the friend record can decide
// the outcome of Others. DontLike is the threshold: a record at that rank excludes her, one at
// Acquaintance does not.
TEST_F(MasterQuestOwnerKin, OthersExcludeAnyoneThePlayerKnowsAtAll)
{
    FriendInfo known(Id(stranger));
    known.setRank(FriendRank::DontLike);
    AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{known});
    EXPECT_FALSE(Q::TestOwner(stranger.get(), K::Others));
    known.setRank(FriendRank::Acquaintance);
    // The list holds a copy of the record, so a changed rank takes effect only when the list is
    // set again.
    AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{known});
    EXPECT_TRUE(Q::TestOwner(stranger.get(), K::Others)) << "an acquaintance ranks below DontLike";
}

// The heir takes the player's place because the usual player has a wife. One record is moved from
// HandLover to Fiance, and the two kinds swap their answers, so neither includes the other.
TEST_F(MasterQuestOwnerKin, LoverAndFianceOfASinglePlayer)
{
    HumanData::SetPlayerId(Id(prince));
    FriendInfo record(Id(stranger));
    record.setRank(FriendRank::HandLover);
    AnimalDataTestAccess::SetFriends(*prince, std::vector<FriendInfo>{record});
    EXPECT_TRUE(Q::TestOwner(stranger.get(), K::Lover));
    EXPECT_FALSE(Q::TestOwner(stranger.get(), K::Fiance));
    record.setRank(FriendRank::Fiance);
    AnimalDataTestAccess::SetFriends(*prince, std::vector<FriendInfo>{record});
    EXPECT_FALSE(Q::TestOwner(stranger.get(), K::Lover));
    EXPECT_TRUE(Q::TestOwner(stranger.get(), K::Fiance));
    // The heir as player: royal, not the king.
    EXPECT_TRUE(Q::TestOwner(nullptr, K::RoyalPC));
    EXPECT_FALSE(Q::TestOwner(nullptr, K::KingPC));
    // TestOwner looks the player up on each call, so a new id is enough to change the answer.
    HumanData::SetPlayerId(Id(king));
    EXPECT_TRUE(Q::TestOwner(nullptr, K::KingPC));
}

// Offices are written straight into the temple's table, at the index of their rank. TestOwner
// compares the holder's id only and does not ask which company the citizen belongs to.
TEST_F(MasterQuestOwnerKin, TheTemplesOfficesAreAskedOfTheTemple)
{
    CompanyTemple& temple = *WorldData::Companys()->Temples;
    temple.DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::PriestMaster)] = ManID(Id(father));
    temple.DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::MikoSlave)] = ManID(Id(sister));
    EXPECT_TRUE(Q::TestOwner(father.get(), K::PriestMaster));
    EXPECT_FALSE(Q::TestOwner(father.get(), K::PriestSlave));
    EXPECT_TRUE(Q::TestOwner(sister.get(), K::MikoSlave));
    EXPECT_FALSE(Q::TestOwner(sister.get(), K::MikoMaster));
    EXPECT_FALSE(Q::TestOwner(mother.get(), K::MikoMaster)) << "an empty office is nobody's";
}

TEST_F(MasterQuestOwnerKin, CompanyLeadersAndTheCouncilAreAskedOfTheirCompanies)
{
    CompanyData& companys = *WorldData::Companys();
    // The companies keep their leaders in different places: the knights' leader follows from this
    // list, those of the gunners and farmers from the entry under key 0.
    companys.Knights->ListKnightsId()->emplace_back(ManID(Id(father)));
    companys.Gunners->RankData()->Current().insert_or_assign(0, ManID(Id(mother)));
    companys.Farmers->RankData()->Current().insert_or_assign(0, ManID(Id(stranger)));
    EXPECT_TRUE(Q::TestOwner(father.get(), K::Knight));
    EXPECT_FALSE(Q::TestOwner(mother.get(), K::Knight));
    EXPECT_TRUE(Q::TestOwner(mother.get(), K::Gunner));
    EXPECT_TRUE(Q::TestOwner(stranger.get(), K::Farmer));
    // Leading a company does not make her chair; that needs the council's own leader, set next.
    EXPECT_FALSE(Q::TestOwner(stranger.get(), K::Chairman)) << "no chair yet";

    companys.Leaders->SetLeader(sister);
    EXPECT_TRUE(Q::TestOwner(sister.get(), K::Chairman));
    EXPECT_FALSE(Q::TestOwner(father.get(), K::Chairman));
    // The council counts the leaders of companies as well as its chair, so the father belongs to
    // it without being Chairman.
    EXPECT_TRUE(Q::TestOwner(father.get(), K::AllAssembly)) << "the knights' deputy";
    EXPECT_TRUE(Q::TestOwner(sister.get(), K::AllAssembly)) << "the chair";
    EXPECT_FALSE(Q::TestOwner(wife.get(), K::AllAssembly));
    EXPECT_FALSE(Q::TestOwner(nullptr, K::AssemblyPC));
    // The usual player holds no seat and failed just above. The gunners' leader has one, so the
    // same question now holds.
    HumanData::SetPlayerId(Id(mother));
    EXPECT_TRUE(Q::TestOwner(nullptr, K::AssemblyPC)) << "the gunners' deputy as player";
}

} // namespace
} // namespace kingdom::master_quest_owner_test
