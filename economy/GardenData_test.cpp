// Tests of the garden plots (sowing rules, growth, tending, harvests), the farms' workers, flower areas and name plates, and the automatic sowing of the tropical and atrium plots.
#include "economy/GardenData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "core/resources/ResourceLoad.h"
#include "economy/FarmData.h"
#include "economy/GardenTypeExt.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "master/MasterItemLottery.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "world/areas/AreaData.h"
#include "world/areas/LinkAreaData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::garden_data_test {
namespace {

// Crop 1 (Wheat): stage 1 for 2 days (care 2) → stage 5 (lotteries 11 / 12) → gone.
// Crop 2 (Vegetable) and crop 3 (Garden) stage 1 only; crops 4, 6 (TropicalBee) and 5
// (TropicalFruit) ripe only.
class GardenTest : public testing::WorldFixture {
protected:
    // The crop and lottery tables are filled afresh for each test, after Initialize. Day 0 at the
    // end lies before the wheat ban, so tests may sow wheat at once.
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // After the kind come the next stage, days, needed care, good lottery and poor lottery:
        // wheat stage 1 goes on to stage 5 after 2 days.
        AddCrop(1, 1, "Wheat", 5, 2, 2, 11, 12);
        AddCrop(1, 5, "Wheat", 0, 1, 2, 11, 12);
        AddCrop(2, 1, "Vegetable", 0, 3, 0, 21, 22);
        AddCrop(3, 1, "Garden", 0, 3, 0, 0, 0);
        AddCrop(4, 5, "TropicalBee", 0, 2, 0, 0, 0);
        AddCrop(5, 5, "TropicalFruit", 0, 2, 0, 0, 0);
        AddCrop(6, 5, "TropicalBee", 0, 2, 0, 0, 0);
        AddLottery(1, 11, 100, 501, 4);
        AddLottery(2, 12, 100, 502, 1);
        // Lottery 12 has two rows of equal weight, so a poor harvest gives either one 502 or six
        // 501. The count of 6 keeps it apart from the good lottery's four 501.
        AddLottery(3, 12, 100, 501, 6);
        SetDay(1, 0);
    }

    void TearDown() override
    {
        // The tables are shared by the whole program, so they are reset here to keep these rows
        // out of the tests that follow.
        Master::Initialize();
        WorldFixture::TearDown();
    }

