// Tests of the costume record, the job keys, the design-data table of default costumes and the rules that choose the costume shown.
#include "people/looks/CostumeData.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "battle/DragonDropCup.h"
#include "economy/QuestData.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/StewardData.h"
#include "people/profile/JobTitle.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

using J = JobTitle::Index;
using K = CostumeData::keyJob;

// getKeyJob takes the title as a raw byte, so the cases can put plain numbers beside the
// enumerators. The numbers 12 and 200 expect the people key, the same answer as Chairperson and
// Rada.
TEST(CostumeDataKeys, JobKeysOfTitles)
{
    const std::vector<std::pair<uint8_t, K>> cases = {
        {static_cast<uint8_t>(J::King), K::king},         {static_cast<uint8_t>(J::BeforeKing), K::king},
        {static_cast<uint8_t>(J::KingChildOld), K::royal}, {static_cast<uint8_t>(J::KnightLight), K::knight},
        {static_cast<uint8_t>(J::StrikerHonorary), K::striker}, {static_cast<uint8_t>(J::Gunner), K::gunner},
        {static_cast<uint8_t>(J::FarmerAdmin), K::farmer}, {static_cast<uint8_t>(J::Miko), K::temple},
        {static_cast<uint8_t>(J::Toddler), K::child},      {static_cast<uint8_t>(J::Traveler), K::traveler},
        {static_cast<uint8_t>(J::Chairperson), K::people}, {static_cast<uint8_t>(J::Rada), K::people},
        {12, K::people},                                   {200, K::people},
    };
    for (const auto& [title, key] : cases) {
        // The cast makes a failure print the title as a number, since a streamed uint8_t would
        // come out as a character.
        EXPECT_EQ(CostumeData::getKeyJob(title), key) << static_cast<int>(title);
    }
}

// Item 5000 is 0x1388 and is stored low byte first, as 88 13 00 00. The presence byte belongs to
// the pointer that SaveManager writes, not to the record itself.
TEST(CostumeDataRecord, TheWornItemAsOneUint32BehindAPresenceByte)
{
    // The record's own save and load handle just the four bytes, with no presence byte in front.
    EXPECT_EQ(ResaveRecord<CostumeData>({0x88, 0x13, 0, 0}), (std::vector<uint8_t>{0x88, 0x13, 0, 0}));
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(std::make_shared<CostumeData>(5000));
    SaveManager::Write(std::shared_ptr<CostumeData>());
    // The first pointer gives 1 and the four bytes of 5000; the null pointer gives a single 0 and
    // no body, six bytes in all.
    EXPECT_EQ(SaveManagerTestAccess::Written(), (std::vector<uint8_t>{1, 0x88, 0x13, 0, 0, 0}));
    SaveManagerTestAccess::OpenRead({1, 0x88, 0x13, 0, 0, 0});
    auto worn = SaveManager::ReadCostumeData();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Current(), 5000u);
    // The second read takes the last 0 byte and gives back a null pointer, not a record holding
    // item 0.
    EXPECT_EQ(SaveManager::ReadCostumeData(), nullptr);
    SaveManager::Reset();
}

// The king flag matters only for the royal group in these cases: Royal turns from royal to king,
// while Knight with the flag stays knight. A group value outside the named ones, here 42, expects
// people, but Unknown expects child.
TEST(CostumeDataKeys, JobKeysOfGroups)
{
    using G = HumanData::Group;
    const std::vector<std::tuple<G, bool, K>> cases = {
        {G::Unknown, false, K::child}, {G::School, false, K::child},   {G::Royal, false, K::royal},
        {G::Royal, true, K::king},     {G::Temple, false, K::temple},  {G::Knight, true, K::knight},
        {G::Striker, false, K::striker}, {G::Gunner, false, K::gunner}, {G::Farmer, false, K::farmer},
        {G::Traveler, false, K::traveler}, {G::People, false, K::people}, {static_cast<G>(42), false, K::people},
    };
    for (const auto& [group, isKing, key] : cases) {
        EXPECT_EQ(CostumeData::getKeyJob(group, isKing), key) << static_cast<int>(group);
    }
}

} // namespace

// ---- The design-data table and the costume shown ----

