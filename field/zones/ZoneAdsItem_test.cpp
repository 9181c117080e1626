// Tests of the advert reward lottery, its one-byte file and the reward's spot in its area.
#include "field/zones/ZoneAdsItem.h"

#include <gtest/gtest.h>

#include <bit>

#include <nlohmann/json.hpp>

#include "core/storage/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshSurface.h"
#include "server/features/AdManager.h"
#include "testing/FieldFixture.h"

namespace kingdom::zone_ads_item_test {
namespace {

using enum AreaName;

// Checks the reward lottery through its public static methods and the byte it leaves on disk. A
// test usually writes a mask with SaveMask, sets the advert count with Left, then calls Initialize
// and compares the saved mask, the area list and OldCount. The lottery and AdManager keep static
// state, so both are reset before and after each test. The last two tests add a navigation mesh
// and a real zone object.
class ZoneAdsItems : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        ZoneAdsItem::Reset();
        AdManager::ResetClassState();
    }
    void TearDown() override
    {
        ZoneAdsItem::Reset();
        AdManager::ResetClassState();
        FieldFixture::TearDown();
    }
    static FileSystem& Files() { return *FileSystem::Current(); }
    static void SaveMask(uint8_t mask)
    {
        const uint8_t bytes[1] = {mask};
        ASSERT_TRUE(Files().WriteFile(ZoneAdsItem::adsFileName, bytes));
    }
    static std::optional<uint8_t> SavedMask()
    {
        const std::optional<std::vector<uint8_t>> bytes = Files().ReadFile(ZoneAdsItem::adsFileName);
        // A file of any other length gives no value, so comparing with 0 also proves that a byte
        // was written.
        return bytes && bytes->size() == 1 ? std::optional<uint8_t>(bytes->front()) : std::nullopt;
    }
    static void Left(int32_t count) { AdManager::UpdateAdsInfo(count); }
    static size_t Areas() { return ZoneAdsItem::AreaList().value_or(std::vector<AreaName>{}).size(); }
};

TEST_F(ZoneAdsItems, WithoutAFileTheDrawSetsAsManyBitsAsAdvertsAreLeft)
{
    Left(3);
    ASSERT_EQ(AdManager::LeftCount(), 3);
    EXPECT_FALSE(ZoneAdsItem::AreaList().has_value()) << "none before Initialize";
    ZoneAdsItem::Initialize();
    ASSERT_TRUE(SavedMask());
    EXPECT_EQ(std::popcount(*SavedMask()), 3);
    EXPECT_EQ(Areas(), 3u);
    EXPECT_EQ(ZoneAdsItem::OldCount(), 3);
    const std::vector<AreaName> drawn = ZoneAdsItem::AreaList().value_or(std::vector<AreaName>{});
    // The draw is random, so the test checks that each area's bit is set instead of expecting
    // fixed areas.
    for (const AreaName area : drawn) {
        const std::vector<AreaName>& all = ZoneAdsItem::GetAreaList();
        const auto bit = std::find(all.begin(), all.end(), area) - all.begin();
        EXPECT_TRUE((*SavedMask() >> bit) & 1u) << static_cast<int>(area);
    }
}

TEST_F(ZoneAdsItems, ASavedMaskIsKeptOnlyWhileItMatchesTheAdvertsLeft)
{
    // Bits 0, 2 and 4 are set, which is three areas for three adverts, so the file is accepted as
    // it stands.
    SaveMask(0b10101);
    Left(3);
    ZoneAdsItem::Initialize();
    EXPECT_EQ(ZoneAdsItem::AreaList(), (std::vector<AreaName>{area_hugerock, area_waterfall, area_arena3}));
    EXPECT_EQ(SavedMask(), 0b10101);

    // Without the reset, Initialize would return at once and the new advert count would not be
    // looked at.
    ZoneAdsItem::Reset();
    Left(5);
    ZoneAdsItem::Initialize();
    EXPECT_EQ(Areas(), 5u) << "redrawn";
    ASSERT_TRUE(SavedMask());
    EXPECT_EQ(std::popcount(*SavedMask()), 5);
}

TEST_F(ZoneAdsItems, NoAdvertsLeftOrMoreThanEightDrawNoArea)
{
    // No count is set here, so the draw asks for no bits; the file must still be written.
    ZoneAdsItem::Initialize();
    EXPECT_EQ(SavedMask(), 0);
    EXPECT_EQ(Areas(), 0u);
    EXPECT_EQ(ZoneAdsItem::makeLotteryData(9), 0);
    EXPECT_EQ(ZoneAdsItem::makeLotteryData(-1), 0);
    EXPECT_EQ(ZoneAdsItem::makeLotteryData(8), 0xFF);
    ZoneAdsItem::Reset();
    // Nine bits do not fit in a byte, so there is no candidate and the result is 0 again.
    Left(9);
    ZoneAdsItem::Initialize();
    EXPECT_EQ(SavedMask(), 0);
}

