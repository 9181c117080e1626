// Tests of a citizen's royalty and family queries.
#include "people/citizen/HumanData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaData.h"

namespace kingdom::human_data_family_test {
namespace {

using G = HumanData::Group;

// The royal house (household 1): the king and queen with their children in slot order; each
// child married out into a household of its own.
class HumanDataRoyalty : public testing::KinTree {
protected:
    // Only the couple is created here. Each test passes its own children to RoyalHouse, which
    // founds the households and crowns the king, so the shared King() is to be used after that
    // call.
    void SetUp() override
    {
        KinTree::SetUp();
        king = Person("King", M, 40, 1);
        queen = Person("Queen", F, 40, 1);
    }

    // Children of the king in slot order; each leads a household of its own (ids 10, 11, ...).
    void RoyalHouse(const std::vector<std::shared_ptr<HumanData>>& children)
    {
        // The ids are gathered first because household 1 needs its full list of children before
        // any child moves out. With {prince, second}, the prince then leads household 10 and
        // second household 11.
        std::vector<uint32_t> ids;
        for (const auto& child : children) {
            ids.push_back(Id(child));
        }
        House(1, Id(king), Id(queen), ids);
        uint32_t own = 10;
        for (const auto& child : children) {
            House(own, Id(child));
            // The id advances only after use, so a child marries into the household just founded
            // for it.
            MarryInto(child, own++);
        }
        // The crown comes last, once the family it rests on is complete.
        Crown(king);
    }

    // The household of the same id gives way to this one, which keeps its home.
    static void Replace(const std::shared_ptr<FamilyData>& family)
    {
        // The loop variable is a reference, so assigning to it replaces the entry in the world's
        // own list. The home is carried over first, because otherwise the new household would lose
        // the address of the old one.
        for (std::shared_ptr<FamilyData>& old : WorldData::ListFamilys()) {
            if (old->FamilyId() == family->FamilyId()) {
                family->ChangeHome(old->HomeArea());
                old = family;
                return;
            }
        }
        ADD_FAILURE() << "no household " << family->FamilyId();
    }