// Reaches the rule step that picks the key from a situation.
class CostumeDataTestAccess {
public:
    using Situation = CostumeData::Situation;
    // keepWorn goes in and out: the caller sets it to whether an item is worn, and the rule clears
    // it when the situation's clothes must replace that item.
    static CostumeData::keyArea CitizenArea(const Situation& s, const MasterCostume* worn, bool& keepWorn)
    {
        return CostumeData::citizenArea(s, worn, keepWorn);
    }
    // Gives 0 for a leaf that is refused, so 0 can't be told apart from a missing costume.
    static uint32_t ParseLeaf(const nlohmann::ordered_json& leaf) { return CostumeData::parseLeaf(leaf); }
    // Reads the table under four keys chosen by the caller, without working them out from a person
    // or a situation. A test can so name the exact entry it expects.
    static uint32_t Lookup(CostumeData::keyJob job, ProfileData::SexCode sex, CostumeData::keyMarry marry,
                           CostumeData::keyArea area)
    {
        return CostumeData::lookup(job, sex, marry, area);
    }
};

namespace {

namespace fs = std::filesystem;
using Group = HumanData::Group;
using Sex = ProfileData::SexCode;
using Area = CostumeData::keyArea;

// Compares the text with the name of each enumerator of E, so a key of the JSON table that is
// misspelt or differs in case is found out.
template <class E>
bool isName(std::string_view text)
{
    for (const EnumItem& item : EnumUtility::Items<E>()) {
        if (item.name == text) {
            return true;
        }
    }
    return false;
}

// A costume table of the test's own in a temporary resource folder.
class CostumeTableFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep the folders apart when several test processes
        // run at once.
        root = fs::temp_directory_path() /
               ("costumedata_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        // The table is held between lookups, so one read by an earlier test has to be dropped
        // before this folder can take effect.
        CostumeData::ResetResource();
    }
    void TearDown() override
    {
        // Forgets the table read from the temporary folder, so that no later test sees its
        // entries.
        CostumeData::ResetResource();
        engine::Resources::SetRoot("");
        // With an error code remove_all reports a failed deletion there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Write(const std::string& text)
    {
        // The stream is a temporary and closes at the end of this statement, so the text is
        // complete on disk before the next lookup reads it.
        std::ofstream(root / "Text" / "CostumeData.txt") << text;
    }
    engine::Runtime runtime;
    fs::path root;
};

// Goes from no file at all to a table with one good leaf among many bad ones. A refused leaf or a
// missing level has to give 0 and must not stop the good leaf from being found.
TEST_F(CostumeTableFile, LeavesThatAreNoDecimalStringsAndMissingLevelsGiveNoCostume)
{
    // SetUp makes the folder but no table file, so the table is null here and the costume is 0.
    EXPECT_EQ(CostumeData::costumeData(), nullptr);
    EXPECT_EQ(CostumeData::GetCostumeID(Group::Knight, false, Sex::Female, false, true, false), 0u);

    // One leaf on the path of these lookups is valid: knight, Female, marriaged, normal with 114.
    // The others break one rule each, and Male and people break off a level too early.
    Write(R"({"knight": {"Female": {"marriaged": {"normal": "114", "ddwin": 211, "home": "-5"},
                                    "single": {"normal": "7x", "home": "4294967296", "ddwin": ""}},
                         "Male": {"single": "110"}},
              "people": ["1", "2"]})");
    ASSERT_NE(CostumeData::costumeData(), nullptr) << "a missing table is read again on the next lookup";
    EXPECT_EQ(CostumeData::GetCostumeID(Group::Knight, false, Sex::Female, false, true, false), 114u);
    // Married picks marriaged or single, and hero picks ddwin or normal. The first row thus
    // reaches the number 211, the second "7x" and the third the empty string.
    const std::vector<std::tuple<Group, Sex, bool, bool, const char*>> refused = {
        {Group::Knight, Sex::Female, true, true, "a number, not a string"},
        {Group::Knight, Sex::Female, false, false, "letters after the digits"},
        {Group::Knight, Sex::Female, false, true, "an empty string"},
        {Group::Knight, Sex::Male, false, false, "a string where the situations should be"},
        {Group::Knight, Sex::Unknown, false, false, "no such sex"},
        {Group::Farmer, Sex::Male, false, false, "no such job"},
        {Group::People, Sex::Male, false, false, "an array where the sexes should be"},
    };
    // A refused lookup gives 0 and raises no error, so the reason in each row is what tells a
    // failing case apart.
    for (const auto& [group, sex, married, hero, why] : refused) {
        EXPECT_EQ(CostumeData::GetCostumeID(group, false, sex, false, married, hero), 0u) << why;
    }
    // The leaves under "home" can't be reached through the lookup above, which takes no place, so
    // their texts go to the parser directly.
    EXPECT_EQ(CostumeDataTestAccess::ParseLeaf("-5"), 0u);
    EXPECT_EQ(CostumeDataTestAccess::ParseLeaf("4294967296"), 0u) << "beyond 32 bits";
    // The largest value of 32 bits is still accepted; one more, just above, is refused and not
    // wrapped round to 0 or cut down.
    EXPECT_EQ(CostumeDataTestAccess::ParseLeaf("4294967295"), 4294967295u);
    // A leading space is refused too, although common number parsers such as strtoul would skip
    // it.
    EXPECT_EQ(CostumeDataTestAccess::ParseLeaf(" 5"), 0u);
}

