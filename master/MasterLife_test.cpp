// Tests of the costume, accessory, interior, crop, food, fortune and fish tables: row reading, derived values, lookups and draws.
#include <gtest/gtest.h>

#include <map>

#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/DateTime.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::master_life_test {
namespace {

// Builds a row whose values are all JSON text, the form in which these tables read their columns.
// A number or a null has to be set on the returned object afterwards. When a key is listed twice,
// the later value wins.
engine::JsonValue Row(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    engine::JsonValue row = engine::JsonValue::object();
    for (const auto& [key, value] : fields) {
        row[key] = value;
    }
    return row;
}

// A row through its cache form and back.
template <class R>
R RoundTrip(const R& row)
{
    // Nothing but this entry links the two rows, so a column left out of GetObjectData cannot
    // reach the copy.
    const engine::SerialObject object = row.GetObjectData();
    return R::FromCache(engine::SerialInfo(object));
}

// Follows one costume row from its JSON text through the derived answers to the cache form and
// back.
TEST(MasterCostumeRow, LicenceHairAndAccessoryRules)
{
    EXPECT_FALSE(MasterCostume::FromJson(Row({{"id", "5"}})).has_value()) << "licence is required";

    // The key must be present but its text may be empty, which gives the group Unknown and a
    // costume that is no licence.
    auto none = MasterCostume::FromJson(Row({{"id", "5"}, {"licence", ""}}));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Licence(), HumanData::Group::Unknown);
    EXPECT_FALSE(none->IsLicence());

    // Mixes hair numbers of one and three digits with gaps between the styles. The flags value 9
    // is 8 + 1, so two bits are set, and the checks below find two of the three flags they ask
    // about.
    auto knight = MasterCostume::FromJson(Row({{"id", "40"},
                                               {"target", "AdultMale"},
                                               {"hair_model_prefix", "hair_k"},
                                               {"hair_1", "7"},
                                               {"hair_2", "123"},
                                               {"hair_16", "4"},
                                               {"permission", "4"},
                                               {"licence", "Knight"},
                                               {"period", "32"},
                                               {"flags", "9"}}));
    ASSERT_TRUE(knight);
    EXPECT_TRUE(knight->IsLicence());
    EXPECT_EQ(knight->Licence(), HumanData::Group::Knight);
    EXPECT_TRUE(knight->IsAdult());
    EXPECT_TRUE(knight->IsHuman());
    EXPECT_TRUE(knight->IsOverwriteBlack());
    EXPECT_TRUE(knight->IsStopTalkGhost());
    EXPECT_FALSE(knight->IsOverwriteWhite());

    // The number is padded to two digits and longer ones are kept whole: 7 gives "07" and 123
    // stays "123".
    EXPECT_EQ(MasterCostume::GetHairModelName(knight->HairModelPrefix(), knight->HairVariant(1)), "hair_k07");
    EXPECT_EQ(MasterCostume::GetHairModelName(knight->HairModelPrefix(), knight->HairVariant(2)), "hair_k123");
    // The row has no hair_3, so there is no number to build a name from and the result is nullopt,
    // not the bare prefix.
    EXPECT_EQ(MasterCostume::GetHairModelName(knight->HairModelPrefix(), knight->HairVariant(3)), std::nullopt);
    // Style 16 is the last one. Asking for 17 gives 0, the value of a style that is not set.
    EXPECT_EQ(knight->HairVariant(16), 4);
    EXPECT_EQ(knight->HairVariant(17), 0);
    EXPECT_EQ(MasterCostume::GetHairTextureName(knight->HairTexturePrefix(), 7), std::nullopt) << "no texture prefix";
    // An empty prefix counts like a missing one, even with a usable number.
    EXPECT_EQ(MasterCostume::GetHairModelName(std::string(), 7), std::nullopt);

    // Both answers come from the same permission value, so the check has to depend on the slot it
    // is asked about.
    EXPECT_FALSE(knight->IsShowAccessory(AccessoryType::Head));
    EXPECT_TRUE(knight->IsShowAccessory(AccessoryType::Glass));

