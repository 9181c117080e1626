// Crops through the mornings of the start-of-day pipeline on the shipped farm layout: a ripe stage of 0 days lasts its whole day in every farm area, and a farmer's wheat grows from sowing to its ripe day and is harvested.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "master/MasterRequest.h"
#include "platform/engine/GameObject.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "devserver/MasterRoutes.h"
#include "ui/screens/life_town/talk/AngelPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/calendar/DailyAngel.h"

namespace kingdom::daily_angel_farms_test {
namespace {

constexpr uint32_t WheatSeed = 301; // the development server's seed of crop 1
constexpr uint32_t Wheat = 310;     // and what its harvests give
constexpr uint32_t Flax = 201;

class FarmMornings : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Frame(1.0f / 30.0f); // the game-system object starts and reads its (empty) master cache
        for (Master::Type type : {Master::Type::Crop, Master::Type::Item, Master::Type::ItemLottery}) {
            engine::JsonValue params = {{"table_name", Master::GetName(type)},
                                        {"table_date", std::string(Master::InitialDate)}};
            const auto answer = devserver::MasterLoadScript(devserver::SampleMasterFolder(), params);
            ASSERT_TRUE(answer.IsOk()) << Master::GetName(type);
            ASSERT_GT(MasterRequest::ApplyRows(type, answer.result), 0) << Master::GetName(type);
        }
        farms = std::make_shared<FarmData>();
        WorldData::SetFarmDatas(farms);
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
    }

    void TearDown() override
    {
        Master::Initialize();
        FieldFixture::TearDown();
    }

    DailyAngel* Pipeline() const
    {
        engine::GameObject* object = controller->GetGameObject().FindChildByName("DailyAngel(Clone)");
        return object ? object->GetComponent<DailyAngel>() : nullptr;
    }

    static void SetDay(int32_t year, int32_t day)
    {
        Today().Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
    }

    // The day's first period: the schedule makes the day change, whose pipeline runs with every
    // message and alert answered by its first button until it ends.
    void Morning(int32_t year, int32_t day)
    {
        SetDay(year, day);
        gs->ScheduleManager()->Check(Today());
        ASSERT_NE(Pipeline(), nullptr) << "the schedule made the day change of " << year << "/" << day;
        for (int frame = 0; frame < 3000 && Pipeline(); ++frame) {
            DailyAngel* pipeline = Pipeline();
            engine::GameObject* angelObject = pipeline->OpenAngelPanel();
            engine::GameObject* alertObject = pipeline->OpenAlertPanel();
            if (AngelPanel* panel = angelObject ? angelObject->GetComponent<AngelPanel>() : nullptr) {
                panel->ScreenButtonClick();
            } else if (AlertPanel* alert = alertObject ? alertObject->GetComponent<AlertPanel>() : nullptr) {
                alert->ButtonClick(0);
            }
            Frame(1.0f / 30.0f);
        }
        ASSERT_EQ(Pipeline(), nullptr) << "the day change of " << year << "/" << day << " ended";
        ASSERT_FALSE(WorldData::IsDailyAngel());
    }

    static void AddCrop(uint32_t crop, uint32_t stage, uint32_t next, int days)
    {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", std::to_string(crop)}, {"stage_id", std::to_string(stage)}, {"name", "Bean"},
             {"garden_type", "Vegetable"}, {"next_stage_id", std::to_string(next)}, {"item_lottery_id", "0"},
             {"fail_item_lottery_id", "0"}, {"days", std::to_string(days)}, {"care", "0"}, {"fatigue", "1"},
             {"model_name", "bean"}, {"date", "2024-01-01 00:00:00"}}));
    }

    std::shared_ptr<FarmData> farms;
    AreaController* controller = nullptr;
};

