// Scenario: the amber road: a new guest plays into the port, buys three pieces of sea glass at the figure shop, trades them whole for amber at the shop menu's amber exchange (the amber reaches the bag, is reported once and saved on the server once the exchange closes), then hands its barleys in at the park's delivery counter for job points.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemToAmberListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::amber_road_test {
namespace {

constexpr uint32_t Amber = 3200;
constexpr uint32_t SeaGlass = 3150; // three a purchase, worth 5 amber a piece
constexpr uint32_t Barley = 200;    // 3 job points a piece

TEST(AmberRoadTest, TheSeaGlassIsTradedForAmberAndTheBarleyDeliveredForJobPoints)
{
    SCOPED_TRACE(testing::SeedAsRoad("amber.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The bag while the exchange is open after the trade, and how many server calls came before
    // the exchange closed.
    std::optional<int32_t> amberWhileOpen;
    std::optional<int32_t> glassWhileOpen;
    std::optional<size_t> callsBeforeClose;
    int32_t barleys = -1;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "amber.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        if (!player) {
            return;
        }
        AbstractRoot* root = AbstractRoot::Find();
        const std::vector<ItemToAmberListPanel*> open = root ? root->FindPanels<ItemToAmberListPanel>() : std::vector<ItemToAmberListPanel*>{};
        if (!open.empty() && !open.front()->IsClosed() && open.front()->PendingCount() > 0) {
            amberWhileOpen = player->CountItem(Amber);
            glassWhileOpen = player->CountItem(SeaGlass);
            callsBeforeClose = fixture.Server().Received().size();
        }
        if (barleys < 0 && testing::Logged(log, "warp area_fountainpark 60: ok")) {
            barleys = player->CountItem(Barley);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(amberWhileOpen && glassWhileOpen && callsBeforeClose);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    fixture.RunUntil([] { return false; }, 10);

    // The exchange: the pieces left the bag at once, the amber only once the exchange closed.
    EXPECT_EQ(*glassWhileOpen, 0);
    EXPECT_EQ(*amberWhileOpen, 0) << "the traded amber waits until the exchange closes";
    EXPECT_EQ(player->CountItem(Amber), 15);
    EXPECT_EQ(player->CountItem(SeaGlass), 0);

    // Closing reported the trade once and saved on the server after it.
    const std::vector<devserver::ReceivedCall> calls = fixture.Server().Received();
    std::vector<size_t> recycles;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].script == "kpi.php" && calls[i].params.value("action", std::string()) == "Recycle") {
            recycles.push_back(i);
        }
    }
    ASSERT_EQ(recycles.size(), 1u) << "one usage event for the one closing with amber pending";
    const engine::JsonValue& event = calls[recycles[0]].params;
    EXPECT_EQ(event.value("opt01", std::string()), "0");
    EXPECT_EQ(event.value("opt02", std::string()), std::to_string(Amber));
    EXPECT_EQ(event.value("opt03", std::string()), "15");
    EXPECT_GE(recycles[0], *callsBeforeClose) << "the event is sent when the exchange closes";
    const bool savedAfter = std::any_of(calls.begin() + static_cast<std::ptrdiff_t>(*callsBeforeClose), calls.end(),
                                        [](const devserver::ReceivedCall& c) { return c.script == "save2.php"; });
    EXPECT_TRUE(savedAfter) << "closing the exchange starts a server save";

    // The delivery counter: every barley went, 3 job points each.
    ASSERT_GT(barleys, 0);
    EXPECT_EQ(player->CountItem(Barley), 0);
    ASSERT_NE(player->JobPoint(), nullptr);
    EXPECT_EQ(player->JobPoint()->Local(), 3 * barleys);
    EXPECT_EQ(player->JobPoint()->Total(), 3 * barleys);
    EXPECT_FALSE(WorldData::IsPauseShop()) << "no shop pause is left";
}

} // namespace
} // namespace kingdom::amber_road_test
