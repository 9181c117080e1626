// Tests of farm blocks and garden plots: stages, crop models, wet soil, days to harvest and the plot's action.
#include "field/zones/ZoneGarden.h"

#include <tuple>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/FarmData.h"
#include "field/cameras/LookAtCamera.h"
#include "field/zones/ZoneKinds.h"
#include "master/Master.h"
#include "platform/engine/AssetBundleAsset.h"
#include "field/zones/ZoneFixture.h"
#include "testing/MasterRows.h"

namespace kingdom {

// Hands a plot the arrival of a crop model as if its bundle had loaded.
class ZoneGardenTestAccess {
public:
    // The number of the newest load. Handing Arrive a number read earlier imitates an asset that
    // comes late.
    static uint64_t Load(const ZoneGarden& zone) { return zone.modelLoad; }
    static void Arrive(ZoneGarden& zone, const std::string& json, uint64_t load)
    {
        zone.modelLoaded(engine::AssetBundleAsset::Create("crop", engine::AssetBundleAsset::Kind::Json,
                                                          std::vector<uint8_t>(json.begin(), json.end())),
                         load);
    }
};

namespace {

using Tag = WorldData::Tag;
// The smallest model with the child that updateWetSoil switches.
constexpr const char* Crop = R"({"name": "crop", "children": [{"name": "wetSoil"}]})";
// The "_2d" here is in the object's name, so the tests can show that the plot's model name, not
// this one, decides about the camera.
constexpr const char* Picture = R"({"name": "crop_2d"})";

class ZoneGardens : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        // Must come first: the base set-up empties the master tables, and would wipe crop rows
        // added before it.
        ZoneFixture::SetUp();
        // Vegetable crop 2: stages 1 to 5 of 3, 4, 4, 5 and 2 days; flower crop 3 withers at once.
        const int days[] = {3, 4, 4, 5, 2};
        for (uint32_t stage = 1; stage <= 5; ++stage) {
            // Stages count from 1 and the array from 0, hence days[stage - 1]. Stages 1 to 4 name
            // the following stage as their next, and stage 5 names 0.
            AddCrop(2, stage, "Vegetable", stage < 5 ? stage + 1 : 0, days[stage - 1], "veg");
        }
        AddCrop(3, 6, "Garden", 0, 3, "flower");
        AddCrop(4, 5, "TropicalBee", 0, 2, "hive");
        Today().Set(GameDate(193, 12, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        farms = std::make_shared<FarmData>();
        WorldData::SetFarmDatas(farms);
    }
    static void AddCrop(uint32_t crop, uint32_t stage, const char* kind, uint32_t next, int days, const char* model)
    {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", std::to_string(crop)}, {"stage_id", std::to_string(stage)}, {"name", std::string(kind) + " crop"},
             {"garden_type", kind}, {"next_stage_id", std::to_string(next)}, {"item_lottery_id", "0"},
             {"fail_item_lottery_id", "0"}, {"days", std::to_string(days)}, {"care", "1"}, {"fatigue", "1"},
             {"model_name", model}, {"date", "2024-01-01 00:00:00"}}));
    }
    // A plot zone on a child named by its soil number.
    ZoneGarden* Plot(const std::shared_ptr<GardenData>& data, int32_t block = 1)
    {
        // The child's name is where the zone reads its soil number from, so it has to match the
        // plot's.
        engine::GameObject* object = engine::GameObject::Create(std::to_string(data->SoilNo()));
        return Plot(*object, data, block);
    }
    static ZoneGarden* Plot(engine::GameObject& object, const std::shared_ptr<GardenData>& data, int32_t block)
    {
        ZoneGarden* zone = object.AddComponent<ZoneGarden>();
        // Called directly because a plot's Start does nothing; without it the zone would have no
        // data.
        zone->Initialize(block, data);
        return zone;
    }
    void NextDays(int32_t days) { Today().Set(Today().AddDay(days), 0); }
    // The player's household owns farm 11 of area_farm1 (vegetable block 1, wheat block 2) and he stands there.
    std::shared_ptr<GardenData> OwnVegetable()
    {
        // EXPECT is used since ASSERT returns without a value, which a function returning a
        // pointer cannot do; callers assert the pointer instead.
        EXPECT_TRUE(farms->HaveOwn(player, false));
        WorldData::AreaJumpPlayer(AreaName::area_farm1);
        for (const auto& farm : farms->AllFarms()) {
            if (farm->Id() == 11) {
                return farm->List(GardenType::Vegetable)->front();
            }
        }
        return nullptr;
    }

    std::shared_ptr<FarmData> farms;
};

