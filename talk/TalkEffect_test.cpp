// Tests of the birth rules: whether another child may follow the last one and whether a mother may conceive now.
#include "talk/TalkEffect.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/BloodDataTestTree.h"
#include "people/HumanDataTestAccess.h"

namespace kingdom {
namespace {

using HumanPtr = std::shared_ptr<HumanData>;

class BirthRules : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        FreeHomes(8);
    }

    static void FreeHomes(size_t count)
    {
        WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>(count, AreaName::area_castletown_1_1_1F));
    }

    // A couple of household 1 with children of those ages (the last one is the profile's last child).
    HumanPtr Mother(std::vector<uint8_t> childAges = {})
    {
        husband = Person("Hus", M, 8, 0);
        HumanPtr wife = Person("Wif", F, 8, 0);
        std::vector<uint32_t> kids;
        for (uint8_t age : childAges) {
            HumanPtr kid = Person("Kid" + std::to_string(kids.size()), F, age, 1);
            kids.push_back(Id(kid));
        }
        House(1, Id(husband), Id(wife), kids);
        MarryInto(husband, 1);
        MarryInto(wife, 1);
        HumanDataTestAccess::life(*husband) = 300;
        HumanDataTestAccess::life(*wife) = 300;
        return wife;
    }

    HumanPtr husband;
};

TEST_F(BirthRules, TheLastChildMustHaveGrownPastBabyhood)
{
    EXPECT_FALSE(TalkEffect::TestLastChild(nullptr));
    EXPECT_TRUE(TalkEffect::TestLastChild(Person("Sin", F, 8, 0).get())) << "unmarried";
    EXPECT_TRUE(TalkEffect::TestLastChild(Mother().get())) << "no child yet";
    WorldData::Reset();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    EXPECT_FALSE(TalkEffect::TestLastChild(Mother({0}).get())) << "the last child is a baby";
    WorldData::Reset();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    EXPECT_TRUE(TalkEffect::TestLastChild(Mother({2}).get()));
}

TEST_F(BirthRules, WhoCannotConceiveNow)
{
    HumanPtr wife = Mother({2});
    EXPECT_FALSE(TalkEffect::TestInfertility(wife.get(), false));
    EXPECT_TRUE(TalkEffect::TestInfertility(husband.get(), false)) << "a man";
    EXPECT_TRUE(TalkEffect::TestInfertility(nullptr, false));

    HumanDataTestAccess::life(*husband) = 10;
    EXPECT_TRUE(TalkEffect::TestInfertility(wife.get(), false)) << "too little life";
    EXPECT_FALSE(TalkEffect::TestInfertility(wife.get(), true)) << "unless the life test is off";
    HumanDataTestAccess::life(*husband) = 300;

    FreeHomes(7);
    EXPECT_TRUE(TalkEffect::TestInfertility(wife.get(), false)) << "a full kingdom: no child for other couples";
    HumanData::SetPlayerId(Id(husband));
    EXPECT_FALSE(TalkEffect::TestInfertility(wife.get(), false)) << "the player's couple may have two";
    HumanData::SetPlayerId(0);
    FreeHomes(8);

    Info().SetTodayBaby(Id(husband));
    EXPECT_TRUE(TalkEffect::TestInfertility(wife.get(), false)) << "a child was made today already";
}

} // namespace
} // namespace kingdom