    static void AddCrop(uint32_t crop, uint32_t stage, const char* kind, uint32_t next, int days, int care,
                        uint32_t good, uint32_t poor)
    {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>({{"crop_id", std::to_string(crop)},
                                                            {"stage_id", std::to_string(stage)},
                                                            {"name", std::string(kind) + " crop"},
                                                            {"garden_type", kind},
                                                            {"next_stage_id", std::to_string(next)},
                                                            {"item_lottery_id", std::to_string(good)},
                                                            {"fail_item_lottery_id", std::to_string(poor)},
                                                            {"days", std::to_string(days)},
                                                            {"care", std::to_string(care)},
                                                            {"fatigue", "3"},
                                                            {"model_name", "crop"},
                                                            {"date", "2024-01-01 00:00:00"}}));
    }

    static void AddLottery(uint32_t id, uint32_t lottery, int weight, uint32_t item, int num)
    {
        // The weight goes into the column called wait, which is also the weight column of the fish
        // and sowing tables.
        Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
            {{"id", std::to_string(id)}, {"lottery_id", std::to_string(lottery)}, {"wait", std::to_string(weight)},
             {"country_level", "0"}, {"finished_quest_id", "0"}, {"season", ""}, {"item_id", std::to_string(item)},
             {"num", std::to_string(num)}, {"beg_date", "NULL"}, {"end_date", "NULL"}, {"date", "2024-01-01 00:00:00"}}));
    }

    void SetDay(int32_t year, int32_t day0)
    {
        Info().Today()->Set(GameDate(year, day0, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    // This moves the shared clock date in place; plots keep their own copies, so their progress
    // grows by one day.
    void NextDay() { Info().Today()->Set(Info().Today()->AddDay(1), 0); }
};

TEST_F(GardenTest, WheatIsSownOnlyOutsideDaysTwoToTwentyTwo)
{
    struct Case {
        int day;
        GardenType seed;
        GardenType plot;
        bool allowed;
    };
    // Days 2 and 22 are the first and last day of the ban, days 1 and 23 its neighbours on either
    // side. The remaining rows show that vegetables ignore the ban, that house plots count as
    // their field kind, and that two tropical kinds do not mix.
    const Case cases[] = {
        {2, GardenType::Wheat, GardenType::Wheat, false},          {12, GardenType::Wheat, GardenType::Vegetable, false},
        {22, GardenType::HouseWheat, GardenType::HouseWheat, false}, {1, GardenType::Wheat, GardenType::Wheat, true},
        {23, GardenType::Wheat, GardenType::HouseVegetable, true},   {1, GardenType::Wheat, GardenType::HouseWheat, true},
        {12, GardenType::Vegetable, GardenType::Wheat, true},        {12, GardenType::Vegetable, GardenType::HouseWheat, true},
        {12, GardenType::Garden, GardenType::Vegetable, false},      {12, GardenType::Garden, GardenType::Garden, true},
        {12, GardenType::TropicalBee, GardenType::TropicalFruit, false},
    };
    for (const Case& c : cases) {
        SetDay(1, c.day);
        EXPECT_EQ(GardenData::IsPlantType(c.seed, c.plot), c.allowed)
            << "day " << c.day << " seed " << static_cast<int>(c.seed) << " plot " << static_cast<int>(c.plot);
    }
}

TEST_F(GardenTest, ACropGrowsThroughItsStagesAndTheRowDecidesWhatIsSown)
{
    GardenData plot(1, 1, GardenType::Vegetable);
    EXPECT_FALSE(plot.Plant(3, 1)) << "a flower does not grow on a field";
    EXPECT_FALSE(plot.Plant(1, 3)) << "no row for that stage";
    // Wheat goes on a vegetable plot here, which the exchange between the two field kinds allows
    // on day 0.
    ASSERT_TRUE(plot.Plant(1, 1));
    EXPECT_FALSE(plot.Plant(2, 1)) << "the plot holds a crop";
    EXPECT_EQ(plot.RemainDays(), 2);
    // On the sowing day progress is 0, so the step does nothing.
    plot.UpdateStage();
    EXPECT_EQ(plot.Stage(), GardenStage::Seed);
    NextDay();
    // One day has passed: 2 - 1 = 1 day remains and the seed stage stays.
    plot.UpdateStage();
    EXPECT_EQ(plot.RemainDays(), 1);
    NextDay();
    EXPECT_EQ(plot.RemainDays(), 0);
    // Two days have passed and nothing remains, so the row's next stage 5 takes over with today as
    // its first day.
    plot.UpdateStage();
    EXPECT_EQ(plot.Stage(), GardenStage::Harvest);
    EXPECT_EQ(plot.progressDays(), 0) << "the new stage begins today";
    // The ripe row lasts 1 day; two days later 1 - 2 = -1, which RemainDays reports as 0.
    NextDay();
    NextDay();
    EXPECT_EQ(plot.RemainDays(), 0) << "never below 0";
    plot.UpdateStage();
    EXPECT_FALSE(plot.IsCrop()) << "a stage of 0 days moves on, and stage 0 empties the plot";

    // A crop whose rows are gone empties at its next step, even on the day its stage began.
    ASSERT_TRUE(plot.Plant(2, 1));
    // This second plot is stepped a day after its sowing, while the first one is set again and
    // stepped on the same day, so both ages are covered.
    GardenData older(1, 2, GardenType::Vegetable);
    ASSERT_TRUE(older.Plant(2, 1));
    NextDay();
    // Planting asked Master directly and neither plot has cached the row of crop 2, so the lookup
    // after this finds nothing.
    Master::Initialize();
    older.UpdateStage();
    EXPECT_FALSE(older.IsCrop());
    // The stage begins today, yet the plot still empties: the once-a-day rule applies only when a
    // row exists.
    plot.setCrop(2, 1);
    plot.UpdateStage();
    EXPECT_FALSE(plot.IsCrop());
}

// Crop 8 (stage 1 of 2 days, then a ripe stage of 0 days) sown on day 0 and stepped once or three
// times a day: the stage of each day does not depend on the number of steps, so the ripe stage
// lasts its whole day and the plot empties at the next day's step.
TEST_F(GardenTest, AStageMovesOnAtMostOnceADayHoweverOftenItIsStepped)
{
    AddCrop(8, 1, "Wheat", 5, 2, 1, 11, 12);
    AddCrop(8, 5, "Wheat", 0, 0, 1, 11, 12);
    // One entry per day. Day 1 leaves 2 - 1 = 1 day of seed, day 2 leaves 0 and brings the ripe
    // stage, and on day 3 the ripe stage is a day old and has no successor. Day 4 shows that an
    // empty plot stays empty.
    const GardenStage expected[] = {GardenStage::Seed, GardenStage::Seed, GardenStage::Harvest, GardenStage::None,
                                    GardenStage::None};
    for (int calls : {1, 3}) {
        SCOPED_TRACE(calls);
        // Wheat may be sown again from day 23. Setting the day inside the loop gives both runs the
        // same start.
        SetDay(1, 23);
        GardenData plot(1, 1, GardenType::Wheat);
        ASSERT_TRUE(plot.Plant(8, 1));
        for (int day = 0; day < 5; ++day) {
            // Day 0 is the sowing day itself, so the clock does not move before its steps.
            if (day > 0) {
                NextDay();
            }
            // The stage is checked after each step, so a second advance on the same day would show
            // at the step that made it.
            for (int i = 0; i < calls; ++i) {
                plot.UpdateStage();
                EXPECT_EQ(plot.Stage(), expected[day]) << "day " << day << " step " << i + 1;
            }
        }
    }

    // A plot that became ripe this morning stays ripe and harvestable through the day.
    GardenData ripe(1, 1, GardenType::Wheat);
    // setCrop puts the crop straight into its ripe stage without the sowing rules and dates it
    // today.
    ripe.setCrop(8, 5);
    for (int i = 0; i < 3; ++i) {
        ripe.UpdateStage();
    }
    EXPECT_EQ(ripe.Stage(), GardenStage::Harvest);
    EXPECT_TRUE(ripe.IsCrop());
    NextDay();
    ripe.UpdateStage();
    EXPECT_FALSE(ripe.IsCrop()) << "the next day's step moves the stage of 0 days on";
}

TEST_F(GardenTest, TendedDaysCountForTheCropSownNext)
{
    // From day 23, three tended days lead to day 26, when wheat may still be sown.
    SetDay(1, 23);
    GardenData plot(1, 1, GardenType::Wheat);
    for (int i = 0; i < 3; ++i) {
        // The plot is empty here: Care does not ask for a crop, and the points wait for the one
        // sown later.
        EXPECT_TRUE(plot.Care());
        EXPECT_FALSE(plot.Care()) << "once a day";
        NextDay();
    }
    ASSERT_TRUE(plot.Plant(1, 1));
    // Sowing keeps the 3 points, already more than the 2 the wheat row asks for, so this crop
    // would earn the harvest bonus from the start.
    EXPECT_EQ(plot.CarePoint(), 3);
    EXPECT_EQ(plot.care(), 2);
    plot.Reset();
    EXPECT_EQ(plot.CarePoint(), 0);
}

TEST_F(GardenTest, HarvestsDrawTheirLotteryByLuck)
{
    auto farmer = testing::AddKingdomCitizen("Fern", 20, ProfileData::SexCode::Female);
    // The ripe crop needs 2 tended days: good lottery 11 gives item 501 x4 with 40 % (no bonus)
    // chance when tended enough, 5 % when not; else poor lottery 12 (502 x1 or 501 x6).
    for (const auto& [days, rate] : {std::pair{2, 0.40}, std::pair{1, 0.05}}) {
        int good = 0;
        constexpr int harvests = 400;
        for (int i = 0; i < harvests; ++i) {
            GardenData plot(1, 1, GardenType::Wheat);
            // setCrop skips the season rule, so the date does not matter. UpdateStage is not
            // called either, so the crop stays ripe while the days pass.
            plot.setCrop(1, 5);
            for (int d = 0; d < days; ++d) {
                plot.Care();
                // The day has to move on after each tending, or the second Care would be refused
                // and the plot would keep 1 point.
                NextDay();
            }
            const ItemData item = plot.Harvest(farmer.get());
            // Lotteries 11 and 12 both have rows, so a harvest by either way must give an item.
            ASSERT_NE(item.Id(), 0u);
            EXPECT_FALSE(plot.IsCrop());
            // Item 501 alone does not prove the good lottery, since the poor one can give it too;
            // the count of 4 does.
            good += item.Id() == 501 && item.Count() == 4 ? 1 : 0;
        }
        // The accepted bands are 0.34 to 0.46 and up to 0.11. They do not overlap, so a lost care
        // bonus would be noticed.
        EXPECT_NEAR(static_cast<double>(good) / harvests, rate, 0.06) << days << " tended days";
    }

    // A crop whose lottery id is 0 empties and gives nothing; a lottery without rows keeps it.
    GardenData flower(1, 1, GardenType::Garden);
    // Crop 3 has 0 for both lotteries, so luck makes no difference to this outcome.
    flower.setCrop(3, 1);
    EXPECT_EQ(flower.Harvest(farmer.get()).Id(), 0u);
    EXPECT_FALSE(flower.IsCrop());
    GardenData carrot(1, 1, GardenType::Vegetable);
    // Crop 2 names lotteries 21 and 22, for which no rows were added; the draw returns null and
    // the harvest stops before Reset.
    carrot.setCrop(2, 1);
    EXPECT_EQ(carrot.Harvest(farmer.get()).Id(), 0u);
    EXPECT_TRUE(carrot.IsCrop()) << "lotteries 21 and 22 draw nothing";
    GardenData empty(1, 2, GardenType::Wheat);
    EXPECT_EQ(empty.Harvest(farmer.get()).Id(), 0u);
}

TEST_F(GardenTest, AForcedHarvestIsRipeAndWellTendedAndTheEstimateKeepsTheLargestCount)
{
    GardenData plot(1, 1, GardenType::Wheat);
    plot.setCrop(1, 1);
    plot.ForceHarvest();
    EXPECT_EQ(plot.Stage(), GardenStage::Harvest);
    // The points are set to the 2 that the ripe row needs, just enough for the bonus in Harvest.
    EXPECT_EQ(plot.CarePoint(), 2);
    EXPECT_TRUE(plot.IsExistHarvestItem());
    const auto expected = plot.GetExpectedHarvest();
    ASSERT_EQ(expected.size(), 2u);
    // Item 501 comes up with 4 in lottery 11 and 6 in lottery 12. The estimate keeps the larger
    // number and does not add them.
    EXPECT_EQ(expected.at(501), 6);
    EXPECT_EQ(expected.at(502), 1);
    // An empty plot has crop id 0, finds no ripe row and so expects nothing.
    EXPECT_TRUE(GardenData(1, 1, GardenType::Wheat).GetExpectedHarvest().empty());
}

TEST_F(GardenTest, PlotKindsMapToTheirTags)
{
    EXPECT_EQ(GardenTypeExt::GetTag(GardenType::None), WorldData::Tag::Untagged);
    EXPECT_EQ(GardenTypeExt::GetTag(GardenType::HouseWheat), WorldData::Tag::HouseWheat);
    EXPECT_EQ(GardenTypeExt::TagToGardenType(WorldData::Tag::AtriumFlower2), GardenType::AtriumFlower2);
    EXPECT_EQ(GardenTypeExt::TagToGardenType(WorldData::Tag::Untagged), GardenType::None);
    EXPECT_EQ(GardenTypeExt::Kind(GardenType::HouseVegetable), GardenType::Vegetable);
    EXPECT_EQ(GardenTypeExt::Kind(GardenType::Garden), GardenType::Garden);
}

// ---- Farms ----

TEST_F(GardenTest, PlatesNumberTheFarmsOfAnAreaByIdAndNameTheirOwners)
{
    FarmData farms;
    const std::vector<FarmData::FarmPlate> plates = farms.GetFarmPlates(AreaName::area_farm1);
    // The size is asserted first because the next checks index into the list.
    ASSERT_EQ(plates.size(), 9u) << "farms 11 to 19";
    EXPECT_EQ(plates[0].Farm()->Id(), 11u);
    EXPECT_EQ(plates[1].Farm()->Id(), 12u);
    // Blocks 3 and 4 both lead to farm 12. The plate's own BlockId is 2, the farm's place in the
    // area, and that number appears in the address.
    const std::optional<FarmData::FarmPlate> byBlock = farms.GetFarmPlateFromBlockId(AreaName::area_farm1, 4);
    ASSERT_TRUE(byBlock);
    EXPECT_EQ(byBlock->Farm()->Id(), 12u);
    EXPECT_EQ(byBlock->BlockId(), 2);
    EXPECT_EQ(farms.GetFarmPlateFromBlockId(AreaName::area_farm1, 3)->Farm()->Id(), 12u);
    EXPECT_EQ(farms.GetFarmPlateFromBlockId(AreaName::area_farm1, 1)->Farm()->Id(), 11u);
    const std::optional<std::string> name = AreaData::GetAreaName(AreaName::area_farm1);
    ASSERT_TRUE(name);
    EXPECT_EQ(byBlock->Address(), std::optional<std::string>(*name + "－2"));
    EXPECT_FALSE(byBlock->OwnerName()) << "a free farm names nobody";
    EXPECT_FALSE(byBlock->OwnerHome());

    auto man = testing::AddKingdomCitizen("Owen", 20, ProfileData::SexCode::Male);
    // The first free farm by id is handed out, so the household gets farm 11. The second call
    // fails because the family already has one.
    ASSERT_TRUE(farms.HaveOwn(man.get(), false));
    EXPECT_FALSE(farms.HaveOwn(man.get(), false)) << "one farm per household";
    const auto owned = farms.GetFarmPlateFromFamilyId(AreaName::area_farm1, man->FamilyId());
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->Farm()->Id(), 11u);
    EXPECT_EQ(owned->OwnerName(), std::optional<std::string>("The Owens family"));
    EXPECT_EQ(farms.Find(man.get(), GardenType::Wheat), AreaName::area_farm1);
    // Farm 11 covers block 2 but not block 4, which belongs to farm 12; the other area is refused
    // as well.
    EXPECT_TRUE(farms.IsMine(AreaName::area_farm1, man.get(), GardenType::Wheat, 2, 3));
    EXPECT_FALSE(farms.IsMine(AreaName::area_farm1, man.get(), GardenType::Wheat, 4, 3));
    EXPECT_FALSE(farms.IsMine(AreaName::area_farm2, man.get(), GardenType::Wheat, 3));
    EXPECT_FALSE(FarmData::testFreeFamily(man->FamilyId()));
    EXPECT_TRUE(FarmData::testFreeFamily(man->FamilyId() + 100));
}

TEST_F(GardenTest, FlowerAreasFollowTheHomesFirstPublicNeighbour)
{
    // The runtime is declared first, so it outlives the other locals of the test and is there when
    // the game object is created.
    engine::Runtime runtime;
    engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    LinkAreaData::Reset();
    auto man = testing::AddKingdomCitizen("Ivy", 20, ProfileData::SexCode::Female);
    const auto family = WorldData::FindFamily(man->FamilyId());
    ASSERT_TRUE(family);
    // The citizen has a family but no home yet, so there is no entrance to follow.
    EXPECT_EQ(FarmData::GetFlowerArea(man.get()), AreaName::unknown) << "no home";
    ASSERT_TRUE(family->ChangeHome(AreaName::area_castletown_1_1_1F));
    EXPECT_EQ(FarmData::GetFlowerArea(man.get()), AreaName::area_castlestreet) << "through the entrance";
    ASSERT_TRUE(family->ChangeHome(AreaName::area_fountain_1_1_1));
    EXPECT_EQ(FarmData::GetFlowerArea(man.get()), AreaName::unknown) << "the first entrance leads to no public space";
    ASSERT_TRUE(family->ChangeHome(AreaName::area_kinghome));
    EXPECT_EQ(FarmData::GetFlowerArea(man.get()), AreaName::area_kinghome) << "a special flower area is its own";
}

TEST_F(GardenTest, OnlyRoyalsWorkTropicalPlotsAndPlotsAreFoundByStage)
{
    FarmData farms;
    auto man = testing::AddKingdomCitizen("Pip", 20, ProfileData::SexCode::Male);
    // No value at all means he may not work this kind. That differs from the empty list further
    // down, where he may work the plots but none is at the wanted stage.
    EXPECT_FALSE(farms.Find(man.get(), GardenType::TropicalBee, GardenStage::None));
    ASSERT_TRUE(farms.HaveOwn(man.get(), false));
    const auto empty = farms.Find(man.get(), GardenType::Vegetable, GardenStage::None);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 4u);
    // Sowing through the returned pointer changes the farm's own plot, so the next search finds 3
    // empty plots in place of 4.
    ASSERT_TRUE(empty->front()->Plant(2, 1));
    EXPECT_EQ(farms.Find(man.get(), GardenType::Vegetable, GardenStage::None)->size(), 3u);
    EXPECT_TRUE(farms.Find(man.get(), GardenType::Vegetable, GardenStage::Harvest)->empty());
    // With kind None the stage is not filtered: the result has 8 plots, although one alone has
    // reached the seed stage.
    EXPECT_EQ(farms.Find(man.get(), GardenType::None, GardenStage::Seed)->size(), 8u) << "all kinds, no filter";
}

