// Tests of ObjectExtension::DeepClone and the lenient serializer reads of EngineUtility.
#include "core/util/ObjectExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kingdom::object_extension_test {
namespace {

// Covers two uses of the object serializer: whole values cloned through bytes by DeepClone, and
// single members read by name through a SerialInfo. The LenientReads tests share one set of
// members of different kinds and wrap it in a SerialInfo, which records whether a read failed. An
// absent member leaves that record clear, while a present one that cannot be converted sets it.
// The failure tests therefore make a new SerialInfo for each read, so that an earlier failure
// cannot pass for a later one.
TEST(ObjectExtension, DeepCloneCopiesThroughTheSerializer)
{
    const std::string text = "\xE5\x9B\xBD kingdom";
    std::optional<std::string> copy = ObjectExtension::DeepClone(text);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, text);
    // Different buffers show that the clone does not share its characters with the source.
    EXPECT_NE(copy->data(), text.data());
    EXPECT_EQ(ObjectExtension::DeepClone(int64_t{-5}), int64_t{-5});
    // An empty optional returns nullopt before the serializer is used.
    EXPECT_EQ(ObjectExtension::DeepClone(std::optional<std::string>()), std::nullopt);
    EXPECT_EQ(ObjectExtension::DeepClone(std::optional<std::string>("a")), std::optional<std::string>("a"));
}

// The test framework constructs the fixture anew for each test, so no test sees another's changes
// to the members.
class LenientReads : public ::testing::Test {
protected:
    LenientReads()
    {
        object.type = "Row";
        object.members["count"] = engine::SerialValue(int32_t{-7});
        // Above the int32 maximum of 2147483647 but within uint32, so the same member reads as
        // UInt32 or int64_t and fails as Int32.
        object.members["id"] = engine::SerialValue(uint32_t{4000000000u});
        object.members["digits"] = engine::SerialValue("12");
        object.members["name"] = engine::SerialValue("Alice");
        // Present but null, which is a different case from an absent name: the string read gives
        // nullopt without failing, the Int32 read fails.
        object.members["nothing"] = engine::SerialValue();
        object.members["list"] = engine::SerialValue(engine::SerialValue::List{engine::SerialValue(int32_t{1})});
    }
    engine::SerialObject object;
};

TEST_F(LenientReads, MissingEntriesAreForgiven)
{
    engine::SerialInfo info(object);
    EXPECT_EQ(EngineUtility::GetSerializationInfoInt32(info, "absent"), 0);
    EXPECT_EQ(EngineUtility::GetSerializationInfoUInt32(info, "absent"), 0u);
    EXPECT_EQ(EngineUtility::GetSerializationInfoString(info, "absent"), std::nullopt);
    EXPECT_EQ(EngineUtility::GetSerializationInfoValue<int64_t>(info, "absent"), std::nullopt);
    EXPECT_FALSE(info.Failed());
}

TEST_F(LenientReads, PresentEntriesConvert)
{
    engine::SerialInfo info(object);
    EXPECT_EQ(EngineUtility::GetSerializationInfoInt32(info, "count"), -7);
    EXPECT_EQ(EngineUtility::GetSerializationInfoUInt32(info, "id"), 4000000000u);
    // Conversion works both ways: the text "12" reads as a number here, and the number -7 reads as
    // text below.
    EXPECT_EQ(EngineUtility::GetSerializationInfoInt32(info, "digits"), 12);
    EXPECT_EQ(EngineUtility::GetSerializationInfoString(info, "name"), "Alice");
    EXPECT_EQ(EngineUtility::GetSerializationInfoString(info, "count"), "-7");
    EXPECT_EQ(EngineUtility::GetSerializationInfoString(info, "nothing"), std::nullopt);
    EXPECT_EQ(EngineUtility::GetSerializationInfoValue<int64_t>(info, "id"), int64_t{4000000000});
    EXPECT_EQ(EngineUtility::GetSerializationInfoValue<std::string>(info, "nothing"), std::nullopt);
    EXPECT_FALSE(info.Failed());
}

TEST_F(LenientReads, PresentButUnconvertibleEntriesFailTheRead)
{
    // Each fails for its own reason: letters instead of digits, a value too large for int32, a
    // null, and a list.
    const char* failing[] = {"name", "id", "nothing", "list"};
    for (const char* name : failing) {
        engine::SerialInfo info(object);
        EXPECT_EQ(EngineUtility::GetSerializationInfoInt32(info, name), 0) << name;
        EXPECT_TRUE(info.Failed()) << name;
    }
    engine::SerialInfo unsignedInfo(object);
    // The member holds -7, which no unsigned value can represent.
    EXPECT_EQ(EngineUtility::GetSerializationInfoUInt32(unsignedInfo, "count"), 0u);
    EXPECT_TRUE(unsignedInfo.Failed());
    engine::SerialInfo textInfo(object);
    EXPECT_EQ(EngineUtility::GetSerializationInfoString(textInfo, "list"), std::nullopt);
    EXPECT_TRUE(textInfo.Failed());
    engine::SerialInfo valueInfo(object);
    // From gives no value for this text, so GetSerializationInfoValue marks the info as failed and
    // returns the empty result.
    EXPECT_EQ(EngineUtility::GetSerializationInfoValue<bool>(valueInfo, "name"), std::nullopt);
    EXPECT_TRUE(valueInfo.Failed());
}

} // namespace
} // namespace kingdom::object_extension_test
