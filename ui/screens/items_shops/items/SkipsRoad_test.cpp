// Scenario: the skips road: a new guest spends all 24 time skips of the account from the HUD, the next tap opens the skip item list instead of skipping, its shop sells a sand glass for 20 gems, and the glass used from the list gives back the one skip that the button then spends on moving the clock on.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "server/account/TovikGem.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::skips_road_test {
namespace {

constexpr uint32_t SandGlass = 4640; // a time-skip item, shop 103
constexpr int32_t SandGlassPrice = 20;

TEST(SkipsRoadTest, TheSkipsUsedUpOpenTheItemListWhoseBoughtSandGlassGivesBackOneSkip)
{
    SCOPED_TRACE(testing::SeedAsRoad("skips.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // When the list first opens: the skips left, the gems, the clock (the tap skipped nothing).
    int32_t skipsAtList = -1;
    int32_t gemsAtList = -1;
    int32_t clockBeforeTap = -1;
    int32_t clockAtList = -1;
    // After the purchase, after the use, and the clock before the last skip.
    int32_t gemsBought = -1;
    int32_t glassesBought = -1;
    int32_t skipsAfterUse = -1;
    int32_t glassesAfterUse = -1;
    int32_t clockBeforeLastSkip = -1;
    bool listWasOpen = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "skips.txt", log, [&] {
        HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        if (!player || !save || !save->Today()) {
            return;
        }
        const int32_t clock = save->Today()->Value();
        // The clock as the spent-out count shows, before the tap that finds no skip.
        if (clockBeforeTap < 0 && testing::Logged(log, "SkipCountLabel = 0/24: ok")) {
            clockBeforeTap = clock;
        }
        const AbstractRoot* root = AbstractRoot::Find();
        const bool listOpen = root && root->FindPanel<ItemSelectListPanel>() != nullptr;
        if (!listWasOpen && listOpen && skipsAtList < 0) {
            skipsAtList = WorldData::GetLeftSkipCount();
            gemsAtList = TovikGem::GetGemCount();
            clockAtList = clock;
        }
        listWasOpen = listOpen;
        if (gemsBought < 0 && testing::Logged(log, "wait-gone ShopBuyConfirmPanel: ok")) {
            gemsBought = TovikGem::GetGemCount();
            glassesBought = player->CountItem(SandGlass);
        }
        if (skipsAfterUse < 0 && testing::Logged(log, "wait-gone ItemSelectListPanel: ok")) {
            skipsAfterUse = WorldData::GetLeftSkipCount();
            glassesAfterUse = player->CountItem(SandGlass);
        }
        // The clock as the count shows the skip given back, before the button spends it.
        if (clockBeforeLastSkip < 0 && testing::Logged(log, "SkipCountLabel = 1/24: ok")) {
            clockBeforeLastSkip = clock;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_EQ(skipsAtList, 0) << "the list opens once every skip is spent";
    EXPECT_EQ(clockAtList, clockBeforeTap) << "the tap without skips moved no clock";
    EXPECT_EQ(gemsBought, gemsAtList - SandGlassPrice) << "the sand glass cost its price in gems";
    EXPECT_EQ(glassesBought, 1);
    EXPECT_EQ(skipsAfterUse, 1) << "the glass used gives back one skip";
    EXPECT_EQ(glassesAfterUse, 0) << "and is gone from the bag";
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 0) << "the skip given back was spent";
    ASSERT_GE(clockBeforeLastSkip, 0);
    EXPECT_GT(WorldData::SaveData()->Today()->Value(), clockBeforeLastSkip) << "the last skip moved the clock on";
    EXPECT_EQ(TovikGem::GetGemCount(), gemsAtList - SandGlassPrice);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::skips_road_test