    // The cache keeps the licence as a member name and reads it back alike.
    const MasterCostume back = RoundTrip(*knight);
    EXPECT_EQ(back.Licence(), HumanData::Group::Knight);
    EXPECT_EQ(back.HairVariant(2), 123);
    EXPECT_EQ(back.Period(), 32u);

    // The byte's largest value is 255. Here 256 must fail the whole row; wrapped to 0 it would
    // look like a style that is not set.
    EXPECT_FALSE(MasterCostume::FromJson(Row({{"licence", ""}, {"hair_3", "256"}})).has_value()) << "a hair number is a byte";
}

// Runs each target text through the five questions. Imu is the one case here that is not human,
// while None counts as human without being adult, child or baby.
TEST(MasterCostumeRow, TargetsParseOnUse)
{
    const struct {
        const char* target;
        bool adult, child, baby, imu, human;
    } cases[] = {
        {"AdultFemale", true, false, false, false, true}, {"ChildMale", false, true, false, false, true},
        {"Baby", false, false, true, false, true},         {"Imu", false, false, false, true, false},
        {"None", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        // The licence is given only because a row without that key does not build.
        auto row = MasterCostume::FromJson(Row({{"target", c.target}, {"licence", ""}}));
        ASSERT_TRUE(row) << c.target;
        EXPECT_EQ(row->IsAdult(), c.adult) << c.target;
        EXPECT_EQ(row->IsChild(), c.child) << c.target;
        EXPECT_EQ(row->IsBaby(), c.baby) << c.target;
        EXPECT_EQ(row->IsImu(), c.imu) << c.target;
        EXPECT_EQ(row->IsHuman(), c.human) << c.target;
    }
}

// Slot numbers convert both ways. Numbers outside the range, here 0 and 5, both become None, and
// None turns back into 0, so an invalid 5 does not come back as 5.
TEST(MasterAccessoryRow, SlotNumbers)
{
    EXPECT_EQ(AccessoryTypeExt::ParseOffset(3), AccessoryType::Head);
    EXPECT_EQ(AccessoryTypeExt::ParseOffset(0), AccessoryType::None);
    EXPECT_EQ(AccessoryTypeExt::ParseOffset(5), AccessoryType::None);
    EXPECT_EQ(AccessoryTypeExt::GetOffset(AccessoryType::Head), 3);
    EXPECT_EQ(AccessoryTypeExt::GetOffset(AccessoryType::Hip), 4);
    EXPECT_EQ(AccessoryTypeExt::GetOffset(AccessoryType::None), 0);

    auto row = MasterAccessory::FromJson(Row({{"id", "2401"}, {"type", "Glass"}, {"model_name", "glass01"}, {"group_id", "2"}}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Type(), AccessoryType::Glass);
    EXPECT_EQ(RoundTrip(*row).GroupId(), 2u);
    // Written without Row(), which can only produce text values.
    EXPECT_FALSE(MasterAccessory::FromJson(engine::JsonValue{{"id", 3}}).has_value()) << "a number value is no text";
}

TEST(MasterInteriorRow, RequiredKeysAndRotation)
{
    // A null pointer leaves the rotate key out altogether, which is a different case from giving
    // it an unknown code.
    const auto full = [](const char* rotate) {
        engine::JsonValue row = Row({{"item_id", "9001"}, {"prefab", "chair"}, {"category", "Tabletop"}, {"date", "d"}});
        if (rotate) {
            row["rotate"] = rotate;
        }
        return row;
    };
    // Codes 1, 2 and 3 turn by 90, 180 and 0 degrees; 4 and 0 stand for codes outside those and
    // give 45. The map is keyed by pointer, so the order of the cases is unspecified, which does
    // no harm as each builds its own row.
    const std::map<const char*, int32_t> steps{{"1", 90}, {"2", 180}, {"3", 0}, {"4", 45}, {"0", 45}};
    for (const auto& [code, degrees] : steps) {
        auto row = MasterInterior::FromJson(full(code));
        ASSERT_TRUE(row) << code;
        EXPECT_EQ(row->Rotate(), degrees) << code;
    }
    auto plain = MasterInterior::FromJson(full(nullptr));
    ASSERT_TRUE(plain);
    // With no rotate key the angle is 45, the same as for an unknown code.
    EXPECT_EQ(plain->Rotate(), 45);
    EXPECT_EQ(plain->InteriorType(), MasterInterior::Category::Tabletop);
    EXPECT_EQ(RoundTrip(*plain).InteriorType(), MasterInterior::Category::Tabletop);

    for (const char* missing : {"item_id", "prefab", "category", "date"}) {
        // Starts from the full row each time, so only the named key is absent.
        engine::JsonValue row = full("1");
        row.erase(missing);
        EXPECT_FALSE(MasterInterior::FromJson(row).has_value()) << missing;
    }
}

// Separates three cases for a number column: empty, null or absent gives 0, a signed text is kept
// as its unsigned bit pattern, and text that is no number fails the row.
TEST(MasterFoodRow, OptionalNumbersAndTwosComplement)
{
    auto food = MasterFood::FromJson(Row({{"food_id", "12"}, {"happy", ""}, {"manpuku", "30"}, {"speed", "-2"},
                                          {"se", ""}, {"date", "d"}}));
    ASSERT_TRUE(food);
    EXPECT_EQ(food->Happy(), 0);
    EXPECT_EQ(food->Manpuku(), 30);
    // Minus 2 is stored as 4294967296 - 2 = 4294967294, which is 0xFFFFFFFE. Code that uses the
    // value has to treat it as a wrapped negative, not as a huge speed.
    EXPECT_EQ(food->ExpSpeed(), 0xFFFFFFFEu);
    EXPECT_EQ(food->ExpSpirit(), 0u);
    EXPECT_EQ(food->SE(), std::nullopt);
    // The cache must carry the large unsigned value without running it through the signed text
    // reader again.
    EXPECT_EQ(RoundTrip(*food).ExpSpeed(), 0xFFFFFFFEu);

    engine::JsonValue nullHappy = Row({{"food_id", "1"}, {"manpuku", "1"}, {"date", "d"}});
    // Set after Row() has built the object, because this has to be a JSON null and not a text.
    nullHappy["happy"] = nullptr;
    ASSERT_TRUE(MasterFood::FromJson(nullHappy));
    EXPECT_FALSE(MasterFood::FromJson(Row({{"food_id", "12"}, {"date", "d"}})).has_value()) << "manpuku is required";
    // An optional column may be missing, but once it is there its text has to be readable.
    EXPECT_FALSE(MasterFood::FromJson(Row({{"food_id", "1"}, {"manpuku", "1"}, {"date", "d"}, {"spirit", "x"}})).has_value());
    // The value would fit the unsigned getter, yet the row fails. To store 0xFFFFFFFF the text
    // would have to be "-1".
    EXPECT_FALSE(MasterFood::FromJson(Row({{"food_id", "1"}, {"manpuku", "1"}, {"date", "d"}, {"speed", "4294967295"}})).has_value())
        << "the text is a signed 32-bit number";
}

// Base for the tests that fill the shared Master tables. The GameFixture member is built before
// SetUp runs and destroyed after TearDown, so it is there for both calls to Initialize.
class MasterLifeTables : public ::testing::Test {
protected:
    // Master's tables are static and outlive a single test. Clearing them before and after keeps
    // rows from leaking in from earlier tests or out to later ones.
    void SetUp() override { Master::Initialize(); }
    void TearDown() override { Master::Initialize(); }
    ::kingdom::testing::GameFixture game;
};

// Only the exact text "Adult" makes a row an adult fortune. Of the four rows added, the
// lower-case, missing and empty ages must stay out of the draw.
TEST_F(MasterLifeTables, FortunesByExactAge)
{
    // A null age leaves the key out. The ASSERT inside returns from this lambda only, so the test
    // goes on after a row that was refused.
    auto add = [](const char* id, const char* age) {
        engine::JsonValue row = Row({{"id", id}, {"msg", "m"}, {"date", "d"}});
        if (age) {
            row["age"] = age;
        }
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Fortune, row));
    };
    add("1", "Adult");
    add("2", "adult");
    add("3", nullptr);
    add("4", "");
    // No row has a child age, so the draw has nothing to choose from and gives null.
    EXPECT_EQ(Master::GetRandomChild(), nullptr);
    // One draw could hit row 1 by luck. If "adult" counted as well and both rows were equally
    // likely, twenty draws in a row would all give row 1 about once in a million runs.
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(Master::GetRandomAdult(), nullptr);
        EXPECT_EQ(Master::GetRandomAdult()->FortuneId(), 1u);
    }
    ASSERT_NE(Master::GetFortuneRecord(3), nullptr);
    // A row without an age is still stored and can be found by id; it is just neither adult nor
    // child.
    EXPECT_FALSE(Master::GetFortuneRecord(3)->IsAdult());
    EXPECT_FALSE(Master::GetFortuneRecord(3)->IsChild());
    EXPECT_EQ(Master::GetFortuneRecord(3)->ItemId(), 0u);
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::Fortune, Row({{"id", "9"}, {"date", "d"}}))) << "msg is required";
}

