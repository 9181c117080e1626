// Tests of the object serializer: round trips, refusal of corrupt input, conversions and mandatory reads.
#include "platform/codec/ObjectSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::object_serializer_test {
namespace {

using List = SerialValue::List;
using Bytes = SerialValue::Bytes;

// Builds an object whose members keep the order of the list, since SerialBag is an
// insertion-ordered map. emplace ignores a name that is already there, so with a repeated name the
// first value stays.
std::shared_ptr<SerialObject> MakeObject(std::string type, std::initializer_list<std::pair<std::string, SerialValue>> members) {
    auto object = std::make_shared<SerialObject>();
    object->type = std::move(type);
    for (const auto& [name, value] : members) {
        object->members.emplace(name, value);
    }
    return object;
}

// An account-like object with one of every kind, nested.
SerialValue SampleValue() {
    // "z" goes in before "a" on purpose for the order checks: a reader that sorted names would be
    // caught by them.
    auto inner = MakeObject("Inner", {{"z", SerialValue(int32_t{1})}, {"a", SerialValue("first")}});
    // Types are spelled out on each literal because the constructor picked decides the stored
    // alternative, and equality and the Get checks treat an int32 and an int64 of the same number
    // as different.
    return SerialValue(MakeObject(
        "Account",
        {{"name", SerialValue("王国の民")},
         {"zero", SerialValue(int32_t{0})},
         {"int32", SerialValue(int32_t{-123456})},
         {"uint32", SerialValue(uint32_t{4000000000u})},
         {"int64", SerialValue(int64_t{-9000000000000000000})},
         {"uint64", SerialValue(uint64_t{18000000000000000000u})},
         {"single", SerialValue(1.25f)},
         {"double", SerialValue(-0.1)},
         {"yes", SerialValue(true)},
         {"no", SerialValue(false)},
         {"nothing", SerialValue()},
         {"when", SerialValue(SerialTicks{637134336000000000})},
         {"blob", SerialValue(Bytes{0, 1, 2, 255})},
         {"empty", SerialValue(std::string())},
         {"list", SerialValue(List{SerialValue(int32_t{1}), SerialValue("two"), SerialValue(List{})})},
         {"inner", SerialValue(inner)}}));
}

TEST(ObjectSerializerTest, RoundTripsEveryKind) {
    // Mostly the edges of each alternative: numeric limits, negative zero, NaN, the smallest
    // denormal, and empty string, bytes, list and object. The string with a NUL inside is built
    // with its length, 10, because the const char* constructor would stop after three characters.
    const SerialValue scalars[] = {
        SerialValue(),
        SerialValue(true),
        SerialValue(false),
        SerialValue(std::numeric_limits<int32_t>::min()),
        SerialValue(std::numeric_limits<uint32_t>::max()),
        SerialValue(std::numeric_limits<int64_t>::min()),
        SerialValue(std::numeric_limits<uint64_t>::max()),
        SerialValue(-0.0f),
        SerialValue(std::numeric_limits<float>::quiet_NaN()),
        SerialValue(std::numeric_limits<double>::infinity()),
        SerialValue(std::numeric_limits<double>::denorm_min()),
        SerialValue(""),
        SerialValue(std::string("nul\0inside", 10)),
        SerialValue(SerialTicks{-1}),
        SerialValue(Bytes{}),
        SerialValue(List{}),
        SerialValue(SerialObject{"Empty", {}}),
        SampleValue(),
    };
    // Each value goes through Write, Read and Write again; the trace prints the variant index,
    // which tells the failing alternative.
    for (const SerialValue& value : scalars) {
        SCOPED_TRACE(value.Raw().index());
        const auto bytes = ObjectSerializer::Write(value);
        // Write reports failure with an empty vector, so this must hold before the bytes are worth
        // reading.
        ASSERT_FALSE(bytes.empty());
        const auto back = ObjectSerializer::Read(bytes);
        ASSERT_TRUE(back.has_value());
        // Equality compares floats by their bits, so NaN matches itself here and a -0.0f that came
        // back as 0.0f would fail.
        EXPECT_TRUE(*back == value);
        EXPECT_EQ(ObjectSerializer::Write(*back), bytes); // write, read, write gives the same bytes
    }
}

TEST(ObjectSerializerTest, KeepsMemberOrderAndTypes) {
    const auto back = ObjectSerializer::Read(ObjectSerializer::Write(SampleValue()));
    ASSERT_TRUE(back.has_value());
    const auto* object = back->Get<std::shared_ptr<SerialObject>>();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ((*object)->type, "Account");
    std::vector<std::string> names;
    // Iteration follows insertion order, so the names appear as the reader added them, which must
    // be the order they were written in.
    for (const auto& [name, value] : (*object)->members) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"name", "zero", "int32", "uint32", "int64", "uint64", "single", "double",
                                               "yes", "no", "nothing", "when", "blob", "empty", "list", "inner"}));
    EXPECT_NE((*object)->members.at("single").Get<float>(), nullptr);
    EXPECT_NE((*object)->members.at("uint32").Get<uint32_t>(), nullptr);
    EXPECT_EQ((*object)->members.at("int32").Get<int64_t>(), nullptr);
    const auto& inner = *(*object)->members.at("inner").Get<std::shared_ptr<SerialObject>>();
    // The nested object keeps its own order too, "z" ahead of "a".
    EXPECT_EQ(inner->members.begin()->first, "z");
    EXPECT_EQ(*inner->members.at("a").Get<std::string>(), "first");
}