TEST_F(ZoneAdsItems, AnUnreadableOrEmptyFileCountsAsNoFile)
{
    ASSERT_TRUE(Files().WriteFile(ZoneAdsItem::adsFileName, std::vector<uint8_t>{}));
    Left(2);
    ZoneAdsItem::Initialize();
    EXPECT_EQ(Areas(), 2u);
    EXPECT_EQ(ZoneAdsItem::OldCount(), 2);
}

TEST_F(ZoneAdsItems, CollectingARewardTakesItsAreaOutOfTheFile)
{
    SaveMask(0b111);
    Left(3);
    ZoneAdsItem::Initialize();
    // area_waterfall is bit 2, so collecting its reward turns 0b111 into 0b011, which is 3.
    player->ChangeCurrentArea(area_waterfall, false);
    ZoneAdsItem::GetAdsItem();
    EXPECT_EQ(SavedMask(), 3);
    EXPECT_EQ(ZoneAdsItem::OldCount(), 2);

    // No zone object exists in this test, so the call can only show that the saved mask stays.
    ZoneAdsItem::DestroyAdsItem();
    EXPECT_EQ(SavedMask(), 3) << "a failed advert keeps the reward";
}

TEST_F(ZoneAdsItems, FewerAdvertsThanRewardsKeepTheLotteryMoreDrawAgain)
{
    SaveMask(0b111);
    Left(3);
    ZoneAdsItem::Initialize();
    // Three held rewards against two adverts is not a reason to draw.
    Left(2);
    ZoneAdsItem::CheckLeftCount();
    EXPECT_EQ(SavedMask(), 0b111);
    // Now 3 is less than 4, and the redraw sets four bits in all.
    Left(4);
    ZoneAdsItem::CheckLeftCount();
    ASSERT_TRUE(SavedMask());
    EXPECT_EQ(std::popcount(*SavedMask()), 4);
}

TEST_F(ZoneAdsItems, TheRewardStandsOnTheAreaAdsItemAtTheSameSpotAllRun)
{
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::NavMeshSurface>();
    // The walkable square spans x 0 to 4 and the AdsItem square x 20 to 24. A triangle picked from
    // the first still lies within the sampling range of the second, so the result must have x of
    // at least 20.
    ground->ReadFields(nlohmann::ordered_json::parse(R"({
        "areas": [{"name": "Walkable", "index": 0}, {"name": "AdsItem", "index": 3}],
        "polygons": [
          {"area": 0, "points": [[0, 0, 0], [4, 0, 0], [4, 0, 4], [0, 0, 4]]},
          {"area": 3, "points": [[20, 0, 0], [24, 0, 0], [24, 0, 4], [20, 0, 4]]}]})"));
    Frame(0.0f);
    // All eight bits with eight adverts keep the file, so area_orchard, bit 7, surely holds a
    // reward.
    SaveMask(0xFF);
    Left(8);
    ZoneAdsItem::Initialize();
    player->ChangeCurrentArea(area_orchard, false);
    const std::optional<engine::Vector3> first = ZoneAdsItem::GetPosition();
    ASSERT_TRUE(first);
    EXPECT_GE(first->x, 20.0f) << "on the area AdsItem";
    // Each fresh search would pick a random triangle, so equal results show that the first spot is
    // kept.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ZoneAdsItem::GetPosition(), first);
    }
    player->ChangeCurrentArea(area_port1, false);
    EXPECT_FALSE(ZoneAdsItem::GetPosition()) << "the port holds no reward";
}

TEST_F(ZoneAdsItems, TheObjectIsTheZoneAndItsDestructionForgetsIt)
{
    engine::GameObject* object = engine::GameObject::Create("ZoneAdsItem");
    object->SetTag("AdsItem");
    object->AddComponent<ZoneAdsItem>();
    // The frame lets the zone initialize and register itself before Object is read.
    Frame(0.1f);
    ASSERT_EQ(ZoneAdsItem::Object(), object);
    EXPECT_NE(object->FindChild("ItemS(Clone)"), nullptr);
    // Bit 2 is area_waterfall; one bit matches one advert, so the mask is not redrawn.
    SaveMask(0b100);
    Left(1);
    ZoneAdsItem::Initialize();
    player->ChangeCurrentArea(area_waterfall, false);
    ZoneAdsItem::DestroyAdsItem();
    // The reference is checked after a frame, once the destruction has reached OnDestroy.
    Frame(0.1f);
    EXPECT_EQ(ZoneAdsItem::Object(), nullptr);
    EXPECT_EQ(SavedMask(), 0b100);
}

} // namespace
} // namespace kingdom::zone_ads_item_test
