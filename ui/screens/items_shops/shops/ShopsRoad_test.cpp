// Scenario: the shops road: a new guest plays into the port and receives the welcome gifts (five training medals among them) and the first day's 500 gems; the gem shop sells it gold and, through the server, a tailor ticket; the figure shop sells it bread and round glasses and buys a barley, and the training exchange trades it the Volley skill for the medals.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "server/account/TovikGem.h"
#include "server/user/User.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::shops_road_test {
namespace {

constexpr uint32_t Bread = 1710;   // 40 gold at the figure shop
constexpr uint32_t Glasses = 2401; // 300 gold at the figure shop
constexpr uint32_t Barley = 200;   // sells for 10
constexpr uint32_t Ticket = 4800;  // 30 gems at the gem shop
constexpr uint32_t Medal = 3201;   // five among the welcome gifts; Volley costs 5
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
    // What the player holds when the gem shop opens, after the welcome gifts.
    bool counted = false;
    int32_t money = 0;
    int32_t breads = 0;
    int32_t glasses = 0;
    int32_t barleys = 0;
    int32_t tickets = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "shops.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        if (counted || !player ||
            std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.find("wait-panel ChargesShopListPanel: ok") != std::string::npos; })) {
            return;
        }
        counted = true;
        money = player->Money();
        breads = player->CountItem(Bread);
        glasses = player->CountItem(Glasses);
        barleys = player->CountItem(Barley);
        tickets = player->FindBagItem(Ticket).Count();
        EXPECT_EQ(TovikGem::GetGemCount(), 500) << "the first day's login bonus";
        EXPECT_EQ(player->FindBagItem(Medal).Count(), 5) << "the welcome gifts' medals";
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(counted);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    const uint32_t account = WorldData::MyAccountNumber();
    fixture.RunUntil([] { return false; }, 10);

    EXPECT_EQ(player->Money(), money + 1000 - 40 - 300 + 10);
    EXPECT_EQ(player->CountItem(Bread), breads + 1);
    EXPECT_EQ(player->CountItem(Glasses), glasses + 1);
    EXPECT_EQ(player->CountItem(Barley), barleys - 1);
    EXPECT_EQ(TovikGem::GetGemCount(), 500 - 50 - 30);
    EXPECT_EQ(player->FindBagItem(Ticket).Count(), tickets + 1);
    EXPECT_EQ(player->FindBagItem(Medal).Count(), 0) << "the five medals went to the exchange";
    EXPECT_TRUE(player->IsHaveSkill(Volley));
    EXPECT_FALSE(WorldData::IsPauseShop()) << "no shop pause is left";
    size_t sales = 0;
    for (const auto& call : fixture.Server().Received()) {
        sales += call.script == "sale.php" ? 1 : 0;
    }
    EXPECT_EQ(sales, 1u) << "the ticket, a charged item, is bought once through the server";
    const auto tables = fixture.Server().WithState([&](devserver::DevServerState& state) {
        return state.FindById(account)->tables;
    });
    EXPECT_EQ(ServerCount(tables, Ticket), tickets + 1);
    EXPECT_LE(ServerCount(tables, Medal), 0) << "the server holds no medal any more";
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
