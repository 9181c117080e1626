// Tests of kinship: the relation search over a family tree of four generations, and the lover and marriage eligibility rules.
#include "people/family/BloodData.h"

#include <string>

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"

namespace kingdom::blood_data_test {
namespace {

using Rel = BloodData::Relation;
using G = HumanData::Group;

// Households (ids):
//   1 great-grandparents GGF + GGM, children GF and GreatUncle
//   2 GF + GM (GF married out of 1), children Dad, Aunt
//   3 MGF + MGM, children Uncle, Mom
//   4 Dad + Mom (both married out), children Me, Sis
//   5 Aunt's husband AH + Aunt, child Cousin
//   6 BIL + Sis (Sis married out of 4), child Nephew
class BloodDataTree : public testing::KinTree {
protected:
    // Persons are made before households because House stores their ids. Founders start with
    // household 0 and get their number through SetNewPerson once it exists. Those born in the tree
    // move on through MarryInto, and their parents must stay findable: me reaches Ggf through
    // household 4 (Dad), 2 (Gf) and 1 (Ggf).
    void SetUp() override
    {
        // The base set-up has to run before the first Person call, which takes today's date from
        // the world and registers the citizen there.
        KinTree::SetUp();
        // The ages matter, because siblings and in-laws are split into elder and younger. Dad is
        // 20 and Aunt 18, Uncle 21 and Mom 19, Me 9, Bil 8 and Sis 7. Swapping one of these pairs
        // changes the expected values in the relation table.
        ggf = Person("Ggf", M, 40, 0);
        ggm = Person("Ggm", F, 40, 0);
        gf = Person("Gf", M, 30, 1);
        greatUncle = Person("Gu", M, 28, 1);
        gm = Person("Gm", F, 30, 0);
        dad = Person("Dad", M, 20, 2);
        aunt = Person("Aunt", F, 18, 2);
        mgf = Person("Mgf", M, 31, 0);
        mgm = Person("Mgm", F, 31, 0);
        uncle = Person("Uncle", M, 21, 3);
        mom = Person("Mom", F, 19, 3);
        me = Person("Me", M, 9, 4);
        sis = Person("Sis", F, 7, 4);
        ah = Person("Ah", M, 19, 0);
        cousin = Person("Cousin", F, 8, 5);
        bil = Person("Bil", M, 8, 0);
        nephew = Person("Nephew", M, 1, 6);
        stranger = Person("Stranger", F, 9, 0);

        House(1, Id(ggf), Id(ggm), {Id(gf), Id(greatUncle)});
        House(2, Id(gf), Id(gm), {Id(dad), Id(aunt)});
        MarryInto(gf, 2);
        gm->Profile()->SetNewPerson(2);
        House(3, Id(mgf), Id(mgm), {Id(uncle), Id(mom)});
        mgf->Profile()->SetNewPerson(3);
        mgm->Profile()->SetNewPerson(3);
        House(4, Id(dad), Id(mom), {Id(me), Id(sis)});
        MarryInto(dad, 4);
        MarryInto(mom, 4);
        House(5, Id(ah), Id(aunt), {Id(cousin)});
        ah->Profile()->SetNewPerson(5);
        MarryInto(aunt, 5);
        House(6, Id(bil), Id(sis), {Id(nephew)});
        bil->Profile()->SetNewPerson(6);
        MarryInto(sis, 6);
        // Stranger leads household 7 alone and shares no household with the others, so no path of
        // kinship leads to her. Her profile keeps the household number 0 that Person received.
        House(7, Id(stranger));
        ggf->Profile()->SetNewPerson(1);
        ggm->Profile()->SetNewPerson(1);
    }

    // The result names what b is to a, not the reverse: Relation(me, dad) is Father, while
    // Relation(dad, me) is Son.
    static Rel Relation(const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b)
    {
        return BloodData::GetRelation(a->Profile(), b->Profile());
    }

