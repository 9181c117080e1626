// Tests of the growth the development server's ability curve gives: a new character rises within a few won fights, a grown newcomer spends his life's experience to above his ceiling, and a life of fighting stays far from the top level.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "testing/ShippedTables.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::development_growth_test {
namespace {

using Param = AnimalData::Param;
using Code = AnimalData::ParamCode;

class DevelopmentGrowthTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        ASSERT_GT(testing::LoadShippedTable(Master::Type::Exp), 0);
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }
};

// The seed-7 guest of the roads (Agility 100, Strength 107, Spirit 97, ceilings of the 140s) wins
// the first road's fight three times: 15 Agility, 7 Strength and 7 Spirit each.
TEST_F(DevelopmentGrowthTest, ANewCharactersAgilityRisesOnTheThirdWonFightOfTheFirstRoad)
{
    struct Fight {
        int32_t gain;
        uint16_t now;
        int32_t exp;
        int32_t next;
    };
    const struct {
        const char* ability;
        uint16_t start;
        Fight fights[3];
    } cases[] = {
        {"Agility", 100, {{15, 100, 15, 40}, {15, 100, 30, 40}, {15, 101, 5, 44}}},
        {"Strength", 107, {{7, 107, 7, 78}, {7, 107, 14, 78}, {7, 107, 21, 78}}},
        {"Spirit", 97, {{7, 97, 7, 39}, {7, 97, 14, 39}, {7, 97, 21, 39}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ability);
        Param p(c.start, 142, 0, 0, 0);
        EXPECT_EQ(p.NextExp(), c.fights[0].next) << "the result screen's cost before the first fight";
        for (const Fight& fight : c.fights) {
            p.AddExp(fight.gain);
            EXPECT_EQ(p.Now, fight.now);
            EXPECT_EQ(p.Exp, fight.exp);
            EXPECT_EQ(p.NextExp(), fight.next);
        }
    }
}

// A grown citizen made as the day's newcomers and the starting kingdoms' settlers are, at the
// youngest and the oldest age the rules give one: each ability spends the life's experience to
// above its ceiling, where a level costs thousands twice over, and stops far below the top.
TEST_F(DevelopmentGrowthTest, AGrownNewcomerSpendsHisLifesExperienceToAboveHisCeiling)
{
    testing::StartEmptyKingdom(20260302);
    for (const int32_t age : {int32_t{ProfileData::AgeAdult}, int32_t{ProfileData::AgeOld} - 1}) {
        SCOPED_TRACE("age " + std::to_string(age));
        const std::shared_ptr<HumanData> man = HumanData::NewGrown("Ada", "Vale", WorldData::SaveData()->Today().get(),
                                                                   ProfileData::SexCode::Female, age, nullptr, nullptr,
                                                                   AreaName::area_suburb1_1, nullptr);
        ASSERT_NE(man, nullptr);
        for (const Code code : AnimalData::ParamCodes) {
            const Param p = man->GetParam(code);
            EXPECT_GE(p.Now, p.Max) << AnimalData::GetParamText(code).value_or("");
            EXPECT_LT(p.Now, 170) << AnimalData::GetParamText(code).value_or("");
            EXPECT_GT(p.NextExp(), 10000) << AnimalData::GetParamText(code).value_or("");
            EXPECT_LT(p.Exp, p.NextExp());
        }
    }
}

// A fighter who wins thirty fights a day at 15 experience an ability, from a new character's 100.
TEST_F(DevelopmentGrowthTest, ALifeOfDailyFightsStaysFarBelowTheTopLevel)
{
    constexpr int32_t aDay = 30 * 15;
    const struct {
        const char* span;
        int32_t days;
        uint16_t below;
    } cases[] = {{"a year", ProfileData::DaysOfYear, 140},
                 {"an adult life", (ProfileData::AgeOld - ProfileData::AgeAdult) * ProfileData::DaysOfYear, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        Param p(100, 140, 0, 0, 0);
        for (int32_t day = 0; day < c.days; ++day) {
            p.AddExp(aDay);
        }
        EXPECT_GT(p.Now, 120);
        EXPECT_LT(p.Now, c.below);
        EXPECT_FALSE(p.IsLimitLevel());
    }
}

} // namespace
} // namespace kingdom::development_growth_test
