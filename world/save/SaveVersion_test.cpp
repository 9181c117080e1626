// Tests of SaveVersion: version numbers and the save-generation thresholds.
#include "world/save/SaveVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kingdom::save_version_test {
namespace {

// A default-built version must carry the newest known text and pass both generation tests, as it
// is the one new saves are written with.
TEST(SaveVersion, ANewVersionIsTheCurrentOne)
{
    const SaveVersion version;
    ASSERT_TRUE(version.Version().has_value());
    EXPECT_EQ(*version.Version(), "save201912240");
    EXPECT_EQ(version.VersionNumber(), 201912240);
    EXPECT_TRUE(version.IsCurrentVersion());
    EXPECT_TRUE(version.IsNewSave5792());
    EXPECT_FALSE(version.IsVersionBefore201610070());
}

// Each row holds a text with its number and three answers. The number decides the two generation
// tests, while being a known version takes the exact text.
TEST(SaveVersion, ClassificationOfVersionTexts)
{
    struct Case {
        std::optional<std::string> text;
        int32_t number;
        bool current, newSave, before201610070;
    };
    // Neighbouring numbers pin the thresholds: 201703170 is a new save and 201703169 is not;
    // 201610069 is before 201610070, which itself is not. Texts that give no number count as 0 and
    // so fall among the oldest.
    const Case cases[] = {
        {"save201912240", 201912240, true, true, false},
        {"save201703170", 201703170, true, true, false},
        {"save201703169", 201703169, false, false, false},
        {"save201610070", 201610070, true, false, false},
        {"save201610069", 201610069, false, false, true},
        {"save201607200", 201607200, true, false, true},
        {"save201504280", 201504280, true, false, true},
        {"save20191224", 20191224, false, false, true},  // one digit short
        {std::nullopt, 0, false, false, true},
        {"", 0, false, false, true},
        {"saveX", 0, false, false, true},
        {"save", 0, false, false, true},
        {"save201912240 ", 201912240, false, true, false},  // the number reads, the text is no known one
        {"SAVE201912240", 0, false, false, true},
        {"savesave201912240", 201912240, false, true, false},
        {"ssaveave1", 0, false, false, true},  // one pass: what is left is "save1"
        {"save9999999999", 0, false, false, true},  // beyond int32
    };
    for (const Case& c : cases) {
        const SaveVersion version(c.text);
        // The quotes make a trailing space visible in a failure message and keep the empty text
        // apart from an absent one.
        const std::string label = c.text ? '"' + *c.text + '"' : std::string("null");
        EXPECT_EQ(SaveVersion::versionToInt(c.text), c.number) << label;
        // The member must give the same number as the static function it calls.
        EXPECT_EQ(version.VersionNumber(), c.number) << label;
        EXPECT_EQ(version.IsCurrentVersion(), c.current) << label;
        EXPECT_EQ(version.IsNewSave5792(), c.newSave) << label;
        EXPECT_EQ(version.IsVersionBefore201610070(), c.before201610070) << label;
    }
}

} // namespace
} // namespace kingdom::save_version_test
