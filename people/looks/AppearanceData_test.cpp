// Tests of the looks: the saved record and JSON text, the setters' clamps, inheritance from the parents and random looks.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "core/resources/ResourceLoad.h"
#include "field/models/HairColorData.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "platform/codec/Json.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"

namespace kingdom::appearance_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Checks looks against fixed bytes, fixed JSON text and the ranges of random draws, with Sample as
// the shared well-formed example. Random results cannot be predicted, so those tests repeat the
// draw and check only what must hold each time. Parents for the inheritance test are citizens
// whose profiles are replaced with chosen looks. Master rows and colour sets outlive a single
// test, so the fixtures that fill them reset them before and after.
const AppearanceData Sample(3, 1, 12, 5, 20, 2, 3, 0);
const char* const SampleJson =
    R"({"orgHairCol":"3","skinCol":"1","eyes":"12","eyeBrow":"5","mouth":"20","hair":"2","hairCol":"3","beard":"0"})";

TEST(AppearanceDataTest, RecordIsTheEightBytesInFieldOrder)
{
    SaveManagerTestAccess::OpenWrite();
    Sample.Save5792();
    const Bytes bytes = SaveManagerTestAccess::Written();
    EXPECT_EQ(bytes, (Bytes{0x03, 0x01, 0x0C, 0x05, 0x14, 0x02, 0x03, 0x00}));
    // Values past the ranges are kept as read.
    SaveManagerTestAccess::OpenRead(Bytes{0xFF, 9, 31, 30, 200, 16, 40, 7});
    const std::shared_ptr<AppearanceData> odd = AppearanceData::Load5792();
    SaveManager::Reset();
    EXPECT_EQ(*odd, AppearanceData(0xFF, 9, 31, 30, 200, 16, 40, 7));
}

TEST(AppearanceDataTest, JsonTextIsAnObjectOfDecimalTextsInFieldOrder)
{
    EXPECT_EQ(Sample.ToJsonString(), SampleJson);
    EXPECT_EQ(AppearanceData(std::string(SampleJson)), Sample);
    // Stored unchanged, without the setters' clamps.
    const AppearanceData wide(std::string(R"({"orgHairCol":"0","skinCol":"9","eyes":"31","eyeBrow":"30",)"
                                          R"("mouth":"255","hair":"15","hairCol":"31","beard":"3"})"));
    // Original colour 0 stays white instead of becoming 1, and mouth 255 is the largest byte the
    // text parser takes.
    EXPECT_EQ(wide, AppearanceData(0, 9, 31, 30, 255, 15, 31, 3));
}

class AppearanceRandomTest : public testing::WorldFixture {
protected:
    // Fits looks from CreateRandom and from unusable texts alike, since both draw from the same
    // ranges. The checks do not stop at the first failure, so one bad draw reports each range it
    // breaks.
    static void ExpectDrawnRanges(const AppearanceData& looks)
    {
        EXPECT_GE(looks.OriginalHairColor(), 1);
        EXPECT_LE(looks.OriginalHairColor(), 8);
        EXPECT_LT(looks.SkinColor(), AppearanceData::CountSkinColor);
        EXPECT_LT(looks.Eyes(), 30);
        EXPECT_LT(looks.EyeBrow(), 30);
        EXPECT_LT(looks.Mouth(), 30);
        EXPECT_LT(looks.HairStyle(), AppearanceData::CountHairStyle);
        EXPECT_EQ(looks.CustomHairColor(), looks.OriginalHairColor());
        EXPECT_EQ(looks.CurrentBeard(), 0);
    }

    // A citizen whose profile carries these looks.
    std::shared_ptr<HumanData> Parent(const std::string& name, const AppearanceData& looks, ProfileData::SexCode sex)
    {
        std::shared_ptr<HumanData> man = AddCitizen(name, 0, 30 * 20, sex);
        const GameDate birth(Today() - 30 * 20 * 16);
        man->SetProfile(std::make_shared<ProfileData>(man->ManId(), 0, name, birth, sex,
                                                      std::make_shared<AppearanceData>(looks)));
        return man;
    }
};

