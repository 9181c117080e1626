// Tests of the talk effects: the birth rules and the condition slots that ask them.
#include "talk/TalkEffect.h"

#include <gtest/gtest.h>

#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "talk/TalkCondition.h"

namespace kingdom::talk_effect_test {
namespace {

using Access = HumanDataTestAccess;

// Each test starts from KinTree's world with nine free houses. Couple leaves the parents it makes
// in mama and papa, so a second call points both fields at the new pair.
class TalkEffectBirthTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        FreeHouses(9);
    }
    void TearDown() override
    {
        // The house list is set through a static call and outlives the fixture object; clearing it
        // keeps one test's count from reaching the next.
        WorldData::SetAreaFreeHouseNormal(std::nullopt);
        KinTree::TearDown();
    }

    static void FreeHouses(int32_t n)
    {
        // The same area is repeated n times, so the cases differ only in the length of the list.
        std::vector<AreaName> homes(static_cast<size_t>(n), AreaName::area_castletown_2_1_1F);
        WorldData::SetAreaFreeHouseNormal(std::move(homes));
    }

    // A married couple of those ages in household id, with that many children of two.
    std::shared_ptr<FamilyData> Couple(uint32_t id, uint8_t age, int32_t children)
    {
        // House needs the parents' ids, so they are made first with household 0 and get the real
        // one from MarryInto below. The children are given it at once.
        mama = Person("Ann" + std::to_string(id), F, age, 0);
        papa = Person("Abe" + std::to_string(id), M, age, 0);
        std::vector<uint32_t> kids;
        for (int32_t i = 0; i < children; ++i) {
            // Names stay distinct between households for up to ten children: household 1 gives
            // Kid10 and Kid11, household 2 gives Kid20 and Kid21.
            kids.push_back(Id(Person("Kid" + std::to_string(id * 10 + static_cast<uint32_t>(i)), M, 2, id)));
        }
        auto family = House(id, Id(papa), Id(mama), kids);
        MarryInto(papa, id);
        MarryInto(mama, id);
        return family;
    }

    static bool Slot(int32_t id, const std::shared_ptr<HumanData>& spk, const std::shared_ptr<HumanData>& lsn)
    {
        return TalkCondition(spk.get(), lsn.get()).isCondition(id);
    }

    std::shared_ptr<HumanData> mama;
    std::shared_ptr<HumanData> papa;
};

TEST_F(TalkEffectBirthTest, FreeHousesLimitTheChildren)
{
    Couple(1, 10, 2);
    ASSERT_EQ(mama->GetHusband(), papa);
    EXPECT_FALSE(TalkEffect::TestInfertility(mama.get(), true)) << "two children, nine free houses";
    EXPECT_FALSE(Slot(422, papa, mama));
    EXPECT_TRUE(Slot(423, mama, papa));
    // Only the house count changes here, so the same two children now block a third. Eight houses,
    // the value in between, are not covered.
    FreeHouses(7);
    EXPECT_TRUE(TalkEffect::TestInfertility(mama.get(), true)) << "seven free houses and no player";
    EXPECT_TRUE(Slot(422, papa, mama));
    HumanData::SetPlayerId(papa->ManId());
    EXPECT_TRUE(TalkEffect::TestInfertility(mama.get(), true)) << "a couple with the player stops at two";
}

TEST_F(TalkEffectBirthTest, OldParentsStopAtTwo)
{
    Couple(1, 20, 1);
    ASSERT_TRUE(mama->IsOld());
    EXPECT_FALSE(TalkEffect::TestInfertility(mama.get(), true));
    // This replaces mama and papa. Age and free houses match the first couple, so the second child
    // alone turns the answer.
    Couple(2, 20, 2);
    EXPECT_TRUE(TalkEffect::TestInfertility(mama.get(), true));
}

