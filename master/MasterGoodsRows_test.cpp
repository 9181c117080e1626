// Tests of the skill, weapon, item and lottery rows: reading from the download, widths, wrong value kinds and the cache round trip.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "server/user/User.h"

namespace kingdom::master_goods_rows_test {
namespace {

// The member names of a cache entry in write order.
std::vector<std::string> KeysOf(const engine::SerialObject& entry)
{
    std::vector<std::string> keys;
    // The members are walked in the order they were written, not sorted by name. The key order
    // test depends on this.
    for (const auto& [key, value] : entry.members) {
        keys.push_back(key);
    }
    return keys;
}

// Two entries hold the same names in the same order with equal values.
void ExpectSameEntry(const engine::SerialObject& a, const engine::SerialObject& b)
{
    EXPECT_EQ(a.type, b.type);
    // Must be an ASSERT: the loop below looks up each key of a in b with at(), which needs the key
    // to be there.
    ASSERT_EQ(KeysOf(a), KeysOf(b));
    for (const auto& [key, value] : a.members) {
        EXPECT_TRUE(value == b.members.at(key)) << key;
    }
}

// What every row type is checked for: a full row reads, its cache entry reads back as the same
// row, a number too wide for its field fails the row, and a value that is no text fails the row.
struct RowCase {
    // The std::function members hide the row type, so a single loop can test all the row classes.
    // The remaining members are plain data that say which column to spoil and with what.
    const char* name;
    engine::JsonValue full;
    std::function<bool(const engine::JsonValue&)> reads;
    std::function<engine::SerialObject(const engine::JsonValue&)> entry;   // JSON row -> cache entry
    std::function<engine::SerialObject(const engine::SerialObject&)> again; // entry -> row -> entry
    // Names a numeric column. The first text below is one past the limit of its field and the
    // second is the limit itself.
    const char* overflowKey;
    const char* overflowText;
    const char* fitsText;
};

// Row has to offer a static FromJson with an optional result, a static FromCache and
// GetObjectData. The entry function calls value() and throws on an unreadable row, so the test
// checks reads first.
template <class Row>
RowCase MakeCase(const char* name, engine::JsonValue full, const char* key, const char* tooWide, const char* fits)
{
    return RowCase{
        name,
        std::move(full),
        [](const engine::JsonValue& json) { return Row::FromJson(json).has_value(); },
        [](const engine::JsonValue& json) { return Row::FromJson(json).value().GetObjectData(); },
        [](const engine::SerialObject& entry) { return Row::FromCache(engine::SerialInfo(entry)).GetObjectData(); },
        key,
        tooWide,
        fits,
    };
}

// Each full row has to list every key that the row type writes to the cache, because the test
// compares the two counts. A new column in a row class needs a new pair here too.
std::vector<RowCase> AllCases()
{
    std::vector<RowCase> cases;
    // hit is a signed 8-bit number: -10 must read in the full row, 127 is the largest that fits
    // and 128 fails.
    cases.push_back(MakeCase<MasterSkill>(
        "skill",
        {{"id", "101"}, {"name", "Meteor"}, {"category", "RightToUse"}, {"type", "Destruct"}, {"attribute", "Slash"},
         {"weapon_attribute", "Slash"}, {"rarity", "5"}, {"level_max", "20"}, {"exp_id", "1"},
         {"effect_value", "3.5"}, {"rise_effect_value", "0.25"}, {"effect_value2", "0.5"}, {"hit", "-10"},
         {"critical", "10"}, {"cost", "5"}, {"range", "MiddleAll"}, {"sp_flag", "7"}, {"count", "2"},
         {"count_dual", "3"}, {"anime", "a"}, {"self_effect_id", "2"}, {"target_effect_id", "3"}, {"icon", "i"},
         {"description", "d"}, {"event_mag", "1.5"}, {"event_icon", "ei"}, {"end_time", "3.5"},
         {"camera_type", "Normal"}, {"date", "2024-01-01 00:00:00"}},
        "hit", "128", "127"));
    // cp is an unsigned byte with the limit 255, while dodge in the same row is negative and needs
    // a signed field.
    cases.push_back(MakeCase<MasterWeapon>(
        "weapon",
        {{"id", "101"}, {"name", "Sword"}, {"category", "None"}, {"stance", "DuelWield"}, {"attribute", "Shoot"},
         {"rarity", "3"}, {"level_max", "10"}, {"exp_id", "1"}, {"power", "10"}, {"rise_power", "2"},
         {"defense", "5"}, {"rise_defense", "1"}, {"cp", "2"}, {"hit", "3"}, {"dodge", "-4"}, {"critical", "5"},
         {"right_model_name", "r"}, {"left_model_name", "l"}, {"icon", "i"}, {"description", "d"},
         {"event_mag", "0"}, {"event_right_model_name", "er"}, {"event_left_model_name", "el"}, {"point", "10"},
         {"date", "2024-01-01 00:00:00"}},
        "cp", "256", "255"));
    // price ends at the largest signed 32-bit number. The flags value -1 shows that this column
    // also takes a sign.
    cases.push_back(MakeCase<MasterItem>(
        "item",
        {{"item_id", "2401"}, {"name", "Glasses"}, {"type", "Accessory"}, {"category", "Ticket"},
         {"attribute", "Bag"}, {"effect_value", "1"}, {"effect_value2", "0.5"}, {"rarity", "2"}, {"price", "200"},
         {"point_type", "Amber"}, {"point", "3"}, {"event_point", "4"}, {"picture", "p"}, {"size", "M"},
         {"dict_type", "Relic"}, {"description", "d"}, {"flags", "-1"}, {"date", "2024-01-01 00:00:00"}},
        "price", "2147483648", "2147483647"));
    // wait is an unsigned 16-bit number, so 65535 is the heaviest single row. The NULL dates are
    // ordinary texts here, not JSON nulls.
    cases.push_back(MakeCase<MasterItemLottery>(
        "item lottery",
        {{"id", "1"}, {"lottery_id", "7015"}, {"wait", "80"}, {"country_level", "-2"}, {"finished_quest_id", "3601"},
         {"season", "Spring"}, {"item_id", "310"}, {"num", "3"}, {"beg_date", "NULL"}, {"end_date", "NULL"},
         {"date", "2024-01-01 00:00:00"}},
        "wait", "65536", "65535"));
    // flag uses all 32 bits without a sign, so 4294967295, with every bit set, still has to read.
    cases.push_back(MakeCase<MasterRewardLottery>(
        "reward lottery",
        {{"id", "1"}, {"lottery_id", "2"}, {"wait", "10"}, {"article_type", "Skill"}, {"article_id", "5"},
         {"num", "1"}, {"flag", "20"}, {"date", "2024-01-01 00:00:00"}},
        "flag", "4294967296", "4294967295"));
    return cases;
}

TEST(MasterGoodsRows, EveryRowTypeReadsChecksWidthsAndRoundTripsThroughTheCache)
{
    for (const RowCase& c : AllCases()) {
        SCOPED_TRACE(c.name);
        // Stops here if the full row does not read, since building the entry would throw.
        ASSERT_TRUE(c.reads(c.full));
        const engine::SerialObject entry = c.entry(c.full);
        // Every key of the download is kept under its own name.
        EXPECT_EQ(entry.members.size(), c.full.size());
        // Goes from the entry to a row and back to an entry. Comparing entries covers every column
        // without needing an accessor for each.
        ExpectSameEntry(entry, c.again(entry));

        engine::JsonValue wide = c.full;
        wide[c.overflowKey] = c.overflowText;
        EXPECT_FALSE(c.reads(wide)) << "a number too wide for its field";
        // The same column with the widest valid text shows that the failure above came from the
        // width and not from the column or the rest of the row.
        wide[c.overflowKey] = c.fitsText;
        EXPECT_TRUE(c.reads(wide)) << "the widest number that fits";
        // The text starts with digits, so a reader that stops at the first wrong character would
        // accept it as 12.
        wide[c.overflowKey] = "12x";
        EXPECT_FALSE(c.reads(wide)) << "a text that is no number";

        engine::JsonValue notText = c.full;
        notText[c.overflowKey] = 5;
        EXPECT_FALSE(c.reads(notText)) << "a JSON number instead of a text";
        // Starts again from the full row, so that the null is the only thing wrong with it. A
        // default JsonValue is null.
        notText = c.full;
        notText["date"] = engine::JsonValue();
        EXPECT_FALSE(c.reads(notText)) << "a JSON null instead of a text";

        EXPECT_TRUE(c.reads(engine::JsonValue::object())) << "no key is required";
        EXPECT_FALSE(c.reads(engine::JsonValue::array()));
    }
}

TEST(MasterGoodsRows, CacheEntriesKeepTheirOwnKeyOrder)
{
    // A default row is enough here, because an entry lists its keys even when nothing has been
    // read. The cache puts type before category, the reverse of the download row above.
    const auto skillKeys = KeysOf(MasterSkill().GetObjectData());
    ASSERT_GE(skillKeys.size(), 4u);
    EXPECT_EQ(skillKeys[1], "name");
    EXPECT_EQ(skillKeys[2], "type");
    EXPECT_EQ(skillKeys[3], "category");
    EXPECT_EQ(skillKeys.back(), "date");

    const auto weaponKeys = KeysOf(MasterWeapon().GetObjectData());
    ASSERT_GE(weaponKeys.size(), 2u);
    // dodge comes after date in the weapon's entry, so date is not the last key as it is for
    // skills and items.
    EXPECT_EQ(weaponKeys[weaponKeys.size() - 2], "date");
    EXPECT_EQ(weaponKeys.back(), "dodge");

    const auto itemKeys = KeysOf(MasterItem().GetObjectData());
    ASSERT_EQ(itemKeys.size(), 18u);
    EXPECT_EQ(itemKeys.front(), "item_id");
    EXPECT_EQ(itemKeys.back(), "date");
}

TEST(MasterGoodsRows, TheCacheFormKeepsWidthsNamesAndAbsentTexts)
{
    // 4294967295 is the largest unsigned 32-bit id and would turn negative in a signed field. The
    // remaining columns are left out on purpose, to see what absence turns into.
    const MasterItem item = MasterItem::FromJson({{"item_id", "4294967295"}, {"type", "Record"}, {"flags", "-5"},
                                                   {"effect_value", "0.7"}})
                                .value();
    const MasterItem back = MasterItem::FromCache(engine::SerialInfo(item.GetObjectData()));
    EXPECT_EQ(back.Id(), 4294967295u);
    EXPECT_EQ(back.Type(), ItemType::Record);
    EXPECT_EQ(back.FlagBits(), -5);
    // 0.7 has no exact binary form, so the equality holds only if the cache returns the very same
    // float.
    EXPECT_EQ(back.EffectValue(), 0.7f);
    EXPECT_FALSE(back.Name().has_value()) << "an absent text stays absent";
    EXPECT_FALSE(back.Date().has_value());
    // The enumerations travel as their member names.
    const engine::SerialObject entry = item.GetObjectData();
    const engine::SerialValue& type = entry.members.at("type");
    // Get gives a null pointer when the value is held as another kind, such as a number, so this
    // guards the dereference below.
    ASSERT_NE(type.Get<std::string>(), nullptr);
    EXPECT_EQ(*type.Get<std::string>(), "Record");
}

TEST(MasterGoodsRows, AWeaponWithoutEventFactorReadsOneFromTheDownloadAndFromTheCache)
{
    const MasterWeapon fromJson = MasterWeapon::FromJson({{"id", "101"}, {"power", "10"}}).value();
    EXPECT_EQ(fromJson.EventMag(), 1.0f);
    engine::SerialObject entry = fromJson.GetObjectData();
    // Removes the key so that FromCache has to supply the 1 itself. With the key left in, it would
    // only read back the 1 that FromJson had filled in.
    entry.members.erase("event_mag");
    EXPECT_EQ(MasterWeapon::FromCache(engine::SerialInfo(entry)).EventMag(), 1.0f);
    // A given factor, also 0, is kept.
    EXPECT_EQ(MasterWeapon::FromJson({{"event_mag", "0"}}).value().EventMag(), 0.0f);
    // A skill without one keeps its plain effect value in event battles.
    EXPECT_EQ(MasterSkill::FromJson({{"id", "1"}}).value().EventMag(), 1.0f);
}

// The error mark is static and stays set until it is reset. It is cleared before each read, since
// otherwise the first unknown name would make the later checks pass too.
TEST(MasterGoodsRows, UnknownEnumerationNamesReadTheFirstMemberAndMarkTheError)
{
    EnumUtility::ResetErrorForTests();
    const MasterSkill skill = MasterSkill::FromJson({{"type", "Dance"}}).value();
    EXPECT_EQ(skill.Type(), SkillType::None);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    EnumUtility::ResetErrorForTests();
    // An empty text counts as an unknown name as well. The read succeeds with Item, the first
    // member, and only the mark tells it from a real Item.
    const MasterRewardLottery reward = MasterRewardLottery::FromJson({{"article_type", ""}}).value();
    EXPECT_EQ(reward.ArticleType(), ArticleType::Item);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    EnumUtility::ResetErrorForTests();
    // Names are matched with their letter case.
    EXPECT_EQ(MasterWeapon::FromJson({{"stance", "onehand"}}).value().Stance(), WeaponStance::None);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    // Clears the mark so that it does not reach the tests that run after this one.
    EnumUtility::ResetErrorForTests();
}

TEST(MasterGoodsRows, AnItemShowsThePlayersNameForIt)
{
    // The row is read once, before any rename exists. The later changes of Name() on this same
    // object show that the rename is looked up at the call and not stored in the row.
    const auto row = MasterItem::FromJson({{"item_id", "7"}, {"name", "Crown"}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Name(), "Crown") << "no renames read";
    const engine::JsonValue renames = {{"1", {{"item_id", "8"}, {"name", "Other"}}},
                                       {"2", {{"item_id", "7"}, {"name", "Old Hat"}}}};
    // Item 7 sits under the outer key 2, so a match has to go by item_id and not by that key.
    User::ApplyAnswer(User::Type::Rename, &renames, false);
    EXPECT_EQ(row->Name(), "Old Hat");
    // OrdinalName gives the name from the table whether or not the player has renamed the item.
    EXPECT_EQ(row->OrdinalName(), "Crown");
    const engine::JsonValue empty = {{"1", {{"item_id", "7"}, {"name", ""}}}};
    // This answer takes the place of the Old Hat entry, and its empty name must lead back to Crown
    // rather than show nothing.
    User::ApplyAnswer(User::Type::Rename, &empty, false);
    EXPECT_EQ(row->Name(), "Crown") << "an empty rename";
    // The renames are static state of User and would otherwise change item names in later tests.
    User::ResetClassState();
}

} // namespace
} // namespace kingdom::master_goods_rows_test
