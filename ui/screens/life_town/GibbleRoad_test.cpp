// Scenario: the gibble road: a new guest plays into the port and lives on to day 2 of year 193, the cup's sale days; at the port's gibble counter one gibble on the first fighter is bought at its price, and the counter closes leaving the world running.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "people/HumanData.h"
#include "society/CompanyData.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/GibbleProfilePanel.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::gibble_road_test {
namespace {

TEST(GibbleRoadTest, OneGibbleOnTheFirstFighterIsBoughtAtItsPriceInTheSaleDays)
{
    SCOPED_TRACE(testing::SeedAsRoad("gibble.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The player's money and tickets when the fighter's profile opened.
    std::optional<int32_t> moneyAtProfile;
    std::optional<int32_t> heldAtProfile;
    uint32_t ticket = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "gibble.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        GibbleProfilePanel* profile = root ? root->FindPanel<GibbleProfilePanel>() : nullptr;
        const HumanData* player = WorldData::PlayerData();
        if (profile && player && !moneyAtProfile) {
            moneyAtProfile = player->Money();
            ticket = profile->Item().id;
            heldAtProfile = player->CountItem(ticket);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const GameDate& today = *WorldData::SaveData()->Today();
    EXPECT_EQ(today.ValueYear(), 193);
    EXPECT_EQ(today.TestDragonDrop(), GameDate::PeriodDD::Subscription);
    const DragonDropCup& cup = *WorldData::Companys()->DDCup;
    const std::vector<std::shared_ptr<HumanData>> fighters = cup.Fighters();
    ASSERT_FALSE(fighters.empty());
    ASSERT_TRUE(moneyAtProfile && heldAtProfile) << "the fighter's profile opened";
    EXPECT_EQ(ticket, cup.Fighter2Gibble(fighters.front().get())) << "the first fighter's gibble";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Money(), *moneyAtProfile - DragonDropCup::GambleData::Price()) << "one gibble's price was paid";
    EXPECT_EQ(player->CountItem(ticket), *heldAtProfile + 1) << "the gibble is in the bag";
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::gibble_road_test