// ---- Automatic sowing ----

class AutoFarmTest : public GardenTest {
protected:
    // These tests need their own sowing table, so the text resources are redirected to a temporary
    // folder holding a copy of the farm table and whatever WriteTable adds.
    void SetUp() override
    {
        GardenTest::SetUp();
        // The process id in the name keeps test runs going on at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("autofarm_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Text");
        // The copy has to come before SetRoot, because its source path is taken from the root
        // still in force.
        std::filesystem::copy_file(std::filesystem::path(engine::Resources::Root()) / "Text" / "FarmData.txt",
                                   root / "Text" / "FarmData.txt", std::filesystem::copy_options::overwrite_existing);
        engine::Resources::SetRoot(root.string());
        // Texts loaded from the former root are dropped, so the next read goes to the temporary
        // folder.
        ResourceLoad::Unload();
        // A seed's effect value is the crop it grows: 304 gives crop 4, 305 crop 6 and 307 crop 5.
        // Seed 306 points to crop 99, for which there is no row.
        testing::AddBagItemRow(304, {{"type", "Seed"}, {"effect_value", "4"}});
        testing::AddBagItemRow(305, {{"type", "Seed"}, {"effect_value", "6"}});
        testing::AddBagItemRow(307, {{"type", "Seed"}, {"effect_value", "5"}});
        testing::AddBagItemRow(306, {{"type", "Seed"}, {"effect_value", "99"}});
    }