TEST_F(ZoneGardens, DaysToHarvestAddTheGrowthStagesStillToCome)
{
    auto plot = std::make_shared<GardenData>(1, 1, GardenType::Vegetable);
    ASSERT_TRUE(plot->Plant(2, 2));
    // Stage 2 lasts 4 days, so three days after sowing the crop is still in Bud with 1 day left.
    NextDays(3);
    ZoneGarden* zone = Plot(plot);
    ASSERT_EQ(zone->CurrentStage(), GardenStage::Bud);
    ASSERT_EQ(plot->RemainDays(), 1);
    // One day of Bud, then stages 3 and 4; the 2 days of stage 5 are not added.
    EXPECT_EQ(zone->HarvestRemainDays(), 1 + 4 + 5);
    EXPECT_EQ(zone->HarvestSEString(), "se_pick");
    EXPECT_EQ(zone->GetGameObject().Tag(), "Vegetable") << "the plot type is the tag";
}

TEST_F(ZoneGardens, TheOwnersPlotOffersPlantingTendingAndCheckingAndAnothersNothing)
{
    std::shared_ptr<GardenData> plot = OwnVegetable();
    ASSERT_NE(plot, nullptr);
    ZoneGarden* zone = Plot(plot);
    EXPECT_EQ(zone->GetActionType(player), SystemText::ActionPlant);
    EXPECT_EQ(zone->GetActionName(player), "Plant");
    // A citizen who is given no farm, so IsMyGarden fails before the stage is looked at.
    auto stranger = testing::AddKingdomCitizen("Stranger", 30, ProfileData::SexCode::Male);
    EXPECT_EQ(zone->GetActionType(stranger.get()), SystemText::None) << "another's plot";
    EXPECT_EQ(zone->GetActionName(stranger.get()), std::nullopt);

    ASSERT_TRUE(zone->Plant(2));
    EXPECT_EQ(zone->CurrentStage(), GardenStage::Seed);
    // The stage is now Seed, so IsSowingStage refuses before the plot is asked.
    EXPECT_FALSE(zone->Plant(2)) << "the plot holds a crop";
    EXPECT_EQ(zone->GetActionType(player), SystemText::ActionCare);
    ASSERT_TRUE(zone->Care());
    // Tending ends IsCare while the stage stays Seed, which turns the same branch from tending to
    // checking.
    EXPECT_EQ(zone->GetActionType(player), SystemText::ActionCheck);
}