    std::shared_ptr<HumanData> king, queen;
};

// Sets up three generations so that each kind of tie to the heir has one person. The people differ
// in the branch of IsRoyal that should catch them, and the commoner has no tie at all until the
// group is set.
TEST_F(HumanDataRoyalty, TheKingHisHouseAndTheHeirsLine)
{
    auto prince = Person("Prince", M, 20, 1);
    auto second = Person("Second", F, 18, 1);
    RoyalHouse({prince, second});
    King().SetCoronation(true);
    // Stops the test early if another child is the heir, since the expectations about wife, child
    // and grandchild all depend on this one.
    ASSERT_EQ(King().PrinceData(), prince);

    auto princess = Person("Princess", F, 20, prince->FamilyId());
    auto grandson = Person("Grandson", M, 7, prince->FamilyId());
    // The household founded for the prince had him alone. It is replaced under the same id by one
    // with his wife and son, which is what gives the grandson a recorded parent.
    Replace(MakeFamily(prince->FamilyId(), "Prince", Id(prince), Id(princess), {Id(grandson)}));
    auto grandsonWife = Person("Gw", F, 7, 30);
    House(30, Id(grandson), Id(grandsonWife));
    // The grandson now lives in household 30, so he is royal through his parent and not through a
    // shared home, and his wife through him.
    MarryInto(grandson, 30);
    auto commoner = Person("Commoner", M, 20, 40);
    House(40, Id(commoner));

    EXPECT_TRUE(king->IsRoyal());
    EXPECT_TRUE(king->IsKing());
    EXPECT_TRUE(queen->IsRoyal()) << "the king's wife";
    EXPECT_TRUE(queen->IsKingHusband());
    EXPECT_TRUE(prince->IsRoyal());
    EXPECT_TRUE(princess->IsRoyal()) << "the heir's wife";
    EXPECT_TRUE(grandson->IsRoyal()) << "the heir's child";
    EXPECT_TRUE(grandsonWife->IsRoyal()) << "married to the heir's child";
    EXPECT_FALSE(second->IsRoyal()) << "a king's younger child after the coronation";
    EXPECT_FALSE(commoner->IsRoyal());
    // The group is the only thing changed for the commoner, so the result turns on that alone.
    commoner->SetCompany(G::Royal);
    EXPECT_TRUE(commoner->IsRoyal()) << "of the royal group";
}

// The lodger has no tie of blood or marriage to the king; moving his household to the king's area
// is the sole reason for the expected result.
TEST_F(HumanDataRoyalty, LivingInTheKingsHouseIsRoyal)
{
    auto prince = Person("Prince", M, 20, 1);
    RoyalHouse({prince});
    King().SetCoronation(true);
    auto steward = Person("Lodger", M, 20, 50);
    House(50, Id(steward))->ChangeHome(AreaName::area_kinghome);
    // Checks the condition the case depends on: the area has to be of the King type.
    ASSERT_EQ(AreaData::GetAreaType(AreaName::area_kinghome), AreaData::AreaType::King);
    EXPECT_TRUE(steward->IsRoyal());
}

// The same daughter is asked twice and only the coronation flag changes in between, which isolates
// the last branch of IsRoyal.
TEST_F(HumanDataRoyalty, AKingsChildIsRoyalUntilTheCoronation)
{
    auto prince = Person("Prince", M, 20, 1);
    auto second = Person("Second", F, 18, 1);
    RoyalHouse({prince, second});
    EXPECT_FALSE(King().IsCoronation());
    EXPECT_TRUE(second->IsRoyal()) << "between the set-up and the coronation";
    King().SetCoronation(true);
    EXPECT_FALSE(second->IsRoyal());
}

// The elder brother is 22 and the heir 20, so the dead brother was born first and his child
// qualifies. This is the positive counterpart of the next test.
TEST_F(HumanDataRoyalty, TheChildOfADeadElderBrotherOfTheHeir)
{
    // The elder brother died before his child could be found as heir; the child was kept out of
    // view until the heir was known.
    auto elder = Person("Elder", M, 22, 1);
    auto prince = Person("Prince", M, 20, 1);
    RoyalHouse({elder, prince});
    King().SetCoronation(true);
    auto orphan = Person("Orphan", M, 6, elder->FamilyId());
    Replace(MakeFamily(elder->FamilyId(), "Elder", Id(elder), 0, {Id(orphan)}));
    Kill(elder);
    orphan->SetIsHide(true);
    // Asked while the orphan is still hidden, so the heir is settled as the prince. The later
    // IsRoyal call looks the heir up again and depends on getting the same answer.
    ASSERT_EQ(King().PrinceData(), prince);
    orphan->SetIsHide(false);
    EXPECT_TRUE(orphan->isGrandsonRoyal5590(prince.get()));
    EXPECT_TRUE(orphan->IsRoyal());
    EXPECT_FALSE(orphan->isGrandsonRoyal5590(nullptr));
}

// Differs from the test before by a dead brother of 15 listed ahead of the elder one. He was born
// after the heir of 20, so the search returns false before it reaches the orphan's father.
TEST_F(HumanDataRoyalty, ADeadYoungerBrotherListedFirstEndsTheSearch)
{
    auto younger = Person("Younger", M, 15, 1);
    auto elder = Person("Elder", M, 22, 1);
    auto prince = Person("Prince", M, 20, 1);
    RoyalHouse({younger, elder, prince});
    King().SetCoronation(true);
    auto orphan = Person("Orphan", M, 6, elder->FamilyId());
    Replace(MakeFamily(elder->FamilyId(), "Elder", Id(elder), 0, {Id(orphan)}));
    Kill(younger);
    Kill(elder);
    orphan->SetIsHide(true);
    ASSERT_EQ(King().PrinceData(), prince);
    orphan->SetIsHide(false);
    EXPECT_FALSE(orphan->isGrandsonRoyal5590(prince.get()));
    EXPECT_FALSE(orphan->IsRoyal());
}

// A household (1) of father, mother, an elder son and a daughter; the son married out with a
// wife (household 2); a neighbour lives alone (household 3).
class HumanDataFamilyList : public testing::KinTree {
protected:
    // The ages are all different and the mother is older than the father, so an order by age
    // cannot be mistaken for the order of creation. The son stays a recorded child of household 1
    // while he leads household 2.
    void SetUp() override
    {
        KinTree::SetUp();
        father = Person("Father", M, 30, 1);
        mother = Person("Mother", F, 31, 1);
        son = Person("Son", M, 10, 1);
        daughter = Person("Daughter", F, 8, 1);
        wife = Person("Wife", F, 11, 2);
        neighbour = Person("Neighbour", M, 40, 3);
        House(1, Id(father), Id(mother), {Id(son), Id(daughter)});
        House(2, Id(son), Id(wife));
        MarryInto(son, 2);
        House(3, Id(neighbour));
    }