    void TearDown() override
    {
        engine::Resources::SetRoot("");
        ResourceLoad::Unload();
        std::error_code ignored;
        // With an error code the removal does not throw, so a leftover folder cannot fail the test
        // or skip the base cleanup.
        std::filesystem::remove_all(root, ignored);
        GardenTest::TearDown();
    }

    // The stream is a temporary that closes at the end of the statement, so the table is complete
    // before a farm reads it. Call this before the first sowing.
    void WriteTable(const std::string& json) { std::ofstream(root / "Text" / "AutoFarm.txt") << json; }

    static std::vector<uint32_t> Crops(const FarmData& farms, GardenType type)
    {
        std::vector<uint32_t> out;
        for (const auto& farm : farms.AllFarms()) {
            // A farm without plots of this kind returns null and is skipped. Empty plots are kept
            // as 0, so the result also shows how many plots there are.
            if (const auto* list = farm->List(type)) {
                for (const auto& plot : *list) {
                    out.push_back(plot->CropId());
                }
            }
        }
        return out;
    }

    std::filesystem::path root;
};

TEST_F(AutoFarmTest, RowsApplyBySeasonOrByTheirDays)
{
    FarmData::AutoFarmInfo summer;
    summer.zone = "TropicalBee";
    summer.season = GameDate::Season::Summer;
    FarmData::AutoFarmInfo days;
    days.zone = "TropicalBee";
    days.beg = 2;
    days.end = 4;
    FarmData::AutoFarmInfo noZone = days;
    // This copy differs from the row above only in its missing zone, which must keep it from
    // applying to a plot kind.
    noZone.zone.reset();
    for (int d = 0; d < 30; ++d) {
        SetDay(1, d);
        // Both ends count: summer covers days 8 and 16, and the row given by days covers 2 and 4.
        EXPECT_EQ(summer.IsEnable(GardenType::TropicalBee), d >= 8 && d <= 16) << d;
        EXPECT_EQ(days.IsEnable(GardenType::TropicalBee), d >= 2 && d <= 4) << d;
        EXPECT_FALSE(days.IsEnable(GardenType::TropicalFruit));
        EXPECT_FALSE(noZone.IsEnable(GardenType::TropicalBee));
    }
}