// Unusable texts and missing members are drawn; a missing current colour is the original one.
TEST_F(AppearanceRandomTest, UnusableOrIncompleteTextsAreDrawn)
{
    // Two texts that do not parse, an array, an object without members, and a member that is not a
    // number. In the last one the eyes are drawn just like the missing members.
    for (const char* text : {"", "not json", "[1,2]", "{}", R"({"eyes":"x"})"}) {
        SCOPED_TRACE(text);
        ExpectDrawnRanges(AppearanceData(std::string(text)));
    }
    // Lacks hairCol and beard. The current colour copies the original 6 and the beard becomes 0
    // with no draw involved, so the whole object can be compared.
    const AppearanceData noCurrent(std::string(R"({"orgHairCol":"6","skinCol":"2","eyes":"1","eyeBrow":"2",)"
                                                R"("mouth":"3","hair":"4"})"));
    EXPECT_EQ(noCurrent, AppearanceData(6, 2, 1, 2, 3, 4, 6, 0));
    for (int i = 0; i < 20; ++i) {
        ExpectDrawnRanges(*AppearanceData::CreateRandom());
    }
}

TEST(AppearanceDataTest, SettersClampAndTheOriginalColourResetsTheDye)
{
    AppearanceData looks(Sample);
    looks.SetCustomHairColor(20);
    EXPECT_TRUE(looks.IsCustomHairColor());
    // Clamped from 0 to 1, and the current colour moves with it, which wipes out the dye 20.
    looks.SetOriginalHairColor(0);
    EXPECT_EQ(looks.OriginalHairColor(), 1);
    EXPECT_EQ(looks.CustomHairColor(), 1);
    EXPECT_FALSE(looks.IsCustomHairColor());
    looks.SetOriginalHairColor(99);
    EXPECT_EQ(looks.OriginalHairColor(), 8);

    // Pairs a setter with its getter and the highest value it allows, so one loop covers the
    // fields whose range starts at 0. The original hair colour is tested apart because its range
    // starts at 1.
    struct Case {
        void (AppearanceData::*set)(int32_t);
        uint8_t (AppearanceData::*get)() const;
        int32_t high;
    };
    // The hair style limit is asked for and not written as a number, as it depends on whether item
    // 2502 is present.
    const Case cases[] = {
        {&AppearanceData::SetSkinColor, &AppearanceData::SkinColor, 3},
        {&AppearanceData::SetEyes, &AppearanceData::Eyes, 29},
        {&AppearanceData::SetEyeBrow, &AppearanceData::EyeBrow, 29},
        {&AppearanceData::SetMouth, &AppearanceData::Mouth, 29},
        {&AppearanceData::SetHairStyle, &AppearanceData::HairStyle, AppearanceData::CountCustomHairStyle() - 1},
        {&AppearanceData::SetCustomHairColor, &AppearanceData::CustomHairColor, 31},
        {&AppearanceData::SetCurrentBeard, &AppearanceData::CurrentBeard, 3},
    };
    for (const Case& c : cases) {
        (looks.*c.set)(-4);
        EXPECT_EQ((looks.*c.get)(), 0);
        (looks.*c.set)(1000);
        EXPECT_EQ((looks.*c.get)(), c.high);
    }
    // The staff faces go past the clamps.
    looks.SetupLibrary();
    EXPECT_EQ(looks.Eyes(), 31);
    EXPECT_EQ(looks.Mouth(), 31);
}

TEST(AppearanceDataTest, TextLookupsGiveNoneOutsideTheirRanges)
{
    // 9 is the first number after the nine original colours. A current colour can go up to 31, but
    // dyes have no name here.
    EXPECT_FALSE(AppearanceData::GetHairColorText(9).has_value());
    EXPECT_FALSE(AppearanceData::GetHairColorText(-1).has_value());
    EXPECT_FALSE(AppearanceData::GetBeardText(4).has_value());
    EXPECT_EQ(AppearanceData::GetSkinColorText(3), "4");
    EXPECT_EQ(AppearanceData::GetHairStyleText(0), "1");
    EXPECT_EQ(AppearanceData::GetBeardTextureName(2, 5), "beard_2");
}

TEST_F(AppearanceRandomTest, BeardGrowsOnlyOnABeardlessManAndStaysOnce)
{
    AppearanceData bearded(3, 1, 12, 5, 20, 2, 3, 2);
    // One call is enough: an existing beard ends the method before it draws.
    EXPECT_FALSE(bearded.OnChangeAdultBeard());
    EXPECT_EQ(bearded.CurrentBeard(), 2);
    AppearanceData plain(Sample);
    int grown = 0;
    // With a chance of 1 in 16, 400 misses in a row have odds of (15/16)^400, less than one in a
    // billion. The loop ends at the first beard, because later calls would return false.
    for (int i = 0; i < 400 && grown == 0; ++i) {
        grown += plain.OnChangeAdultBeard() ? 1 : 0;
    }
    ASSERT_EQ(grown, 1);
    EXPECT_GE(plain.CurrentBeard(), 1);
    EXPECT_LE(plain.CurrentBeard(), 3);
}