    // Reads each name without checking it, which holds because all the people of this fixture are
    // created with one.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<HumanData>>& list)
    {
        std::vector<std::string> names;
        for (const auto& man : list) {
            names.push_back(*man->Name());
        }
        return names;
    }

    std::shared_ptr<HumanData> father, mother, son, daughter, wife, neighbour;
};

// The pairs reach different stages of TestFamily: father and daughter share a home, while the
// brother who left is found by blood. The sister-in-law and the neighbour fail every stage.
TEST_F(HumanDataFamilyList, FamilyByHomeHouseholdOrCloseKin)
{
    EXPECT_TRUE(daughter->TestFamily(father.get())) << "one home";
    EXPECT_TRUE(daughter->TestFamily(son.get())) << "a brother who married out";
    EXPECT_TRUE(son->TestFamily(wife.get()));
    EXPECT_FALSE(daughter->TestFamily(wife.get())) << "a sister-in-law";
    EXPECT_FALSE(daughter->TestFamily(neighbour.get()));
    EXPECT_FALSE(daughter->TestFamily(nullptr));
    // A lodger of household 1 shares the home; a citizen without household has none to share.
    auto lodger = Person("Lodger", M, 20, 1);
    EXPECT_TRUE(lodger->TestFamily(father.get()));
    auto loner = Person("Loner", M, 20, 0);
    auto other = Person("Other", M, 20, 0);
    // Both homes are unknown and both household ids are 0. The guards in TestFamily keep these
    // equal values from counting as a match.
    EXPECT_FALSE(loner->TestFamily(other.get()));
    EXPECT_FALSE(loner->TestFamily(father.get()));
}

// The son's list draws on two households: parents and sister by blood, the wife by living with
// him. By age that gives 31, 30, 11 and 8.
TEST_F(HumanDataFamilyList, TheFamilyFromTheOldest)
{
    EXPECT_EQ(Names(daughter->ListFamily()), (std::vector<std::string>{"Mother", "Father", "Son"}));
    EXPECT_EQ(Names(son->ListFamily()), (std::vector<std::string>{"Mother", "Father", "Wife", "Daughter"}));
    // Hidden, unborn and opponent citizens are left out.
    auto baby = Person("Baby", F, 0, 1, -40);
    // Makes sure that the unborn child really counts as a fetus, so that its absence below comes
    // from that filter.
    ASSERT_TRUE(baby->IsFetus());
    father->SetIsHide(true);
    mother->SetIsEnemyPvP(true);
    // The son remains although he lives elsewhere; the hidden father and the mother marked as an
    // opponent are dropped in spite of the shared home.
    EXPECT_EQ(Names(daughter->ListFamily()), (std::vector<std::string>{"Son"}));
}

// Parents and children are asked from both ends, since IsParent reads the caller's parents and
// IsChildren the caller's children. Null and id 0 must give false.
TEST_F(HumanDataFamilyList, ParentsAndChildren)
{
    EXPECT_TRUE(son->IsParent(father.get()));
    EXPECT_TRUE(son->IsParentID(Id(mother)));
    EXPECT_FALSE(son->IsParent(daughter.get()));
    EXPECT_FALSE(son->IsParent(nullptr));
    EXPECT_FALSE(son->IsParentID(0));
    EXPECT_TRUE(mother->IsChildren(Id(son)));
    EXPECT_FALSE(son->IsChildren(Id(father)));
    // Without a household of birth there are no recorded parents.
    EXPECT_TRUE(father->IsFirstGeneration());
    EXPECT_TRUE(neighbour->IsFirstGeneration());
    EXPECT_FALSE(son->IsFirstGeneration());
    EXPECT_FALSE(daughter->IsFirstGeneration());
}

// A father with two sons by two wives, and a cousin of the sons: the guests of an event and the
// spectators of a fight.
class HumanDataGuests : public testing::KinTree {
protected:
    // The father heads two households, each with another wife and son, which makes the sons
    // half-brothers. He and the uncle are children of household 1, so both have a recorded parent,
    // while the grandfather has none.
    void SetUp() override
    {
        KinTree::SetUp();
        grandpa = Person("Grandpa", M, 70, 0);
        father = Person("Father", M, 45, 1);
        uncle = Person("Uncle", M, 43, 1);
        House(1, Id(grandpa), 0, {Id(father), Id(uncle)});
        wifeA = Person("WifeA", F, 44, 0);
        wifeB = Person("WifeB", F, 40, 0);
        sonA = Person("SonA", M, 20, 2);
        sonB = Person("SonB", M, 18, 3);
        cousin = Person("Cousin", M, 19, 4);
        House(2, Id(father), Id(wifeA), {Id(sonA)});
        House(3, Id(father), Id(wifeB), {Id(sonB)});
        House(4, Id(uncle), 0, {Id(cousin)});
        stranger = Person("Stranger", M, 30, 0);
        House(5, Id(stranger));
        // The three young men move into households of their own, numbered 10 plus their id to stay
        // clear of 1 to 5. Without this, a shared home could explain results that should come from
        // kinship.
        for (const auto& man : {sonA, sonB, cousin}) {
            MarryInto(man, 10 + static_cast<uint32_t>(Id(man)));
            House(10 + Id(man), Id(man));
        }
    }
    // Adds to the friends already there and writes the whole list back, so repeated calls add up.
    // The friendship is one-sided: only the first citizen's list changes.
    static void Befriend(const std::shared_ptr<HumanData>& man, const std::shared_ptr<HumanData>& friendOf, FriendRank rank)
    {
        FriendInfo info(Id(friendOf));
        info.setRank(rank);
        std::vector<FriendInfo> list = man->ListFriends().value_or(std::vector<FriendInfo>{});
        list.push_back(info);
        AnimalDataTestAccess::SetFriends(*man, list);
    }
    // Writes the stored group directly and bypasses SetCompany.
    static void Join(const std::shared_ptr<HumanData>& man, HumanData::Group group)
    {
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(group);
    }