// A crop row is identified by crop and stage together, so sharing one of the two numbers does not
// replace anything.
TEST_F(MasterLifeTables, CropStagesReplaceByBothKeys)
{
    auto stage = [](const char* crop, const char* stageId, const char* name) {
        return Row({{"crop_id", crop}, {"stage_id", stageId}, {"name", name}, {"garden_type", "Vegetable"},
                    {"next_stage_id", "0"}, {"item_lottery_id", "1"}, {"fail_item_lottery_id", "2"}, {"days", "3"},
                    {"care", "2"}, {"fatigue", "1"}, {"model_name", "m"}, {"date", "d"}});
    };
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Crop, stage("7", "1", "seedling")));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Crop, stage("7", "2", "young")));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Crop, stage("8", "1", "other")));
    // Has the same crop 7 and stage 1 as the first row, so "seedling" goes. Stage 2 of crop 7 and
    // stage 1 of crop 8 stay.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Crop, stage("7", "1", "sprout")));
    auto stages = Master::GetCropRecords(7);
    // Three rows were added for crop 7 and one of them was a replacement, which leaves two. The
    // order is that of adding, not of stage number, so callers cannot use the stage as an index.
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->Name(), "young");
    EXPECT_EQ(stages[1]->Name(), "sprout") << "the replaced row moves to the end";
    EXPECT_TRUE(Master::GetCropRecords(99).empty());
    ASSERT_NE(Master::GetCropRecord(8, 1), nullptr);
    EXPECT_EQ(Master::GetCropRecord(8, 1)->GardenType(), GardenType::Vegetable);
    // Crop 8 exists and stage 2 exists for crop 7, but the pair does not.
    EXPECT_EQ(Master::GetCropRecord(8, 2), nullptr);

    engine::JsonValue noCare = stage("9", "1", "x");
    noCare.erase("care");
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::Crop, noCare));
    engine::JsonValue longStage = stage("9", "1", "x");
    // One more than a byte can hold, in a row that is otherwise complete.
    longStage["days"] = "256";
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::Crop, longStage)) << "days is a byte";
}