// The text is valid JSON, but its top level is an array. The table must then count as missing, so
// that no lookup tries to find job keys in it.
TEST_F(CostumeTableFile, ATableThatIsNoObjectIsMissing)
{
    Write(R"(["knight"])");
    EXPECT_EQ(CostumeData::costumeData(), nullptr);
}

// The shipped table, areas and a few costume rows of our own.
class ShownCostumeTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        // Drops a table that an earlier test may have left, so that the lookups here read the
        // shipped one.
        CostumeData::ResetResource();
        Master::Initialize();
        AddCostumeItem(Dress, 50, 51);
        AddCostumeItem(BathDress, 52, 52);
        AddRow(50, 0, "tex_dress");
        AddRow(51, 0);
        AddRow(52, 4); // OverwriteThermae
        AddAccessory();
        // Kim and Cid are created with family id 7, and this family is what makes the castletown
        // house their home in the cases below.
        WorldData::ListFamilys().push_back(MakeFamily(7, "Ashford", 0));
    }
    // Undoes the fixture's own changes first and leaves the world of the base class until last,
    // the reverse of SetUp.
    void TearDown() override
    {
        Master::Initialize();
        CostumeData::ResetResource();
        AreaData::Reset();
        testing::WorldFixture::TearDown();
    }

    static constexpr uint32_t Dress = 6001;     // rows 50 (men), 51 (women)
    static constexpr uint32_t BathDress = 6002; // row 52, worn in the bath house too
    static constexpr uint32_t Glasses = 7001;
    static constexpr uint32_t WhiteProofDress = 6003; // row 53, kept on at one's own wedding

    // The item holds two costume rows, effect_value for men and effect_value2 for women. Dress so
    // gives 50 to a man and 51 to a woman, while BathDress gives 52 to both.
    static void AddCostumeItem(uint32_t id, uint32_t male, uint32_t female)
    {
        std::optional<MasterItem> row = MasterItem::FromJson({{"item_id", std::to_string(id)},
                                                              {"attribute", "Bag"},
                                                              {"type", "Costume"},
                                                              {"effect_value", std::to_string(male)},
                                                              {"effect_value2", std::to_string(female)}});
        // A failed ASSERT returns from this helper before the empty optional is dereferenced, but
        // the test that called it goes on.
        ASSERT_TRUE(row);
        Master::AddItemRecord(*row);
    }
    // The flags are bits that say which situations the costume overrides: 1 for the black dress, 2
    // for the white dress and 4 for the bath house. The model name is built from the id, so row 50
    // has the model body_50.
    static void AddRow(uint32_t id, int32_t flags, const char* texture = "")
    {
        std::optional<MasterCostume> row =
            MasterCostume::FromJson({{"id", std::to_string(id)}, {"target", "AdultMale"}, {"licence", ""},
                                     {"flags", std::to_string(flags)}, {"texture_name", texture},
                                     {"model_name", "body_" + std::to_string(id)}, {"permission", "1"}});
        ASSERT_TRUE(row);
        Master::AddCostumeRecord(*row);
    }
    // The accessory has an effect_value as well, so only its type keeps that number from being
    // taken for a costume row.
    static void AddAccessory()
    {
        std::optional<MasterItem> row = MasterItem::FromJson(
            {{"item_id", std::to_string(Glasses)}, {"attribute", "Bag"}, {"type", "Accessory"}, {"effect_value", "1"}});
        ASSERT_TRUE(row);
        Master::AddItemRecord(*row);
    }

    std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age, Sex sex, Group group, uint32_t familyId = 0)
    {
        auto man = testing::AddKingdomCitizen(name, age, sex, familyId);
        man->SetCompany(group);
        return man;
    }
    // Environment is in the mask for both views, and the event view adds the Event bit. Wedding
    // and funeral clothes depend on that added bit.
    static uint32_t Shown(const HumanData& man, uint32_t item, bool event)
    {
        const int32_t env = static_cast<int32_t>(CostumeData::AutoChangeType::Environment);
        return CostumeData::GetCostumeID(&man, item, event ? env | static_cast<int32_t>(CostumeData::AutoChangeType::Event) : env);
    }
    engine::Runtime runtime;
};

