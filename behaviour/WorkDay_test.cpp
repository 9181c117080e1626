// A seeded working day out of view: a farm, the workshops and a market, each citizen's work code stepped
// as the hidden being's step runs it, with what comes of it checked at the end.
#include "behaviour/ActionData.h"

#include <optional>

#include <gtest/gtest.h>

#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterItemFusion.h"
#include "master/MasterItemLottery.h"
#include "master/MasterShop.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"

namespace kingdom::work_day_test {
namespace {

using Code = ActionData::ActionCode;
using Group = HumanData::Group;

constexpr uint32_t VegetableCrop = 2;
constexpr uint32_t Seed = 4301;
constexpr uint32_t Turnip = 4302;
constexpr uint32_t Cheese = 4310;
constexpr uint32_t Cloth = 4311;
constexpr uint32_t Craft = 4312;
constexpr uint32_t Medicine = 4313;
constexpr uint32_t Ware = 4320;
constexpr uint32_t Herb = 4330;
constexpr uint32_t FoodShop = 4;

class WorkDayTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("work_day_");
        folder->CopyShipped("AreaData_en.txt");
        folder->CopyShipped("FarmData.txt");
        folder->CopyShipped("JobPointData.txt");
        ResourceLoad::Unload();
        ActionData::ResetClassState();
        EngineUtility::ResetRandomForTests();
        WorldData::InitializeDrops();
        WorldData::SetFarmDatas(std::make_shared<FarmData>());
        Info().Today()->Set(GameDate(202, 3, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        MasterRows();
    }
    void TearDown() override
    {
        ActionData::ResetClassState();
        folder.reset();
        testing::KinTree::TearDown();
    }

    static void MasterRows()
    {
        // A vegetable sown at stage 1, tended while it grows (stage 2), ripe at stage 5 with three turnips
        // either way.
        for (auto [stage, next] : {std::pair{1, 2}, std::pair{2, 5}, std::pair{5, 0}}) {
            Master::AddCropRecord(testing::ReadRow<MasterCrop>(
                {{"crop_id", std::to_string(VegetableCrop)}, {"stage_id", std::to_string(stage)}, {"name", "turnip"},
                 {"garden_type", "Vegetable"}, {"next_stage_id", std::to_string(next)}, {"item_lottery_id", "21"},
                 {"fail_item_lottery_id", "21"}, {"days", "1"}, {"care", "1"}, {"fatigue", "1"},
                 {"model_name", "crop"}, {"date", "2024-01-01 00:00:00"}}));
        }
        Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
            {{"id", "21"}, {"lottery_id", "21"}, {"wait", "1"}, {"country_level", "0"}, {"finished_quest_id", "0"},
             {"season", ""}, {"item_id", std::to_string(Turnip)}, {"num", "3"}, {"beg_date", "NULL"},
             {"end_date", "NULL"}, {"date", "2024-01-01 00:00:00"}}));
        testing::AddBagItemRow(Seed, {{"price", "5"}, {"type", "Seed"}, {"effect_value", std::to_string(VegetableCrop)}});
        testing::AddBagItemRow(Turnip, {{"price", "4"}, {"type", "Food"}});
        // The workshops' products are delivered for job points.
        for (uint32_t product : {Cheese, Cloth, Craft, Medicine}) {
            testing::AddBagItemRow(product, {{"price", "10"}, {"type", "Delivery"}, {"point_type", "Delivery"}, {"point", "10"}});
        }
        const std::pair<uint32_t, const char*> recipes[] = {
            {Cheese, "Cheese"}, {Cloth, "Loom"}, {Craft, "Craft"}, {Medicine, "Medicine"}};
        uint32_t id = 1;
        for (auto [product, place] : recipes) {
            Master::AddItemFusionRecord(testing::ReadRow<MasterItemFusion>(
                {{"id", std::to_string(id++)}, {"finished_item_id", std::to_string(product)},
                 {"material_item_id_1", "0"}, {"material_num_1", "0"}, {"material_item_id_2", "0"},
                 {"material_num_2", "0"}, {"place", place}, {"rank", "None"}}));
        }
        testing::AddBagItemRow(Ware, {{"price", "5"}});
        Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", "1"}, {"shop_no", std::to_string(FoodShop)},
                                                            {"article_type", "Item"}, {"article_id", std::to_string(Ware)},
                                                            {"num", "1"}, {"price", "5"}, {"currency", "Gold"}}));
        testing::AddBagItemRow(Herb, {{"price", "1"}});
    }

    std::shared_ptr<HumanData> Worker(const std::string& name, Group group, uint32_t family = 0)
    {
        auto man = Person(name, M, 25, family);
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(group);
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints(0, 0);
        man->SetMoney(100);
        return man;
    }

    // One step of the code for the hidden being; the record lives as long as the step.
    static bool Step(Code code, HumanData& man)
    {
        ActionData record(code, &man, AreaName::unknown);
        record.setResult(ActionData::ResultCode::Stay);
        const bool moved = record.callMove(&man);
        record.cleanTargetReserve();
        return moved;
    }

    // Every piece of an item: in bags and on the ground.
    static int32_t Everywhere(uint32_t item, const std::vector<std::shared_ptr<HumanData>>& people)
    {
        int32_t count = 0;
        for (const auto& man : people) {
            count += man->CountItem(item);
        }
        for (const auto& drop : WorldData::DropData()->ListDrops()) {
            if (drop && drop->Item().Id() == item) {
                count += drop->Item().Count();
            }
        }
        return count;
    }

    std::optional<testing::AreaTableFolder> folder;
};

