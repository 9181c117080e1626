// Scenario: the slots road: a new guest plays into the port and takes the first day's gems, opens the character slots from the HUD's character menu, finds three empty slots and the add cell; the add cell sells the slot item for gems, then uses it, and the list has four slots, with the world running again once it closes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/account/TovikGem.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::slots_road_test {
namespace {

constexpr uint32_t SlotItem = 4020;
constexpr int32_t SlotPrice = 50; // the slot shop's row 11201

// A slot item bought for gems is kept in the player's item table on the server.
int32_t HeldOnServer(uint32_t id)
{
    int32_t count = 0;
    if (const User::ItemList& items = User::Item()) {
        for (const std::shared_ptr<UserItem>& row : *items) {
            count += row && row->ItemId() == id ? row->Count() : 0;
        }
    }
    return count;
}

TEST(SlotsRoadTest, TheAddCellBuysASlotItemForGemsUsesItAndListsAFourthSlot)
{
    SCOPED_TRACE(testing::SeedAsRoad("slots.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::optional<int32_t> gems;
    std::optional<int32_t> slots;
    int32_t held = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "slots.txt", log, [&] {
        if (!gems && !log.empty() && log.back().find("wait-panel CharacterSlotListPanel: ok") != std::string::npos) {
            gems = TovikGem::GetGemCount();
            slots = WorldData::SaveData()->LimitSlot();
        }
        held = std::max(held, HeldOnServer(SlotItem));
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(gems && slots);
    EXPECT_EQ(*slots, 3) << "a new game keeps three slots";
    EXPECT_EQ(held, 1) << "the shop's row gave one slot item";
    EXPECT_EQ(HeldOnServer(SlotItem), 0) << "the add cell used it";
    EXPECT_EQ(WorldData::SaveData()->LimitSlot(), 4);
    EXPECT_EQ(TovikGem::GetGemCount(), *gems - SlotPrice);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc)) << "the list's pause went with it";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::slots_road_test
