// Tests of the sacred beast put back at its start area.
#include "people/kinds/BeastData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "people/citizen/HumanData.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"

namespace kingdom::beast_data_test {
namespace {

using BeastTest = testing::WorldFixture;

TEST_F(BeastTest, ABeastMissingFromTheRegistryIsEnteredAtItsStartShown)
{
    auto beast = AnimalData::Create<BeastData>(Info().Today().get(), AreaName::area_orchard);
    ASSERT_NE(beast, nullptr);
    MoveTo(*beast, AreaName::area_orchard);
    beast->SetIsHide(true);
    ASSERT_FALSE(WorldData::IsExistAnimal(beast->AnimalId()));

    beast->ResetStartArea();
    EXPECT_EQ(WorldData::FindAnimal(beast->AnimalId()), beast);
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
    EXPECT_EQ(beast->OldArea(), AreaName::area_trail);
    EXPECT_FALSE(beast->IsHide());

    // A second call finds it entered and keeps the one entry.
    const size_t count = WorldData::DictAnimals().size();
    beast->ResetStartArea();
    EXPECT_EQ(WorldData::DictAnimals().size(), count);
    EXPECT_EQ(beast->NowArea(), AreaData::BegBeastArea());
}

TEST_F(BeastTest, TheBeastMovesFromTheShownAreasRosterOntoTheStartAreasOne)
{
    auto player = AddCitizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    auto beast = AnimalData::Create<BeastData>(Info().Today().get(), AreaName::area_orchard);
    WorldData::AddAnimal(beast);
    const auto listed = [&] {
        const WorldData::AnimalList& roster = WorldData::CurrentAreaAnimals();
        return std::find(roster.begin(), roster.end(), beast) != roster.end();
    };
    // In the player's area it leaves the roster of the area shown.
    MoveTo(*player, AreaName::area_orchard);
    MoveTo(*beast, AreaName::area_orchard);
    WorldData::AppendCurrentAreaAnimals(beast);
    beast->ResetStartArea();
    EXPECT_FALSE(listed());

    // With the player at the start area it joins that area's roster.
    MoveTo(*player, AreaName::area_trail);
    MoveTo(*beast, AreaName::area_orchard);
    beast->ResetStartArea();
    EXPECT_TRUE(listed());
    EXPECT_EQ(beast->NowArea(), AreaName::area_trail);
}

} // namespace
} // namespace kingdom::beast_data_test