// A child's face shapes lie in a group of five of one parent, its skin between the parents', its
// hair colour is one parent's natural colour (white becomes brown).
TEST_F(AppearanceRandomTest, NewbornInheritsFromOneParentPerTrait)
{
    // The mother has white hair dyed 20, so the child may get brown 1 from her but neither 0 nor
    // 20. Her shape 3 is in group 0..4, the father's 27 in 25..29.
    std::shared_ptr<HumanData> mother =
        Parent("Eda", AppearanceData(0, 1, 3, 3, 3, 0, 20, 0), ProfileData::SexCode::Female);
    std::shared_ptr<HumanData> father =
        Parent("Fil", AppearanceData(5, 3, 27, 27, 27, 0, 5, 2), ProfileData::SexCode::Male);
    bool sawBrown = false;
    bool sawAsh = false;
    // At even odds, 200 rounds make it practically impossible that one of the two hair colours
    // never turns up.
    for (int i = 0; i < 200; ++i) {
        const AppearanceData child(mother.get(), father.get());
        for (uint8_t shape : {child.Eyes(), child.EyeBrow(), child.Mouth()}) {
            EXPECT_TRUE(shape <= 4 || (shape >= 25 && shape <= 29)) << int{shape};
        }
        EXPECT_GE(child.SkinColor(), 1);
        EXPECT_LE(child.SkinColor(), 3);
        EXPECT_TRUE(child.OriginalHairColor() == 1 || child.OriginalHairColor() == 5);
        sawBrown = sawBrown || child.OriginalHairColor() == 1;
        sawAsh = sawAsh || child.OriginalHairColor() == 5;
        EXPECT_EQ(child.CustomHairColor(), child.OriginalHairColor());
        EXPECT_EQ(child.CurrentBeard(), 0);
        EXPECT_LT(child.HairStyle(), AppearanceData::CountHairStyle);
    }
    EXPECT_TRUE(sawBrown);
    EXPECT_TRUE(sawAsh);

    // Equal parents leave a single skin to draw, and shape 10 gives group 10 / 5 = 2, so 10..14.
    std::shared_ptr<HumanData> twin = Parent("Gil", AppearanceData(2, 2, 10, 10, 10, 0), ProfileData::SexCode::Male);
    std::shared_ptr<HumanData> same = Parent("Hue", AppearanceData(2, 2, 10, 10, 10, 0), ProfileData::SexCode::Female);
    for (int i = 0; i < 20; ++i) {
        const AppearanceData child(same.get(), twin.get());
        EXPECT_EQ(child.SkinColor(), 2);
        EXPECT_GE(child.Eyes(), 10);
        EXPECT_LE(child.Eyes(), 14);
    }
}

} // namespace
} // namespace kingdom::appearance_data_test

namespace kingdom::appearance_data_test {
namespace {

// Starts from a freshly initialised Master, so the count without the item can be checked first,
// and initialises it again afterwards so the added rows do not reach other tests.
class HairStyleCountTest : public ::testing::Test {
protected:
    void SetUp() override { Master::Initialize(); }
    void TearDown() override { Master::Initialize(); }