TEST_F(AutoFarmTest, EmptyPlotsAreSownRipeByWeightAndPlantedOnesAreLeft)
{
    // Weights 1 and 3: draws 0 and 1 take the first row, 2 and 3 the second.
    WriteTable(R"({"a": {"seed": "304", "zone": "TropicalBee", "wait": "1", "beg": "1", "end": "30"},
                   "b": {"seed": "305", "zone": "TropicalBee", "wait": "3", "beg": "1", "end": "30"},
                   "c": {"seed": "306", "zone": "TropicalFruit", "wait": "1", "beg": "1", "end": "30"},
                   "e": {"seed": "307", "zone": "TropicalFruit", "wait": "1", "beg": "2", "end": "30"},
                   "d": {"seed": "305", "zone": "TropicalFlower", "wait": "1", "beg": "3", "end": "3"}})");
    // The clock still stands on day 0. The table counts its days from 1, so beg 1 applies today,
    // row e starts on day 1 and row d covers day 2 alone.
    FarmData farms;
    farms.SetIsChanged(false);
    // One bee plot already holds a crop at a young stage.
    const FarmData::GardenList* bees = nullptr;
    for (const auto& farm : farms.AllFarms()) {
        if (farm->List(GardenType::TropicalBee)) {
            bees = farm->List(GardenType::TropicalBee);
        }
    }
    ASSERT_TRUE(bees);
    // Crop 7 has no row, but crop, stage and date are set, which is enough for the plot to count
    // as planted.
    bees->back()->setCrop(7, 2);
    // A fixed seed makes the weighted draws the same in each run.
    engine::Random::InitState(Seed);
    farms.UpdateAutoSeed();
    const std::vector<uint32_t> beeCrops = Crops(farms, GardenType::TropicalBee);
    ASSERT_EQ(beeCrops.size(), 2u);
    EXPECT_TRUE(beeCrops[0] == 4 || beeCrops[0] == 6);
    EXPECT_EQ(beeCrops[1], 7u) << "a planted plot is untouched";
    // Sown plots start at the ripe stage, which is why the bee crops have a row for stage 5 alone.
    EXPECT_EQ(bees->front()->Stage(), GardenStage::Harvest);
    EXPECT_EQ(Crops(farms, GardenType::TropicalFruit), (std::vector<uint32_t>{0, 0, 0}))
        << "crop 99 has no row and row e applies from day 1 on";
    EXPECT_EQ(Crops(farms, GardenType::TropicalFlower), (std::vector<uint32_t>{0, 0})) << "no row applies on day 0";
    EXPECT_TRUE(farms.IsChanged());

    // r is drawn from 0..3 and the first row takes 0 and 1: about half the draws.
    int first = 0;
    for (int i = 0; i < 200; ++i) {
        // Only empty plots are sown, so the plot has to be cleared before each new draw.
        bees->front()->Reset();
        farms.UpdateAutoSeed();
        first += bees->front()->CropId() == 4 ? 1 : 0;
    }
    // Between 80 and 120 of the 200 draws must give crop 4.
    EXPECT_NEAR(first / 200.0, 0.5, 0.1);
}

} // namespace
} // namespace kingdom::garden_data_test

