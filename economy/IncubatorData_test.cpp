// Tests of the incubators: planting, growth and models on real time, the harvest's own draw and the record.
#include "economy/IncubatorData.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterItemLottery.h"
#include "platform/engine/DeviceClock.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::incubator_data_test {
namespace {

// Checks the slots against a fixed clock that moves only when a test advances it, so times and
// percents can be compared exactly. The fixture adds three seeds, two crops and two plain items
// before each test; lottery rows are added only by the harvest test. The tests go from planting
// through growth and harvest to the saved bytes, which one of them edits to see how loading
// reacts.
constexpr uint32_t Seed = 5301;
constexpr uint32_t QuickSeed = 5302;
// Its crop, BareCrop, gets a stage 1 row but no stage 5, so it is a real seed that still cannot be
// planted.
constexpr uint32_t BareSeed = 5303;
constexpr uint32_t Crop = 77;
constexpr uint32_t BareCrop = 78;
constexpr uint32_t Lottery = 9077;
constexpr uint32_t Pumpkin = 5311;
constexpr uint32_t Melon = 5312;

// Crop, stage and model vary; every row points to the same lottery, so both crops would draw from
// the same items.
void AddCropRow(uint32_t crop, uint32_t stage, const std::string& model)
{
    Master::AddCropRecord(testing::ReadRow<MasterCrop>({{"crop_id", std::to_string(crop)},
                                                        {"stage_id", std::to_string(stage)},
                                                        {"name", "crop"},
                                                        {"garden_type", "Vegetable"},
                                                        {"next_stage_id", "0"},
                                                        {"item_lottery_id", std::to_string(Lottery)},
                                                        {"fail_item_lottery_id", "0"},
                                                        {"days", "1"},
                                                        {"care", "0"},
                                                        {"fatigue", "0"},
                                                        {"model_name", model},
                                                        {"date", "d"}}));
}

// Each row has the same wait of 10, so two rows add up to the total of 20 used in the direct draw
// below.
void AddLotteryRow(uint32_t id, uint32_t item, int32_t num)
{
    Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>({{"id", std::to_string(id)},
                                                                       {"lottery_id", std::to_string(Lottery)},
                                                                       {"wait", "10"},
                                                                       {"item_id", std::to_string(item)},
                                                                       {"num", std::to_string(num)}}));
}

class IncubatorTest : public testing::WorldFixture {
protected:
    static constexpr int64_t Start = 638000000000000000LL;

    void SetUp() override
    {
        WorldFixture::SetUp();
        // The clock is fixed before anything is planted, so start times are known to the tick.
        engine::DeviceClock::SetFixed(Start);
        // effect_value is the crop id and effect_value2 the growing minutes: 10 here, 0 for
        // QuickSeed and 5 for BareSeed.
        testing::AddBagItemRow(Seed, {{"type", "Seed"}, {"effect_value", std::to_string(Crop)}, {"effect_value2", "10"}});
        testing::AddBagItemRow(QuickSeed, {{"type", "Seed"}, {"effect_value", std::to_string(Crop)}, {"effect_value2", "0"}});
        testing::AddBagItemRow(BareSeed, {{"type", "Seed"}, {"effect_value", std::to_string(BareCrop)}, {"effect_value2", "5"}});
        testing::AddBagItemRow(Pumpkin, {{"price", "1"}});
        testing::AddBagItemRow(Melon, {{"price", "1"}});
        // Stages listed out of order: the models follow the stage ids.
        AddCropRow(Crop, 5, "ripe");
        AddCropRow(Crop, 1, "sprout");
        AddCropRow(Crop, 3, "bud");
        AddCropRow(Crop, 2, "leaf");
        AddCropRow(BareCrop, 1, "sprout");
    }

    void TearDown() override
    {
        // The system clock is restored so that the fixed time does not leak into later tests.
        engine::DeviceClock::UseSystem();
        WorldFixture::TearDown();
    }

    static void AdvanceMinutes(double minutes)
    {
        // A tick is 100 ns, so a second has 10,000,000 of them and half a minute is 300,000,000.
        engine::DeviceClock::Advance(static_cast<int64_t>(minutes * 60.0 * 10000000.0));
    }
};

