// Tests of the farm registry: its layout from the shipped farm table, the area lookup, the farm record round trip and the merge after loading; and of the plots' tending.
#include "economy/FarmData.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "economy/GardenData.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::farm_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

class FarmTest : public testing::WorldFixture {
protected:
    // Looks a farm up by its id, because its position depends on the ordering by area. An unknown
    // id gives nullptr.
    static const FarmData::FarmInfo* Farm(const FarmData& farms, uint32_t id)
    {
        for (const auto& farm : farms.AllFarms()) {
            if (farm->Id() == id) {
                return farm.get();
            }
        }
        return nullptr;
    }

    // "block:soil" of each plot of a kind.
    static std::vector<std::pair<int, int>> Soils(const FarmData::FarmInfo& farm, GardenType type)
    {
        // A kind the farm lacks yields an empty vector. Each plot is also checked to be of the
        // kind of the list that holds it.
        std::vector<std::pair<int, int>> out;
        if (const FarmData::GardenList* list = farm.List(type)) {
            for (const auto& plot : *list) {
                EXPECT_EQ(plot->Type(), type);
                out.emplace_back(plot->BlockNo(), plot->SoilNo());
            }
        }
        return out;
    }

    // Plots stamp the current date when sown or tended, so tests that look at those dates fix the
    // day first.
    void SetDay(int32_t year, int32_t day0)
    {
        Info().Today()->Set(GameDate(year, day0, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
};

TEST_F(FarmTest, TheLayoutGivesBlocksByAreaAndFarmId)
{
    FarmData farms;
    // A newly built registry starts out as changed, unlike a loaded one.
    EXPECT_TRUE(farms.IsChanged());
    ASSERT_EQ(farms.AllFarms().size(), 19u);
    // Ordered by area name, then id: area_castlegarden, area_farm1 ..., area_fountainpark, ...
    EXPECT_EQ(farms.AllFarms().front()->Area(), AreaName::area_castlegarden);

    // The wheat and vegetable farms of one area take blocks 1-2, 3-4, 5-6 in id order.
    const FarmData::FarmInfo* f11 = Farm(farms, 11);
    const FarmData::FarmInfo* f12 = Farm(farms, 12);
    const FarmData::FarmInfo* f13 = Farm(farms, 13);
    const FarmData::FarmInfo* f21 = Farm(farms, 21);
    ASSERT_TRUE(f11 && f12 && f13 && f21);
    // Vegetables take the odd block of a farm's pair and wheat the even one: farm 11 has blocks 1
    // and 2, farm 12 has 3 and 4.
    EXPECT_EQ(Soils(*f11, GardenType::Vegetable), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(Soils(*f11, GardenType::Wheat).front(), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(Soils(*f12, GardenType::Vegetable).front(), (std::pair<int, int>{3, 1}));
    // A single farm has two plots of a kind where an ordinary one has four, yet it still uses up a
    // full pair of blocks, here 5 and 6.
    EXPECT_EQ(Soils(*f13, GardenType::Wheat), (std::vector<std::pair<int, int>>{{6, 1}, {6, 2}}));
    EXPECT_TRUE(f13->IsSingle());
    EXPECT_FALSE(f11->IsSingle());
    EXPECT_EQ(Soils(*f21, GardenType::Vegetable).front(), (std::pair<int, int>{1, 1})) << "a new area starts at block 1";
    EXPECT_TRUE(f11->IsFree());

    // A flower garden with house plots; one without "Wheat" has none.
    const FarmData::FarmInfo* garden = Farm(farms, 51);
    ASSERT_TRUE(garden);
    EXPECT_EQ(Soils(*garden, GardenType::Garden).size(), 6u);
    EXPECT_EQ(Soils(*garden, GardenType::HouseVegetable), (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));
    EXPECT_EQ(Soils(*garden, GardenType::HouseWheat), (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}}));
    EXPECT_FALSE(garden->IsFree()) << "only wheat and vegetable farms are handed out";
    // A kind the farm lacks is a null list, not an empty one; HasHousePlots relies on that
    // difference.
    EXPECT_EQ(Farm(farms, 52)->List(GardenType::HouseWheat), nullptr);

    // Tropical soils 1.., 5.., 9..; atrium soils 1.., 7...
    const FarmData::FarmInfo* tropical = Farm(farms, 61);
    // The three kinds share block 1, so their separate soil ranges keep block and soil together
    // unique on the farm.
    EXPECT_EQ(Soils(*tropical, GardenType::TropicalBee), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
    EXPECT_EQ(Soils(*tropical, GardenType::TropicalFruit), (std::vector<std::pair<int, int>>{{1, 5}, {1, 6}, {1, 7}}));
    EXPECT_EQ(Soils(*tropical, GardenType::TropicalFlower), (std::vector<std::pair<int, int>>{{1, 9}, {1, 10}}));
    EXPECT_EQ(Soils(*Farm(farms, 71), GardenType::AtriumFlower2).front(), (std::pair<int, int>{1, 7}));
}

TEST_F(FarmTest, AFreeFarmGoesToAHouseholdWithoutOneSingleFarmsFirstForOne)
{
    FarmData farms;
    // Both change flags are cleared so that the checks below show HaveOwn raising them.
    farms.SetIsChanged(false);
    GardenData::ChangeCancel();
    const auto owner = [&](uint32_t id) { return Farm(farms, id)->StoredOwner(); };
    EXPECT_FALSE(farms.HaveOwn(nullptr, false));
    EXPECT_FALSE(farms.HaveOwn(AddCitizen("Hob").get(), false)) << "no household";

    auto ned = AddCitizen("Ned", 5);
    ASSERT_TRUE(farms.HaveOwn(ned.get(), false));
    EXPECT_EQ(owner(11), 5u) << "the first free farm in list order";
    EXPECT_TRUE(farms.IsChanged());
    EXPECT_TRUE(GardenData::IsChanged());
    // Preferring a single farm does not help a household that already holds a farm.
    EXPECT_FALSE(farms.HaveOwn(ned.get(), true)) << "the household owns one already";

    // The second argument asks for a single farm first: farm 12 is free and comes earlier in the
    // list, but 13 is given.
    ASSERT_TRUE(farms.HaveOwn(AddCitizen("Sol", 6).get(), true));
    EXPECT_EQ(owner(13), 6u) << "the first free single farm";
    // The other single farms in list order: area_farm1's before area_farm2's.
    for (uint32_t family = 7; family < 10; ++family) {
        // Farm 13 is gone, so families 7, 8 and 9 take the three remaining single farms.
        ASSERT_TRUE(farms.HaveOwn(AddCitizen("Una", family).get(), true)) << family;
    }
    EXPECT_EQ(owner(18), 7u);
    EXPECT_EQ(owner(19), 8u);
    EXPECT_EQ(owner(23), 9u);
    // Nine ordinary farms are left; then none, single or not.
    for (uint32_t family = 10; family < 19; ++family) {
        // The wish for a single farm can no longer be met, but it must not make the call fail
        // while ordinary farms remain.
        EXPECT_TRUE(farms.HaveOwn(AddCitizen("F", family).get(), true)) << family;
    }
    EXPECT_EQ(owner(12), 10u) << "without a single farm left, the first free one";
    EXPECT_EQ(owner(32), 18u);
    // All fourteen family farms are taken by now: farm 11, four single ones and nine ordinary
    // ones.
    EXPECT_FALSE(farms.HaveOwn(AddCitizen("Late", 19).get(), false));
    EXPECT_EQ(owner(51), 0u) << "a garden with house plots is no family farm";
}

// A newly married couple: one spouse's household of birth is gone, the other's still lives.
TEST_F(FarmTest, AWeddingGivesTheCoupleAFreeFarmWithTheCropsOfAnAbandonedOne)
{
    FarmData farms;
    // The registry hands out farms for reading only here, so the cast lets the test set owners
    // directly.
    const auto farm = [&](uint32_t id) { return const_cast<FarmData::FarmInfo*>(Farm(farms, id)); };
    // The index is the position in the list, so index 1 is the plot with soil number 2.
    const auto plot = [&](uint32_t id, GardenType type, size_t index) { return (*farm(id)->List(type))[index]; };
    // Four cases are laid out: farm 12 of a household about to die out, 13 of one that lives on,
    // 21 of one without any citizen, and 11, free but with a crop left on it.
    farm(12)->SetOwner(5);
    plot(12, GardenType::Wheat, 1)->setCrop(301, 2);
    plot(12, GardenType::Wheat, 3)->setCrop(302, 5);
    plot(12, GardenType::Vegetable, 0)->setCrop(303, 3);
    farm(13)->SetOwner(6);
    plot(13, GardenType::Wheat, 0)->setCrop(304, 2);
    farm(21)->SetOwner(7);
    plot(21, GardenType::Wheat, 0)->setCrop(305, 2);
    plot(11, GardenType::Wheat, 2)->setCrop(306, 4);

    auto he = AddCitizen("He", 5);
    auto she = AddCitizen("She", 6);
    // She keeps household 6 alive after the wedding, so farm 13 must stay where it is.
    AddCitizen("Sister", 6);
    // Both spouses move to household 9 before the call, because MarriagedOwn compares the new
    // household with the former one.
    he->Profile()->SetMarriage(9);
    she->Profile()->SetMarriage(9);
    farms.SetIsChanged(false);
    GardenData::ChangeCancel();
    farms.MarriagedOwn(he.get(), she.get());

    EXPECT_EQ(farm(11)->StoredOwner(), 9u) << "the first free farm";
    // Farm 12's wheat stood at indexes 1 and 3 and closes up to 0 and 1 here.
    EXPECT_EQ(plot(11, GardenType::Wheat, 0)->CropId(), 301u) << "moved in soil order to the first empty plots";
    EXPECT_EQ(plot(11, GardenType::Wheat, 1)->CropId(), 302u);
    EXPECT_EQ(plot(11, GardenType::Wheat, 1)->StageId(), 5u);
    // Crop 306 stood here before the wedding; had it stayed, the plot would still be at stage 4.
    EXPECT_EQ(plot(11, GardenType::Wheat, 2)->StageId(), 0u) << "emptied before the move";
    EXPECT_EQ(plot(11, GardenType::Vegetable, 0)->CropId(), 303u);
    EXPECT_EQ(farm(12)->StoredOwner(), 0u);
    // The move empties the source plot. The cleaner cannot have done it, since farm 12 had no
    // owner left by then.
    EXPECT_EQ(plot(12, GardenType::Wheat, 1)->StageId(), 0u);
    EXPECT_EQ(farm(13)->StoredOwner(), 6u) << "the sister keeps her household's farm";
    EXPECT_EQ(plot(13, GardenType::Wheat, 0)->CropId(), 304u);
    // Neither spouse has anything to do with household 7, so only the closing FarmCleaner call can
    // have freed this farm.
    EXPECT_EQ(farm(21)->StoredOwner(), 0u) << "the cleaner frees a farm of a household nobody lives in";
    EXPECT_EQ(plot(21, GardenType::Wheat, 0)->StageId(), 0u);
    EXPECT_TRUE(farms.IsChanged());
    EXPECT_TRUE(GardenData::IsChanged());

    // With every family farm taken no farm changes hands.
    for (const auto& each : farms.AllFarms()) {
        // Household 9 takes whatever is still free, which makes MarriagedOwn return before it
        // touches anything.
        if (each->IsFree()) {
            each->SetOwner(9);
        }
    }
    auto late = AddCitizen("Late", 8);
    auto bride = AddCitizen("Bride", 8);
    // Household 8 is empty once both spouses have left it, so its farm would be freed if the
    // cleaner ran. It stays put because the lack of a free farm ends the call first.
    farm(13)->SetOwner(8);
    late->Profile()->SetMarriage(10);
    bride->Profile()->SetMarriage(10);
    farms.MarriagedOwn(late.get(), bride.get());
    EXPECT_EQ(farm(13)->StoredOwner(), 8u);
    EXPECT_EQ(plot(13, GardenType::Wheat, 0)->CropId(), 304u);
}

TEST_F(FarmTest, FindGathersEveryPlotOfAnArea)
{
    FarmData farms;
    const std::optional<FarmData::GardenList> plots = farms.Find(AreaName::area_farm1);
    ASSERT_TRUE(plots);
    // Farms 11 and 12 have 8 plots each, 13 has 4, four more have 8 and the last two 4, which
    // makes 60.
    EXPECT_EQ(plots->size(), 8u + 8u + 4u + 4u * 8u + 2u * 4u) << "farms 11 to 19";
    // Farm 11 first, its wheat before its vegetables.
    EXPECT_EQ((*plots)[0]->Type(), GardenType::Wheat);
    // Plots are ordered by kind and not by block: wheat in block 2 comes before the vegetables of
    // block 1.
    EXPECT_EQ((*plots)[0]->BlockNo(), 2);
    // Farm 11's four wheat plots fill indexes 0 to 3.
    EXPECT_EQ((*plots)[4]->Type(), GardenType::Vegetable);
    // An area without farms gives no list at all, not an empty one.
    EXPECT_FALSE(farms.Find(AreaName::area_port1)) << "no farm there";
}

TEST_F(FarmTest, APlotIsTendedOnceADayAndKeepsItsPointsForTheNextCrop)
{
    SetDay(193, 5);
    GardenData plot(1, 1, GardenType::Vegetable);
    // Cleared so that the first tending must raise the flag itself.
    GardenData::ChangeCancel();
    EXPECT_TRUE(plot.IsCare());
    EXPECT_TRUE(plot.Care());
    EXPECT_TRUE(GardenData::IsChanged());
    EXPECT_FALSE(plot.Care()) << "once a day";
    EXPECT_TRUE(plot.IsCareFinished());
    SetDay(193, 6);
    EXPECT_TRUE(plot.Care());
    SetDay(194, 6);
    // Only the day within the year is compared, so day 6 of 194 matches the last care on day 6 of
    // 193. The two points come from days 5 and 6 of 193.
    EXPECT_FALSE(plot.Care()) << "the same day of a later year counts as tended";
    EXPECT_EQ(plot.CarePoint(), 2);

    plot.setCrop(7, 1);
    EXPECT_TRUE(plot.IsCrop());
    EXPECT_EQ(plot.StageDate()->Value(), Today());
    EXPECT_EQ(plot.CarePoint(), 2) << "sowing keeps the care points";
    // Stage 0 clears the crop state and its date, while the care record survives until Reset.
    plot.setCrop(7, 0);
    EXPECT_FALSE(plot.IsCrop());
    EXPECT_EQ(plot.StageDate(), nullptr);
    plot.Reset();
    EXPECT_EQ(plot.CarePoint(), 0);
    EXPECT_EQ(plot.CareDate(), nullptr);
}

TEST_F(FarmTest, TheFarmRecordRoundTrips)
{
    // The day is fixed because sowing and tending write dates that must come back unchanged.
    SetDay(193, 5);
    FarmData farms;
    const FarmData::FarmInfo* f11 = Farm(farms, 11);
    const_cast<FarmData::FarmInfo*>(f11)->SetOwner(42);
    (*f11->List(GardenType::Wheat))[1]->setCrop(300, 2);
    (*f11->List(GardenType::Wheat))[1]->Care();
    const Bytes bytes = SavedRecord(farms);
    // 19 farms; farm 52 (first by area): id, owner 0, area, single 0, one list of 4 Garden plots.
    ASSERT_GE(bytes.size(), 14u);
    // The farm count is a 16-bit number with the low byte first. Then come the id in bytes 2 to 5,
    // the owner in 6 to 9, the area in 10 and 11, the single flag and the number of lists.
    EXPECT_EQ(bytes[0], 19u);
    EXPECT_EQ(bytes[1], 0u);
    EXPECT_EQ(bytes[2], 52u);
    EXPECT_EQ(bytes[10], static_cast<uint8_t>(static_cast<uint16_t>(AreaName::area_castlegarden)));
    EXPECT_EQ(bytes[12], 0u) << "not single";
    EXPECT_EQ(bytes[13], 1u) << "one plot list";
    EXPECT_EQ(bytes[14], static_cast<uint8_t>(GardenType::Garden));
    EXPECT_EQ(bytes[15], 4u);

    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<FarmData> loaded = FarmData::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    SaveManager::Reset();
    // Reading a record must not look like a change, neither on the registry nor on the flag shared
    // by all plots.
    EXPECT_FALSE(loaded->IsChanged());
    EXPECT_FALSE(GardenData::IsChanged());
    const FarmData::FarmInfo* back = Farm(*loaded, 11);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->StoredOwner(), 42u);
    const auto& plot = (*back->List(GardenType::Wheat))[1];
    EXPECT_EQ(plot->CropId(), 300u);
    EXPECT_EQ(plot->StageId(), 2u);
    EXPECT_EQ(plot->StageDate()->Value(), Today());
    EXPECT_EQ(plot->CarePoint(), 1);
    // Saving the loaded registry again also covers the fields not checked one by one above.
    EXPECT_EQ(SavedRecord(*loaded), bytes);

    // An empty registry is a zero count.
    EXPECT_EQ(ResaveRecord<FarmData>({0x00, 0x00}), (Bytes{0x00, 0x00}));
}

TEST_F(FarmTest, ALoadedRegistryFollowsTheLayout)
{
    // A saved farm 11 with 2 vegetable plots (one planted) and 6 wheat plots, a farm 99 that left
    // the table, and nothing of the other farms.
    SetDay(193, 5);
    // Crop 0 leaves the plot unsown; any other value is sown at stage 1.
    auto plot = [](int16_t block, int16_t soil, GardenType type, uint32_t crop) {
        auto g = std::make_shared<GardenData>(block, soil, type);
        if (crop != 0) {
            g->setCrop(crop, 1);
        }
        return g;
    };
    // Writes one farm by hand in the field order of the record, since the registry itself would
    // not produce counts that differ from the table. The owner is 5 for each farm.
    auto farmBytes = [](uint32_t id, const std::vector<std::pair<GardenType, FarmData::GardenList>>& lists) {
        return CaptureWrite([&] {
            SaveManager::Write(id);
            SaveManager::Write(uint32_t{5});
            SaveManager::Write(static_cast<uint16_t>(AreaName::area_farm1));
            SaveManager::Write(false);
            SaveManager::Write(static_cast<uint8_t>(lists.size()));
            for (const auto& [type, plots] : lists) {
                SaveManager::Write(static_cast<uint8_t>(type));
                SaveManager::Write(static_cast<uint8_t>(plots.size()));
                for (const auto& p : plots) {
                    p->Save5792();
                }
            }
        });
    };
    FarmData::GardenList wheat;
    // Six wheat plots against the four of the table, so the loaded list has to shrink.
    for (int16_t i = 1; i <= 6; ++i) {
        wheat.push_back(plot(2, i, GardenType::Wheat, 500));
    }
    // The farm count of 2, low byte first, stands ahead of the farms.
    Bytes bytes{0x02, 0x00};
    for (const Bytes& part : {farmBytes(11, {{GardenType::Vegetable, {plot(1, 1, GardenType::Vegetable, 300),
                                                                        plot(1, 2, GardenType::Vegetable, 0)}},
                                             {GardenType::Wheat, wheat}}),
                              farmBytes(99, {{GardenType::Wheat, {plot(1, 1, GardenType::Wheat, 500)}}})}) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    SaveManagerTestAccess::OpenRead(bytes);
    // Load5792 only reads the record; LoadFarm then fits the result to the current table.
    std::shared_ptr<FarmData> loaded = FarmData::LoadFarm(FarmData::Load5792());
    SaveManager::Reset();
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->IsChanged());
    // Farms 11 and 99 come from the record; the other 18 are the table's 19 without farm 11.
    EXPECT_EQ(loaded->AllFarms().size(), 2u + 18u) << "the table's missing farms are appended";
    const FarmData::FarmInfo* f11 = Farm(*loaded, 11);
    // The grown vegetable count keeps the crop and gains empty plots; the shrunk wheat count loses its crops.
    ASSERT_EQ(f11->List(GardenType::Vegetable)->size(), 4u);
    EXPECT_EQ((*f11->List(GardenType::Vegetable))[0]->CropId(), 300u);
    // Soils 1 and 2 were saved, so soil 4 proves that the added plots continue the numbering.
    EXPECT_EQ((*f11->List(GardenType::Vegetable))[3]->SoilNo(), 4);
    ASSERT_EQ(f11->List(GardenType::Wheat)->size(), 4u);
    for (const auto& p : *f11->List(GardenType::Wheat)) {
        EXPECT_EQ(p->CropId(), 0u);
    }
    const FarmData::FarmInfo* gone = Farm(*loaded, 99);
    ASSERT_TRUE(gone);
    // The farm itself and its owner stay in the registry although its plots are gone.
    EXPECT_EQ(gone->StoredOwner(), 5u);
    EXPECT_TRUE(gone->Blocks().empty()) << "a farm that left the table loses its plots";
    EXPECT_EQ(FarmData::LoadFarm(nullptr), nullptr);
}

} // namespace
} // namespace kingdom::farm_data_test