TEST_F(WorkDayTest, AFarmWorkshopsAndAMarketWorkADayOutOfView)
{
    // The farm: a household's farmer with a ripe plot, a growing one and empty ones.
    auto farmer = Worker("Fern", Group::Farmer, 1);
    House(1, Id(farmer));
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    ASSERT_TRUE(farms->HaveOwn(farmer.get(), false));
    const FarmData::GardenList plots = farms->Find(farmer.get(), GardenType::Vegetable, GardenStage::None).value();
    ASSERT_GE(plots.size(), 3u);
    ASSERT_TRUE(plots[0]->Plant(VegetableCrop, 1));
    plots[0]->ForceHarvest();
    ASSERT_EQ(plots[0]->Stage(), GardenStage::Harvest);
    ASSERT_TRUE(plots[1]->Plant(VegetableCrop, 2));
    MoveTo(*farmer, farms->Find(farmer.get(), GardenType::Vegetable));

    // The workshops: cheese at the farm, cloth at the knights' loom, crafts at the strikers', medicine at
    // the gunners'; and a market shopper and a gatherer whose herbs are at the stack limit.
    auto knight = Worker("Kay", Group::Knight);
    auto striker = Worker("Sid", Group::Striker);
    auto gunner = Worker("Gil", Group::Gunner);
    auto shopper = Worker("Sue", Group::People);
    auto gatherer = Worker("Gus", Group::People);
    gatherer->AddItem(Herb, HumanData::LimitStackItem);
    const std::vector<std::shared_ptr<HumanData>> everyone{farmer, knight, striker, gunner, shopper, gatherer};

    // Morning: the farmer harvests, sows and tends; the workshops make their goods.
    for (int i = 0; i < 4; ++i) {
        Step(Code::Vegetable, *farmer);
    }
    EXPECT_EQ(farmer->CountItem(Turnip), 3) << "the ripe plot harvested";
    EXPECT_EQ(plots[1]->CarePoint(), 1) << "the growing plot tended once today";
    int32_t sown = 0;
    for (const auto& plot : plots) {
        sown += plot->CropId() == VegetableCrop && plot->Stage() == GardenStage::Seed ? 1 : 0;
    }
    EXPECT_GE(sown, 1) << "an empty plot sown with a seed from the item table";
    EXPECT_GT(farmer->JobPointLocal(), 0) << "the harvest earns the farmer's points";

    Step(Code::MakeCheese, *farmer);
    Step(Code::Loom, *knight);
    Step(Code::MakeCraft, *striker);
    Step(Code::MakeMedicine, *gunner);
    Step(Code::Loom, *striker);
    EXPECT_GT(farmer->CountItem(Cheese), 0);
    EXPECT_GT(knight->CountItem(Cloth), 0);
    EXPECT_GT(striker->CountItem(Craft), 0);
    EXPECT_GT(gunner->CountItem(Medicine), 0);
    EXPECT_EQ(striker->CountItem(Cloth), 0) << "the loom is the knights'";

    // Afternoon: the goods are delivered for job points.
    Info().Today()->Set(GameDate(202, 3, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    const std::pair<std::shared_ptr<HumanData>, std::pair<Code, uint32_t>> deliveries[] = {
        {farmer, {Code::MatureCheese, Cheese}},
        {knight, {Code::StockBold, Cloth}},
        {striker, {Code::StockCraft, Craft}},
        {gunner, {Code::StockMedicine, Medicine}}};
    for (const auto& [man, what] : deliveries) {
        const int32_t before = man->JobPointLocal();
        Step(what.first, *man);
        EXPECT_EQ(man->CountItem(what.second), 0) << man->Profile()->Name();
        EXPECT_GT(man->JobPointLocal(), before) << man->Profile()->Name();
    }

    // The market: a ware bought; the farmer's full bag sells instead of buying.
    Step(Code::ShopFood, *shopper);
    EXPECT_EQ(shopper->CountItem(Ware), 1);
    EXPECT_LT(shopper->Money(), 100);
    for (uint32_t food = 4400; !farmer->IsLimitBag(); ++food) {
        testing::AddBagItemRow(food, {{"price", "3"}, {"type", "Food"}});
        farmer->AddItem(food, 1);
    }
    const int32_t farmerMoney = farmer->Money();
    Step(Code::ShopFood, *farmer);
    EXPECT_EQ(farmer->CountItem(Ware), 0);
    EXPECT_GT(farmer->Money(), farmerMoney);

    // Herbs gathered in the forest at the stack limit: each new herb lies on the ground and is not in
    // the bag as well. Each gathering earns 15 job points.
    for (uint32_t lottery : {702u, 703u}) {
        Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
            {{"id", std::to_string(lottery)}, {"lottery_id", std::to_string(lottery)}, {"wait", "1"},
             {"country_level", "0"}, {"finished_quest_id", "0"}, {"season", ""}, {"item_id", std::to_string(Herb)},
             {"num", "1"}, {"beg_date", "NULL"}, {"end_date", "NULL"}, {"date", "2024-01-01 00:00:00"}}));
    }
    MoveTo(*gatherer, AreaName::area_forest_m);
    const int32_t herbs = Everywhere(Herb, everyone);
    Step(Code::Herb, *gatherer);
    const int32_t gathered = gatherer->JobPointLocal() / 15;
    EXPECT_GT(gathered, 0);
    EXPECT_EQ(gatherer->CountItem(Herb), HumanData::LimitStackItem);
    EXPECT_EQ(Everywhere(Herb, everyone), herbs + gathered) << "one herb for each gathering, not two";
}

} // namespace
} // namespace kingdom::work_day_test