TEST(ObjectSerializerTest, ReadValuesShareNothingWithTheOriginal) {
    auto original = MakeObject("Box", {{"n", SerialValue(int32_t{1})}});
    const SerialValue value(original);
    auto copy = ObjectSerializer::Read(ObjectSerializer::Write(value));
    ASSERT_TRUE(copy.has_value());
    // value shares this object through its shared_ptr, so the change is visible through value. The
    // copy was built from bytes alone and must still hold 1.
    original->members["n"] = SerialValue(int32_t{2});
    EXPECT_EQ(*(*copy->Get<std::shared_ptr<SerialObject>>())->members.at("n").Get<int32_t>(), 1);
}

TEST(ObjectSerializerTest, EqualityIsDeepAndOrderSensitive) {
    EXPECT_TRUE(SampleValue() == SampleValue());
    // Same type and same pairs in ab and ba, differing only in order; other differs from ab only
    // in its type name. Each inequality below thus has a single cause.
    auto ab = MakeObject("T", {{"a", SerialValue(1)}, {"b", SerialValue(2)}});
    auto ba = MakeObject("T", {{"b", SerialValue(2)}, {"a", SerialValue(1)}});
    auto other = MakeObject("U", {{"a", SerialValue(1)}, {"b", SerialValue(2)}});
    EXPECT_FALSE(SerialValue(ab) == SerialValue(ba));
    EXPECT_FALSE(SerialValue(ab) == SerialValue(other));
    EXPECT_FALSE(SerialValue(int32_t{1}) == SerialValue(int64_t{1})); // kinds differ
    // The two zeros compare equal as doubles but differ in the sign bit, and the NaN pair below is
    // the opposite case: unequal as doubles, equal by bits.
    EXPECT_FALSE(SerialValue(0.0) == SerialValue(-0.0));
    EXPECT_TRUE(SerialValue(std::nan("")) == SerialValue(std::nan("")));
    // A null object pointer turns into the null value instead of an object alternative holding
    // nothing, so code that finds an object alternative built this way need not expect a null
    // pointer.
    EXPECT_TRUE(SerialValue(std::shared_ptr<SerialObject>()).IsNull());
    EXPECT_TRUE(SerialValue(nullptr).IsNull());
    EXPECT_TRUE(SerialValue("text") == SerialValue(std::string("text")));
}

