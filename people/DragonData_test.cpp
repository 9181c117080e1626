// Tests of the dragon's strength for its challenger: the enemy row chosen by the challenger's average, the abilities taken from it and the skills of its slots.
#include "people/DragonData.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

// Gives each test one dragon and three enemy rows whose agilities differ (11, 21, 31), so the
// agility read back tells which row was used.
class DragonDataStrengthTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        Enemy(10000, 11, 12, 13);
        Enemy(10100, 21, 22, 23);
        // Strength 300 lies above the cap of 255 on purpose, to exercise the clamp.
        Enemy(10200, 31, 300, 33);
        dragon = AnimalData::Create<DragonData>(Info().Today().get());
    }
    void TearDown() override
    {
        // The rows live in static master tables, so they are emptied again before the next test.
        Master::Initialize();
        WorldFixture::TearDown();
    }
    static void Enemy(uint32_t id, int32_t agility, int32_t strength, int32_t spirit)
    {
        // The numbers go in as strings, and value() makes a row that failed to parse end the setup
        // instead of being skipped.
        Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", std::to_string(id)},
                                                      {"agility", std::to_string(agility)},
                                                      {"strength", std::to_string(strength)},
                                                      {"spirit", std::to_string(spirit)}})
                                   .value());
    }
    std::shared_ptr<DragonData> dragon;
};

TEST_F(DragonDataStrengthTest, TheChallengersAverageChoosesTheEnemyRow)
{
    struct Case {
        int32_t average;
        uint16_t agility;
    };
    // The averages sit on both sides of the two bounds, 165 and 200.
    for (const Case c : {Case{164, 11}, Case{165, 21}, Case{199, 21}, Case{200, 31}}) {
        // Every part is filled with a non-zero value first, so the zeros expected below prove that
        // the whole Param was replaced.
        AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Agility, AnimalData::Param(99, 99, 5, 3, 7));
        dragon->InitialyzeDragon(c.average);
        EXPECT_EQ(dragon->AgilityNow(), c.agility) << c.average;
        EXPECT_EQ(dragon->GetParam(AnimalData::ParamCode::Agility), AnimalData::Param(c.agility, 0, 0, 0, 0))
            << "Max, Exp, Add and Timer start at 0";
    }
    // The last round used average 200, so the dragon still carries row 10200.
    EXPECT_EQ(dragon->StrengthNow(), 255) << "clamped to 255";
    dragon->InitialyzeDragon(nullptr);
    EXPECT_EQ(dragon->AgilityNow(), 31) << "no challenger changes nothing";
    Master::Initialize();
    // Average 100 would pick row 10000 with agility 11, but the table has just been emptied, so 31
    // must remain.
    dragon->InitialyzeDragon(100);
    EXPECT_EQ(dragon->AgilityNow(), 31) << "no row changes nothing";
}

} // namespace
} // namespace kingdom