// Builds up lotteries 30 and 31 row by row. Each draw first drops rows by lottery, attribute and
// date, and the weights matter only among those left.
TEST_F(MasterLifeTables, FishLotteryFiltersAndWeights)
{
    // Fixes the time at noon on 1 June 2024, so that whether a date window is open does not depend
    // on the day the test runs.
    engine::DeviceClock::SetFixed(DateTime(2024, 6, 1, 12, 0, 0).Ticks());
    auto entry = [](const char* id, const char* attribute, const char* wait, const char* fish) {
        return Row({{"id", id}, {"lottery_id", "30"}, {"attribute", attribute}, {"wait", wait}, {"fish_id", fish}});
    };
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::FishLottery, entry("1", "Miss", "5", "100")));
    // Rows whose window has passed, or whose season needs a kingdom clock, never take part.
    engine::JsonValue past = entry("2", "Hit", "9", "200");
    // This window closed in 2021. The row is the only hit so far and has weight 9, so if it took
    // part the draw below would give fish 200 and not null.
    past["beg_date"] = "2020-01-01 00:00:00";
    past["end_date"] = "2021-01-01 00:00:00";
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::FishLottery, past));
    EXPECT_EQ(Master::GetFishLotteryResult(30, MasterFishLottery::LotteryAttribute::Hit), nullptr);

    // Every remaining weight 0: the first remaining row wins.
    engine::JsonValue open = entry("3", "Hit", "0", "300");
    // With the text "NULL" as its beginning the row has no window. It takes part although its end
    // date lies before the fixed time.
    open["beg_date"] = "NULL";
    open["end_date"] = "2021-01-01 00:00:00";
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::FishLottery, open));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::FishLottery, entry("4", "Hit", "0", "400")));
    const MasterFishLottery* hit = Master::GetFishLotteryResult(30, MasterFishLottery::LotteryAttribute::Hit);
    ASSERT_NE(hit, nullptr);
    // Rows 3 and 4 both weigh 0, so there is no total to draw from, and row 3, added first, is the
    // result.
    EXPECT_EQ(hit->FishId(), 300u);
    const MasterFishLottery* miss = Master::GetFishLotteryResult(30, MasterFishLottery::LotteryAttribute::Miss);
    ASSERT_NE(miss, nullptr);
    // Row 1 is the only miss, so the draw is certain in spite of the hits in the same lottery.
    EXPECT_EQ(miss->FishId(), 100u);
    // Lottery 31 has no rows yet; its first one is added just below.
    EXPECT_EQ(Master::GetFishLotteryResult(31, MasterFishLottery::LotteryAttribute::Miss), nullptr);

    // A missing attribute takes part as a hit; a weight above 65535 fails the row.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::FishLottery, Row({{"id", "5"}, {"lottery_id", "31"}, {"wait", "1"}})));
    EXPECT_NE(Master::GetFishLotteryResult(31, MasterFishLottery::LotteryAttribute::Hit), nullptr);
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::FishLottery, entry("6", "Hit", "65536", "1")));
    // The error state belongs to EnumUtility and not to the fixture's tables, so it is reset here
    // by hand.
    EnumUtility::ResetErrorForTests();
}