// A bean of one day and a ripe stage of 0 days is sown on day 5 on a plot of every farm of
// area_farm1 (nine farms), area_farm3 (two) and area_fountainpark (one flower garden's house plot).
TEST_F(FarmMornings, ACropRipeForADayStaysRipeThroughItsDayInEveryFarmArea)
{
    constexpr uint32_t Bean = 90;
    AddCrop(Bean, 1, 5, 1);
    AddCrop(Bean, 5, 0, 0);
    SetDay(195, 5);
    std::vector<std::pair<uint32_t, std::shared_ptr<GardenData>>> sown;
    for (const auto& farm : farms->AllFarms()) {
        const AreaName area = farm->Area();
        if (area != AreaName::area_farm1 && area != AreaName::area_farm3 && area != AreaName::area_fountainpark) {
            continue;
        }
        const FarmData::GardenList* list = farm->List(GardenType::Vegetable);
        list = list ? list : farm->List(GardenType::HouseVegetable);
        ASSERT_TRUE(list && !list->empty()) << "farm " << farm->Id();
        ASSERT_TRUE(list->back()->Plant(Bean, 1)) << "farm " << farm->Id();
        sown.emplace_back(farm->Id(), list->back());
    }
    ASSERT_EQ(sown.size(), 12u);

    Morning(195, 6);
    for (const auto& [id, plot] : sown) {
        EXPECT_TRUE(plot->IsCrop()) << "farm " << id;
        EXPECT_EQ(plot->CropId(), Bean) << "farm " << id;
        EXPECT_EQ(plot->Stage(), GardenStage::Harvest) << "farm " << id << ": ripe on the day it ripened";
    }
    Morning(195, 7);
    for (const auto& [id, plot] : sown) {
        EXPECT_FALSE(plot->IsCrop()) << "farm " << id << ": the next morning moves the ripe stage on";
    }
}

// A farmer of area_farm1 sows wheat on day 23; its four stages of two days each pass through the
// mornings over the new year, it is ripe on day 1 and the farmer's field work harvests it.
TEST_F(FarmMornings, AFarmersWheatGrowsThroughTheMorningsAndIsHarvestedOnItsRipeDay)
{
    auto farmer = testing::AddKingdomCitizen("Fern", 30, ProfileData::SexCode::Female);
    farmer->SetCompany(HumanData::Group::Farmer);
    ASSERT_TRUE(farms->HaveOwn(farmer.get(), false));
    AnimalDataTestAccess::SetNowPoint(*farmer, std::make_shared<GamePoint>(AreaName::area_farm1));
    const std::optional<FarmData::GardenList> empty = farms->Find(farmer.get(), GardenType::Wheat, GardenStage::None);
    ASSERT_TRUE(empty && !empty->empty());
    const std::shared_ptr<GardenData> plot = empty->front();
    SetDay(195, 23);
    farmer->AddItem(WheatSeed, 1);
    ASSERT_TRUE(ActionData::SetFarmWorkingNPC(GardenType::Wheat, plot.get(), farmer.get()));
    ASSERT_EQ(plot->CropId(), 1u);
    ASSERT_EQ(plot->Stage(), GardenStage::Seed);
    EXPECT_EQ(farmer->CountItem(WheatSeed), 0);

    struct Day {
        int32_t year, day;
        GardenStage stage;
    };
    const Day days[] = {{195, 24, GardenStage::Seed},      {195, 25, GardenStage::Bud},
                        {195, 26, GardenStage::Bud},       {195, 27, GardenStage::Growing_1},
                        {195, 28, GardenStage::Growing_1}, {195, 29, GardenStage::Growing_2},
                        {196, 0, GardenStage::Growing_2},  {196, 1, GardenStage::Harvest}};
    for (const Day& d : days) {
        Morning(d.year, d.day);
        ASSERT_TRUE(plot->IsCrop()) << d.year << "/" << d.day;
        EXPECT_EQ(plot->Stage(), d.stage) << d.year << "/" << d.day;
    }
    ASSERT_EQ(plot->Stage(), GardenStage::Harvest);
    const int32_t before = farmer->CountItem(Wheat) + farmer->CountItem(Flax);
    ASSERT_TRUE(ActionData::SetFarmWorkingNPC(GardenType::Wheat, plot.get(), farmer.get()));
    EXPECT_FALSE(plot->IsCrop()) << "harvested";
    EXPECT_GT(farmer->CountItem(Wheat) + farmer->CountItem(Flax), before) << "the harvest is in the farmer's bag";
}

} // namespace
} // namespace kingdom::daily_angel_farms_test