    std::shared_ptr<HumanData> ggf, ggm, gf, greatUncle, gm, dad, aunt, mgf, mgm, uncle, mom, me, sis, ah, cousin, bil,
        nephew, stranger;
};

TEST_F(BloodDataTree, RelationsAcrossTheTree)
{
    // Inside a row, me is the side that asks and you the side that is named, in the argument order
    // of Relation. The row's me is not the fixture's person of that name.
    struct Case {
        const char* what;
        std::shared_ptr<HumanData> me, you;
        Rel expected;
    };
    // Many rows cross a marriage, where a person sits in two households: Sis is a child in 4 and
    // the partner in 6. She must still be a sister to Me (through 4) and the link that makes Bil a
    // brother-in-law (through 6). Bil is 8 and Me is 9, hence the "little" form.
    const Case cases[] = {
        {"myself", me, me, Rel::Me},
        {"my father", me, dad, Rel::Father},
        {"my mother", me, mom, Rel::Mother},
        {"my son", dad, me, Rel::Son},
        {"my daughter who married out", mom, sis, Rel::Daughter},
        {"my wife", dad, mom, Rel::Wife},
        {"my husband", mom, dad, Rel::Husband},
        {"my younger sister who married out", me, sis, Rel::LittleSister},
        {"my elder brother", sis, me, Rel::OldestBrother},
        {"two siblings who both married out", dad, aunt, Rel::LittleSister},
        {"my grandfather", me, gf, Rel::GrandFather},
        {"my grandmother", me, mgm, Rel::GrandMother},
        {"my grandson", gf, me, Rel::GrandSon},
        {"my granddaughter", mgm, sis, Rel::GrandDaughter},
        {"my great-grandfather", me, ggf, Rel::GreatGrandFather},
        {"my great-grandchild", ggm, sis, Rel::GreatGrandChild},
        {"my father's younger sister", me, aunt, Rel::LittleAunt},
        {"my mother's elder brother", me, uncle, Rel::ElderUncle},
        {"my sister's son", me, nephew, Rel::Nephew},
        {"my brother's son", aunt, me, Rel::Nephew},
        {"my sister's husband", me, bil, Rel::LittleBrotherInLaw},
        {"my wife's elder brother", dad, uncle, Rel::BigBrotherInLaw},
        {"my elder brother's wife", aunt, mom, Rel::BigSisterInLaw},
        {"my son's wife", gf, mom, Rel::DaughterInLaw},
        {"my daughter's husband", mom, bil, Rel::SonInLaw},
        {"my wife's mother", dad, mgm, Rel::MotherInLaw},
        {"my husband's father", mom, gf, Rel::FatherInLaw},
        {"my grandfather's brother", me, greatUncle, Rel::GreatUncle},
        {"a cousin through a common grandparent", me, cousin, Rel::Relatives},
        {"my aunt's husband", me, ah, Rel::UncleInLaw},
        {"nobody of mine", me, stranger, Rel::Unknown},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong rows, each with
    // its text and the relation that was really found.
    for (const Case& c : cases) {
        EXPECT_EQ(Relation(c.me, c.you), c.expected)
            << c.what << ": " << EnumUtility::GetName(Relation(c.me, c.you));
    }
    // A missing profile on either side has to give Unknown instead of being dereferenced.
    EXPECT_EQ(BloodData::GetRelation(nullptr, me->Profile()), Rel::Unknown);
    EXPECT_EQ(BloodData::GetRelation(me->Profile(), nullptr), Rel::Unknown);
}

TEST_F(BloodDataTree, SiblingsBornOnOneDayAreOrderedById)
{
    // Both are made with the same age and no extra days, so Person computes the same birth date
    // for them and age cannot decide. The one made first is expected to be the elder. Person
    // merely records household number 8, so it may run before House creates it.
    auto first = Person("Twin1", F, 3, 8);
    auto second = Person("Twin2", M, 3, 8);
    // The partner is 0, so the twins are siblings through a single recorded parent.
    House(8, Id(stranger), 0, {Id(first), Id(second)});
    EXPECT_EQ(Relation(first, second), Rel::LittleBrother);
    EXPECT_EQ(Relation(second, first), Rel::OldestSister);
}

TEST_F(BloodDataTree, APersonOfNoSexGetsUnknownWhereTheSexDecides)
{
    // With no sex to choose by, neither of the two offered relations may be returned.
    EXPECT_EQ(BloodData::switchSexIndex(ProfileData::SexCode::Unknown, Rel::Mother, Rel::Father), Rel::Unknown);
    auto mother = Person("Mother", F, 9, 9);
    auto baby = Person("Baby", ProfileData::SexCode::Unknown, 0, 9);
    House(9, Id(mother), 0, {Id(baby)});
    // The sex that counts is that of the person being named. Mother asking about the baby would
    // need Son or Daughter and gets Unknown; the baby asking about the mother needs the mother's
    // sex, which is known.
    EXPECT_EQ(Relation(mother, baby), Rel::Unknown);
    EXPECT_EQ(Relation(baby, mother), Rel::Mother);
}

TEST_F(BloodDataTree, AStraightLineUpIsFoundForEightGenerations)
{
    // A line of single parents, each the leader of a household of its own: line[0] is the
    // oldest; line[k] is a child in household 20 + k - 1 and leads household 20 + k.
    std::vector<std::shared_ptr<HumanData>> line;
    // Ages fall by 5 a generation, from 60 for line[0] to 15 for line[9], so each parent is older
    // than the child. Just line[0] is female, which is why the searches up to her expect the
    // female forms.
    for (int32_t k = 0; k <= 9; ++k) {
        line.push_back(Person("L" + std::to_string(k), k == 0 ? F : M, static_cast<uint8_t>(60 - 5 * k),
                              k == 0 ? 0 : static_cast<uint32_t>(20 + k - 1)));
    }
    for (int32_t k = 0; k <= 9; ++k) {
        std::vector<uint32_t> kids;
        // The last person has no child, so household 29 has a leader and nobody else. Without this
        // test the index k + 1 would run past the end of the vector.
        if (k < 9) {
            kids.push_back(Id(line[static_cast<size_t>(k + 1)]));
        }
        House(static_cast<uint32_t>(20 + k), Id(line[static_cast<size_t>(k)]), 0, kids);
        // line[0] has no household of birth to leave, so household 20 is entered as her first one.
        // The others move from 20 + k - 1 to 20 + k and stay linked to the parent through the
        // former.
        if (k == 0) {
            line[0]->Profile()->SetNewPerson(20);
        } else {
            MarryInto(line[static_cast<size_t>(k)], static_cast<uint32_t>(20 + k));
        }
    }
    // Four steps up still has a name of its own; from five steps on the answer is the general
    // Ancestor, up to eight. Line[9] is nine steps from line[0] and falls outside.
    EXPECT_EQ(Relation(line[4], line[0]), Rel::Great2GrandMother);
    EXPECT_EQ(Relation(line[5], line[0]), Rel::Ancestor);
    EXPECT_EQ(Relation(line[8], line[0]), Rel::Ancestor) << "eight generations up";
    EXPECT_EQ(Relation(line[9], line[0]), Rel::Unknown) << "nine generations up is beyond the search";
    // The same distances hold downwards: four generations give Great2GrandChild and five give
    // Descendant.
    EXPECT_EQ(Relation(line[0], line[4]), Rel::Great2GrandChild);
    EXPECT_EQ(Relation(line[0], line[5]), Rel::Descendant);
    EXPECT_EQ(Relation(line[2], line[0]), Rel::GrandMother);
}

TEST_F(BloodDataTree, OneCommonParentOutsideAHouseholdMakesCousins)
{
    // Ggm is recorded as the partner of a second household whose child is not of household 1.
    auto other = Person("Other", M, 41, 0);
    auto halfSister = Person("Half", F, 29, 10);
    // House writes Ggm into the partner slot of household 10 but leaves her profile at household
    // 1. Greatuncle and Half thus share a parent without sharing a household of birth, and the
    // result is FemaleCousin, not a sister. Compare Cousin, who shares a grandparent with Me and
    // is found as Relatives.
    House(10, Id(other), Id(ggm), {Id(halfSister)});
    other->Profile()->SetNewPerson(10);
    EXPECT_EQ(Relation(greatUncle, halfSister), Rel::FemaleCousin);
}

TEST_F(BloodDataTree, LivingRelationsComeLast)
{
    // Stranger is no kin of Me, so the friend record is what decides here: its rank BestFriend
    // becomes the relation BestFriend, and KissLover becomes Lover.
    FriendInfo friendRecord(Id(stranger));
    friendRecord.setRank(FriendRank::BestFriend);
    AnimalDataTestAccess::SetFriends(*me, std::vector<FriendInfo>{friendRecord});
    EXPECT_EQ(Relation(me, stranger), Rel::BestFriend);
    friendRecord.setRank(FriendRank::KissLover);
    AnimalDataTestAccess::SetFriends(*me, std::vector<FriendInfo>{friendRecord});
    EXPECT_EQ(Relation(me, stranger), Rel::Lover);
    // Kinship wins over the relation record.
    FriendInfo sister(Id(sis));
    // Sis is given a record with the rank Rival, and the answer must still be LittleSister, so
    // kinship has to be searched before the friend records.
    sister.setRank(FriendRank::Rival);
    AnimalDataTestAccess::SetFriends(*me, std::vector<FriendInfo>{sister});
    EXPECT_EQ(Relation(me, sis), Rel::LittleSister);
    Kill(stranger);
    EXPECT_EQ(Relation(me, stranger), Rel::Unknown);
}

TEST_F(BloodDataTree, SpeakingAsFamily)
{
    // Close kin here covers a sister's son, the person itself and the spouse. A sister's husband
    // and a cousin are already too far.
    EXPECT_TRUE(BloodData::TestSpeakRelation3(me.get(), nephew.get()));
    EXPECT_TRUE(BloodData::TestSpeakRelation3(me.get(), me.get()));
    EXPECT_TRUE(BloodData::TestSpeakRelation3(dad.get(), mom.get()));
    EXPECT_FALSE(BloodData::TestSpeakRelation3(me.get(), bil.get())) << "an in-law";
    EXPECT_FALSE(BloodData::TestSpeakRelation3(me.get(), cousin.get()));
    EXPECT_FALSE(BloodData::TestSpeakRelation3(me.get(), nullptr));
    // Sis has married into household 6, so she and Me no longer live together; kinship carries
    // this answer.
    EXPECT_TRUE(BloodData::TestSpeakFamily(me.get(), sis.get()));
    EXPECT_FALSE(BloodData::TestSpeakFamily(me.get(), stranger.get()));
    EXPECT_FALSE(BloodData::TestSpeakFamily(nullptr, stranger.get()));
    // Sharing a home is enough.
    auto lodger = Person("Lodger", M, 9, 4);
    // Lodger's profile names household 4, although House(4) has no slot for him. The household
    // number in the profile is therefore enough.
    EXPECT_TRUE(BloodData::TestSpeakFamily(me.get(), lodger.get()));
    // Two citizens without a household share no home.
    auto a = Person("A", M, 9, 0);
    auto b = Person("B", F, 9, 0);
    // Both profiles hold household 0. Comparing the numbers alone would make them housemates, so 0
    // must be ruled out first.
    EXPECT_FALSE(BloodData::TestSpeakFamily(a.get(), b.get()));
    // The spouse of me (dead too) is close kin of you.
    EXPECT_TRUE(BloodData::TestDeadHusbandRelation3(bil.get(), me.get()));
    // Sis is the link between Bil and Me. The answers after her death must equal the one before
    // it, so the search may not skip a dead spouse.
    Kill(sis);
    EXPECT_TRUE(BloodData::TestDeadHusbandRelation3(bil.get(), me.get()));
    // With the arguments swapped, Me has no spouse and the marriage of Bil has to carry the
    // answer. Stranger has no spouse either and is no kin of Me, so the last check fails both
    // ways.
    EXPECT_TRUE(BloodData::TestDeadHusbandRelation3(me.get(), bil.get()));
    EXPECT_FALSE(BloodData::TestDeadHusbandRelation3(stranger.get(), me.get()));
}

TEST_F(BloodDataTree, EveryRelationHasALabel)
{
    // Walks the numeric values from 0, so a relation added without a label fails here, and the
    // message gives its number.
    for (int32_t v = 0; v < BloodData::RelationCount; ++v) {
        EXPECT_TRUE(BloodData::Label(static_cast<Rel>(v)).has_value()) << v;
    }
    EXPECT_EQ(BloodData::Label(Rel::GreatUncle), "Great-uncle");
    EXPECT_EQ(BloodData::Label(Relation(me, dad)), "Father");
}

TEST(BloodDataLabel, OutsideTheValuesThereIsNone)
{
    // The casts produce numbers on both sides of the valid range; Label must answer them with an
    // empty optional instead of reading beyond its labels.
    EXPECT_FALSE(BloodData::Label(static_cast<Rel>(-1)).has_value());
    EXPECT_FALSE(BloodData::Label(static_cast<Rel>(62)).has_value());
}

// Eligibility among adults: single citizens in households of their own.
class BloodDataEligibility : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        man = Single("Man", M, 9);
        woman = Single("Woman", F, 9);
    }

