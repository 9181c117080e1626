// Scenario: the smith road: a new guest plays into the port, receives the welcome gifts with three whetstones, and in the equipment menu's weapon fusion feeds two of them to the starting sword; closing the fusion pays their gold, uses the two pieces and writes the sword's new experience to the server.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/WeaponData.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::smith_road_test {
namespace {

constexpr uint32_t Sword = 101;
constexpr uint32_t Whetstone = 4801;

TEST(SmithRoadTest, TwoWhetstonesPowerUpTheStartingSwordForTheirGold)
{
    SCOPED_TRACE(testing::SeedAsRoad("smith.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // The sword's experience on the server before the road.
    const auto serverExp = [&fixture]() -> int {
        const auto rows = fixture.Server().WithState([&](devserver::DevServerState& state) {
            const devserver::DevAccount* me = state.FindById(WorldData::MyAccountNumber());
            return me ? me->tables.value("user_weapon", engine::JsonValue::object()) : engine::JsonValue();
        });
        for (const auto& [key, row] : rows.items()) {
            if (row.value("weapon_id", std::string()) == std::to_string(Sword)) {
                return std::stoi(row.value("exp", std::string("0")));
            }
        }
        return -1;
    };
    std::vector<std::string> log;
    int moneyBefore = -1;
    int expBefore = -1;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "smith.txt", log, [&] {
        // The money and the sword as the fusion opens.
        AbstractRoot* root = AbstractRoot::Find();
        if (moneyBefore < 0 && root && root->FindPanel<WeaponFusionPanel>()) {
            if (const HumanData* player = WorldData::PlayerData()) {
                moneyBefore = player->Money();
            }
            expBefore = serverExp();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // The weapon write and the save are answered.
    fixture.RunUntil([&] { return !fixture.Game().System()->IsNowSaving(); }, 1200);
    fixture.RunUntil([] { return false; }, 5);

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_GE(moneyBefore, 100);
    EXPECT_EQ(player->Money(), moneyBefore - 100) << "two whetstones at 50 gold";
    EXPECT_EQ(player->CountItem(Whetstone), 1);
    ASSERT_GE(expBefore, 0);
    EXPECT_EQ(serverExp(), expBefore + 150) << "50 and 25 for each whetstone on the rarity-1 sword";
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the fusion's Equip pause is gone";
}

} // namespace
} // namespace kingdom::smith_road_test