// Planting needs an empty slot and a seed whose crop has a stage 5; a 0-minute seed is ready at once.
TEST_F(IncubatorTest, Planting)
{
    IncubatorData slots;
    EXPECT_EQ(slots.IncubatorCount(), 4);
    EXPECT_FALSE(slots.Plant(0, BareSeed)) << "no stage 5";
    EXPECT_FALSE(slots.Plant(0, Pumpkin)) << "no seed";
    // Slots run from 0 to 3, so 4 is the first number out of range.
    EXPECT_FALSE(slots.Plant(4, Seed)) << "no such slot";
    ASSERT_TRUE(slots.Plant(0, Seed));
    EXPECT_FALSE(slots.Plant(0, QuickSeed)) << "occupied";
    EXPECT_EQ(slots.Incubators()[0].itemId, Seed);
    EXPECT_FALSE(slots.IsFinished(0));
    // No time has passed since planting, so the full 600,000 ms remain, plus the 59,999 ms for
    // rounding: 659,999 ms.
    EXPECT_EQ(slots.GetRemainsTime(0).Ticks(), (10 * 60 * 1000 + 59999) * TimeSpan::TicksPerMillisecond);

    ASSERT_TRUE(slots.Plant(1, QuickSeed));
    // Start, end and now are the same tick; this holds because an end equal to now already counts
    // as finished.
    EXPECT_TRUE(slots.IsFinished(1));
    EXPECT_FLOAT_EQ(slots.GetProgress(1), 100.0f);
    EXPECT_EQ(slots.GetModelName(1), std::optional<std::string>("ripe"));
    // An empty slot has no percent, which shows as progress 0 and no model name.
    EXPECT_FLOAT_EQ(slots.GetProgress(2), 0.0f) << "empty";
    EXPECT_FALSE(slots.GetModelName(2));
}

// Growth shows in whole percents; four models by percent 0-49, 50, 75 and finished.
TEST_F(IncubatorTest, ProgressAndModels)
{
    IncubatorData slots;
    ASSERT_TRUE(slots.Plant(0, Seed));
    EXPECT_EQ(slots.GetModelName(0), std::optional<std::string>("sprout"));
    AdvanceMinutes(0.5);
    // 9.5 of 10 minutes remain, which is 95 percent, so 5 percent is grown.
    EXPECT_FLOAT_EQ(slots.GetProgress(0), 0.05f);
    AdvanceMinutes(0.5);
    EXPECT_FLOAT_EQ(slots.GetProgress(0), 0.1f);
    // This brings the total to 4.9 minutes. 49 / 25 is 1 in whole numbers, so the first model
    // still shows.
    AdvanceMinutes(3.9);
    EXPECT_EQ(slots.GetModelName(0), std::optional<std::string>("sprout")) << "49 percent";
    // At 5 minutes 50 / 25 is 2, the second model. The first covers two steps because results 0
    // and 1 both select it.
    AdvanceMinutes(0.1);
    EXPECT_EQ(slots.GetModelName(0), std::optional<std::string>("leaf")) << "50 percent";
    AdvanceMinutes(2.5);
    EXPECT_EQ(slots.GetModelName(0), std::optional<std::string>("bud")) << "75 percent";
    // The clock now stands exactly on the end time, 10 minutes after planting.
    AdvanceMinutes(2.5);
    EXPECT_TRUE(slots.IsFinished(0));
    EXPECT_EQ(slots.GetModelName(0), std::optional<std::string>("ripe"));
    EXPECT_FLOAT_EQ(slots.GetProgress(0), 100.0f);
}

