// Tests of the table-driven row reader: JSON rows with their failures, enumerations, and the cache form.
#include "master/MasterRowReader.h"

#include <gtest/gtest.h>

namespace kingdom::master_row_reader_test {
namespace {

#define KINGDOM_TEST_ROW_KIND(X) X(None, 0) X(Fire, 1) X(Water, 2)
KINGDOM_ENUM(TestRowKind, int32_t, KINGDOM_TEST_ROW_KIND)
#undef KINGDOM_TEST_ROW_KIND

struct Sample {
    uint32_t id = 0;
    uint8_t rarity = 0;
    int16_t small = 0;
    int32_t price = 0;
    int64_t big = 0;
    float rate = 0;
    std::string date;
    std::optional<std::string> name;
    TestRowKind kind = TestRowKind::None;

    static const MasterRowReader<Sample>& Reader()
    {
        using R = MasterRowReader<Sample>;
        static const R table{
            R::Field<&Sample::id>("id", R::Required),
            R::Field<&Sample::rarity>("rarity"),
            R::Field<&Sample::small>("small"),
            R::Field<&Sample::price>("price"),
            R::Field<&Sample::big>("big"),
            R::Field<&Sample::rate>("rate"),
            R::Field<&Sample::date>("date"),
            R::Field<&Sample::name>("name"),
            R::Field<&Sample::kind>("kind"),
        };
        return table;
    }
};

std::optional<Sample> Read(const char* text)
{
    const auto json = engine::Json::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    Sample row;
    if (!json || !Sample::Reader().ReadJson(*json, row)) {
        return std::nullopt;
    }
    return row;
}

TEST(MasterRowReader, NumbersReadIntoTheirWidthOrFailTheRow)
{
    struct Case {
        const char* json;
        bool readable;
    };
    const Case cases[] = {
        {R"({"id":"4294967295","rarity":"255","small":"-32768","price":"-2147483648","big":"9223372036854775807"})", true},
        {R"({"id":" 7 "})", true},                 // white space around a number is allowed
        {R"({"id":"4294967296"})", false},         // beyond uint32
        {R"({"id":"-1"})", false},                 // negative into an unsigned field
        {R"({"id":"1","rarity":"256"})", false},   // beyond a byte
        {R"({"id":"1","small":"32768"})", false},  // beyond int16
        {R"({"id":"1","price":"2147483648"})", false},
        {R"({"id":"1","price":"12a"})", false},
        {R"({"id":"1","price":""})", false},
        {R"({"id":"1","price":"1.5"})", false},
        {R"({"id":1})", false},                    // a JSON number is not a string
        {R"({"id":"1","name":null})", false},      // nor is null
        {R"({"id":"1","date":["x"]})", false},
        {R"({"rarity":"3"})", false},              // the required key is missing
        {R"(["id","1"])", false},                  // not an object
        {R"({"id":"1","unknown":5})", true},       // keys the row does not name are ignored
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.json).has_value(), c.readable) << c.json;
    }
    const auto row = Read(R"({"id":"4294967295","rarity":"255","small":"-32768","price":"-2147483648","big":"9223372036854775807"})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, 4294967295u);
    EXPECT_EQ(row->rarity, 255);
    EXPECT_EQ(row->small, -32768);
    EXPECT_EQ(row->price, INT32_MIN);
    EXPECT_EQ(row->big, INT64_MAX);
}

TEST(MasterRowReader, TextsFloatsAndDefaults)
{
    const auto full = Read(R"({"id":"3","rate":"1.25","date":"2020-01-02 03:04:05","name":""})");
    ASSERT_TRUE(full);
    EXPECT_FLOAT_EQ(full->rate, 1.25f);
    EXPECT_EQ(full->date, "2020-01-02 03:04:05");
    EXPECT_EQ(full->name, std::optional<std::string>("")); // an empty text is a text, not absent

    const auto bare = Read(R"({"id":"3","rate":"fast"})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->rate, 0.0f); // a float text that is no number reads 0
    EXPECT_EQ(bare->name, std::nullopt);
    EXPECT_EQ(bare->date, "");
    EXPECT_EQ(bare->kind, TestRowKind::None);
}

TEST(MasterRowReader, EnumerationsByNameWithTheStickyError)
{
    EnumUtility::ResetErrorForTests();
    const auto water = Read(R"({"id":"1","kind":"Water"})");
    ASSERT_TRUE(water);
    EXPECT_EQ(water->kind, TestRowKind::Water);
    EXPECT_FALSE(EnumUtility::IsEnumError());

    // An unknown name still builds the row, with the value-0 member, and the error stays set.
    const auto unknown = Read(R"({"id":"1","kind":"Lava"})");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->kind, TestRowKind::None);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    ASSERT_TRUE(Read(R"({"id":"1","kind":"Fire"})"));
    EXPECT_TRUE(EnumUtility::IsEnumError());
    EnumUtility::ResetErrorForTests();
}

TEST(MasterRowReader, CacheFormRoundTripsAndMissingEntriesKeepDefaults)
{
    Sample row;
    row.id = 4000000000u;
    row.rarity = 200;
    row.small = -5;
    row.price = 1234;
    row.big = -9000000000;
    row.rate = 0.1f;
    row.date = "2021-02-03 04:05:06";
    row.name = "Lamp";
    row.kind = TestRowKind::Water;

    const engine::SerialObject entry = Sample::Reader().WriteCache(row, "Sample");
    EXPECT_EQ(entry.type, "Sample");
    EXPECT_EQ(entry.members.size(), 9u);
    // Through the serializer's bytes, as the cache file holds it.
    const auto bytes = engine::ObjectSerializer::Write(engine::SerialValue(entry));
    const auto back = engine::ObjectSerializer::Read(bytes);
    ASSERT_TRUE(back);
    const auto* object = back->Get<std::shared_ptr<engine::SerialObject>>();
    ASSERT_TRUE(object && *object);
    Sample read;
    Sample::Reader().ReadCache(engine::SerialInfo(**object), read);
    EXPECT_EQ(read.id, row.id);
    EXPECT_EQ(read.rarity, row.rarity);
    EXPECT_EQ(read.small, row.small);
    EXPECT_EQ(read.price, row.price);
    EXPECT_EQ(read.big, row.big);
    EXPECT_EQ(read.rate, row.rate);
    EXPECT_EQ(read.date, row.date);
    EXPECT_EQ(read.name, row.name);
    EXPECT_EQ(read.kind, row.kind);

    // An absent text stays absent; missing or mistyped entries read as the defaults.
    engine::SerialObject sparse;
    sparse.type = "Sample";
    sparse.members.insert({"id", engine::SerialValue(uint32_t{9})});
    sparse.members.insert({"rarity", engine::SerialValue(int32_t{300})}); // does not fit a byte
    sparse.members.insert({"name", engine::SerialValue()});
    Sample partial;
    Sample::Reader().ReadCache(engine::SerialInfo(sparse), partial);
    EXPECT_EQ(partial.id, 9u);
    EXPECT_EQ(partial.rarity, 0);
    EXPECT_EQ(partial.name, std::nullopt);
    EXPECT_EQ(partial.kind, TestRowKind::None);
}

} // namespace
} // namespace kingdom::master_row_reader_test