// Adding a row with an id already in the table replaces the old one, and the tables can be rebuilt
// from what SaveCash wrote.
TEST_F(MasterLifeTables, LookupsReplaceAndMoveLast)
{
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Costume, Row({{"id", "1"}, {"licence", ""}, {"model_name", "a"}})));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Costume, Row({{"id", "2"}, {"licence", ""}})));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Costume, Row({{"id", "1"}, {"licence", ""}, {"model_name", "b"}})));
    ASSERT_NE(Master::GetCostumeRecord(1), nullptr);
    EXPECT_EQ(Master::GetCostumeRecord(1)->ModelName(), "b");
    EXPECT_EQ(Master::GetCostumeRecord(3), nullptr);

    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Interior, Row({{"item_id", "9"}, {"prefab", "lamp"}, {"category", "Wall"}, {"date", "d"}})));
    // The name of an interior is its prefab text; an id without a row gives nullopt.
    EXPECT_EQ(Master::GetInteriorName(9), "lamp");
    EXPECT_EQ(Master::GetInteriorName(10), std::nullopt);
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Fish, Row({{"fish_id", "100"}, {"hp", "0"}, {"item_id", "3100"}})));
    ASSERT_NE(Master::GetFishRecord(100), nullptr);
    // A zero is an accepted value here and does not make the row fail.
    EXPECT_EQ(Master::GetFishRecord(100)->Hp(), 0u);
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Food, Row({{"food_id", "4"}, {"manpuku", "2"}, {"date", "d"}, {"effect_id", "77"}})));
    EXPECT_EQ(Master::GetFoodRecord(4)->EffectName(), std::nullopt) << "no effect row 77";

    // The tables survive a cache write and a fresh read.
    ASSERT_TRUE(Master::SaveCash(Master::Type::Costume));
    ASSERT_TRUE(Master::SaveCash(Master::Type::Interior));
    // Empties the tables in memory, so the lookups below can only be answered from the saved form.
    // Costume and Interior were saved, and these are the two tables read afterwards.
    Master::Initialize();
    ASSERT_NE(Master::GetCostumeRecord(2), nullptr);
    // The replacing row is what was saved, not the first one with this id.
    EXPECT_EQ(Master::GetCostumeRecord(1)->ModelName(), "b");
    EXPECT_EQ(Master::GetInteriorRecord(9)->InteriorType(), MasterInterior::Category::Wall);
}

