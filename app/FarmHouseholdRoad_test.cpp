// Scenario: a new guest plays into the field and settles as one of the people through the kingdom's registration; its household moves to Residence 1 and the farmers' shop man is named with a dish, then the household script: the player buys a rose seed at the figure shop and goes to the farm; the next day, a bazaar day, it buys the shop man's dish at the stand, eats it at home as the household's dinner, and sows and picks a rose in the park's flower bed.
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "field/zones/ZoneItemPlaces.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "world/save/SaveInfo.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::farm_household_road_test {
namespace {

constexpr uint32_t roseSeed = 303;
constexpr uint32_t rose = 312;
constexpr uint32_t harvestPlate = 1903; // the shop man's dish, 100, sold at half again its price

// The shop man's goods on the farm's bazaar stand, laid out as his stall routine lays them once the
// bazaar day has come and the stand is in the running scene; none before.
std::shared_ptr<DropData::DropInfo> layOutBazaarGoods(HumanData& shopMan)
{
    engine::GameObject* object = engine::GameObject::Find("FarmBazaar");
    auto* stand = object ? object->GetComponent<ZoneBazaar>() : nullptr;
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const auto& info = WorldData::SaveData();
    if (!stand || !drops || !info || !info->Today() || !info->Today()->IsBazaarDay() || stand->IsExistInfo()) {
        return nullptr;
    }
    std::shared_ptr<DropData::DropInfo> drop = drops->StoreBazaar(&shopMan, stand->ItemPoint(), harvestPlate);
    if (drop) {
        stand->SetInfo(drop);
    }
    return drop;
}

TEST(FarmHouseholdRoadTest, ThePlayerBuysAtTheBazaarDinesAtHomeAndPicksARoseInThePark)
{
    SCOPED_TRACE(testing::SeedAsRoad("farm-household.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // Played as the app plays them, the device clock moving with the frames.
    engine::DeviceClock::FollowFrames();
    ASSERT_EQ(testing::PlayLines(fixture, {"include arrival.txt", "include parts/settle.txt"}, 0, log),
              testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log);
    // What no flow of the game gives yet (the road's pending mark): the settled household moves to
    // Residence 1, whose flower bed lies in the park next door, and the shop man with his dish.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->IsTraveler()) << "settling made the player one of the people";
    ASSERT_TRUE(player->ChangeNewHouseBySelectPanel(AreaName::area_residence1_1F, false, false));
    ASSERT_EQ(player->HomeArea(), AreaName::area_residence1_1F);
    ASSERT_EQ(FarmData::GetFlowerArea(player), AreaName::area_fountainpark);
    ASSERT_GE(player->Money(), 40 + 150) << "the rose seed and the dish";
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    ASSERT_NE(farms, nullptr);
    // The farmers' shop man, with a dish for the bazaar.
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->Farmers);
    std::shared_ptr<HumanData> shopMan = companys->Farmers->ShopMan();
    for (const auto& [id, man] : companys->DictHumans()) {
        if (!shopMan && man && man->IsAdult() && man->IsLiving() && !man->IsPlayer()) {
            shopMan = man;
            companys->Farmers->SetShopManId(ManID(man->ManId()));
        }
    }
    ASSERT_NE(shopMan, nullptr);
    shopMan->AddItem(harvestPlate, 1);

    std::shared_ptr<DropData::DropInfo> goods;
    // The money of both sides in the last frame the goods lay on the stand, and what changed hands
    // in the frame they left it.
    std::optional<std::pair<int32_t, int32_t>> beforeSale;
    std::optional<std::pair<int32_t, int32_t>> paid;
    bool dinner = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "farm-household.txt", log, [&] {
            if (!goods) {
                goods = layOutBazaarGoods(*shopMan);
            }
            if (goods && !paid) {
                const std::shared_ptr<DropData>& drops = WorldData::DropData();
                const auto onSale = drops ? drops->GetListBazaar() : std::nullopt;
                if (onSale && std::find(onSale->begin(), onSale->end(), goods) != onSale->end()) {
                    beforeSale.emplace(player->Money(), shopMan->Money());
                } else if (beforeSale) {
                    paid.emplace(beforeSale->first - player->Money(), shopMan->Money() - beforeSale->second);
                }
            }
            const HumanData* me = WorldData::PlayerData();
            dinner = dinner || (me && me->CurrentEvent() == ScheduleSystem::EventLabel::Dinner);
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The bazaar: the dish was laid out and bought at half again its price, paid to the shop man.
    ASSERT_NE(goods, nullptr) << "the shop man laid his dish out on the bazaar day";
    ASSERT_TRUE(paid.has_value()) << "the dish left the stand";
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(paid->first, 150) << "the player paid half again its price";
    EXPECT_EQ(paid->second, 150) << "the shop man is paid";

    // Home: the dish was the household's first meal of the morning, so its dinner: it was taken off
    // the table and the player sat at the Dinner event.
    EXPECT_TRUE(dinner) << "the player sat at the Dinner event";
    EXPECT_TRUE(drops->List(AreaName::area_residence1_1F, false).empty()) << "nothing is left on the table";

    // The park: the rose was sown (a flower bed is ripe at once) and picked.
    const FarmData::FarmInfo* park = nullptr;
    for (const std::shared_ptr<FarmData::FarmInfo>& f : farms->AllFarms()) {
        if (f && f->Area() == AreaName::area_fountainpark) {
            park = f.get();
        }
    }
    ASSERT_NE(park, nullptr);
    const FarmData::GardenList* beds = park->List(GardenType::Garden);
    ASSERT_NE(beds, nullptr);
    EXPECT_EQ(player->CountItem(roseSeed), 0) << "the rose seed bought went into a bed";
    EXPECT_GT(player->CountItem(rose), 0) << "the rose is picked";
    for (const std::shared_ptr<GardenData>& bed : *beds) {
        EXPECT_EQ(bed->CropId(), 0u) << "bed " << bed->SoilNo() << " is empty again once picked";
    }
}

} // namespace
} // namespace kingdom::farm_household_road_test