    static void AddUnlockItem(const char* styles)
    {
        std::optional<MasterItem> row = MasterItem::FromJson(
            engine::JsonValue::object({{"item_id", "2502"}, {"name", "Hair catalogue"}, {"effect_value2", styles}}));
        ASSERT_TRUE(row.has_value());
        Master::AddItemRecord(*row);
    }
};

// The second effect value of the unlock item, within 12..16; 12 without the item.
TEST_F(HairStyleCountTest, SelectableHairStylesComeFromTheUnlockItem)
{
    EXPECT_EQ(AppearanceData::CountCustomHairStyle(), 12);
    AddUnlockItem("20");
    EXPECT_EQ(AppearanceData::CountCustomHairStyle(), 16);
    // The fraction is dropped, not rounded, otherwise this would give 15.
    AddUnlockItem("14.9");
    EXPECT_EQ(AppearanceData::CountCustomHairStyle(), 14);
    AddUnlockItem("5");
    EXPECT_EQ(AppearanceData::CountCustomHairStyle(), 12);
    AppearanceData looks(Sample);
    looks.SetHairStyle(40);
    EXPECT_EQ(looks.HairStyle(), 11);
}

// Hair models and textures come from the costume row the looks are drawn under.
TEST_F(HairStyleCountTest, HairNamesComeFromTheCostumeRow)
{
    // The style keys count from 1 but HairType values from 0, so HairStyle01 reads hair_1. The
    // number follows the prefix with two digits: 2 gives hair_m02. hair_2 is left out, which gives
    // the missing variant below.
    std::optional<MasterCostume> row = MasterCostume::FromJson(engine::JsonValue::object(
        {{"id", "40"}, {"licence", ""}, {"hair_model_prefix", "hair_m"}, {"hair_texture_prefix", "hair_t"},
         {"hair_1", "2"}, {"hair_3", "11"}}));
    ASSERT_TRUE(row);
    Master::AddCostumeRecord(*row);
    using Hair = AppearanceData::HairType;
    EXPECT_EQ(AppearanceData::GetHairModelName(40, Hair::HairStyle01), "hair_m02");
    EXPECT_EQ(AppearanceData::GetHairTextureName(40, Hair::HairStyle03), "hair_t11");
    EXPECT_EQ(AppearanceData::GetHairModelName(40, Hair::HairStyle02), std::nullopt) << "no variant for the style";
    EXPECT_EQ(AppearanceData::GetHairModelName(41, Hair::HairStyle01), std::nullopt) << "no such row";
    EXPECT_EQ(AppearanceData::GetHairTextureName(41, Hair::HairStyle01), std::nullopt);
}

namespace fs = std::filesystem;

// The colour sets, read from the shipped table or from a resource folder of the test's own.
class HairColorSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        // The sets are static and may still hold those of an earlier test.
        AppearanceData::ResetResource();
    }
    void TearDown() override
    {
        AppearanceData::ResetResource();
        engine::Resources::SetRoot("");
        if (!root.empty()) {
            std::error_code ignored;
            fs::remove_all(root, ignored);
        }
    }
    void UseOwnFolder()
    {
        // The process id keeps test runs going on at the same time from sharing a folder.
        root = fs::temp_directory_path() / ("haircolor_test_" + std::to_string(::getpid()));
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
    }
    // As a member it is built before SetUp and destroyed after TearDown, so both can use the
    // engine.
    engine::Runtime runtime;
    fs::path root;
};

TEST_F(HairColorSetTest, EveryShippedSetReadsAndZeroIsWhite)
{
    for (int32_t no = 0; no < AppearanceData::CountCustomHairColor; ++no) {
        const std::shared_ptr<const HairColorData> set = AppearanceData::GetHairColorData(no);
        ASSERT_NE(set, nullptr) << no;
        EXPECT_EQ(set->ColorNo(), no);
        for (const engine::Color* colour : {&set->HairColor(), &set->HairShadow(), &set->AcceColor(),
                                            &set->AcceShadow(), &set->OptColor(), &set->OptShadow()}) {
            // An entry the table does not give comes out as Color::Clear(), so alpha 1 tells a
            // read colour from a missing one.
            EXPECT_EQ(colour->a, 1.0f) << "set " << no << " misses an entry or holds one that does not read";
        }
    }
    const engine::Color& white = AppearanceData::GetHairColorData(0)->HairColor();
    EXPECT_GT(std::min({white.r, white.g, white.b}), 0.9f);
    EXPECT_EQ(AppearanceData::GetHairColorData(32), nullptr);
    EXPECT_EQ(AppearanceData::GetHairColorData(-1), nullptr);
}

TEST_F(HairColorSetTest, AMissingTableIsReadAgainOnTheNextLookup)
{
    UseOwnFolder();
    // This failed lookup must leave the cache empty, or the file written next would not be read.
    EXPECT_EQ(AppearanceData::GetHairColorData(0), nullptr);
    // The stream is a temporary: it is destroyed at the end of this statement, which closes the
    // file before the lookup reads it.
    std::ofstream(root / "Text" / "HairColor.txt") << R"({"31": {"HairColor": "10,20,30"}})";
    const std::shared_ptr<const HairColorData> set = AppearanceData::GetHairColorData(31);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->ColorNo(), 31);
    EXPECT_EQ(set->HairColor(), engine::Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f));
    // The file lists only 31, but the sets are built by number from 0 to 31 and not from the
    // entries found.
    ASSERT_NE(AppearanceData::GetHairColorData(0), nullptr) << "a number the table does not give still has a set";
    EXPECT_EQ(AppearanceData::GetHairColorData(0)->HairColor(), engine::Color::Clear());
}

} // namespace
} // namespace kingdom::appearance_data_test