// The harvest draws by the slot's own times: kept full by the stack limit, a slot gives the same
// item every time; otherwise it empties. An unfinished slot gives nothing.
TEST_F(IncubatorTest, HarvestDrawsTheSameItemFromOneSlot)
{
    // Both items come in stacks of 1000, so the player's bag limit is exceeded whichever row is
    // drawn.
    AddLotteryRow(1, Pumpkin, 1000);
    AddLotteryRow(2, Melon, 1000);
    auto player = AddCitizen("Pia");
    // Pia becomes the player, the one person whose bag limit can keep a slot full; Ann, added
    // later, is not.
    HumanData::SetPlayerId(player->ManId());
    IncubatorData slots;
    ASSERT_TRUE(slots.Plant(0, Seed));
    // The slot is planted but still growing, so the harvest gives nothing and leaves it as it is.
    EXPECT_FALSE(slots.Harvest(0, player.get()).IsExist());
    AdvanceMinutes(10);
    const ItemData first = slots.Harvest(0, player.get());
    ASSERT_TRUE(first.IsExist());
    EXPECT_EQ(first.Count(), 1000);
    EXPECT_FALSE(slots.IsEmpty(0)) << "the player's bag cannot take 1000";
    // Each call repeats the whole draw from the stored times, so the same id shows that no other
    // random state takes part.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(slots.Harvest(0, player.get()).Id(), first.Id());
    }
    auto other = AddCitizen("Ann");
    // The item does not depend on who harvests, but for a non-player the limit is not tested, so
    // this call empties the slot.
    EXPECT_EQ(slots.Harvest(0, other.get()).Id(), first.Id());
    EXPECT_TRUE(slots.IsEmpty(0));

    // The draw itself: fixed by the times, below the total.
    const int64_t start = slots.ToFileTime(DateTime(Start));
    // 6,000,000,000 ticks are 10 minutes, the growing time of Seed.
    const int32_t value = IncubatorData::incubatorRandom(start, start + 6000000000LL, 20);
    EXPECT_EQ(IncubatorData::incubatorRandom(start, start + 6000000000LL, 20), value);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 20);
    // A total of 0 returns 0 before the remainder is taken, which would otherwise divide by zero.
    EXPECT_EQ(IncubatorData::incubatorRandom(start, start, 0), 0);
}

// The record: 4, the slot count, three numbers per slot; a seed whose crop is gone empties its slot
// on reading; another first byte reads four empty slots.
TEST_F(IncubatorTest, TheRecordRoundTrips)
{
    IncubatorData slots;
    // Using slot 2 also checks the position: the two slots before it must be written as zeros and
    // read back empty.
    ASSERT_TRUE(slots.Plant(2, Seed));
    const std::vector<uint8_t> bytes = SavedRecord(slots);
    // Two count bytes and four slots of 24 bytes make 98.
    ASSERT_EQ(bytes.size(), 2u + 4 * 24);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 4);
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<IncubatorData> back = IncubatorData::Load5792();
    SaveManager::Reset();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Incubators()[2].itemId, Seed);
    EXPECT_EQ(back->Incubators()[2].endDate, slots.Incubators()[2].endDate);
    // The models are not in the record, so four of them show that loading rebuilt the list.
    EXPECT_EQ(back->Incubators()[2].ModelList.size(), 4u);
    EXPECT_EQ(SavedRecord(*back), bytes);

    std::vector<uint8_t> bare = bytes;
    // Slot 2 begins at byte 2 + 2 * 24 = 50 with its item id, low byte first. 5303 is 0x14B7, so
    // bytes 50 and 51 become 0xB7 and 0x14; the higher bytes are already 0.
    bare[2 + 2 * 24] = static_cast<uint8_t>(BareSeed & 0xFF);
    bare[3 + 2 * 24] = static_cast<uint8_t>(BareSeed >> 8);
    SaveManagerTestAccess::OpenRead(bare);
    back = IncubatorData::Load5792();
    SaveManager::Reset();
    // BareCrop has no stage 5, so the models cannot be built and loading clears the slot, times
    // included.
    EXPECT_TRUE(back->IsEmpty(2));

    // The first byte is 3 instead of 4, so the slot count stays 0 and the remaining bytes are not
    // read as slots.
    SaveManagerTestAccess::OpenRead({3, 4, 1, 2, 3});
    back = IncubatorData::Load5792();
    SaveManager::Reset();
    ASSERT_EQ(back->Incubators().size(), 4u);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(back->IsEmpty(i));
    }
}

} // namespace
} // namespace kingdom::incubator_data_test