TEST(ObjectSerializerTest, RefusesCorruptInput) {
    const auto valid = ObjectSerializer::Write(SerialValue(int32_t{7}));
    // Four header bytes (magic and version), one tag and a four-byte int32 make 9. The cases below
    // are written by hand against this layout, so a change of layout must change them too.
    ASSERT_EQ(valid.size(), 4u + 1u + 4u);
    const std::vector<uint8_t> header(valid.begin(), valid.begin() + 4);
    // Puts a body behind a good header, so that a refusal can only come from the body.
    auto with = [&](std::initializer_list<uint8_t> body) {
        std::vector<uint8_t> bytes = header;
        bytes.insert(bytes.end(), body);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Lengths and counts are little-endian 32-bit numbers after the tag. "list missing an item" is
    // tag 12, count 2 and then a single null (tag 0). "member name twice" is tag 13, an empty type
    // name, count 2, then twice the name length 1, 'a' and a null. The huge lengths and counts
    // must be refused by comparing them with the bytes left, not by trying to allocate that much.
    const Case cases[] = {
        {"empty", {}},
        {"header only", header},
        {"wrong magic", {'X', 'S', 'O', 1, 3, 7, 0, 0, 0}},
        {"wrong version", {'K', 'S', 'O', 2, 3, 7, 0, 0, 0}},
        {"unknown tag", with({0x7f})},
        {"trailing byte", with({3, 7, 0, 0, 0, 0})},
        {"two values", with({0, 0})},
        {"string longer than the input", with({9, 5, 0, 0, 0, 'a', 'b'})},
        {"huge string length", with({9, 0xff, 0xff, 0xff, 0xff})},
        {"huge byte length", with({11, 0xff, 0xff, 0xff, 0x7f, 1})},
        {"list count beyond the input", with({12, 0xff, 0xff, 0xff, 0xff, 0})},
        {"list missing an item", with({12, 2, 0, 0, 0, 0})},
        {"object count beyond the input", with({13, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0x0f})},
        {"object type longer than the input", with({13, 9, 0, 0, 0, 'T'})},
        {"member name twice", with({13, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 1, 0, 0, 0, 'a', 0})},
        {"member without a value", with({13, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'a'})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ObjectSerializer::Read(c.bytes).has_value()) << c.what;
    }
}

TEST(ObjectSerializerTest, RefusesEveryTruncation) {
    const auto bytes = ObjectSerializer::Write(SampleValue());
    // Tries each proper prefix, from no bytes up to one byte short, so the cut falls inside
    // headers, lengths, names and values alike.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(ObjectSerializer::Read(std::span(bytes).first(length)).has_value()) << length;
    }
    // The full input still reads, which shows that the refusals above come from the cut and not
    // from the sample.
    EXPECT_TRUE(ObjectSerializer::Read(bytes).has_value());
}

TEST(ObjectSerializerTest, BoundsTheNesting) {
    // Wraps an int32 in the given number of one-item lists; depth 0 is the bare number, so depth
    // counts exactly what MaxDepth limits.
    auto nest = [](int depth) {
        SerialValue value(int32_t{1});
        for (int i = 0; i < depth; ++i) value = SerialValue(List{value});
        return value;
    };
    // Both sides of the limit: 64 lists around the number are written and read back, 65 make Write
    // return nothing.
    const auto deepest = ObjectSerializer::Write(nest(ObjectSerializer::MaxDepth));
    ASSERT_FALSE(deepest.empty());
    EXPECT_TRUE(ObjectSerializer::Read(deepest).has_value());
    EXPECT_TRUE(ObjectSerializer::Write(nest(ObjectSerializer::MaxDepth + 1)).empty());
    // Hand-made bytes nested far deeper are refused without exhausting the stack.
    std::vector<uint8_t> hostile = {'K', 'S', 'O', 1};
    // Each round opens a list (tag 12) with a count of 1, five bytes in all, so every list holds
    // the next one.
    for (int i = 0; i < 100000; ++i) hostile.insert(hostile.end(), {12, 1, 0, 0, 0});
    // The innermost item is a null, which makes the input complete and well formed. Only its depth
    // of 100000 is left as a reason to refuse it.
    hostile.push_back(0);
    EXPECT_FALSE(ObjectSerializer::Read(hostile).has_value());
}