// A costume item names its costumes by id in its two effect values: 10.9 is cut to 10, and 11 is
// the one for women. Both costume rows have to exist, since the conversion returns a row and not a
// number.
TEST_F(MasterLifeTables, CostumeItemsDressByTheWearersSex)
{
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Costume, Row({{"id", "10"}, {"licence", ""}})));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Costume, Row({{"id", "11"}, {"licence", ""}})));
    // The items differ only in id, type, attribute and flags, so a different answer comes from one
    // of these.
    const auto item = [](const char* id, const char* type, const char* attribute, const char* flags) {
        return Row({{"item_id", id}, {"type", type}, {"attribute", attribute}, {"effect_value", "10.9"},
                    {"effect_value2", "11"}, {"flags", flags}});
    };
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, item("700", "Costume", "Bag", "0")));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, item("701", "Costume", "Bag", "32768"))); // barred for women
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, item("702", "Food", "Bag", "0")));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, item("703", "Costume", "Enchant", "0")));
    using Sex = ProfileData::SexCode;
    // Turns a null result into 0. No costume row here has that id, so 0 can only mean that there
    // is no costume.
    const auto costumeOf = [](uint32_t itemId, Sex sex) -> uint32_t {
        const MasterCostume* costume = MasterCostume::CvtItem2Costume(itemId, sex);
        return costume ? costume->Id() : 0;
    };
    EXPECT_EQ(costumeOf(700, Sex::Male), 10u) << "the first effect value, truncated";
    EXPECT_EQ(costumeOf(700, Sex::Female), 11u) << "women take the second effect value";
    // The same item still gives costume 10 to a wearer of unknown sex: the flag stops women only,
    // and anyone else takes the first effect value.
    EXPECT_EQ(costumeOf(701, Sex::Female), 0u);
    EXPECT_EQ(costumeOf(701, Sex::Unknown), 10u);
    EXPECT_EQ(costumeOf(702, Sex::Male), 0u) << "no costume item";
    EXPECT_EQ(costumeOf(703, Sex::Male), 0u) << "not in the bag";
    EXPECT_EQ(costumeOf(0, Sex::Male), 0u);
    // No item row has this id, so the lookup ends before any effect value is read.
    EXPECT_EQ(costumeOf(999, Sex::Male), 0u);
}