// Walks the table level by level, job, sex, marriage and area, and checks each key against its
// enum. A misspelt key would otherwise go unnoticed, because a lookup would simply not find it.
TEST_F(ShownCostumeTest, TheShippedTableHoldsADecimalCostumeUnderEveryKeyItNames)
{
    const nlohmann::ordered_json* table = CostumeData::costumeData();
    ASSERT_NE(table, nullptr);
    for (const auto& [job, sexes] : table->items()) {
        EXPECT_TRUE(isName<CostumeData::keyJob>(job)) << job;
        // Each level must be an object before the loop goes into it; ASSERT ends the test here,
        // where EXPECT would go on with a wrong shape.
        ASSERT_TRUE(sexes.is_object()) << job;
        for (const auto& [sex, marriages] : sexes.items()) {
            EXPECT_TRUE(isName<Sex>(sex)) << job << "/" << sex;
            ASSERT_TRUE(marriages.is_object()) << job << "/" << sex;
            for (const auto& [marry, areas] : marriages.items()) {
                EXPECT_TRUE(isName<CostumeData::keyMarry>(marry)) << marry;
                ASSERT_TRUE(areas.is_object()) << job << "/" << sex << "/" << marry;
                // The normal entry is the one area that each marriage level must have; the others
                // may be absent.
                EXPECT_TRUE(areas.contains("normal")) << job << "/" << sex << "/" << marry;
                for (const auto& [area, value] : areas.items()) {
                    EXPECT_TRUE(isName<Area>(area)) << area;
                    // ParseLeaf gives 0 for anything but a decimal string in range, so a result
                    // other than 0 shows that the leaf is well formed.
                    EXPECT_NE(CostumeDataTestAccess::ParseLeaf(value), 0u) << job << "/" << sex << "/" << marry << "/" << area;
                }
            }
        }
    }
    // The loop above finds keys that the enum doesn't know; this one finds enumerators that the
    // table has no entry for.
    for (const EnumItem& item : EnumUtility::Items<CostumeData::keyJob>()) {
        EXPECT_TRUE(table->contains(item.name)) << "no costumes for the job key " << item.name;
    }
}

// Uses the overload that takes the profile as plain values, so neither a place nor an event nor an
// item plays a part. The numbers come from the shipped table and must change with it.
TEST_F(ShownCostumeTest, DefaultCostumesOfAGroupAndProfileFollowJobSexMarriageAndHero)
{
    struct Case {
        Group group;
        bool isKing;
        Sex sex;
        bool overPrime, married, hero;
        uint32_t costume;
    };
    const std::vector<Case> cases = {
        {Group::Knight, false, Sex::Female, false, true, false, 115},  // married woman of the knights
        {Group::Knight, false, Sex::Female, false, false, false, 111},
        {Group::Knight, false, Sex::Female, true, true, false, 113},   // elder whatever her marriage
        {Group::Knight, false, Sex::Female, true, false, false, 113},
        {Group::Knight, false, Sex::Male, false, false, true, 210},    // the hero's champion clothes
        {Group::Royal, false, Sex::Male, false, false, false, 160},
        {Group::Royal, true, Sex::Male, false, false, false, 100},
        {Group::School, false, Sex::Female, false, false, false, 4},   // a pupil by group is a child
        {Group::Unknown, false, Sex::Male, false, false, false, 3},
        {Group::Traveler, false, Sex::Female, false, false, false, 63},
        {Group::People, false, Sex::Female, false, true, false, 7},
    };
    // The cases are told apart only by their inputs, so a failure prints these in place of a
    // description.
    for (const Case& c : cases) {
        EXPECT_EQ(CostumeData::GetCostumeID(c.group, c.isKing, c.sex, c.overPrime, c.married, c.hero), c.costume)
            << static_cast<int>(c.group) << " sex " << static_cast<int>(c.sex) << " elder " << c.overPrime
            << " married " << c.married << " hero " << c.hero;
    }
}

