// Tests of the caravan payment: what an order takes and records, the recovery after a restart and the deletion of the record.
#include "ui/screens/items_shops/missions/OfflineList.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/GameFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "world/registry/WorldData.h"

namespace kingdom::offline_list_test {
namespace {

// Each test starts the player at a known 5000 gold and 10 Ore, calls the payment functions and
// compares what is left with the keys in the preferences. Those functions are static and share the
// record through the preferences, so the fixture deletes it before and after every test. One test
// writes the record by paying, while the others set keys by hand to stand for what a restart
// finds.
constexpr uint32_t Ore = 5;
constexpr uint32_t Herb = 9202;

class OfflineListPayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        Master::Initialize();
        // The fixed time lies between the row's beg_date of 2030-01-01 and its end_date of
        // 2099-01-01, so the dates do not depend on the day the tests run.
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        testing::MakeSmallKingdom(18146);
        testing::AddBagItemRow(Ore, {{"type", "Material"}, {"name", "Ore"}, {"price", "10"}});
        testing::AddBagItemRow(Herb, {{"type", "Material"}, {"name", "Herb"}, {"price", "10"}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Adding the difference gives the same balance whatever the kingdom starts with: from 1200
        // gold it adds 3800 and ends at 5000. The Ore below is set to 10 in the same way.
        player->AddMoney(5000 - player->Money());
        player->AddItem(Ore, 10 - player->CountItem(Ore));
        OfflineList::FinishCaravanPay();
    }
    void TearDown() override
    {
        OfflineList::FinishCaravanPay();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
    }
    // Tests for presence, not value, so a key that holds 0 counts as well.
    static bool AnyKey()
    {
        for (const std::string* key : {&OfflineList::keyCaravanGold, &OfflineList::keyCaravanItem1, &OfflineList::keyCaravanCount1,
                                       &OfflineList::keyCaravanItem2, &OfflineList::keyCaravanCount2}) {
            if (engine::PlayerPrefs::HasKey(*key)) {
                return true;
            }
        }
        return false;
    }

    testing::GameFixture game;
    HumanData* player = nullptr;
};

TEST_F(OfflineListPayTest, AnOrderTakesGoldAndMaterialsAndRecordsThem)
{
    // A leftover second slot is planted first. Without it the two HasKey checks at the end would
    // pass even if the payment ignored its empty slot.
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanItem2, static_cast<int32_t>(Herb));
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanCount2, 4);
    // The row costs 300 gold and 2 Ore, and its second material has id 0 and count 0, which makes
    // that slot empty. Hence 5000 - 300 = 4700 gold and 10 - 2 = 8 Ore.
    const engine::JsonValue row = {{"id", "7"},
                                   {"day", "0"},
                                   {"type", "Offline"},
                                   {"kind", "Item"},
                                   {"what", std::to_string(Herb)},
                                   {"count", "1"},
                                   {"beg_date", "2030-01-01 00:00:00"},
                                   {"end_date", "2099-01-01 00:00:00"},
                                   {"off_minutes", "90"},
                                   {"off_gold", "300"},
                                   {"off_cond", "None"},
                                   {"material_item_a_id", std::to_string(Ore)},
                                   {"material_item_a_count", "2"},
                                   {"material_item_b_id", "0"},
                                   {"material_item_b_count", "0"},
                                   {"license", "None"}};
    const OfflineData::OfflineInfo info(std::make_shared<const MasterLoginbonus>(testing::ReadRow<MasterLoginbonus>(row)));
    OfflineList::setCaravanPay(info);
    EXPECT_EQ(player->Money(), 4700);
    EXPECT_EQ(player->CountItem(Ore), 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(OfflineList::keyCaravanGold), 300);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(OfflineList::keyCaravanItem1), static_cast<int32_t>(Ore));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(OfflineList::keyCaravanCount1), 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineList::keyCaravanItem2)) << "the empty slot's keys go";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineList::keyCaravanCount2));
}

TEST_F(OfflineListPayTest, TheRecoveryTakesTheRecordedPaymentUntilTheRecordIsDeleted)
{
    // The keys are set directly, so the record exists while the player still holds the full 5000
    // gold and 10 Ore.
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanGold, 300);
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanItem1, static_cast<int32_t>(Ore));
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanCount1, 2);
    OfflineList::RecoverCaravanPay();
    EXPECT_EQ(player->Money(), 4700);
    EXPECT_EQ(player->CountItem(Ore), 8);
    EXPECT_TRUE(AnyKey()) << "the recovery keeps the record";

    OfflineList::FinishCaravanPay();
    EXPECT_FALSE(AnyKey());
    // With the record gone the second call takes nothing. Had the keys stayed, it would take the
    // payment again and leave 4400 gold and 6 Ore.
    OfflineList::RecoverCaravanPay();
    EXPECT_EQ(player->Money(), 4700);
    EXPECT_EQ(player->CountItem(Ore), 8);
}

TEST_F(OfflineListPayTest, ARecordWithoutIdOrCountTakesNoMaterial)
{
    // The first slot has an id without a count and the second a count without an id. Neither makes
    // a payment, and with no gold key the money stays too.
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanItem1, static_cast<int32_t>(Ore));
    engine::PlayerPrefs::SetInt(OfflineList::keyCaravanCount2, 3);
    OfflineList::RecoverCaravanPay();
    EXPECT_EQ(player->Money(), 5000);
    EXPECT_EQ(player->CountItem(Ore), 10);
}

} // namespace
} // namespace kingdom::offline_list_test