TEST(ObjectSerializerTest, AnObjectThatContainsItselfCannotBeWritten) {
    auto loop = MakeObject("Loop", {});
    // The object now owns a shared_ptr to itself. Write has no end to reach here and gives up
    // through its depth limit, returning empty bytes.
    loop->members.emplace("self", SerialValue(loop));
    EXPECT_TRUE(ObjectSerializer::Write(SerialValue(loop)).empty());
    loop->members.clear(); // break the cycle so the test does not leak
}

TEST(SerialValueTest, ConversionsTable) {
    // One source value and the result expected from each target type; nullopt means that the
    // conversion must be refused, not clamped or wrapped.
    struct Case {
        const char* what;
        SerialValue value;
        std::optional<int32_t> int32;
        std::optional<int64_t> int64;
        std::optional<uint32_t> uint32;
    };
    // Rounding comes before the range check. 2147483647.5 is halfway and goes to the even
    // 2147483648, one above the int32 maximum, so int32 refuses it while int64 and uint32 take it.
    // -0.4 rounds to zero and so fits uint32, but -2.5 rounds to -2 and does not. Text is stricter
    // than a double: "1.5" is refused although 1.5f gives 2.
    const Case cases[] = {
        {"string 12", SerialValue("12"), 12, 12, 12u},
        {"string with white space and sign", SerialValue(" +12 "), 12, 12, 12u},
        {"negative string", SerialValue("-12"), -12, -12, std::nullopt},
        {"string -0 is unsigned zero", SerialValue("-0"), 0, 0, 0u},
        {"string abc", SerialValue("abc"), std::nullopt, std::nullopt, std::nullopt},
        {"string with a fraction", SerialValue("1.5"), std::nullopt, std::nullopt, std::nullopt},
        {"empty string", SerialValue(""), std::nullopt, std::nullopt, std::nullopt},
        {"string beyond int32", SerialValue("2147483648"), std::nullopt, 2147483648, 2147483648u},
        {"string int32 min", SerialValue("-2147483648"), std::numeric_limits<int32_t>::min(), -2147483648, std::nullopt},
        {"string beyond uint64", SerialValue("99999999999999999999"), std::nullopt, std::nullopt, std::nullopt},
        {"double 2.5 rounds to even", SerialValue(2.5), 2, 2, 2u},
        {"double 3.5 rounds to even", SerialValue(3.5), 4, 4, 4u},
        {"double -2.5", SerialValue(-2.5), -2, -2, std::nullopt},
        {"double 2.6", SerialValue(2.6), 3, 3, 3u},
        {"double -0.4 is unsigned zero", SerialValue(-0.4), 0, 0, 0u},
        {"float 1.5", SerialValue(1.5f), 2, 2, 2u},
        {"double NaN", SerialValue(std::nan("")), std::nullopt, std::nullopt, std::nullopt},
        {"double beyond int32", SerialValue(2147483647.5), std::nullopt, 2147483648, 2147483648u},
        {"double beyond int64", SerialValue(9223372036854775808.0), std::nullopt, std::nullopt, std::nullopt},
        {"int64 beyond int32", SerialValue(int64_t{3000000000}), std::nullopt, 3000000000, 3000000000u},
        {"uint32 beyond int32", SerialValue(uint32_t{4000000000u}), std::nullopt, 4000000000, 4000000000u},
        {"uint64 max", SerialValue(std::numeric_limits<uint64_t>::max()), std::nullopt, std::nullopt, std::nullopt},
        {"negative int32", SerialValue(int32_t{-1}), -1, -1, std::nullopt},
        {"true", SerialValue(true), 1, 1, 1u},
        {"false", SerialValue(false), 0, 0, 0u},
        {"null", SerialValue(), std::nullopt, std::nullopt, std::nullopt},
        {"ticks", SerialValue(SerialTicks{5}), std::nullopt, std::nullopt, std::nullopt},
        {"bytes", SerialValue(Bytes{1}), std::nullopt, std::nullopt, std::nullopt},
        {"list", SerialValue(List{SerialValue(1)}), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToInt32(), c.int32) << c.what;
        EXPECT_EQ(c.value.ToInt64(), c.int64) << c.what;
        EXPECT_EQ(c.value.ToUInt32(), c.uint32) << c.what;
    }
    // The largest uint64 parses in full, so the text cannot have passed through a signed 64-bit
    // number on its way.
    EXPECT_EQ(SerialValue("18446744073709551615").ToUInt64(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(SerialValue(int32_t{-1}).ToUInt64(), std::nullopt);
}

TEST(SerialValueTest, FloatingAndBooleanConversions) {
    EXPECT_EQ(SerialValue("2.5").ToDouble(), 2.5);
    // The outer blanks and the thousands comma are skipped and the exponent applied: -1234.5 times
    // 10 is -12345.
    EXPECT_EQ(SerialValue(" -1,234.5e1 ").ToDouble(), -12345.0);
    EXPECT_EQ(SerialValue(".5").ToSingle(), 0.5f);
    // Text beyond the range of a double still converts, to infinity when too large and to zero
    // when too small. This differs from the integer targets, which refuse what does not fit.
    EXPECT_EQ(SerialValue("1e400").ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(SerialValue("1e-400").ToDouble(), 0.0);
    EXPECT_EQ(SerialValue("-Infinity").ToDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*SerialValue("NaN").ToSingle()));
    EXPECT_EQ(SerialValue("0.1").ToSingle(), 0.1f); // rounded once, straight to float
    // Each entry breaks the number grammar in its own way: "e5" has no digits before the exponent,
    // "1e" none after it, "1 2" has a blank inside and "," has no digit at all.
    for (const char* bad : {"abc", "", "1.2.3", "e5", "1e", "0x10", "1 2", ","}) {
        EXPECT_FALSE(SerialValue(bad).ToDouble().has_value()) << bad;
    }
    EXPECT_EQ(SerialValue(int32_t{3}).ToSingle(), 3.0f);
    EXPECT_EQ(SerialValue(1.25f).ToDouble(), 1.25);
    EXPECT_EQ(SerialValue(true).ToDouble(), 1.0);
    EXPECT_FALSE(SerialValue().ToDouble().has_value());

    EXPECT_EQ(SerialValue(" true ").ToBoolean(), true);
    EXPECT_EQ(SerialValue("FALSE").ToBoolean(), false);
    // Text becomes a boolean only as true or false, in any case and with blanks around it. "1" is
    // refused, although the number 1 converts to true.
    EXPECT_FALSE(SerialValue("1").ToBoolean().has_value());
    EXPECT_FALSE(SerialValue("yes").ToBoolean().has_value());
    EXPECT_EQ(SerialValue(int32_t{0}).ToBoolean(), false);
    EXPECT_EQ(SerialValue(int64_t{-3}).ToBoolean(), true);
    EXPECT_EQ(SerialValue(0.5).ToBoolean(), true);
    EXPECT_FALSE(SerialValue().ToBoolean().has_value());
    EXPECT_FALSE(SerialValue(SerialTicks{1}).ToBoolean().has_value());
}

TEST(SerialValueTest, ScalarsConvertToText) {
    // The lines around 1e15 and 1e8f pin where doubles and floats switch to exponent form, and
    // 0.0001 against 0.00001 pins it for small numbers. Exponents have at least two digits. A tick
    // is 100 ns counted from the start of year 1: 621355968000000000 divided by 864000000000 ticks
    // a day is 719162 days, which is 1 January 1970. Fractions of a second are dropped, so the
    // last tick of 9999 shows 23:59:59.
    const std::pair<SerialValue, const char*> cases[] = {
        {SerialValue(true), "True"},
        {SerialValue(false), "False"},
        {SerialValue(int32_t{-42}), "-42"},
        {SerialValue(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {SerialValue(2.5), "2.5"},
        {SerialValue(0.1), "0.1"},
        {SerialValue(100.0), "100"},
        {SerialValue(1e14), "100000000000000"},
        {SerialValue(1e15), "1E+15"},
        {SerialValue(0.0001), "0.0001"},
        {SerialValue(0.00001), "1E-05"},
        {SerialValue(-1.5e-7), "-1.5E-07"},
        {SerialValue(1.7976931348623157e308), "1.7976931348623157E+308"},
        {SerialValue(0.1f), "0.1"},
        {SerialValue(1234567.0f), "1234567"},
        {SerialValue(12345678.0f), "12345678"},
        {SerialValue(1e8f), "1E+08"},
        {SerialValue(-0.0), "-0"},
        {SerialValue(std::numeric_limits<double>::infinity()), "Infinity"},
        {SerialValue(std::nan("")), "NaN"},
        {SerialValue("as is"), "as is"},
        {SerialValue(SerialTicks{0}), "01/01/0001 00:00:00"},
        {SerialValue(SerialTicks{637134336000000000}), "01/01/2020 00:00:00"},
        {SerialValue(SerialTicks{630874655990000000}), "02/29/2000 23:59:59"},
        {SerialValue(SerialTicks{621355968000000000}), "01/01/1970 00:00:00"},
        {SerialValue(SerialTicks{3155378975999999999}), "12/31/9999 23:59:59"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
    }
    // Null, bytes and objects have no text form. Tick -1 lies before year 1, so it has no date to
    // print and gives nullopt as well.
    EXPECT_FALSE(SerialValue().ToString().has_value());
    EXPECT_FALSE(SerialValue(Bytes{1}).ToString().has_value());
    EXPECT_FALSE(SerialValue(SerialTicks{-1}).ToString().has_value());
    EXPECT_FALSE(SerialValue(SerialObject{"T", {}}).ToString().has_value());
}

TEST(SerialValueTest, TextRoundTripsThroughNumbers) {
    // ToString must print enough digits for the parse to land on the same bits; a third and the
    // smallest normal double would show a digit too few.
    for (const double v : {0.1, 1.0 / 3.0, 123456.789, 1e300, -2.2250738585072014e-308}) {
        EXPECT_EQ(SerialValue(*SerialValue(v).ToString()).ToDouble(), v);
    }
    // Floats are read back with ToSingle, since their text carries only the digits that a float
    // needs.
    for (const float v : {0.1f, 1.0f / 3.0f, 16777216.0f, 3.4028235e38f}) {
        EXPECT_EQ(SerialValue(*SerialValue(v).ToString()).ToSingle(), v);
    }
}

// Googletest builds a new fixture for each test, so every test has its own object. SerialInfo
// keeps only a pointer to it, and as a fixture member the object outlives the readers made in the
// test bodies.
class SerialInfoTest : public ::testing::Test {
protected:
    // The members cover the ways a read can go: "count" is text that parses, "bad" is text that
    // does not, "big" is 2 to the power 40 and needs 64 bits, and "nothing" is present but null.
    SerialObject object{"Row",
                        {{"id", SerialValue(uint32_t{7})},
                         {"count", SerialValue("12")},
                         {"name", SerialValue("sword")},
                         {"rate", SerialValue(0.5f)},
                         {"flag", SerialValue(true)},
                         {"bad", SerialValue("abc")},
                         {"big", SerialValue(int64_t{1} << 40)},
                         {"nothing", SerialValue()}}};
};

TEST_F(SerialInfoTest, ReadsPresentConvertibleMembers) {
    SerialInfo info(object);
    EXPECT_EQ(info.Type(), "Row");
    EXPECT_EQ(info.GetUInt32("id"), 7u);
    EXPECT_EQ(info.GetInt32("id"), 7);
    EXPECT_EQ(info.GetInt32("count"), 12);
    EXPECT_EQ(info.GetInt64("big"), int64_t{1} << 40);
    EXPECT_EQ(info.GetString("name"), "sword");
    EXPECT_EQ(info.GetString("id"), "7");
    EXPECT_EQ(info.GetSingle("rate"), 0.5f);
    EXPECT_EQ(info.GetDouble("rate"), 0.5);
    EXPECT_TRUE(info.GetBoolean("flag"));
    EXPECT_TRUE(info.GetValue("nothing").IsNull()); // present, so no failure
    EXPECT_TRUE(info.Has("nothing"));
    // Find and Has are the optional reads: a missing name gives nullptr and, as the last check
    // shows, leaves the failure mark alone.
    EXPECT_EQ(info.Find("missing"), nullptr);
    EXPECT_FALSE(info.Failed());
}

TEST_F(SerialInfoTest, MissingOrUnconvertibleMembersFailTheRead) {
    // Each entry does one failing read and checks the zero or empty value it returns.
    // GetString("nothing") fails because null has no text, while GetValue accepts the same kind of
    // member; GetBoolean("count") fails because "12" is not a boolean word.
    const std::function<void(SerialInfo&)> reads[] = {
        [](SerialInfo& i) { EXPECT_EQ(i.GetInt32("missing"), 0); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetInt32("bad"), 0); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetInt32("big"), 0); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetUInt32("missing"), 0u); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetInt64("name"), 0); },
        [](SerialInfo& i) { EXPECT_FALSE(i.GetBoolean("count")); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetSingle("bad"), 0.0f); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetDouble("missing"), 0.0); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetString("missing"), ""); },
        [](SerialInfo& i) { EXPECT_EQ(i.GetString("nothing"), ""); },
        [](SerialInfo& i) { EXPECT_TRUE(i.GetValue("missing").IsNull()); },
    };
    int index = 0;
    for (const auto& read : reads) {
        // A new reader for each entry, because a mark left by an earlier one would hide a read
        // that fails to set it.
        SerialInfo info(object);
        read(info);
        EXPECT_TRUE(info.Failed()) << index;
        // The mark is sticky: later good reads do not clear it.
        EXPECT_EQ(info.GetInt32("count"), 12);
        EXPECT_TRUE(info.Failed()) << index;
        ++index;
    }
}