// The table's clothes for the place are compared with the item's row. Max keeps row 50 outdoors
// but gets 220 in the bath house, while BathDress, with flag 4, stays on there as row 52.
TEST_F(ShownCostumeTest, ACitizenShowsTheTablesCostumeForThePlaceUnlessItsItemStaysOn)
{
    const AreaName thermae = AreaData::ThermaeArea();
    // The bath house cases would prove nothing if the area data named no such area, so the test
    // stops here.
    ASSERT_NE(thermae, AreaName::unknown);
    // Kim and Eda differ in age, 8 and 12, and that alone moves the outdoor costume from 111 to
    // 113. Kim also has family 7 and with it a home.
    auto knight = Citizen("Kim", 8, Sex::Female, Group::Knight, 7);
    auto elder = Citizen("Eda", 12, Sex::Female, Group::Knight);
    auto man = Citizen("Max", 8, Sex::Male, Group::People);
    struct Case {
        HumanData* who;
        AreaName area;
        uint32_t item;
        uint32_t costume;
        const char* what;
    };
    const std::vector<Case> cases = {
        {knight.get(), AreaName::area_port1, 0, 111, "outdoors"},
        {knight.get(), AreaName::area_castletown_1_1_1F, 0, 231, "at home"},
        {knight.get(), AreaName::area_castletown_1_1_2F, 0, 231, "upstairs at home"},
        {knight.get(), thermae, 0, 221, "in the bath house"},
        {elder.get(), AreaName::area_port1, 0, 113, "an elder outdoors"},
        {man.get(), AreaName::area_port1, Dress, 50, "his item outdoors"},
        {man.get(), thermae, Dress, 220, "undressed in the bath house"},
        {man.get(), thermae, BathDress, 52, "a costume made for the bath house"},
        {man.get(), AreaName::area_port1, Glasses, 1, "an accessory is no costume"},
    };
    for (const Case& c : cases) {
        // The place is read from the person, so the move has to come before the lookup.
        MoveTo(*c.who, c.area);
        EXPECT_EQ(Shown(*c.who, c.item, false), c.costume) << c.what;
        // Nobody here has a wedding or funeral event, so the added Event bit must change nothing.
        EXPECT_EQ(Shown(*c.who, c.item, true), c.costume) << c.what << " (event view)";
    }
    // The costume 1 in the last case can't prove this by itself, since Max's table costume and the
    // effect_value of the glasses are both 1. Here a refused accessory has to give 0.
    EXPECT_EQ(CostumeData::GetItemCostumeId(Glasses, Sex::Male), 0u);

    // Without the environment change the bath house changes nothing.
    MoveTo(*man, thermae);
    // With an empty mask Max gets his normal 1 in the bath house, where the environment change
    // would give 220.
    EXPECT_EQ(CostumeData::GetCostumeID(man.get(), 0, 0), 1u);
    // Indoors: the item, else the home clothes; the default ignores the place.
    MoveTo(*knight, AreaName::area_castletown_1_1_1F);
    EXPECT_EQ(CostumeData::RoomCostumeId(knight.get(), 0), 231u);
    // Max still stands in the bath house, yet the room costume keeps his Dress, whose row for men
    // is 50.
    EXPECT_EQ(CostumeData::RoomCostumeId(man.get(), Dress), 50u);
    // Kim is at home at this point, so 111 and not 231 shows that the place is left out.
    EXPECT_EQ(CostumeData::DefaultCostumeId(knight.get()), 111u);
}

// Tests the rule without people or a calendar. The bath house comes before white and black, these
// come before home and the cup, and a champion at home gets ddhome, not home or ddwin.
TEST_F(ShownCostumeTest, SituationsOrderTheKeyAndOverwriteFlagsKeepTheWornRow)
{
    using S = CostumeDataTestAccess::Situation;
    auto row = [](uint32_t id) { return Master::GetCostumeRecord(id); };
    // These two rows are not added to the master; the cases point into the optionals, which
    // therefore have to outlive the loop.
    std::optional<MasterCostume> white = MasterCostume::FromJson({{"id", "60"}, {"licence", ""}, {"flags", "2"}});
    std::optional<MasterCostume> black = MasterCostume::FromJson({{"id", "61"}, {"licence", ""}, {"flags", "1"}});
    ASSERT_TRUE(white && black);
    struct Case {
        S situation;
        const MasterCostume* worn;
        bool keep;
        Area area;
        const char* what;
    };
    // A worn row stays on only if its flags cover each special dress that applies. Row 52 has flag
    // 4, enough for the bath house alone, but with a funeral as well flag 1 is lacking and keep
    // turns false.
    const std::vector<Case> cases = {
        {S{}, nullptr, false, Area::normal, "nothing special"},
        {S{.champion = true}, nullptr, false, Area::ddwin, "the champion outdoors"},
        {S{.champion = true, .atHome = true}, nullptr, false, Area::ddhome, "the champion at home"},
        {S{.atHome = true}, nullptr, false, Area::home, "at home"},
        {S{.white = true, .atHome = true}, nullptr, false, Area::white, "the wedding before home"},
        {S{.black = true, .champion = true}, nullptr, false, Area::black, "the funeral before the cup"},
        {S{.thermae = true, .white = true}, nullptr, false, Area::naked, "the bath house first"},
        {S{.white = true}, row(50), false, Area::white, "a groom's item gives way to the white dress"},
        {S{.white = true}, &*white, true, Area::white, "unless it overwrites the white dress"},
        {S{.black = true}, &*white, false, Area::black, "which does not overwrite the black one"},
        {S{.black = true}, &*black, true, Area::black, "a black-proof costume"},
        {S{.thermae = true}, row(52), true, Area::naked, "a bath-proof costume"},
        {S{.thermae = true, .black = true}, row(52), false, Area::naked, "bath-proof but not black-proof"},
        {S{.atHome = true}, row(50), true, Area::home, "an item stays on at home"},
    };
    for (const Case& c : cases) {
        // The flag starts as true when there is an item and false when there is none; the call
        // then leaves it or clears it.
        bool keep = c.worn != nullptr;
        EXPECT_EQ(CostumeDataTestAccess::CitizenArea(c.situation, c.worn, keep), c.area) << c.what;
        // The area is checked even when the item stays on, since the rule gives both answers at
        // once.
        EXPECT_EQ(keep, c.keep) << c.what;
    }
    bool none = false;
    EXPECT_EQ(CostumeDataTestAccess::CitizenArea(S{.white = true}, nullptr, none), Area::white);
    EXPECT_FALSE(none) << "without an item nothing is kept";
}