    // The household number goes into the profile and into House alike, so no SetNewPerson is
    // needed. Each single gets a separate household because two people of one household are
    // refused as lovers, which would hide the rule a test is after.
    std::shared_ptr<HumanData> Single(const std::string& name, Sex sex, uint8_t age, G group = G::People)
    {
        const uint32_t house = nextHouse++;
        auto who = Person(name, sex, age, house);
        House(house, Id(who));
        who->SetCompany(group);
        return who;
    }

    // Puts a fresh JobTitle straight into the citizen, so a test can set a title without going
    // through an appointment.
    void SetJob(const std::shared_ptr<HumanData>& who, JobTitle::Index job)
    {
        HumanDataTestAccess::jobTitle(*who) = std::make_shared<JobTitle>(job);
    }

    // A citizen with both parents recorded (not of the first generation).
    std::shared_ptr<HumanData> Born(const std::string& name, Sex sex, G group = G::People)
    {
        // Uses up two household numbers: one where the child is recorded beside father and mother,
        // and one that the child then leads alone. The first makes the child not of the first
        // generation, the second makes it a single adult like those from Single.
        const uint32_t birth = nextHouse++;
        auto father = Person(name + "F", M, 30, birth);
        auto mother = Person(name + "M", F, 30, birth);
        auto child = Person(name, sex, 9, birth);
        House(birth, Id(father), Id(mother), {Id(child)});
        const uint32_t own = nextHouse++;
        House(own, Id(child));
        MarryInto(child, own);
        child->SetCompany(group);
        return child;
    }

