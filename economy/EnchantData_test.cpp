// Tests of the enchantment slots: the limit, equipping and stacking, the summed bonus, packed keys, the binary record, the JSON text and the default limits.
#include "economy/EnchantData.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MofuData.h"
#include "platform/codec/Json.h"
#include "testing/WorldFixture.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::enchant_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends the value low byte first: 0x05000006 becomes 06 00 00 05.
void Put32(Bytes& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// A record: the limit byte, then the pairs as the dictionary form (absent when there are none).
Bytes Record(uint8_t head, const std::vector<std::pair<uint32_t, int32_t>>& pairs)
{
    Bytes out{head};
    if (pairs.empty()) {
        // A single zero byte stands for the absent dictionary, which is also what saving an empty
        // set must produce.
        out.push_back(0);
        return out;
    }
    out.push_back(1);
    // The size is cut to one byte and followed by a fixed zero, so this helper serves up to 255
    // pairs.
    out.push_back(static_cast<uint8_t>(pairs.size()));
    out.push_back(0);
    for (auto [key, count] : pairs) {
        Put32(out, key);
        // A negative count keeps its two's complement bits: -2 is written as FE FF FF FF.
        Put32(out, static_cast<uint32_t>(count));
    }
    return out;
}

// Reads one record from raw bytes through the real loader. Dispose has to succeed after each read,
// so a reading problem shows up in every test that uses this helper.
std::shared_ptr<EnchantData> Load(const Bytes& bytes, bool dataCorrection)
{
    SaveManagerTestAccess::OpenRead(bytes);
    auto data = EnchantData::Load5792(dataCorrection);
    EXPECT_TRUE(SaveManager::Dispose());
    return data;
}

// The bytes are taken before Reset, and the reset leaves the manager ready for the next Load or
// Save in the same expression.
Bytes Save(const EnchantData& data)
{
    SaveManagerTestAccess::OpenWrite();
    data.Save5792();
    Bytes out = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return out;
}

// Checks the record byte for byte. Most tests load hand-made bytes and save them again, so both
// directions are covered at once. Id 777 never gets a row and serves as the item that does not
// exist.
class EnchantDataRecordTest : public ::testing::Test {
protected:
    static constexpr uint32_t Material = 4911; // an enchant material
    static constexpr uint32_t SphereA = 5;
    static constexpr uint32_t SphereB = 6;

    void SetUp() override
    {
        // Initialize runs before and after each test so that the rows added here do not reach
        // other tests.
        Master::Initialize();
        Master::AddItemRecord(MasterItem{Material, 2});
        Master::AddItemRecord(MasterItem{SphereA, 3});
        Master::AddItemRecord(MasterItem{SphereB, 3});
    }
    void TearDown() override
    {
        Master::Initialize();
        SaveManager::Reset();
    }
};

TEST_F(EnchantDataRecordTest, EmptySetsKeepTheirLimitAndTheGenerationMark)
{
    // 0x13 is limit 3 with the 0x10 mark; the zero after it is the absent dictionary.
    EXPECT_EQ(Save(EnchantData(3)), (Bytes{0x13, 0}));
    EXPECT_EQ(Save(*Load({0x15, 0}, false)), (Bytes{0x15, 0})) << "limit 5 reads back as 5";
}

TEST_F(EnchantDataRecordTest, SpheresKeepTheirSlotInTheKeyAndMaterialsDoNot)
{
    // Stored slots are ignored on reading: entries take their slot from their order.
    const Bytes stored = Record(0x15, {{SphereB, 1},
                                       {Material | EnchantData::LendFlag, 7},
                                       {SphereB | 0x05000000, 1},
                                       {SphereA | EnchantData::LendFlag | 0x7F000000, 1}});
    const Bytes expected = Record(0x15, {{SphereB, 1},
                                         {Material | EnchantData::LendFlag, 7},
                                         {SphereB | 0x02000000, 1},
                                         {0x83000005, 1}}); // a lent sphere in slot 3 of item 5
    // The second SphereB was stored with slot 5 but is third in order, so it is saved with slot 2.
    // The material in slot 1 gets no slot bits. SphereA moves from slot 0x7F to 3 and keeps its
    // lend flag.
    EXPECT_EQ(Save(*Load(stored, false)), expected);
    EXPECT_EQ(Save(*Load(expected, false)), expected) << "a second round trip changes nothing";
}

TEST_F(EnchantDataRecordTest, EntriesThatDoNotExistAreDropped)
{
    const Bytes stored = Record(0x13, {{777, 1},          // no master row
                                       {SphereA, 0},      // no pieces
                                       {Material, -2},    // negative count
                                       {SphereB | 0x01000000, 1}});
    // SphereB was stored with slot 1. With the three entries before it gone it is first, and slot
    // 0 adds no bits, so its key is the plain id.
    EXPECT_EQ(Save(*Load(stored, false)), Record(0x13, {{SphereB, 1}})) << "the survivor moves to slot 0";
    // The limit survives even when every entry is dropped, and the emptied list is written as an
    // absent dictionary.
    EXPECT_EQ(Save(*Load(Record(0x12, {{777, 1}}), false)), (Bytes{0x12, 0}));
}

TEST_F(EnchantDataRecordTest, OldRecordsMarkTheirMaterialsLentWhenCorrected)
{
    // The older generation has no 0x10 mark in its limit byte.
    const Bytes old = Record(0x02, {{Material, 3}, {SphereA | 0x01000000, 1}});
    // Only the material gains the flag. The head changes from 0x02 to 0x12 because saving sets the
    // mark, so a corrected record is not corrected again at the next load.
    EXPECT_EQ(Save(*Load(old, true)), Record(0x12, {{Material | EnchantData::LendFlag, 3}, {SphereA | 0x01000000, 1}}));
    // Without the correction the flags stay as stored, yet the saved record still gets the mark.
    EXPECT_EQ(Save(*Load(old, false)), Record(0x12, {{Material, 3}, {SphereA | 0x01000000, 1}}));

    const Bytes current = Record(0x12, {{Material, 3}});
    // The material stays not lent although correction is asked for, because the mark is already in
    // the head.
    EXPECT_EQ(Save(*Load(current, true)), current) << "a current record is not corrected";
}

TEST_F(EnchantDataRecordTest, ThroughTheRecordWriterBehindAPresenceByte)
{
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(std::make_shared<EnchantData>(2));
    SaveManager::Write(std::shared_ptr<EnchantData>());
    const Bytes bytes = SaveManagerTestAccess::Written();
    // In order: presence byte 1, limit 2 with the mark, the absent dictionary, and a lone 0 for
    // the null pointer.
    EXPECT_EQ(bytes, (Bytes{1, 0x12, 0, 0}));

    // The stream holds a present record of the older generation followed by a 0 for a set that is
    // not there.
    SaveManagerTestAccess::OpenRead([] {
        Bytes b{1};
        Bytes r = Record(0x02, {{Material, 1}});
        b.insert(b.end(), r.begin(), r.end());
        b.push_back(0);
        return b;
    }());
    auto corrected = SaveManager::ReadEnchantData(true);
    // A fatal check, because the pointer is dereferenced below.
    ASSERT_NE(corrected, nullptr);
    // This read must follow the first one, since it takes the remaining 0 byte of the same stream.
    EXPECT_EQ(SaveManager::ReadEnchantData(true), nullptr);
    EXPECT_TRUE(SaveManager::Dispose());
    EXPECT_EQ(Save(*corrected), Record(0x12, {{Material | EnchantData::LendFlag, 1}})) << "the flag is passed on";
}

// A row that cannot be parsed is reported with its JSON, and an empty row is returned so that the
// setup can go on without dereferencing nothing.
MasterItem ItemRow(const engine::JsonValue& json)
{
    auto row = MasterItem::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(MasterItem());
}

// Covers the rules for slots, stacking and bonuses. The rows come from JSON here because these
// tests need types and effect values. Each of the two boost types has one material and one sphere.
class EnchantDataSlotsTest : public ::testing::Test {
protected:
    static constexpr uint32_t Stackable = 4910;  // material, second effect value above 0
    static constexpr uint32_t Single = 4911;     // material without a second effect value
    static constexpr uint32_t Sphere = 5;        // a sphere of agility
    static constexpr uint32_t OtherSphere = 6;   // a sphere of strength

    void SetUp() override
    {
        Master::Initialize();
        // The second effect value of 1 is what lets this material stack up to 11; the row for 4911
        // leaves it out and stays at one piece.
        Master::AddItemRecord(ItemRow({{"item_id", "4910"}, {"type", "BoostAgility"}, {"attribute", "Enchant"},
                                       {"effect_value", "2"}, {"effect_value2", "1"}}));
        Master::AddItemRecord(ItemRow({{"item_id", "4911"}, {"type", "BoostStrength"}, {"attribute", "Enchant"},
                                       {"effect_value", "3"}}));
        Master::AddItemRecord(ItemRow({{"item_id", "5"}, {"type", "BoostAgility"}, {"attribute", "Sphere"},
                                       {"effect_value", "10"}}));
        Master::AddItemRecord(ItemRow({{"item_id", "6"}, {"type", "BoostStrength"}, {"attribute", "Sphere"},
                                       {"effect_value", "4"}}));
    }
    void TearDown() override
    {
        Master::Initialize();
        SaveManager::Reset();
    }
};

TEST_F(EnchantDataSlotsTest, TheLimitGrowsToFiveAtMost)
{
    struct Case {
        uint8_t limit;
        int32_t add;
        bool result;
        uint8_t after;
    };
    // A raise that fits only in part still succeeds: 2 + 10 ends at 5 and returns true. Adding
    // nothing, a negative number, or anything to a full limit returns false and changes nothing.
    const Case cases[] = {{2, 10, true, 5}, {2, 1, true, 3}, {2, 0, false, 2}, {2, -1, false, 2},
                          {5, 1, false, 5}, {0, INT32_MAX, true, 5}};
    for (const Case& c : cases) {
        EnchantData data(c.limit);
        // The limit is widened to int so that a failure prints a number and not a character.
        EXPECT_EQ(data.AddLimitEquip(c.add), c.result) << int{c.limit} << " + " << c.add;
        EXPECT_EQ(data.LimitEquip(), c.after) << int{c.limit} << " + " << c.add;
    }
    EXPECT_TRUE(EnchantData(4).IsExpandLimitEquip());
    EXPECT_FALSE(EnchantData(5).IsExpandLimitEquip());
}

TEST_F(EnchantDataSlotsTest, MaterialsStackToTheirLimitAndSpheresTakeASlotEach)
{
    EnchantData data(3);
    for (int32_t i = 1; i <= 11; ++i) {
        EXPECT_EQ(data.AddEquip(Stackable), i);
    }
    // The returned 12 is the count that was refused; the entry checked below still holds 11.
    EXPECT_EQ(data.AddEquip(Stackable), 12) << "one above the stack limit";
    ASSERT_EQ(data.CountEquip(), 1);
    EXPECT_EQ(data.GetEquip(0)->Item, ItemData(Stackable, 11));
    EXPECT_TRUE(data.GetEquip(0)->Lend) << "new entries are lent";

    EXPECT_EQ(data.AddEquip(Single), 1);
    // The same rule with a stack limit of 1: the second piece answers 2 and the count stays 1.
    EXPECT_EQ(data.AddEquip(Single), 2);
    EXPECT_EQ(data.Find(Single)->Item.count, 1) << "a material without a second value does not stack";
    // This takes the third and last slot, after one for each material.
    EXPECT_EQ(data.AddEquip(Sphere), 1);
    EXPECT_TRUE(data.IsLimitEquip());
    EXPECT_EQ(data.AddEquip(OtherSphere), 0) << "the slots are full";
    // The held material is looked up before the free slots are counted, so the answer is 12 and
    // not 0.
    EXPECT_EQ(data.AddEquip(Stackable), 12) << "a held material still answers its count";
    EXPECT_EQ(data.AddEquip(777), 0) << "no row";

    // Two equal spheres fill two slots, where equal materials would have shared one.
    EnchantData spheres(2);
    EXPECT_EQ(spheres.AddEquip(Sphere), 1);
    EXPECT_EQ(spheres.AddEquip(Sphere), 1);
    EXPECT_EQ(spheres.CountEquip(), 2);
    // Both spheres survive the record: their keys differ by the slot bits.
    SaveManagerTestAccess::OpenWrite();
    spheres.Save5792();
    const Bytes bytes = SaveManagerTestAccess::Written();
    // The keys are 0x80000005 for slot 0 and 0x81000005 for slot 1. Without the slot bits they
    // would be the same key and one sphere would be lost.
    EXPECT_EQ(bytes, Record(0x12, {{Sphere | EnchantData::LendFlag, 1}, {Sphere | EnchantData::LendFlag | 0x01000000, 1}}));
    SaveManagerTestAccess::OpenRead(bytes);
    EXPECT_EQ(EnchantData::Load5792(false)->CountEquip(), 2);
    SaveManager::Reset();
}

TEST_F(EnchantDataSlotsTest, TheBonusIsSummedByTypeAndClampedToItsMaximum)
{
    EnchantData data(5);
    for (int i = 0; i < 3; ++i) {
        data.AddEquip(Sphere);
    }
    data.AddEquip(OtherSphere);
    // Three spheres of 10 add up to 30, which has to reach the type's maximum for this to hold.
    // The limit is read from the master so that the test does not repeat its number.
    EXPECT_EQ(data.GetEffectValue(ItemType::BoostAgility), MasterItem::GetEnchantEffectMax(ItemType::BoostAgility));
    EXPECT_EQ(data.GetEffectValue(ItemType::BoostStrength), 4.0f);
    // No entry has this type, so the sum stays at 0.
    EXPECT_EQ(data.GetEffectValue(ItemType::Defense), 0.0f);
    // Removing index 0 twice takes the first two spheres, because the list closes up after each
    // removal. One agility sphere and the strength sphere remain.
    data.RemoveEquip(0);
    data.RemoveEquip(0);
    EXPECT_EQ(data.GetEffectValue(ItemType::BoostAgility), 10.0f);
    // Index 9 is outside the list: nothing is removed, and the answer is still true.
    EXPECT_TRUE(data.RemoveEquip(9));
    EXPECT_EQ(EnchantData(std::string_view()).GetEffectValue(ItemType::BoostAgility), 0.0f);
}

TEST_F(EnchantDataSlotsTest, ReplacingKeepsTheLendFlagAndOnePairPerKey)
{
    EnchantData data(3);
    data.AddEquip(Sphere);
    data.AddEquip(Stackable);
    // Clearing before the third entry is added gives a mixed set: slots 0 and 1 are not lent, slot
    // 2 is.
    data.ClearLendFlag();
    data.AddEquip(OtherSphere);
    EXPECT_FALSE(data.ReplaceEquip(0, Stackable)) << "another entry holds that material";
    // Three entries occupy 0 to 2, so index 3 names no entry; replacing never adds one.
    EXPECT_FALSE(data.ReplaceEquip(3, Sphere));
    EXPECT_FALSE(data.ReplaceEquip(0, 777));
    EXPECT_TRUE(data.ReplaceEquip(2, Single));
    EXPECT_EQ(data.GetEquip(2)->Item, ItemData(Single, 1));
    // The flag belongs to the slot's entry, so the new item takes over the flag that OtherSphere
    // had.
    EXPECT_TRUE(data.GetEquip(2)->Lend);
    EXPECT_TRUE(data.ReplaceEquip(1, Stackable)) << "an entry may be replaced by its own material";
    EXPECT_EQ(data.IndexOf(Single), 2);
    // The replaced sphere is gone from the set, so a search by its id gives -1 and a null entry.
    EXPECT_EQ(data.IndexOf(OtherSphere), -1);
    EXPECT_EQ(data.Find(OtherSphere), nullptr);
}

TEST_F(EnchantDataSlotsTest, CopiesAreDeepAndEqualityComparesEntries)
{
    EnchantData data(3);
    data.AddEquip(Sphere);
    EnchantData copy(data);
    EXPECT_TRUE(EnchantData::IsEqual(&data, &copy));
    // Changing the copy must leave the original's flag alone, which shows that the two lists are
    // separate. It also shows that the lend flag takes part in the comparison.
    copy.ClearLendFlag();
    EXPECT_FALSE(data.IsEqual(&copy));
    EXPECT_TRUE(data.GetEquip(0)->Lend);
    EXPECT_TRUE(EnchantData::IsEqual(nullptr, nullptr));
    EXPECT_FALSE(EnchantData::IsEqual(&data, nullptr));

    EnchantData target(1);
    // Only the limit is taken over, from 1 to 3, and the target still has no entry. The sets
    // therefore still differ, and the full copy below has work to do.
    EXPECT_TRUE(target.Copy(&data, true));
    EXPECT_EQ(target.LimitEquip(), 3);
    EXPECT_EQ(target.CountEquip(), 0);
    EXPECT_TRUE(target.Copy(&data, false));
    EXPECT_EQ(target.CountEquip(), 1);
    EXPECT_FALSE(target.Copy(&data, false)) << "already equal";
    EXPECT_FALSE(target.Copy(nullptr, false));
}

TEST_F(EnchantDataSlotsTest, TheJsonTextHoldsDecimalTextsOnly)
{
    struct Case {
        const char* text;
        uint8_t limit;
        int32_t entries;
    };
    // A value that is not a text, a bad key or a limit beyond one byte discards everything, even a
    // good limit of 3. An unknown item or a zero count drops only its own pair, so the case with
    // 777 keeps one entry.
    const Case cases[] = {
        {R"({"limit":"3","5":"2"})", 3, 1},
        {R"({"limit":"3","5":2})", 0, 0},
        {R"({"5":"2"})", 0, 0},
        {R"({"limit":"3","x5":"2"})", 0, 0},
        {R"({"limit":"256"})", 0, 0},
        {R"({"limit":"9"})", 5, 0},
        {R"({"limit":"2","777":"1","6":"0","2147483653":"1"})", 2, 1},
        {R"(["limit","3"])", 0, 0},
        {"", 0, 0},
        {"not json", 0, 0},
    };
    for (const Case& c : cases) {
        const EnchantData data{std::string_view(c.text)};
        EXPECT_EQ(data.LimitEquip(), c.limit) << c.text;
        EXPECT_EQ(data.CountEquip(), c.entries) << c.text;
        // Even a rejected text leaves a list in place, so the set can be used at once.
        EXPECT_TRUE(data.IsValid()) << c.text;
    }
    const EnchantData read{std::string_view(R"({"limit":"3","5":"2"})")};
    EXPECT_EQ(read.GetEquip(0)->Item, ItemData(5, 2));
    EXPECT_FALSE(read.GetEquip(0)->Lend);
    const EnchantData lent{std::string_view(R"({"limit":"2","2147483653":"1"})")};
    // 2147483653 is 0x80000005, item 5 with the lend flag; the plain key 5 above carries none.
    EXPECT_TRUE(lent.GetEquip(0)->Lend);

    EnchantData data(4);
    data.AddEquip(Sphere);
    data.AddEquip(Stackable);
    data.AddEquip(Stackable);
    data.AddEquip(Sphere);
    const std::string text = data.MakeJsonString();
    // The keys are 0x80000005 for the sphere in slot 0, 0x80000000 + 4910 for the material without
    // slot bits, and 0x82000005 for the sphere in slot 2.
    EXPECT_EQ(text, R"({"limit":"4","2147483653":"1","2147488558":"2","2181038085":"1"})");
    // Equality includes order and lend flags, so the text loses nothing of this set.
    EXPECT_TRUE(EnchantData(std::string_view(text)).IsEqual(&data));
}

TEST_F(EnchantDataSlotsTest, TheUsageTextsNameEachOfFiveSlots)
{
    EnchantData data(3);
    data.AddEquip(Sphere);
    data.AddEquip(Stackable);
    data.AddEquip(Stackable);
    const std::array<std::string, 5> texts = data.KpiLog();
    // Four digits of id, two of count, then the player's own pieces after the colon: item 5, one
    // piece, none held.
    EXPECT_EQ(texts[0], "000501:000");
    EXPECT_EQ(texts[1], "491002:000");
    // Slot 2 is free within the limit of 3 and slot 4 lies beyond it; both give the same text of
    // zeros.
    EXPECT_EQ(texts[2], "000000:000");
    EXPECT_EQ(texts[4], "000000:000");
}

// Default limits depend on the being and on the world's generation count, so these tests need a
// world and not just item rows.
class EnchantDefaultLimitTest : public testing::WorldFixture {};

TEST_F(EnchantDefaultLimitTest, ANewSetStartsWithTheKindsDefaultSlots)
{
    auto first = AddCitizen("First");
    ASSERT_NE(first->Enchant(), nullptr);
    EXPECT_EQ(first->Enchant()->LimitEquip(), 1) << "a first-generation citizen";
    // Both calls must return the same object, or changes made through one pointer would be lost to
    // the next caller.
    EXPECT_EQ(first->Enchant(), first->Enchant()) << "made once";
    EXPECT_EQ(first->WrapEnchant(), first->Enchant());

    auto imu = AddBeing<ImuData>();
    ASSERT_NE(imu->Enchant(), nullptr);
    EXPECT_EQ(imu->Enchant()->LimitEquip(), 1);
    // This kind has no set at all, and asking for its bonus must give 0 and not fail on the null
    // set.
    EXPECT_EQ(AddBeing<MofuData>()->Enchant(), nullptr);
    EXPECT_EQ(AddBeing<MofuData>()->GetEnchantEffectValue(ItemType::BoostAgility, false), 0.0f);

    auto player = AddCitizen("Player");
    HumanData::SetPlayerId(player->ManId());
    // Four steps go past the cap, so the 3 expected below comes from the cap and not from the
    // count.
    for (int i = 0; i < 4; ++i) {
        Info().IncPlayersGeneration();
    }
    EXPECT_EQ(player->defaultLimitEquipEnchant(), 3) << "the player's generations, at most 3";
}

} // namespace
} // namespace kingdom::enchant_data_test