// A vegetable whose last growing stage of one day ripens into a stage of 0 days: a plot zone in
// view while the morning ripened it and one set up afterwards (the area entered later) both keep
// the crop through their refreshes and offer the owner its harvest.
TEST_F(ZoneGardens, APlotRipeSinceThisMorningKeepsItsCropThroughSetUpAndRefreshes)
{
    Frame(0.1f); // the game-system object starts and reads its (empty) master cache
    // Stage 4 of one day leads to stage 5 of 0 days, so the days left go from 1 to 0 as the crop
    // ripens.
    for (const auto& [stage, next, days] : {std::tuple{4u, 5u, 1}, std::tuple{5u, 0u, 0}}) {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", "6"}, {"stage_id", std::to_string(stage)}, {"name", "Bean"}, {"garden_type", "Vegetable"},
             {"next_stage_id", std::to_string(next)}, {"item_lottery_id", "61"}, {"fail_item_lottery_id", "62"},
             {"days", std::to_string(days)}, {"care", "1"}, {"fatigue", "1"}, {"model_name", "bean"},
             {"date", "2024-01-01 00:00:00"}}));
    }
    std::shared_ptr<GardenData> plot = OwnVegetable();
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->Plant(6, 4));
    ZoneGarden* inView = Plot(plot);
    // This frame lets the zone remember 1 day left, the value that the change after the morning is
    // measured against.
    Frame(0.1f);
    ASSERT_EQ(inView->CurrentStage(), GardenStage::Growing_2);

    NextDays(1);
    // The plot is stepped directly, so the zone in view still holds Growing_2 and has to find out
    // through its own Update.
    plot->UpdateStage(); // the morning's step
    ASSERT_EQ(plot->Stage(), GardenStage::Harvest);
    // A new zone starts at stage None, so its set-up runs a stage refresh on the plot that is
    // already ripe.
    ZoneGarden* later = Plot(plot);
    EXPECT_EQ(later->CurrentStage(), GardenStage::Harvest) << "the set-up keeps the ripe crop";
    // Several frames, so that a refresh which wrongly moved the crop past its 0-day stage would
    // show.
    for (int frame = 0; frame < 3; ++frame) {
        Frame(0.1f);
    }
    EXPECT_TRUE(plot->IsCrop());
    EXPECT_EQ(plot->Stage(), GardenStage::Harvest);
    EXPECT_EQ(inView->CurrentStage(), GardenStage::Harvest) << "the refresh on the changed days left keeps it";
    EXPECT_EQ(later->GetActionType(player), SystemText::ActionHarvest);
    EXPECT_EQ(inView->GetActionType(player), SystemText::ActionHarvest);
}

TEST_F(ZoneGardens, CaringShowsTheWetSoilAtOnceAndTheNextDaysStageHidesIt)
{
    auto plot = std::make_shared<GardenData>(1, 1, GardenType::Vegetable);
    ASSERT_TRUE(plot->Plant(2, 1));
    ZoneGarden* zone = Plot(plot);
    // Set-up has already started a load for the Seed stage, so the current number is accepted and
    // the model is built at once.
    ZoneGardenTestAccess::Arrive(*zone, Crop, ZoneGardenTestAccess::Load(*zone));
    ASSERT_NE(zone->Model(), nullptr);
    engine::GameObject* wet = zone->Model()->FindChild("wetSoil");
    ASSERT_NE(wet, nullptr);
    EXPECT_FALSE(wet->ActiveSelf());
    ASSERT_TRUE(zone->Care());
    EXPECT_TRUE(wet->ActiveSelf());
    // Seed lasts 3 days, so after one day the stage is the same, the model is not replaced and the
    // pointer to the wet soil stays valid.
    NextDays(1);
    Frame(0.1f);
    EXPECT_FALSE(wet->ActiveSelf()) << "the days left changed and the stage refresh ran";
    EXPECT_EQ(zone->CurrentStage(), GardenStage::Seed);
}

TEST_F(ZoneGardens, AModelForAStageSinceReplacedIsIgnored)
{
    auto plot = std::make_shared<GardenData>(1, 1, GardenType::Vegetable);
    ASSERT_TRUE(plot->Plant(2, 4));
    ZoneGarden* zone = Plot(plot);
    Frame(0.1f);
    // The number of the load for Growing_2, read before the crop ripens.
    const uint64_t early = ZoneGardenTestAccess::Load(*zone);
    // Stage 4 lasts exactly 5 days, so the next frame reaches Harvest and starts a new load, which
    // makes the earlier number stale.
    NextDays(5);
    Frame(0.1f);
    ASSERT_EQ(zone->CurrentStage(), GardenStage::Harvest);
    ZoneGardenTestAccess::Arrive(*zone, Crop, early);
    EXPECT_EQ(zone->Model(), nullptr) << "the growing stage's model came late";
    // Crop 2's model name is "veg", so no camera component is added although the built object is
    // called "crop_2d".
    ZoneGardenTestAccess::Arrive(*zone, Picture, ZoneGardenTestAccess::Load(*zone));
    ASSERT_NE(zone->Model(), nullptr);
    EXPECT_EQ(zone->Model()->GetComponent<LookAtCamera>(), nullptr) << "only \"_2d\" model names face the camera";
}

