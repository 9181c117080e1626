// Golden record files: the fixed bytes read back value by value, and writing them again is byte-identical.
#include "core/storage/SaveManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "economy/ItemData.h"
#include "platform/engine/Resources.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "testing/RecordFileFixture.h"
#include "world/calendar/GameDate.h"

namespace kingdom::save_manager_golden_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Loads a whole golden file as bytes. Both tests run it in two directions: the bytes are placed as
// the slot's plain file and read value by value, then the same values are saved again and must
// give identical bytes. Reading and saving share the static SaveManager, so the read is disposed
// before the save begins. A missing file marks the test as failed but still returns an empty
// vector, which the callers stop on.
Bytes Golden(const std::string& name)
{
    // The golden files sit beside the built-in resources, under testing/golden of the source tree.
    auto path = std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "testing" / "golden" / name;
    // Binary mode keeps the bytes as they are; text mode on Windows would change line ends inside
    // the data.
    std::ifstream in(path, std::ios::binary);
    // A fatal ASSERT can only be used in a function that returns void, so this one only records
    // the failure.
    EXPECT_TRUE(in.good()) << path;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SaveManagerGoldenTest : public RecordFileFixture {};

// Every value kind of the layout, in one file.
TEST_F(SaveManagerGoldenTest, ValuesFile)
{
    const Bytes golden = Golden("record_values.bin");
    ASSERT_FALSE(golden.empty());
    // The "_org" ending marks plain bytes, so the load takes them without inflating.
    WriteRootFile("sv1_golden_values_org", golden);

    // 255 is the largest length the length byte can hold, so this text is stored uncut.
    const std::string longText(255, 'k');
    // Ten characters in 15 bytes: one of two bytes, two of three bytes and seven of one. The
    // stored length counts bytes, not characters.
    const std::string multiByte = "K\xC3\xB6nigin \xE7\x8E\x8B\xE5\xA6\x83";

    ASSERT_TRUE(SaveManager::LoadOpen("golden_values", true));
    // The file carries no field names or type marks. The reads must follow the order and types of
    // the writes below, since one read of the wrong width shifts whatever comes after it.
    EXPECT_EQ(SaveManager::ReadString(), "abc");
    EXPECT_EQ(SaveManager::ReadInt(), 1);
    EXPECT_EQ(SaveManager::ReadInt(), -2);
    EXPECT_EQ(SaveManager::ReadUShort(), 300);
    EXPECT_TRUE(SaveManager::ReadBool());
    EXPECT_EQ(SaveManager::ReadManID(), ManID(5));
    EXPECT_FALSE(SaveManager::ReadManID().has_value());
    auto emptyDict = SaveManager::ReadDictUintInt();
    ASSERT_TRUE(emptyDict.has_value());
    // Empty and null dictionaries stay distinct: the empty one is stored as 1, 0, 0 and the null
    // one as a single 0.
    EXPECT_TRUE(emptyDict->empty());
    EXPECT_FALSE(SaveManager::ReadDictUintInt().has_value());
    // Arrays have a count but no presence byte, so a null array and an empty one cannot be told
    // apart.
    EXPECT_TRUE(SaveManager::ReadArrayUInt().empty());
    EXPECT_TRUE(SaveManager::ReadArrayUInt().empty());
    auto citizens = SaveManager::ReadListHumanData();
    ASSERT_TRUE(citizens.has_value());
    // Only the length is checked. Citizens are stored as ids and looked up in WorldData, so the
    // entries depend on who is registered there.
    EXPECT_EQ(citizens->size(), 2u);
    EXPECT_EQ(SaveManager::ReadString(), longText);
    EXPECT_EQ(SaveManager::ReadString(), multiByte);
    EXPECT_EQ(SaveManager::ReadFloat(), 1.5f);
    EXPECT_EQ(SaveManager::ReadDouble(), -0.5);
    EXPECT_EQ(SaveManager::ReadLong(), -2);
    EXPECT_EQ(SaveManager::ReadSByte(), -1);
    EXPECT_EQ(SaveManager::ReadShort(), -300);
    auto dict = SaveManager::ReadDictUintInt();
    ASSERT_TRUE(dict.has_value());
    using Pairs = std::vector<std::pair<uint32_t, int32_t>>;
    // Copying the pairs into a vector makes the comparison depend on order: 9 comes before 2, as
    // inserted and not sorted.
    EXPECT_EQ(Pairs(dict->begin(), dict->end()), (Pairs{{9, -1}, {2, 3}}));
    auto ids = SaveManager::ReadListManID();
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(*ids, (std::vector<std::optional<ManID>>{ManID(7), std::nullopt}));
    EXPECT_EQ(SaveManager::ReadListString(), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SaveManager::ReadItemData(), ItemData(700, -3));
    EXPECT_EQ(SaveManager::ReadDateTime(), DateTime(2019, 12, 24, 9, 5, 7));
    EXPECT_EQ(SaveManager::ReadArrayInt(), (std::vector<int32_t>{-1, 2}));
    EXPECT_EQ(SaveManager::ReadListUShort(), (std::vector<uint16_t>{300}));
    EXPECT_EQ(SaveManager::ReadByte(), 0) << "the file ends here";
    EXPECT_TRUE(SaveManager::Dispose());

    // Writes the values in the order in which they were read above. A value added to one list
    // needs its partner at the same place in the other, and in the golden file.
    Bytes written = SaveRecord("golden_values", [&] {
        SaveManager::Write("abc");
        SaveManager::Write(int32_t{1});
        SaveManager::Write(int32_t{-2});
        SaveManager::Write(uint16_t{300});
        SaveManager::Write(true);
        SaveManager::Write(ManID(5));
        SaveManager::Write(std::optional<ManID>());
        SaveManager::Write(std::optional(SaveManager::DictUintInt{}));
        SaveManager::Write(std::optional<SaveManager::DictUintInt>());
        SaveManager::Write(std::vector<uint32_t>());
        SaveManager::Write(std::vector<uint32_t>{});
        using Citizens = std::vector<std::shared_ptr<HumanData>>;
        // Only the id of a citizen is stored, so a bare HumanData is enough; the null entry
        // becomes id 0 and keeps its place in the list.
        SaveManager::Write(std::optional(Citizens{std::make_shared<HumanData>(5), nullptr}));
        SaveManager::Write(longText);
        SaveManager::Write(multiByte);
        SaveManager::Write(1.5f);
        SaveManager::Write(-0.5);
        SaveManager::Write(int64_t{-2});
        SaveManager::Write(int8_t{-1});
        SaveManager::Write(int16_t{-300});
        SaveManager::Write(std::optional(SaveManager::DictUintInt{{9, -1}, {2, 3}}));
        SaveManager::Write(std::optional(std::vector<std::optional<ManID>>{ManID(7), std::nullopt}));
        SaveManager::Write(std::optional(std::vector<std::string>{"a", ""}));
        SaveManager::Write(ItemData(700, -3));
        SaveManager::Write(DateTime(2019, 12, 24, 9, 5, 7));
        SaveManager::Write(std::vector<int32_t>{-1, 2});
        SaveManager::Write(std::optional(std::vector<uint16_t>{300}));
    });
    // The byte comparison also covers what the reads cannot show, such as the ids of the two
    // citizens.
    EXPECT_EQ(written, golden);
}

// The nested records behind their presence bytes: load, save again, compare.
TEST_F(SaveManagerGoldenTest, NestedRecordsFileRoundTrips)
{
    const Bytes golden = Golden("record_nested.bin");
    ASSERT_FALSE(golden.empty());
    WriteRootFile("sv1_golden_nested_org", golden);

    ASSERT_TRUE(SaveManager::LoadOpen("golden_nested", true));
    // Each of these reads takes a presence byte and then the record's own fields. A record type
    // that loads fewer or more bytes than it saved would spoil the reads after it.
    auto title = SaveManager::ReadJobTitle();
    auto noTitle = SaveManager::ReadJobTitle();
    auto costume = SaveManager::ReadCostumeData();
    auto accessories = SaveManager::ReadAccessoryData();
    auto noAccessories = SaveManager::ReadAccessoryData();
    auto personality = SaveManager::ReadPersonalityData();
    auto talent = SaveManager::ReadNativeAbility();
    auto date = SaveManager::ReadGameDate();
    auto noDate = SaveManager::ReadGameDate();
    // Ends the read before SaveRecord starts writing through the same static state.
    EXPECT_TRUE(SaveManager::Dispose());

    // noAccessories has to be there in spite of its name; only noTitle and noDate stand for a
    // presence byte of 0.
    ASSERT_TRUE(title && costume && accessories && noAccessories && personality && talent && date);
    EXPECT_FALSE(noTitle);
    EXPECT_FALSE(noDate);
    EXPECT_EQ(date->Value(), GameDate::beginDateValue);
    // 12.5 is exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(date->RunSec(), 12.5f);

    // The loaded objects go back unchanged, so a field that load or save drops or reorders shows
    // up as a difference in bytes.
    Bytes written = SaveRecord("golden_nested", [&] {
        SaveManager::Write(title);
        SaveManager::Write(noTitle);
        SaveManager::Write(costume);
        SaveManager::Write(accessories);
        SaveManager::Write(noAccessories);
        SaveManager::Write(personality);
        SaveManager::Write(talent);
        SaveManager::Write(date);
        SaveManager::Write(noDate);
    });
    EXPECT_EQ(written, golden);
}

} // namespace
} // namespace kingdom::save_manager_golden_test
