// Tests of the enchantment record: packed keys, the limit byte, dropped entries and the old-data correction.
#include "economy/EnchantData.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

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
        out.push_back(0);
        return out;
    }
    out.push_back(1);
    out.push_back(static_cast<uint8_t>(pairs.size()));
    out.push_back(0);
    for (auto [key, count] : pairs) {
        Put32(out, key);
        Put32(out, static_cast<uint32_t>(count));
    }
    return out;
}

std::shared_ptr<EnchantData> Load(const Bytes& bytes, bool dataCorrection)
{
    SaveManagerTestAccess::OpenRead(bytes);
    auto data = EnchantData::Load5792(dataCorrection);
    EXPECT_TRUE(SaveManager::Dispose());
    return data;
}

Bytes Save(const EnchantData& data)
{
    SaveManagerTestAccess::OpenWrite();
    data.Save5792();
    Bytes out = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return out;
}

class EnchantDataRecordTest : public ::testing::Test {
protected:
    static constexpr uint32_t Material = 4901; // an enchant material
    static constexpr uint32_t SphereA = 5;
    static constexpr uint32_t SphereB = 6;

    void SetUp() override
    {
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
    EXPECT_EQ(Save(*Load(stored, false)), expected);
    EXPECT_EQ(Save(*Load(expected, false)), expected) << "a second round trip changes nothing";
}

TEST_F(EnchantDataRecordTest, EntriesThatDoNotExistAreDropped)
{
    const Bytes stored = Record(0x13, {{777, 1},          // no master row
                                       {SphereA, 0},      // no pieces
                                       {Material, -2},    // negative count
                                       {SphereB | 0x01000000, 1}});
    EXPECT_EQ(Save(*Load(stored, false)), Record(0x13, {{SphereB, 1}})) << "the survivor moves to slot 0";
    EXPECT_EQ(Save(*Load(Record(0x12, {{777, 1}}), false)), (Bytes{0x12, 0}));
}

TEST_F(EnchantDataRecordTest, OldRecordsMarkTheirMaterialsLentWhenCorrected)
{
    // The older generation has no 0x10 mark in its limit byte.
    const Bytes old = Record(0x02, {{Material, 3}, {SphereA | 0x01000000, 1}});
    EXPECT_EQ(Save(*Load(old, true)), Record(0x12, {{Material | EnchantData::LendFlag, 3}, {SphereA | 0x01000000, 1}}));
    EXPECT_EQ(Save(*Load(old, false)), Record(0x12, {{Material, 3}, {SphereA | 0x01000000, 1}}));

    const Bytes current = Record(0x12, {{Material, 3}});
    EXPECT_EQ(Save(*Load(current, true)), current) << "a current record is not corrected";
}

TEST_F(EnchantDataRecordTest, ThroughTheRecordWriterBehindAPresenceByte)
{
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(std::make_shared<EnchantData>(2));
    SaveManager::Write(std::shared_ptr<EnchantData>());
    const Bytes bytes = SaveManagerTestAccess::Written();
    EXPECT_EQ(bytes, (Bytes{1, 0x12, 0, 0}));

    SaveManagerTestAccess::OpenRead([] {
        Bytes b{1};
        Bytes r = Record(0x02, {{Material, 1}});
        b.insert(b.end(), r.begin(), r.end());
        b.push_back(0);
        return b;
    }());
    auto corrected = SaveManager::ReadEnchantData(true);
    ASSERT_NE(corrected, nullptr);
    EXPECT_EQ(SaveManager::ReadEnchantData(true), nullptr);
    EXPECT_TRUE(SaveManager::Dispose());
    EXPECT_EQ(Save(*corrected), Record(0x12, {{Material | EnchantData::LendFlag, 1}})) << "the flag is passed on";
}

} // namespace
} // namespace kingdom
