// Scenario: the gibble road: a new guest plays into the port and lives on to day 2 of year 193, the cup's sale days; at the port's gibble counter one gibble on the first fighter is bought at its price, and the counter closes leaving the world running.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/gibble/GibbleListPanel.h"
#include "ui/screens/life_town/gibble/GibbleProfilePanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::gibble_road_test {
namespace {

TEST(GibbleRoadTest, OneGibbleOnTheFirstFighterIsBoughtAtItsPriceInTheSaleDays)
{
    SCOPED_TRACE(testing::SeedAsRoad("gibble.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The player's money and first fighter's gibbles at the last frame before the counter opened: the
    // steps from the counter's action to the purchase may all be taken before one frame.
    std::optional<int32_t> moneyAtCounter;
    std::optional<int32_t> heldAtCounter;
    uint32_t ticket = 0;
    bool counterOpened = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "gibble.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        const HumanData* player = WorldData::PlayerData();
        DragonDropCup* cup = GibbleListPanel::Cup();
        if (counterOpened || !root || !player || !cup) {
            return;
        }
        if (root->FindPanel<GibbleListPanel>() || root->FindPanel<GibbleProfilePanel>()) {
            counterOpened = true;
            return;
        }
        const std::vector<std::shared_ptr<HumanData>> fighters = cup->Fighters();
        if (!fighters.empty()) {
            moneyAtCounter = player->Money();
            ticket = cup->Fighter2Gibble(fighters.front().get());
            heldAtCounter = player->CountItem(ticket);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const GameDate& today = *WorldData::SaveData()->Today();
    EXPECT_EQ(today.ValueYear(), 193);
    EXPECT_EQ(today.TestDragonDrop(), GameDate::PeriodDD::Subscription);
    const DragonDropCup& cup = *WorldData::Companys()->DDCup;
    const std::vector<std::shared_ptr<HumanData>> fighters = cup.Fighters();
    ASSERT_FALSE(fighters.empty());
    ASSERT_TRUE(counterOpened && moneyAtCounter && heldAtCounter) << "the counter opened on the sale days";
    EXPECT_EQ(ticket, cup.Fighter2Gibble(fighters.front().get())) << "the first fighter's gibble";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Money(), *moneyAtCounter - DragonDropCup::GambleData::Price()) << "one gibble's price was paid";
    EXPECT_EQ(player->CountItem(ticket), *heldAtCounter + 1) << "the gibble is in the bag";
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::gibble_road_test
