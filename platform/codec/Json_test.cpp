// Tests of the JSON helpers: non-throwing parse, ordered compact dump, and strictly typed member reads.
#include "platform/codec/Json.h"

#include <gtest/gtest.h>

namespace engine::json_test {
namespace {

TEST(JsonTest, ParseGivesNothingForBrokenTextAndNeverThrows) {
    for (const char* text : {"", "   ", "{", "{\"a\":}", "[1,2", "{'a':1}", "nul", "{\"a\":1}x", "{\"a\":1} {}",
                             "\"unterminated", "{\"a\":01}", "\"\xff\""}) {
        EXPECT_FALSE(Json::Parse(text).has_value()) << text;
    }
    const auto ok = Json::Parse(" {\"a\": [1, 2.5, \"x\", true, null]} \n");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ((*ok)["a"].size(), 5u);
}

TEST(JsonTest, ParseFirstIgnoresWhatFollowsTheFirstValue) {
    std::string text = "{\"result\":{\"n\":1},\"info\":{}}";
    text.append(13, '\0'); // the zero fill of a deciphered block
    EXPECT_FALSE(Json::Parse(text).has_value());
    EXPECT_FALSE(Json::Parse(std::string_view("{}\0{\"x\"", 7)).has_value());
    const auto first = Json::ParseFirst(text);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Json::Dump(*first), "{\"result\":{\"n\":1},\"info\":{}}");
    EXPECT_TRUE(Json::ParseFirst("[1] trailing words").has_value());
    EXPECT_FALSE(Json::ParseFirst("").has_value());
    EXPECT_FALSE(Json::ParseFirst(std::string(5, '\0')).has_value());
    EXPECT_FALSE(Json::ParseFirst("{\"a\":").has_value());
}

TEST(JsonTest, RefusesHostileNesting) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(Json::Parse(deep).has_value());
    EXPECT_FALSE(Json::ParseFirst(deep).has_value());
    const std::string fine = std::string(500, '[') + std::string(500, ']');
    EXPECT_TRUE(Json::Parse(fine).has_value());
}

TEST(JsonTest, DumpIsCompactKeepsMemberOrderAndWritesUtf8) {
    const auto value = Json::Parse("{ \"zeta\" : 1, \"alpha\" : [ true, null ], \"名前\" : \"王国\", \"mid\" : {\"b\":2,\"a\":1} }");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Json::Dump(*value), "{\"zeta\":1,\"alpha\":[true,null],\"名前\":\"王国\",\"mid\":{\"b\":2,\"a\":1}}");
    JsonValue built = JsonValue::object();
    built["second"] = 2;
    built["first"] = 1;
    EXPECT_EQ(Json::Dump(built), "{\"second\":2,\"first\":1}");
    EXPECT_EQ(Json::Dump(JsonValue("quote\" slash\\ line\n")), "\"quote\\\" slash\\\\ line\\n\"");
}

TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    const JsonValue value = {{"name", std::string("ok\xff\xfe")}};
    std::string text;
    ASSERT_NO_THROW(text = Json::Dump(value));
    EXPECT_EQ(text, "{\"name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

class JsonReadTest : public ::testing::Test {
protected:
    JsonValue object = *Json::Parse(R"({"text":"12","int":12,"negative":-5,"big":9223372036854775808,
        "wide":4294967296,"real":2.5,"whole":3.0,"flag":true,"none":null,"obj":{"k":1},"list":[1,2]})");
};

TEST_F(JsonReadTest, StringsAreOnlyJsonStrings) {
    EXPECT_EQ(Json::GetString(object, "text"), "12");
    EXPECT_FALSE(Json::GetString(object, "int").has_value());
    EXPECT_FALSE(Json::GetString(object, "none").has_value());
    EXPECT_FALSE(Json::GetString(object, "missing").has_value());
    EXPECT_FALSE(Json::GetString(JsonValue::array({"text"}), "text").has_value());
}

TEST_F(JsonReadTest, NumbersAreOnlyJsonNumbers) {
    EXPECT_EQ(Json::GetInt(object, "int"), 12);
    EXPECT_EQ(Json::GetInt(object, "negative"), -5);
    EXPECT_FALSE(Json::GetInt(object, "text").has_value());
    EXPECT_FALSE(Json::GetInt(object, "real").has_value());
    EXPECT_FALSE(Json::GetInt(object, "whole").has_value()); // written with a fraction
    EXPECT_FALSE(Json::GetInt(object, "big").has_value());   // beyond int64
    EXPECT_EQ(Json::GetInt(object, "wide"), 4294967296);
    EXPECT_FALSE(Json::GetInt32(object, "wide").has_value());
    EXPECT_EQ(Json::GetInt32(object, "negative"), -5);
    EXPECT_EQ(Json::GetDouble(object, "real"), 2.5);
    EXPECT_EQ(Json::GetDouble(object, "int"), 12.0);
    EXPECT_FALSE(Json::GetDouble(object, "text").has_value());
    EXPECT_FALSE(Json::GetDouble(object, "flag").has_value());
}

TEST_F(JsonReadTest, OtherTypesAndPresence) {
    EXPECT_EQ(Json::GetBool(object, "flag"), true);
    EXPECT_FALSE(Json::GetBool(object, "int").has_value());
    ASSERT_NE(Json::GetObject(object, "obj"), nullptr);
    EXPECT_EQ(Json::GetInt(*Json::GetObject(object, "obj"), "k"), 1);
    EXPECT_EQ(Json::GetObject(object, "list"), nullptr);
    ASSERT_NE(Json::GetArray(object, "list"), nullptr);
    EXPECT_EQ(Json::AsInt((*Json::GetArray(object, "list"))[1]), 2);
    EXPECT_EQ(Json::GetArray(object, "obj"), nullptr);
    EXPECT_TRUE(Json::Has(object, "none"));
    EXPECT_TRUE(Json::IsNull(object, "none"));
    EXPECT_FALSE(Json::IsNull(object, "missing"));
    EXPECT_FALSE(Json::Has(object, "missing"));
    EXPECT_TRUE(Json::IsString(object, "text"));
    EXPECT_FALSE(Json::IsString(object, "int"));
    EXPECT_TRUE(Json::IsNumber(object, "real"));
    EXPECT_TRUE(Json::IsBool(object, "flag"));
    EXPECT_TRUE(Json::IsObject(object, "obj"));
    EXPECT_TRUE(Json::IsArray(object, "list"));
    EXPECT_EQ(Json::Find(JsonValue(5), "x"), nullptr);
}

} // namespace
} // namespace engine::json_test