TEST(SerialTraitsTest, BasicTypesTravelAndConvert) {
    // From returns an optional, so these comparisons also fail when the conversion gives nothing.
    EXPECT_EQ(SerialTraits<std::string>::From(SerialTraits<std::string>::To("text")), "text");
    EXPECT_EQ(SerialTraits<int32_t>::From(SerialTraits<int32_t>::To(-5)), -5);
    EXPECT_EQ(SerialTraits<int64_t>::From(SerialTraits<int64_t>::To(int64_t{1} << 50)), int64_t{1} << 50);
    EXPECT_EQ(SerialTraits<bool>::From(SerialTraits<bool>::To(true)), true);
    EXPECT_EQ(SerialTraits<double>::From(SerialTraits<double>::To(0.25)), 0.25);
    EXPECT_EQ(SerialTraits<float>::From(SerialTraits<float>::To(0.75f)), 0.75f);
    EXPECT_NE(SerialTraits<float>::To(0.75f).Get<float>(), nullptr); // float stays single precision
    // From converts instead of demanding the exact alternative, so a number stored as text still
    // reads. One that does not fit, or a null, gives nullopt.
    EXPECT_EQ(SerialTraits<int32_t>::From(SerialValue("41")), 41);
    EXPECT_FALSE(SerialTraits<int32_t>::From(SerialValue(int64_t{1} << 40)).has_value());
    EXPECT_FALSE(SerialTraits<std::string>::From(SerialValue()).has_value());
}

} // namespace
} // namespace engine::object_serializer_test