namespace kingdom::garden_data_test {
namespace {

// Thirty days of the day pipeline's farm and quest steps on a small kingdom: plots stepped and
// sown by themselves, the player's wheat sown, grown and harvested, quests counted down, dropped
// and handed out again.
TEST_F(GardenTest, ThirtyDaysOfFarmsAndQuests)
{
    // Seed 304 lets the table sow bee plots; 501 and 502 are the items that the wheat harvest can
    // give.
    testing::AddBagItemRow(304, {{"type", "Seed"}, {"effect_value", "4"}});
    testing::AddBagItemRow(501, {{"type", "Food"}});
    testing::AddBagItemRow(502, {{"type", "Food"}});
    Master::AddQuestRecord(testing::ReadRow<MasterQuest>(
        {{"quest_id", "900"}, {"owner", "Unknown"}, {"title", "Daily"}, {"message", "m"}, {"limit_days", "3"},
         {"reward_type1", "Gold"}, {"reward_count1", "10"}}));
    auto player = testing::AddKingdomCitizen("Alan", 20, ProfileData::SexCode::Male);
    Info().SetPlayerId(player->ManId());
    FarmData farms;
    ASSERT_TRUE(farms.HaveOwn(player.get(), false));
    // The loop advances the clock first, so its first day is day 24, when wheat may be sown.
    SetDay(1, 23);

    int harvested = 0;
    int dropped = 0;
    int taken = 0;
    std::vector<AreaName> areas;
    for (const auto& farm : farms.AllFarms()) {
        // Several farms share an area and Find(area) is asked per area, so each area is listed
        // once.
        if (std::find(areas.begin(), areas.end(), farm->Area()) == areas.end()) {
            areas.push_back(farm->Area());
        }
    }
    for (int day = 0; day < 30; ++day) {
        NextDay();
        for (AreaName area : areas) {
            // A missing list becomes an empty one. value_or returns by value, so the list lives as
            // long as the loop.
            for (const auto& plot : farms.Find(area).value_or(FarmData::GardenList{})) {
                plot->UpdateStage();
            }
        }
        // Sowing follows the stage step, so a plot that emptied this morning is sown again on the
        // same day.
        farms.UpdateAutoSeed();
        if (!player->UpdateLeftDayQuest().empty() && player->CancelDailyQuest()) {
            ++dropped;
        }
        taken += QuestData::StartNewSystemQuest(player.get());
        // Harvest runs before sowing, so a plot cleared here is found empty below and gets new
        // wheat the same day.
        for (const auto& plot : farms.Find(player.get(), GardenType::Wheat, GardenStage::Harvest).value_or(FarmData::GardenList{})) {
            harvested += plot->Harvest(player.get()).Id() != 0 ? 1 : 0;
        }
        for (const auto& plot : farms.Find(player.get(), GardenType::Wheat, GardenStage::None).value_or(FarmData::GardenList{})) {
            // Tending also goes on while wheat is out of season: Plant refuses, but the points
            // keep rising for the next crop.
            plot->Care();
            plot->Plant(1, 1);
        }
    }
    EXPECT_GT(harvested, 0);
    EXPECT_GE(dropped, 9) << "a three-day quest runs out every third day";
    // The first quest is handed out without a drop before it, hence the one extra.
    EXPECT_EQ(taken, dropped + 1) << "each drop lets the next day's offer hand it out again";
    // The shipped seed table sows the bee plots with seed 304; the other seeds have no item
    // rows here, so their plots stay empty.
    for (const auto& farm : farms.AllFarms()) {
        if (const auto* bees = farm->List(GardenType::TropicalBee)) {
            for (const auto& plot : *bees) {
                // Crop 4 lasts 2 days and has no next stage, but the sowing after the step refills
                // the plot, so none is empty when the month ends.
                EXPECT_EQ(plot->CropId(), 4u);
            }
        }
        if (const auto* atrium = farm->List(GardenType::AtriumFlower1)) {
            for (const auto& plot : *atrium) {
                EXPECT_EQ(plot->CropId(), 0u);
            }
        }
    }
}

} // namespace
} // namespace kingdom::garden_data_test
