// Tests of the garden list the root offers: the player's field plots that offer an action, by block and soil.
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "field/zones/ZoneGarden.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/AreaRootFixture.h"
#include "testing/WorldFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom::abstract_root_garden_list_test {
namespace {

// The player's household holds a farm and stands in its area; each plot can be made a zone.
class GardenListTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        farms = std::make_shared<FarmData>();
        WorldData::SetFarmDatas(farms);
        ASSERT_TRUE(farms->HaveOwn(player, false));
        for (const auto& farm : farms->AllFarms()) {
            if (farm->TestOwner(player, GardenType::Wheat)) {
                mine = farm.get();
            } else if (!other && farm->IsFree() && farm->List(GardenType::Wheat)) {
                other = farm.get();
            }
        }
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(other, nullptr);
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(mine->Area()));
    }
    ZoneGarden* Zone(const std::shared_ptr<GardenData>& plot)
    {
        engine::GameObject* object = engine::GameObject::Create(std::to_string(plot->SoilNo()));
        auto* zone = object->AddComponent<ZoneGarden>();
        zone->Initialize(plot->BlockNo(), plot);
        return zone;
    }
    // The player's plots of a block, in soil order.
    std::vector<std::shared_ptr<GardenData>> Block(int32_t block) const
    {
        std::vector<std::shared_ptr<GardenData>> plots;
        for (GardenType type : {GardenType::Wheat, GardenType::Vegetable}) {
            if (const FarmData::GardenList* list = mine->List(type)) {
                for (const auto& plot : *list) {
                    if (plot->BlockNo() == block) {
                        plots.push_back(plot);
                    }
                }
            }
        }
        std::stable_sort(plots.begin(), plots.end(), [](const auto& a, const auto& b) { return a->SoilNo() < b->SoilNo(); });
        return plots;
    }
    static int64_t Key(ZoneGarden* zone) { return int64_t{zone->BlockNo()} * 256 + zone->SoilNo(); }

    HumanData* player = nullptr;
    std::shared_ptr<FarmData> farms;
    const FarmData::FarmInfo* mine = nullptr;
    const FarmData::FarmInfo* other = nullptr;
};

TEST_F(GardenListTest, ThePlayersPlotsComeByBlockThenSoil)
{
    int32_t low = INT32_MAX;
    int32_t high = 0;
    for (GardenType type : {GardenType::Wheat, GardenType::Vegetable}) {
        for (const auto& plot : *mine->List(type)) {
            low = std::min<int32_t>(low, plot->BlockNo());
            high = std::max<int32_t>(high, plot->BlockNo());
        }
    }
    ASSERT_LT(low, high) << "the farm spans two blocks";
    const auto first = Block(low);
    const auto second = Block(high);
    ASSERT_GE(first.size(), 2u);
    ASSERT_GE(second.size(), 1u);
    // Soils are numbered within their block, so the soil alone would put the second block first.
    ASSERT_LT(second.front()->SoilNo(), first.back()->SoilNo());
    ZoneGarden* lastOfFirst = Zone(first.back());
    ZoneGarden* firstOfSecond = Zone(second.front());
    ZoneGarden* firstOfFirst = Zone(first.front());
    // Someone else's plot and a flower bed offer the player nothing.
    ZoneGarden* foreign = Zone(other->List(GardenType::Wheat)->front());
    engine::GameObject* bedObject = engine::GameObject::Create("1");
    auto* bed = bedObject->AddComponent<ZoneGarden>();
    bed->Initialize(low, std::make_shared<GardenData>(static_cast<int16_t>(low), 1, GardenType::Garden));

    const std::vector<ZoneGarden*> list =
        AbstractRoot::GardenList({lastOfFirst, foreign, firstOfSecond, nullptr, bed, firstOfFirst}, player);
    EXPECT_EQ(list, (std::vector<ZoneGarden*>{firstOfFirst, lastOfFirst, firstOfSecond}));
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_LT(Key(list[i - 1]), Key(list[i]));
    }
}

TEST_F(GardenListTest, NoPlotOfferingAnActionOpensNothing)
{
    ZoneGarden* foreign = Zone(other->List(GardenType::Wheat)->front());
    EXPECT_TRUE(AbstractRoot::GardenList({foreign}, player).empty());
    // Standing elsewhere, even the player's own plots offer nothing.
    ZoneGarden* own = Zone(mine->List(GardenType::Wheat)->front());
    AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(other->Area() != mine->Area() ? other->Area()
                                                                                                         : AreaName::area_port1));
    EXPECT_TRUE(AbstractRoot::GardenList({own, foreign}, player).empty());
    // The scene offers no plot at all: the list screen does not open.
    area->AddMainPanel();
    ASSERT_NE(area->MainPanel(), nullptr);
    const size_t panels = root->PanelCount();
    EXPECT_EQ(root->AddGardenListPanel(area->MainPanel()), nullptr);
    EXPECT_EQ(root->PanelCount(), panels);
}

} // namespace
} // namespace kingdom::abstract_root_garden_list_test
