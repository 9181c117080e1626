// Scenario: the medals road: after the weapons road has recycled the wooden club for ten Trade Coin III, the equipment menu's Medal Exchange lists a bow and a skill for the coins; the bow is traded for all ten, owned from then on, and leaves the list.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/ShopData.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/TradeShopListCell.h"
#include "ui/screens/items_shops/shops/TradeShopListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::medals_road_test {
namespace {

constexpr uint32_t RecyclingCoin = 3202;
constexpr uint32_t MedalExchange = 202; // the shop the coin's effect value names
constexpr uint32_t ShortBow = 501;

// The articles of the trade list's rows, top first.
std::vector<uint32_t> Rows(const TradeShopListPanel& panel)
{
    std::vector<uint32_t> ids;
    if (engine::GameObject* grid = panel.ScrollViewTable()) {
        for (engine::GameObject* row : grid->Children()) {
            const TradeShopListCell* cell = row->GetComponent<TradeShopListCell>();
            if (cell && row->ActiveSelf() && !row->IsDestroyRequested() && cell->Shop()) {
                ids.push_back(cell->ArticleId());
            }
        }
    }
    return ids;
}

TEST(MedalsRoadTest, TheRecyclingCoinsBuyTheBowAtTheMedalExchangeAndTheBowLeavesTheList)
{
    SCOPED_TRACE(testing::SeedAsRoad("medals.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::optional<int32_t> coins;
    std::vector<uint32_t> before;
    std::vector<uint32_t> after;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "medals.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        const TradeShopListPanel* list = root ? root->FindPanel<TradeShopListPanel>() : nullptr;
        if (!list) {
            return;
        }
        if (!coins) {
            coins = WorldData::PlayerData()->CountItem(RecyclingCoin);
            before = Rows(*list);
        } else if (after.empty() && testing::Logged(log, "alert Close 60: ok")) {
            after = Rows(*list);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(coins);
    EXPECT_EQ(*coins, 10) << "the club's coins reach the exchange";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(RecyclingCoin), 0) << "the bow took all ten";
    EXPECT_TRUE(player->IsHaveWeapon(ShortBow));
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), ShortBow);
    EXPECT_EQ(after.size(), before.size() - 1) << "the bought bow left the list";
    EXPECT_EQ(std::count(after.begin(), after.end(), ShortBow), 0);
    EXPECT_FALSE(WorldData::IsPauseWorld());

    // The development data's Medal Exchange offers a weapon and a skill, each for recycling coins.
    const ShopData shop(MedalExchange, WorldData::PlayerData());
    ASSERT_TRUE(shop.ListShop());
    bool weapon = false;
    bool skill = false;
    for (const auto& row : *shop.ListShop()) {
        EXPECT_EQ(row->MaterialItemId_1(), RecyclingCoin) << row->Id();
        weapon = weapon || row->IsWeapon();
        skill = skill || row->IsSkill();
    }
    EXPECT_TRUE(weapon);
    EXPECT_TRUE(skill);
}

} // namespace
} // namespace kingdom::medals_road_test