// These overloads take a hair type in place of a number, and the last part maps costume targets to
// face types.
TEST(MasterCostumeRow, HairTypesAndFaceTypes)
{
    auto row = MasterCostume::FromJson(Row({{"licence", ""}, {"hair_model_prefix", "hm"}, {"hair_texture_prefix", "ht"},
                                            {"hair_1", "1"}, {"hair_16", "16"}}));
    ASSERT_TRUE(row);
    using Hair = AppearanceData::HairType;
    EXPECT_EQ(row->getHairNo(Hair::HairStyle16), 16);
    // Differs from HairVariant, where the out-of-range 17 gives 0: here an unknown type falls back
    // to the first style, so the result is hair_1's value.
    EXPECT_EQ(row->getHairNo(static_cast<Hair>(40)), 1) << "outside the styles: hair_1";
    // Style 16 holds the number 16 and the prefix is "hm", hence "hm16". The texture name follows
    // the same rule with its own prefix and pads 1 to "01".
    EXPECT_EQ(row->GetHairModelName(Hair::HairStyle16), "hm16");
    EXPECT_EQ(row->GetHairTextureName(Hair::HairStyle01), "ht01");
    EXPECT_EQ(row->GetHairModelName(Hair::HairStyle02), std::nullopt);

    using Base = ProfileData::FaceBaseType;
    using Parts = ProfileData::FacePartsType;
    EXPECT_EQ(MasterCostume::CostumeTargetToFaceBaseType(CostumeTarget::ChildFemale), Base::Normal);
    // Targets that are neither adult nor child, Imu and None among them, get the Baby face base.
    EXPECT_EQ(MasterCostume::CostumeTargetToFaceBaseType(CostumeTarget::Imu), Base::Baby);
    EXPECT_EQ(MasterCostume::CostumeTargetToFaceBaseType(CostumeTarget::None), Base::Baby);
    EXPECT_EQ(MasterCostume::CostumeTargetToFacePartsType(CostumeTarget::AdultFemale), Parts::AdultFemale);
    EXPECT_EQ(MasterCostume::CostumeTargetToFacePartsType(CostumeTarget::Baby), Parts::Baby);
    EXPECT_EQ(MasterCostume::CostumeTargetToFacePartsType(CostumeTarget::None), Parts::Baby);
}

// A row may ask for a kingdom level and a finished quest. The test moves the level of the save and
// watches one row become available while the other stays out.
TEST_F(MasterLifeTables, FishLotteryKingdomLevelAndQuestConditions)
{
    // The test keeps its own pointer to the save it hands to WorldData, so raising the level
    // through it later changes what the lottery sees.
    auto info = std::make_shared<SaveInfo>();
    WorldData::SetSaveData(info);
    // Uses the id as the fish id too, so the fish drawn tells which row won.
    const auto entry = [](const char* id, const char* level, const char* quest) {
        return Row({{"id", id}, {"lottery_id", "40"}, {"attribute", "Hit"}, {"wait", "1"}, {"fish_id", id},
                    {"country_level", level}, {"finished_quest_id", quest}});
    };
    // Read from the save instead of assumed, so the test holds for any starting level.
    const int32_t level = info->CurrentCountryLevel();
    // The temporary string behind c_str() lives until the end of this statement, by which time the
    // row has been built and added.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::FishLottery, entry("1", std::to_string(level + 1).c_str(), "0")));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::FishLottery, entry("2", "0", "205"))); // no player: never
    // Row 1 asks for one level more than the save has, and row 2 for a quest that nobody has
    // finished.
    EXPECT_EQ(Master::GetFishLotteryResult(40, MasterFishLottery::LotteryAttribute::Hit), nullptr);

    // At the row's level it takes part; one level below it does not.
    ASSERT_TRUE(info->AddCountryLevel(1));
    const MasterFishLottery* drawn = Master::GetFishLotteryResult(40, MasterFishLottery::LotteryAttribute::Hit);
    ASSERT_NE(drawn, nullptr);
    // Row 1 is in now that the level matches exactly. Row 2 has the same weight but still does not
    // take part, so the draw is not left to chance.
    EXPECT_EQ(drawn->FishId(), 1u);
    // Takes the save out of WorldData again, so the static state does not carry it past this test.
    WorldData::Reset();
}

} // namespace
} // namespace kingdom::master_life_test