    std::shared_ptr<HumanData> man, woman;
    // Counts up from 100 anew in each test. The tests that pick numbers themselves use 150, 200 to
    // 202, 300 and 301, which the few calls in a test do not reach.
    uint32_t nextHouse = 100;
};

TEST_F(BloodDataEligibility, LoversNeedTwoSingleAdultsOfEachSex)
{
    EXPECT_TRUE(BloodData::IsCanLover(man.get(), woman.get()));
    EXPECT_TRUE(BloodData::IsCanLover(woman.get(), man.get()));
    // Each refused partner differs from woman in one point, here the sex and next the age (4
    // instead of 9), so a failure shows which rule broke.
    EXPECT_FALSE(BloodData::IsCanLover(man.get(), Single("Other", M, 9).get())) << "same sex";
    EXPECT_FALSE(BloodData::IsCanLover(man.get(), Single("Girl", F, 4).get())) << "a child";
    EXPECT_FALSE(BloodData::IsCanLover(man.get(), nullptr));
    // One household: never lovers.
    auto lodger = Person("Lodger", M, 9, woman->FamilyId());
    EXPECT_FALSE(BloodData::IsCanLover(woman.get(), lodger.get()));
    // A mother (a household with a child) counts as married.
    auto mother = Person("Mother", F, 12, 150);
    auto son = Person("Son", M, 1, 150);
    House(150, Id(mother), 0, {Id(son)});
    EXPECT_FALSE(BloodData::IsCanLover(man.get(), mother.get()));
}

TEST_F(BloodDataEligibility, CloseKinAndInLawsMayNotLove)
{
    auto father = Person("Father", M, 30, 200);
    auto mother = Person("Mother", F, 30, 200);
    auto brother = Person("Brother", M, 10, 200);
    auto sister = Person("Sister", F, 9, 200);
    // Brother and sister are given households 201 and 202 below, so they no longer live together.
    // The refusal must therefore come from kinship, and it holds for marriage even with the job
    // test off.
    House(200, Id(father), Id(mother), {Id(brother), Id(sister)});
    House(201, Id(brother));
    MarryInto(brother, 201);
    House(202, Id(sister));
    MarryInto(sister, 202);
    EXPECT_FALSE(BloodData::IsCanLover(brother.get(), sister.get()));
    EXPECT_FALSE(BloodData::IsCanMarriage(false, brother.get(), sister.get()));
}

TEST_F(BloodDataEligibility, RoyalsAndFirstGenerationCitizens)
{
    // Royal comes from Born and has recorded parents, while woman comes from Single and has none.
    // That difference is what bars the pair, in either order; Born below has parents too and is
    // accepted.
    auto royal = Born("Royal", M, G::Royal);
    EXPECT_TRUE(woman->IsFirstGeneration());
    EXPECT_FALSE(royal->IsFirstGeneration());
    EXPECT_FALSE(BloodData::IsCanLover(royal.get(), woman.get()));
    EXPECT_FALSE(BloodData::IsCanLover(woman.get(), royal.get()));
    auto born = Born("Born", F);
    EXPECT_TRUE(BloodData::IsCanLover(royal.get(), born.get()));
    // The marriage rule of royals: never a member of the royal group.
    EXPECT_TRUE(BloodData::IsCanMarriage(true, royal.get(), born.get()));
    // Princess has recorded parents like Born, so her royal group is the reason for the refusal.
    EXPECT_FALSE(BloodData::IsCanMarriage(true, royal.get(), Born("Princess", F, G::Royal).get()));
}

TEST_F(BloodDataEligibility, TheKingsSuccessorMarriesAFirstGenerationCitizenOnlyWhileTheWorldIsMade)
{
    auto king = Person("King", M, 30, 300);
    auto queen = Person("Queen", F, 30, 300);
    auto heir = Person("Heir", M, 9, 300);
    House(300, Id(king), Id(queen), {Id(heir)});
    House(301, Id(heir));
    MarryInto(heir, 301);
    Crown(king);
    heir->SetCompany(G::Royal);
    // An ASSERT, because the checks below mean nothing unless the heir really is the successor. He
    // is so although he has moved to household 301.
    ASSERT_EQ(King().SuccessorId(), Id(heir));
    EXPECT_TRUE(BloodData::IsKingOrSuccessor(heir.get()));
    EXPECT_TRUE(BloodData::IsKingOrSuccessor(king.get()));
    EXPECT_FALSE(BloodData::IsKingOrSuccessor(woman.get()));
    // Lovers are never royal with a first-generation citizen; marriage follows the royal rule.
    EXPECT_FALSE(BloodData::IsCanMarriage(true, heir.get(), woman.get()));
    // The flag belongs to the world and not to this test, so it is put back below. The checks in
    // between are EXPECTs, which do not end the test early and skip that reset.
    WorldData::SetIsMakingInitialData(true);
    EXPECT_TRUE(BloodData::IsCanMarriage(true, heir.get(), woman.get()));
    EXPECT_FALSE(BloodData::IsCanLover(heir.get(), woman.get()));
    WorldData::SetIsMakingInitialData(false);
    // Without the job test the royal rule is not asked.
    EXPECT_TRUE(BloodData::IsCanMarriage(false, heir.get(), woman.get()));
}

TEST_F(BloodDataEligibility, TheMarriageAdultTestByGroup)
{
    struct Case {
        G group;
        bool marries;
    };
    // All these groups may love, and the last four may not marry, so the table shows the marriage
    // test asking more than the lover test. Man is of the group People throughout, so the woman's
    // group makes the difference.
    const Case cases[] = {{G::People, true},    {G::Farmer, true},  {G::Knight, true}, {G::Gunner, true},
                          {G::Striker, true},   {G::Temple, false}, {G::Traveler, false},
                          {G::School, false},   {G::Unknown, false}};
    for (const Case& c : cases) {
        auto who = Single("W" + std::to_string(static_cast<int32_t>(c.group)), F, 9, c.group);
        EXPECT_TRUE(BloodData::IsCanLover(man.get(), who.get())) << EnumUtility::GetName(c.group);
        EXPECT_EQ(BloodData::IsCanMarriage(false, man.get(), who.get()), c.marries) << EnumUtility::GetName(c.group);
    }
    EXPECT_FALSE(BloodData::IsCanMarriage(false, man.get(), Person("Student", F, 4, 0).get()));
}

TEST_F(BloodDataEligibility, TheKnightAndGunnerLeadersMayLoveButNotMarry)
{
    auto captain = Single("Captain", M, 12, G::Knight);
    auto master = Single("Master", F, 12, G::Gunner);
    SetJob(captain, JobTitle::Index::KnightCaptain);
    SetJob(master, JobTitle::Index::GunnerMaster);
    EXPECT_TRUE(BloodData::IsCanLover(captain.get(), master.get()));
    // The first argument switches the job test on. The pair passes without it, so the two refusals
    // that follow come from the titles and not from age, group or kinship.
    EXPECT_TRUE(BloodData::IsCanMarriage(false, captain.get(), master.get()));
    EXPECT_FALSE(BloodData::IsCanMarriage(true, captain.get(), master.get()));
    EXPECT_FALSE(BloodData::IsCanMarriage(true, master.get(), captain.get()));
    // An ordinary gunner may marry the knight captain.
    auto gunner = Single("Gunner", F, 12, G::Gunner);
    // Same sex, age and group as Master; the title alone differs, so it takes both leading posts
    // together to bar a marriage.
    SetJob(gunner, JobTitle::Index::Gunner);
    EXPECT_TRUE(BloodData::IsCanMarriage(true, captain.get(), gunner.get()));
    // Farmers and commoners may marry whom the others allow.
    EXPECT_TRUE(BloodData::IsCanMarriage(true, man.get(), woman.get()));
}

} // namespace
} // namespace kingdom::blood_data_test
