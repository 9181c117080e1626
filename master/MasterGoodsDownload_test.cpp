// Tests of the skill, weapon, item and lottery tables over the development server: the loads, the lookups and a restart from the cache.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterRequest.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::master_goods_download_test {
namespace {

// Drives both the requests and the check after the restart that nothing is loaded. Exp is left out
// because the test requests it by hand and does not check its unloaded state.
constexpr Master::Type GoodsTables[] = {Master::Type::Skill, Master::Type::Weapon, Master::Type::Item,
                                        Master::Type::ItemLottery, Master::Type::RewardLottery};

// Called once on the downloaded rows and once after the restart, so both sources must meet the
// same expectations. An ASSERT that fails in here leaves only this function; the calling test goes
// on.
void ExpectSampleRows()
{
    // The default weapons of the three attributes.
    const struct {
        uint32_t id;
        WeaponAttribute attribute;
        WeaponStance stance;
    } weapons[] = {{101, WeaponAttribute::Slash, WeaponStance::OneHand},
                   {301, WeaponAttribute::Blow, WeaponStance::TwoHand},
                   {501, WeaponAttribute::Shoot, WeaponStance::TwoHand}};
    for (const auto& w : weapons) {
        const MasterWeapon* row = Master::GetWeaponRecord(w.id);
        ASSERT_NE(row, nullptr) << w.id;
        EXPECT_EQ(row->Attribute(), w.attribute) << w.id;
        EXPECT_EQ(row->Stance(), w.stance) << w.id;
        EXPECT_GE(row->LevelMax(), 2) << w.id;
        // ExpId leads into the experience table, so this needs the Exp load as well as the Weapon
        // load.
        EXPECT_FALSE(Master::GetExpRecords(row->ExpId()).empty()) << "the curve of weapon " << w.id;
    }
    ASSERT_NE(Master::GetSkillRecord(101), nullptr);
    EXPECT_TRUE(Master::GetSkillRecord(101)->IsLargeAttack());
    EXPECT_EQ(Master::GetSkillRecord(101)->CameraType(), SkillCameraType::Normal);

    // Each id is asserted present first, because the flag is read through the returned pointer,
    // which is null for an unknown id.
    for (uint32_t id : {2401u, 2411u, 2421u, 2431u, 2432u, 2441u}) {
        const MasterItem* accessory = Master::GetItemRecord(id);
        ASSERT_NE(accessory, nullptr) << id;
        EXPECT_TRUE(accessory->IsAccessory()) << id;
    }
    EXPECT_TRUE(Master::GetItemRecord(2432)->IsCharges());
    EXPECT_TRUE(Master::GetItemRecord(2450)->IsDye());
    EXPECT_TRUE(Master::GetItemRecord(6201)->IsCostume());
    EXPECT_NE(Master::GetItemRecord(2500), nullptr);
    for (uint32_t id : {4420u, 4440u, 4603u, 4700u, 4701u, 4702u, 4703u, 200u, 201u, 1710u, 2502u}) {
        EXPECT_NE(Master::GetItemRecord(id), nullptr) << id;
    }
    EXPECT_NE(Master::GetItemRecord(4022), nullptr) << "the stage clear's keeping item";
    EXPECT_EQ(Master::GetItemRecord(4420)->Category(), ArticleCategory::Ticket);
    EXPECT_TRUE(Master::GetItemRecord(2502)->TestSortFlag(ItemSortFlags::Foppery));
    // The bag's use opens the hair change for any Barber item before it looks at the makeup's id.
    ASSERT_NE(Master::GetItemRecord(2501), nullptr);
    EXPECT_NE(Master::GetItemRecord(2501)->Type(), ItemType::Barber);
    EXPECT_EQ(Master::GetItemRecord(4912)->GetEnchantEffectValue(3), 5.0f);

    // No pick is passed, so the test does not fix which row comes out. It checks only what must
    // hold for whichever row of lottery 7015 is drawn.
    const MasterItemLottery* harvest = Master::GetItemLotteryResult(7015, true);
    ASSERT_NE(harvest, nullptr);
    EXPECT_NE(Master::GetItemRecord(harvest->ItemId()), nullptr) << "a harvest names an item of the table";
    EXPECT_EQ(Master::GetRewardLotteryRecords(1).size(), 4u);
    // The null citizen and the false imu argument leave the citizen conditions untested, and the
    // lottery must still give a row.
    const MasterRewardLottery* reward = Master::GetRewardLotteryResult(1, nullptr, false);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->LotteryId(), 1u);
}

TEST(MasterGoodsDownload, TheGoodsTablesLoadFromTheDevelopmentServerAndComeBackFromTheCache)
{
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    fixture.Game().RunFrames(1);
    // Empties the tables so that the rows checked below come from the requests that follow.
    Master::Initialize();

    // The curves the weapons and skills level on come with the experience table.
    std::vector<std::shared_ptr<MasterRequest>> loads{HttpRequest::Make<MasterRequest>(Master::Type::Exp)};
    for (Master::Type type : GoodsTables) {
        loads.push_back(HttpRequest::Make<MasterRequest>(type));
    }
    // Waits for the whole set, not just the last request, since the sample checks cross from one
    // table to another. Success is not part of the condition.
    ASSERT_TRUE(fixture.RunUntil([&] {
        for (const auto& load : loads) {
            if (!load->IsFinished()) {
                return false;
            }
        }
        return true;
    }));
    // Errors are looked at only after the wait, one request at a time, so that a failure names its
    // table.
    for (const auto& load : loads) {
        EXPECT_FALSE(load->IsError()) << Master::GetName(load->TableType());
    }
    ExpectSampleRows();

    // A restart reads every table back from its cache file.
    Master::Initialize();
    // Without this check the second round of lookups could pass on rows still held in memory. With
    // the tables known to be unloaded, the lookups themselves have to bring the rows back.
    for (Master::Type type : GoodsTables) {
        EXPECT_FALSE(Master::IsTableLoaded(type)) << Master::GetName(type);
    }
    ExpectSampleRows();
    // The tables are static state shared by the whole test program, so they are emptied again for
    // the next test.
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_goods_download_test
