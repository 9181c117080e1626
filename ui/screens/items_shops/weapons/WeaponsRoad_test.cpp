// Scenario: the weapons road: a new guest plays into the field, receives the welcome gifts with two weapons, holds the twin blades through the equipment menu's weapon change list and recycles the wooden club for ten medals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/WeaponData.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::weapons_road_test {
namespace {

TEST(WeaponsRoadTest, TheBladesAreHeldAndTheClubIsRecycledForItsMedals)
{
    SCOPED_TRACE(testing::SeedAsRoad("weapons.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "weapons.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // The last writes are answered.
    fixture.RunUntil([] { return false; }, 2);

    EXPECT_EQ(User::EquippedWeapon().WeaponId(), 102u);
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(3202), 10) << "the club's points";
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the recycle list's shop pause is gone";

    // The server holds the blades equipped and no club.
    const auto rows = fixture.Server().WithState([&](devserver::DevServerState& state) {
        const devserver::DevAccount* me = state.FindById(WorldData::MyAccountNumber());
        return me ? me->tables.value("user_weapon", engine::JsonValue::object()) : engine::JsonValue();
    });
    bool bladesEquipped = false;
    bool club = false;
    for (const auto& [key, row] : rows.items()) {
        const std::string id = row.value("weapon_id", std::string());
        bladesEquipped = bladesEquipped || (id == "102" && row.value("equip_flag", std::string()) == "1");
        club = club || id == "301";
    }
    EXPECT_TRUE(bladesEquipped);
    EXPECT_FALSE(club) << "the recycled club is deleted on the server";
}

} // namespace
} // namespace kingdom::weapons_road_test
