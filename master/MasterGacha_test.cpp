// Tests of the gacha rows: the type read last with its two defaults, the type tests and the lookups.
#include "master/MasterGacha.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom::master_gacha_test {
namespace {

using Type = MasterGacha::GachaType;

// Takes gacha rows from JSON to the cache form and back, then tests the lookups in the shared
// Master tables. The row tests build their own objects, while the table test works on global state
// and calls Master::Initialize at both ends. The enumeration-error mark is shared as well, which
// fixes the order of steps in the second test.
TEST(MasterGachaRow, TypeTests)
{
    struct Case {
        Type type;
        bool gold;
        bool tailor;
        bool amber;
        bool weapon;
        bool interior;
    };
    // No row has more than one true flag: the kinds exclude each other, and GachaTailor0 is gold
    // but not tailor. GachaTailor3 (4) and GachaTailor4 (9) stand on either side of the gap in the
    // numbering.
    const Case cases[] = {
        {Type::Unknown, false, false, false, false, false},      {Type::GachaTailor0, true, false, false, false, false},
        {Type::GachaTailor1, false, true, false, false, false},  {Type::GachaTailor3, false, true, false, false, false},
        {Type::GachaWeapon, false, false, false, true, false},   {Type::GachaInterior, false, false, false, false, true},
        {Type::Amber1, false, false, true, false, false},        {Type::Amber2, false, false, true, false, false},
        {Type::GachaTailor4, false, true, false, false, false},  {Type::GachaTailor9, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        // Built from the member's own name, so each case also proves that the name parses back to
        // the same value.
        const std::string name(EnumUtility::GetName(c.type));
        const auto row = MasterGacha::FromJson({{"id", "1"}, {"gacha_id", name}});
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->Type(), c.type) << name;
        EXPECT_EQ(row->IsGachaTailorGold(), c.gold) << name;
        EXPECT_EQ(row->IsGachaTailor(), c.tailor) << name;
        EXPECT_EQ(row->IsAmber(), c.amber) << name;
        EXPECT_EQ(row->IsGachaWeapon(), c.weapon) << name;
        EXPECT_EQ(row->IsGachaInterior(), c.interior) << name;
    }
}

TEST(MasterGachaRow, AMissingTypeIsUnknownWithoutAnEnumerationError)
{
    // The error mark is sticky: the clean cases must leave it as it was.
    const bool before = EnumUtility::IsEnumError();
    const auto missing = MasterGacha::FromJson({{"id", "1"}, {"item_id", "4500"}});
    const auto empty = MasterGacha::FromJson({{"id", "1"}, {"gacha_id", ""}});
    ASSERT_TRUE(missing && empty);
    EXPECT_EQ(missing->Type(), Type::Unknown);
    EXPECT_EQ(empty->Type(), Type::Unknown);
    // Compared with the mark read at the start and not with false, since an earlier test in the
    // same process may have set it.
    EXPECT_EQ(EnumUtility::IsEnumError(), before);
    // Must come after the check above, because parsing this name sets the mark.
    const auto unknown = MasterGacha::FromJson({{"id", "1"}, {"gacha_id", "GachaPet"}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->Type(), Type::Unknown);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    // A number in place of the name rejects the whole row instead of reading as Unknown.
    EXPECT_FALSE(MasterGacha::FromJson({{"id", "1"}, {"gacha_id", 5}}).has_value());

    // The type goes last in the cache entry, as its member name.
    const auto row = MasterGacha::FromJson({{"id", "3"}, {"gacha_id", "Amber2"}, {"sort", "-4"}});
    const engine::SerialObject entry = row->GetObjectData();
    EXPECT_EQ(entry.members.back().first, "gacha_id");
    EXPECT_EQ(entry.members.back().second, engine::SerialValue("Amber2"));
    const MasterGacha back = MasterGacha::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.Type(), Type::Amber2);
    EXPECT_EQ(back.Sort(), -4);
}

TEST(MasterGachaTable, Lookups)
{
    Master::Initialize();
    // No predicate gives nullopt, unlike a predicate without matches, which gives an empty list
    // further down.
    EXPECT_EQ(Master::GetGachaRecordAll(nullptr), std::nullopt);
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Gacha, {{"id", "1"}, {"gacha_id", "GachaWeapon"}}));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Gacha, {{"id", "2"}, {"gacha_id", "Amber1"}}));
    // This row replaces the first one with id 1: the size stays 2 and no weapon gacha is left.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Gacha, {{"id", "1"}, {"gacha_id", "Amber2"}}));
    ASSERT_EQ(Master::Gacha().size(), 2u);
    EXPECT_EQ(Master::GetGachaRecord(1u)->Type(), Type::Amber2);
    EXPECT_EQ(Master::GetGachaRecord(3u), nullptr);
    const auto ambers = Master::GetGachaRecordAll([](const MasterGacha& g) { return g.IsAmber(); });
    ASSERT_TRUE(ambers);
    ASSERT_EQ(ambers->size(), 2u);
    // The replaced row now stands behind id 2, so id 2 comes first here and in the single lookup
    // below.
    EXPECT_EQ((*ambers)[0]->Id(), 2u);
    EXPECT_TRUE(Master::GetGachaRecordAll([](const MasterGacha& g) { return g.IsGachaWeapon(); })->empty());
    EXPECT_EQ(Master::GetGachaRecord([](const MasterGacha& g) { return g.IsAmber(); })->Id(), 2u);
    // An unset predicate finds no row.
    EXPECT_EQ(Master::GetGachaRecord(Master::GachaPredicate()), nullptr);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_gacha_test
