// Scenario: the enchant road: a new guest plays into the field, opens the enchant screen from the character menu, puts the Swift Shard of its starting kit into its one slot, confirms the edit and finds it on the profile.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EnchantData.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::enchant_road_test {
namespace {

constexpr uint32_t SwiftShard = 4911;

TEST(EnchantRoadTest, TheShardOfTheStartingKitIsEquippedDecidedAndShownOnTheProfile)
{
    SCOPED_TRACE(testing::SeedAsRoad("enchant.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "enchant.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(SwiftShard), 0) << "the shard left the bag";
    const std::shared_ptr<EnchantData>& record = player->Enchant();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->CountEquip(), 1);
    EXPECT_EQ(record->GetEquip(0)->Item, ItemData(SwiftShard, 1));
    EXPECT_TRUE(record->GetEquip(0)->Lend);
    EXPECT_GT(player->ParamBoost(AnimalData::ParamCode::Agility), 0) << "the shard lends its agility";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::enchant_road_test