// Today's groom in his wedding event, a guest beside him, a mourner and the cup's champion, seen
// in the event view and the field view.
TEST_F(ShownCostumeTest, WeddingFuneralAndTheCupChampionDressByTheSituation)
{
    using L = ScheduleSystem::EventLabel;
    // Flag 2 lets this row override the white dress. It goes into the master before the cases,
    // because the lookup goes from the item to the row's flags.
    std::optional<MasterCostume> whiteProof = MasterCostume::FromJson({{"id", "53"}, {"licence", ""}, {"flags", "2"}});
    ASSERT_TRUE(whiteProof);
    Master::AddCostumeRecord(*whiteProof);
    AddCostumeItem(WhiteProofDress, 53, 53);
    // Makes the calendar records only when there are none, as the booking below needs the wedding
    // schedule.
    if (!WorldData::WeddingSchedules()) {
        WorldData::resetCalendarRecords();
    }

    auto groom = Citizen("Gus", 8, Sex::Male, Group::People);
    auto bride = Citizen("Bea", 8, Sex::Female, Group::People);
    auto guest = Citizen("Gil", 8, Sex::Male, Group::People);
    auto mourner = Citizen("Mo", 8, Sex::Male, Group::People);
    auto champion = Citizen("Cid", 8, Sex::Male, Group::People, 7);
    const std::shared_ptr<WeddingData::Info> booking = WorldData::WeddingSchedules()->SetWedding(groom.get(), bride.get());
    ASSERT_NE(booking, nullptr);
    // SetWedding chooses the date itself, so the test moves today to the booked year and day, and
    // the next check makes sure that the booking counts as today's.
    Info().Today()->Set(GameDate(booking->Year(), booking->Day(), GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
    ASSERT_EQ(WorldData::WeddingSchedules()->Today(), booking);
    DragonDropCup& cup = *WorldData::Companys()->DDCup;
    // Cid becomes champion by being entered as winner of the last schedule; the check below
    // confirms that the cup names him before any case depends on it.
    cup.Schedules().back().win = ManID(champion->ManId());
    ASSERT_EQ(cup.TournamentWinner(), champion);

    const AreaName street = AreaName::area_port1;
    const AreaName home = AreaName::area_castletown_1_1_1F;
    struct Case {
        HumanData* who;
        AreaName area;
        L event;
        uint32_t item;
        bool eventView;
        uint32_t costume;
        const char* what;
    };
    // White needs the event view, a wedding event and being part of today's couple; black needs
    // the event view and a funeral. The champion's clothes need no event view, but during the
    // cup's event they give way: 212 becomes 230 at home and 210 becomes 1 outdoors.
    const std::vector<Case> cases = {
        {groom.get(), street, L::MarriagePartA, 0, true, 200, "the groom in his wedding's event view"},
        {groom.get(), street, L::MarriagePartA, 0, false, 1, "the field view shows no wedding dress"},
        {groom.get(), street, L::MarriagePartB, Dress, true, 200, "his item gives way to the white dress"},
        {groom.get(), street, L::MarriagePartB, WhiteProofDress, true, 53, "an item that overwrites the white dress"},
        {groom.get(), street, L::Funeral, 0, true, 202, "the groom at a funeral mourns"},
        {guest.get(), street, L::MarriagePartA, 0, true, 1, "a guest is neither groom nor bride"},
        {mourner.get(), street, L::Funeral, 0, true, 202, "a mourner in the event view"},
        {mourner.get(), street, L::Funeral, 0, false, 1, "the field view shows no black dress"},
        {mourner.get(), street, L::Unknown, 0, true, 1, "no funeral, no black dress"},
        {champion.get(), street, L::Unknown, 0, false, 210, "the champion outdoors"},
        {champion.get(), home, L::Unknown, 0, false, 212, "the champion at home"},
        {champion.get(), home, L::DragonDropCup2, 0, false, 230, "the champion in the cup's event at home"},
        {champion.get(), street, L::DragonDropCup2, 0, false, 1, "the champion in the cup's event outdoors"},
        {champion.get(), AreaData::ThermaeArea(), L::Unknown, 0, false, 220, "the champion in the bath house"},
    };
    for (const Case& c : cases) {
        MoveTo(*c.who, c.area);
        c.who->SetCurrentEvent(c.event);
        EXPECT_EQ(Shown(*c.who, c.item, c.eventView), c.costume) << c.what;
        // Clears the event again, because the same people are used in later cases and in the
        // checks after the loop.
        c.who->SetCurrentEvent(L::Unknown);
    }

    // The last case left Cid in the bath house, where he shows 220, so 210 shows that the default
    // ignores the place but still honours the champion.
    EXPECT_EQ(CostumeData::DefaultCostumeId(champion.get()), 210u);
    EXPECT_EQ(CostumeData::DefaultCostumeId(guest.get()), 1u);
    MoveTo(*champion, home);
    EXPECT_EQ(CostumeData::RoomCostumeId(champion.get(), 0), 212u);

    // The bride too; not on another day, and not without a calendar or a cup.
    bride->SetCurrentEvent(L::MarriagePartA);
    MoveTo(*bride, street);
    // The two views differ for her only through the Event bit, so unequal numbers mean that the
    // wedding changed her clothes.
    EXPECT_NE(Shown(*bride, 0, true), Shown(*bride, 0, false)) << "the bride wears her white dress";
    const uint32_t brideWhite = Shown(*bride, 0, true);
    // Looks up the expected number under its exact keys. The marriage key is single, so on the
    // wedding day the bride is not yet dressed as a married woman.
    EXPECT_EQ(brideWhite, CostumeDataTestAccess::Lookup(CostumeData::keyJob::people, Sex::Female,
                                              CostumeData::keyMarry::single, Area::white));
    // Only the date moves on; Bea keeps her wedding event. The booked day, and not the event
    // alone, therefore decides on the white dress.
    Info().Today()->Set(Today() + 16, 0.0f);
    EXPECT_EQ(Shown(*bride, 0, true), Shown(*bride, 0, false)) << "the wedding was yesterday";
    groom->SetCurrentEvent(L::MarriagePartA);
    MoveTo(*groom, street);
    // Gus still has his wedding event, so the lookup has to cope with a null schedule and fall
    // back to his plain 1.
    WorldData::SetWeddingSchedules(nullptr);
    EXPECT_EQ(Shown(*groom, 0, true), 1u) << "no calendar";
    // The reference cup above must not be used after this reset.
    WorldData::Companys()->DDCup.reset();
    // Cid still stands in his home, so he falls back from 212 to the common home clothes 230,
    // while the default below falls back from 210 to 1.
    EXPECT_EQ(Shown(*champion, 0, false), 230u) << "no cup, no champion";
    EXPECT_EQ(CostumeData::DefaultCostumeId(champion.get()), 1u);
}

// Covers people whose clothes don't follow the job, sex and place alone: a pupil depends on a
// quest of the player, a baby has its own costume, and an imu has costumes outside the citizens'
// rules.
TEST_F(ShownCostumeTest, PupilsBabiesAndImus)
{
    auto pupil = Citizen("Pip", 4, Sex::Male, Group::School);
    MoveTo(*pupil, AreaName::area_port1);
    EXPECT_EQ(Shown(*pupil, 0, false), 3u) << "a child's clothes before the quest";
    auto player = Citizen("Pia", 20, Sex::Female, Group::People);
    HumanData::SetPlayerId(player->ManId());
    // The quest data is optional and must be created before Quests() is dereferenced in the next
    // statement.
    HumanDataTestAccess::questData(*player).emplace();
    player->Quests()->ListCompleted().emplace_back(5519, DateTime::Now(), 0, QuestData::Finished::WeekNone);
    // Nothing about the pupil has changed. The completed quest 5519 in the player's list alone
    // moves his costume from 3 to 170.
    EXPECT_EQ(Shown(*pupil, 0, false), 170u) << "the student costume afterwards";

    auto baby = Citizen("Bea", 0, Sex::Female, Group::Unknown);
    MoveTo(*baby, AreaName::area_port1);
    EXPECT_EQ(Shown(*baby, 0, false), 180u);

    auto imu = AddBeing<ImuData>();
    MoveTo(*imu, AreaName::area_port1);
    EXPECT_EQ(CostumeData::GetCostumeID(imu.get(), 0, 1), 266u);
    EXPECT_EQ(CostumeData::GetCostumeID(imu.get(), Dress, 1), 50u) << "an item's row directly";
    MoveTo(*imu, AreaData::ThermaeArea());
    // BathDress keeps row 52 on a citizen in the bath house, but its flag does nothing for an imu,
    // who gets 267.
    EXPECT_EQ(CostumeData::GetCostumeID(imu.get(), BathDress, 1), 267u) << "an imu bathes naked even with an item";
    EXPECT_EQ(CostumeData::DefaultCostumeId(imu.get()), 266u);
}

// Each steward is created for a workplace and stands in it. The default costume, the shown id and
// the shown row must agree, since a steward here has no item or event to make them differ.
TEST_F(ShownCostumeTest, StewardsDressByTheirWorkplace)
{
    const struct {
        AreaName workplace;
        uint32_t shown;
    } cases[] = {
        {AreaName::area_tavern1, 191},      // steward1, a woman's normal dress
        {AreaName::area_library, 196},      // steward2
        {AreaName::area_marketstreet, 180}, // no group: the baby key
    };
    for (const auto& c : cases) {
        // Adds the workplace's name to a failure in any of the checks below, which carry no
        // message of their own.
        SCOPED_TRACE(std::string(EnumUtility::GetName(c.workplace)));
        auto steward = AnimalData::Create<StewardData>(Info().Today().get(), c.workplace);
        MoveTo(*steward, c.workplace);
        EXPECT_EQ(CostumeData::DefaultCostumeId(steward.get()), c.shown);
        EXPECT_EQ(steward->ViewCostumeId(), c.shown);
        EXPECT_EQ(steward->ViewCostume(), Master::GetCostumeRecord(c.shown));
    }
}

// Follows the shown costume from the person's record to the row and on to model, texture and
// accessories. All of these depend on the master having the row, not just on an id being found.
TEST_F(ShownCostumeTest, ModelTextureAndAccessoriesOfTheShownRow)
{
    auto man = Citizen("Max", 8, Sex::Male, Group::People);
    MoveTo(*man, AreaName::area_port1);
    // Sets the record directly, so the worn item counts without going through a purchase or a bag.
    HumanDataTestAccess::costumeData(*man) = std::make_shared<CostumeData>(Dress);
    EXPECT_EQ(man->ViewCostumeId(), 50u);
    EXPECT_EQ(man->ModelName(), "body_50");
    const uint8_t skin = man->SkinColor();
    // The texture name takes the skin colour counted from 1, so skin 0 gives tex_dress_1.
    EXPECT_EQ(man->TextureName(), "tex_dress_" + std::to_string(skin + 1));
    EXPECT_FALSE(man->IsShowAccessory(AccessoryType::Glass)) << "the row hides glasses";
    EXPECT_TRUE(man->IsShowAccessory(AccessoryType::Head));
    EXPECT_EQ(CostumeData::GetModelName(0), std::nullopt);
    // An id without a row gives no name, just as 0 does, and not an empty string.
    EXPECT_EQ(CostumeData::GetModelName(999), std::nullopt);

    // Item 0 means that nothing is worn, so the table decides again. It gives the id 1 even though
    // no row backs it, which is why the id is valid while model and texture are empty.
    HumanDataTestAccess::costumeData(*man) = std::make_shared<CostumeData>(0);
    EXPECT_EQ(man->ViewCostumeId(), 1u) << "the table's row 1 is not in the master";
    EXPECT_EQ(man->ModelName(), std::nullopt);
    EXPECT_EQ(man->TextureName(), std::nullopt);
    EXPECT_FALSE(man->IsShowAccessory(AccessoryType::Head)) << "no row, nothing shows";
}

} // namespace
} // namespace kingdom
