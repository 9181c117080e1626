// Scenario: the shops road: a new guest plays into the port and is given gold, gems, six training medals and a carrot; the figure shop sells it bread and round glasses and buys the carrot, the gem shop sells it a tailor ticket through the server, and the training exchange trades it the Volley skill.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "server/account/TovikGem.h"
#include "server/user/User.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/DevServerState.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/WorldData.h"

namespace kingdom::shops_road_test {
namespace {

constexpr uint32_t Bread = 1710;   // 40 gold at the figure shop
constexpr uint32_t Glasses = 2401; // 300 gold at the figure shop
constexpr uint32_t Carrot = 311;   // sells for 15
constexpr uint32_t Ticket = 4800;  // 30 gems at the gem shop
constexpr uint32_t Medal = 3201;   // Volley costs 5
constexpr uint32_t Volley = 3;

// The pieces of an item the server keeps for the account, -1 without a row.
int32_t ServerCount(const engine::JsonValue& tables, uint32_t item)
{
    int32_t count = -1;
    const engine::JsonValue items = tables.value("user_item", engine::JsonValue::object());
    for (const auto& [key, row] : items.items()) {
        if (row.value("item_id", std::string()) == std::to_string(item)) {
            count = std::stoi(row.value("count", std::string("-1")));
        }
    }
    return count;
}

TEST(ShopsRoadTest, TheFigureShopTheGemShopAndTheTrainingExchangeEachSellAndBuy)
{
    SCOPED_TRACE(testing::SeedAsRoad("shops.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // What no flow of the game gives yet (the road's pending mark): gems, and training medals in the
    // bag and in the server's item table; and the gold and the carrot the road spends and sells.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    player->SetMoney(1000);
    const int32_t carrots = player->AddItem(Carrot, 1);
    ASSERT_GE(carrots, 1);
    const int32_t breads = player->CountItem(Bread);
    const int32_t glasses = player->CountItem(Glasses);
    ASSERT_TRUE(TovikGem::SetGift(100));
    fixture.RunUntil([] { return false; }, 10);
    const int32_t gems = TovikGem::GetGemCount();
    ASSERT_EQ(player->AddItem(Medal, 6), 6);
    const uint32_t account = WorldData::MyAccountNumber();
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        engine::JsonValue& items = state.FindById(account)->tables["user_item"];
        items["9001"] = {{"item_id", std::to_string(Medal)}, {"count", "6"}, {"repayment", "0"}};
        return 0;
    });
    fixture.Server().ClearReceived();

    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "shops.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    fixture.RunUntil([] { return false; }, 10);

    EXPECT_EQ(player->Money(), 1000 - 40 - 300 + 15);
    EXPECT_EQ(player->CountItem(Bread), breads + 1);
    EXPECT_EQ(player->CountItem(Glasses), glasses + 1);
    EXPECT_EQ(player->CountItem(Carrot), carrots - 1);
    EXPECT_EQ(TovikGem::GetGemCount(), gems - 30);
    EXPECT_EQ(player->FindBagItem(Ticket).Count(), 1);
    EXPECT_EQ(player->FindBagItem(Medal).Count(), 1);
    EXPECT_TRUE(player->IsHaveSkill(Volley));
    EXPECT_FALSE(WorldData::IsPauseShop()) << "no shop pause is left";
    size_t sales = 0;
    for (const auto& call : fixture.Server().Received()) {
        sales += call.script == "sale.php" ? 1 : 0;
    }
    EXPECT_EQ(sales, 1u) << "the ticket is bought once through the server";
    const auto tables = fixture.Server().WithState([&](devserver::DevServerState& state) {
        return state.FindById(account)->tables;
    });
    EXPECT_EQ(ServerCount(tables, Ticket), 1);
    bool volleyStored = false;
    const engine::JsonValue skills = tables.value("user_skill", engine::JsonValue::object());
    for (const auto& [key, row] : skills.items()) {
        volleyStored = volleyStored || row.value("skill_id", std::string()) == std::to_string(Volley);
    }
    EXPECT_TRUE(volleyStored) << "the traded skill is in the server's skill table";
    bool skillInUserTable = false;
    if (User::Skill()) {
        for (const SkillData& s : *User::Skill()) {
            skillInUserTable = skillInUserTable || s.SkillId() == Volley;
        }
    }
    EXPECT_TRUE(skillInUserTable);
}

} // namespace
} // namespace kingdom::shops_road_test