TEST_F(TalkEffectBirthTest, WhoCanConceive)
{
    Couple(1, 10, 0);
    Access::life(*mama) = 300;
    Access::life(*papa) = 300;
    EXPECT_FALSE(TalkEffect::TestInfertility(mama.get(), false));
    EXPECT_TRUE(TalkEffect::TestInfertility(papa.get(), true)) << "not female";
    EXPECT_TRUE(TalkEffect::TestInfertility(nullptr, true));
    // Passing false includes the life test and true skips it, which is why the next two checks on
    // the same couple differ.
    Access::life(*papa) = 60;
    EXPECT_TRUE(TalkEffect::TestInfertility(mama.get(), false)) << "the life test";
    EXPECT_FALSE(TalkEffect::TestInfertility(mama.get(), true));
    Info().SetTodayBaby(9999);
    EXPECT_TRUE(TalkEffect::TestInfertility(mama.get(), true)) << "a baby was made today";
    // Put back to 0 so that the cases below are decided by the missing husband and not by today's
    // baby.
    Info().SetTodayBaby(0);
    auto single = Person("Sue", F, 10, 0);
    EXPECT_TRUE(TalkEffect::TestInfertility(single.get(), true)) << "no husband";
    auto tom = Person("Tom", M, 10, 0);
    EXPECT_TRUE(Slot(422, tom, single)) << "the slot asks the female side";
    EXPECT_FALSE(Slot(422, tom, Person("Tim", M, 10, 0))) << "no woman";
}

TEST_F(TalkEffectBirthTest, TheLastChildMustBeGrown)
{
    auto family = Couple(1, 10, 0);
    EXPECT_TRUE(TalkEffect::TestLastChild(mama.get())) << "no child yet";
    // Null gives false here but true in TestInfertility; both answers speak against a birth.
    EXPECT_FALSE(TalkEffect::TestLastChild(nullptr));
    auto baby = Person("Bab", F, 0, 1);
    family->AddChild(Id(baby));
    ASSERT_TRUE(baby->IsBaby());
    EXPECT_FALSE(TalkEffect::TestLastChild(mama.get()));
    EXPECT_TRUE(TalkEffect::TestInfertility(mama.get(), true));
    EXPECT_FALSE(Slot(387, papa, mama)) << "387 asks the same rule";
    // The baby stays in the household when this two-year-old is added, so the change to true shows
    // that the child added last decides.
    auto kid = Person("Kid", F, 2, 1);
    family->AddChild(Id(kid));
    EXPECT_TRUE(TalkEffect::TestLastChild(mama.get()));
    EXPECT_TRUE(Slot(387, papa, mama));
    EXPECT_FALSE(Slot(387, papa, Person("Sue", F, 10, 0))) << "only the spouse";
}

TEST_F(TalkEffectBirthTest, OneYoungChildPerRoyalHome)
{
    Couple(1, 10, 0);
    Access::hcg(*mama) = static_cast<uint8_t>(HumanData::Group::Royal);
    EXPECT_FALSE(TalkEffect::TestInfertility(mama.get(), true));
    // Another household of the same home already expects a child.
    auto aunt = Person("Amy", F, 10, 0);
    auto fetus = Person("Unborn", M, 0, 2, -40);
    auto other = House(2, Id(aunt), 0, {Id(fetus)});
    // Without the move the two households would not share a home, and the royal rule under test
    // looks across households.
    other->ChangeHome(mama->HomeArea());
    MarryInto(aunt, 2);
    ASSERT_TRUE(fetus->IsFetus() || fetus->IsBaby());
    EXPECT_TRUE(TalkEffect::pregnantCheckerBaby(mama.get(), fetus.get()));
    EXPECT_TRUE(TalkEffect::TestInfertility(mama.get(), true));
    // The unborn child is still there; only the group changes, which ties the refusal above to the
    // royal home.
    Access::hcg(*mama) = static_cast<uint8_t>(HumanData::Group::People);
    EXPECT_FALSE(TalkEffect::TestInfertility(mama.get(), true)) << "an ordinary home may hold two";
}

} // namespace
} // namespace kingdom::talk_effect_test