    std::shared_ptr<HumanData> grandpa, father, uncle, wifeA, wifeB, sonA, sonB, cousin, stranger;
};

TEST_F(HumanDataGuests, HalfSiblingsAreWideFamilyCousinsAreNot)
{
    // With different homes, the guest result for the half-brother further down has to come from
    // IsWideFamily.
    ASSERT_NE(sonA->HomeArea(), sonB->HomeArea());
    EXPECT_TRUE(sonA->IsWideFamily(sonB.get())) << "one common parent";
    EXPECT_TRUE(sonA->IsWideFamily(father.get()));
    EXPECT_TRUE(father->IsWideFamily(sonA.get()));
    EXPECT_FALSE(sonA->IsWideFamily(cousin.get()));
    EXPECT_FALSE(sonA->IsWideFamily(wifeB.get()));
    EXPECT_FALSE(grandpa->IsWideFamily(father.get())) << "no recorded parents, not even towards a son";
    EXPECT_FALSE(sonA->IsWideFamily(nullptr));

    // The stranger stands first in both lists, so the answer depends on the second host: the
    // half-brother qualifies and the cousin does not until he becomes a best friend.
    EXPECT_TRUE(sonA->TestGuest({stranger, sonB}));
    EXPECT_FALSE(sonA->TestGuest({stranger, cousin}));
    Befriend(sonA, cousin, FriendRank::BestFriend);
    EXPECT_TRUE(sonA->TestGuest({cousin})) << "a best friend";
    EXPECT_FALSE(sonA->TestGuest({sonA})) << "not one's own guest";
    // The half-brother qualified as a host before, so the refusal comes from his illness alone.
    sonB->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_FALSE(sonA->TestGuest({sonB})) << "a critically ill host";
}

// The cousin shows the ties that count at any fight, the stranger and the farmer those that count
// only when the first argument is true.
TEST_F(HumanDataGuests, WhoWatchesAFight)
{
    const std::vector<std::shared_ptr<HumanData>> fighters{sonB};
    Befriend(cousin, sonB, FriendRank::BestFriend);
    EXPECT_TRUE(cousin->IsFightGuest(false, fighters, {}));
    // The same cousin was accepted one line above; naming him as judge is the only difference, so
    // that exclusion outranks friendship.
    EXPECT_FALSE(cousin->IsFightGuest(false, fighters, {cousin})) << "a judge never watches";
    EXPECT_FALSE(sonB->IsFightGuest(false, fighters, {})) << "a fighter";
    EXPECT_FALSE(cousin->IsFightGuest(false, {}, {}));

    Join(stranger, HumanData::Group::Knight);
    EXPECT_FALSE(stranger->IsFightGuest(false, fighters, {})) << "a knight at a tournament of strangers";
    // The stranger has no tie to the fighter, so his group alone opens the wider circle.
    EXPECT_TRUE(stranger->IsFightGuest(true, fighters, {})) << "the cup draws the fighters' institutions";
    auto farmer = Person("Farmer", M, 30, 0);
    House(6, Id(farmer));
    // Neither profession nor friendship speaks for the farmer yet, which shows that the flag alone
    // does not admit everyone.
    EXPECT_FALSE(farmer->IsFightGuest(true, fighters, {}));
    Befriend(farmer, sonB, FriendRank::GoodFriend);
    EXPECT_TRUE(farmer->IsFightGuest(true, fighters, {})) << "a good friend at the cup";
    // Good friendship counts only with the flag; without it the fight needs one of the closer ties
    // of TestGuest.
    EXPECT_FALSE(farmer->IsFightGuest(false, fighters, {}));
}

// Every call counts one citizen; the count starts from the beings in or heading to the area and
// anew each day.
TEST_F(HumanDataGuests, TheCrowdOfAnEventStaysBelowFifteen)
{
    using Label = ScheduleSystem::EventLabel;
    const AreaName hall = AreaName::area_fountainpark;
    // Ten present and two on the way give a starting traffic of 12. The first two calls raise the
    // count to 13 and 14 and pass; the third makes 15, which is no longer below the limit.
    for (int i = 0; i < 10; ++i) {
        WorldData::AppendAreaTraffic(hall);
    }
    WorldData::ReserveAreaTraffic(hall);
    WorldData::ReserveAreaTraffic(hall);
    ASSERT_EQ(WorldData::GetAreaTraffic(hall, true), 12) << "ten there and two on the way";
    EXPECT_TRUE(HumanData::testGayaTraffic(Label::MarriagePartA, hall));
    EXPECT_TRUE(HumanData::testGayaTraffic(Label::MarriagePartA, hall));
    EXPECT_FALSE(HumanData::testGayaTraffic(Label::MarriagePartA, hall));
    EXPECT_FALSE(HumanData::testGayaTraffic(Label::MarriagePartA, AreaName::unknown));
    // Moves the calendar on by one day, which discards the counts. The event starts again from the
    // area's traffic of 12, so the next call makes 13 and passes.
    Info().Today()->Set(GameDate(GameDate::BeginYear, Info().Today()->ValueDay() + 1, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    EXPECT_TRUE(HumanData::testGayaTraffic(Label::MarriagePartA, hall)) << "a new day";
}

} // namespace
} // namespace kingdom::human_data_family_test