TEST_F(ZoneGardens, AFlowerGardenStartsAtItsLastStageAndATwoDimensionalModelFacesTheCamera)
{
    auto plot = std::make_shared<GardenData>(1, 1, GardenType::Garden);
    ZoneGarden* zone = Plot(plot);
    EXPECT_TRUE(zone->IsSowingStage());
    EXPECT_EQ(zone->getGardenStage(), GardenStage::Withered);
    // Crop 3 has a single row, for stage 6, which is the stage getGardenStage gives a flower
    // garden; the plot goes from empty to harvestable at once.
    ASSERT_TRUE(zone->Plant(3));
    EXPECT_EQ(zone->CurrentStage(), GardenStage::Withered);
    EXPECT_TRUE(zone->IsHarvestStage());

    auto hive = std::make_shared<GardenData>(1, 2, GardenType::TropicalBee);
    ASSERT_TRUE(hive->Plant(4, 5));
    Master::AddCropRecord(testing::ReadRow<MasterCrop>(
        {{"crop_id", "5"}, {"stage_id", "5"}, {"name", "flat"}, {"garden_type", "TropicalBee"}, {"next_stage_id", "0"},
         {"item_lottery_id", "0"}, {"fail_item_lottery_id", "0"}, {"days", "2"}, {"care", "1"}, {"fatigue", "1"},
         {"model_name", "hive_2d"}, {"date", "2024-01-01 00:00:00"}}));
    // Sown before the zone exists, so set-up reads the model name "hive_2d" from the crop row
    // added above.
    auto flat = std::make_shared<GardenData>(1, 3, GardenType::TropicalBee);
    ASSERT_TRUE(flat->Plant(5, 5));
    ZoneGarden* picture = Plot(flat);
    ZoneGardenTestAccess::Arrive(*picture, Picture, ZoneGardenTestAccess::Load(*picture));
    ASSERT_NE(picture->Model(), nullptr);
    EXPECT_NE(picture->Model()->GetComponent<LookAtCamera>(), nullptr);
    // The sound follows the plot type: TropicalBee has its own entry in the table, unlike the
    // fields, which share "se_pick".
    EXPECT_EQ(Plot(hive)->HarvestSEString(), "se_pickhoney");
}

TEST_F(ZoneGardens, TheFarmReadsItsBlockAndMakesAPlotZonePerSoilChild)
{
    // The returned plot is not needed; the call puts the player in area_farm1, whose gardens the
    // farm zones read.
    OwnVegetable();
    const auto farm = [](const char* name, std::initializer_list<const char*> soils) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag("Farm");
        for (const char* soil : soils) {
            engine::GameObject::Create(soil, object);
        }
        return dynamic_cast<ZoneFarm*>(ZoneKinds::Attach(*object, Tag::Farm));
    };
    // Soils 1 to 3 have plots in block 1, while 9 is a child without one and must stay bare.
    ZoneFarm* vegetables = farm("Farm_1", {"1", "2", "3", "9"});
    ZoneFarm* plain = farm("Farm", {});
    ZoneFarm* wrong = farm("Farm_x", {});
    // The farm zones set themselves up when the frame runs, so block numbers and plot zones are
    // checked after it.
    Frame(0.1f);
    EXPECT_EQ(vegetables->BlockNo(), 1);
    EXPECT_EQ(plain->BlockNo(), 0) << "no \"_\" and no number";
    EXPECT_EQ(wrong->BlockNo(), 0);
    int plots = 0;
    for (engine::GameObject* soil : vegetables->GetGameObject().Children()) {
        if (auto* zone = soil->GetComponent<ZoneGarden>()) {
            ++plots;
            EXPECT_EQ(zone->BlockNo(), 1);
            // Compares the zone's parsed number with its own child's name, so a plot attached to
            // the wrong soil would not pass unnoticed through the count alone.
            EXPECT_EQ(zone->SoilNo(), std::stoi(soil->Name()));
            EXPECT_EQ(zone->Type(), GardenType::Vegetable);
        }
    }
    EXPECT_EQ(plots, 3) << "soil 9 has no plot of the block";
}

} // namespace
} // namespace kingdom
